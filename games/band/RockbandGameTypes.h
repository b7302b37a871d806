#pragma once
// The band music game's module, "Rockband_Game_Assembly": its content, configuration, levels and
// save, the controller, the stage and musicians, the screen and melody panel, the inner states,
// the concert, the location map with its camera and the learning-plan level descriptor.

namespace Base::Reflection {
class Registry;
}

namespace Velmoor::App::Rockband {

void RegisterRockbandGameTypes(Base::Reflection::Registry& registry);

}  // namespace Velmoor::App::Rockband
