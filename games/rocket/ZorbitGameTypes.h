#pragma once
// The rocket-flight game's module, "Zorbit_Game_Assembly": star map, hangar, launch, lane flight,
// landing.

namespace Base::Reflection {
class Registry;
}

namespace Velmoor::App::Zorbit {

void RegisterZorbitGameTypes(Base::Reflection::Registry& registry);

}  // namespace Velmoor::App::Zorbit
