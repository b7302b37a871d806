#pragma once
// The city-building game's module, "Citylife_Game_Assembly": placements, blueprints, excavator,
// concrete mixer, crane, the city's camera and ambience.

namespace Base::Reflection {
class Registry;
}

namespace Velmoor::App::Citylife {

void RegisterCitylifeGameTypes(Base::Reflection::Registry& registry);

}  // namespace Velmoor::App::Citylife
