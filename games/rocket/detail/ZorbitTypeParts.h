#pragma once
// Each part of the module declares its own types into the module's builder.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::Zorbit::detail {

// The state, content, configuration and saves, the screen flow and the fact player.
void RegisterZorbitModelTypes(Base::Reflection::ModuleBuilder& module);
// The star map, its camera and its touch window.
void RegisterZorbitMapTypes(Base::Reflection::ModuleBuilder& module);
// The hangar, the rocket parts, the hangar window, and the launching and landing screens.
void RegisterZorbitHangarTypes(Base::Reflection::ModuleBuilder& module);
// The flight scene: lanes, pattern lines and objects, the camera mover, effects and background.
void RegisterZorbitLaneTypes(Base::Reflection::ModuleBuilder& module);
// The flight run, the rocket in flight, boosts and the black hole, the flight window.
void RegisterZorbitFlightTypes(Base::Reflection::ModuleBuilder& module);
// The developer's one-screen starters (they name every part's screens).
void RegisterZorbitDebugStarterTypes(Base::Reflection::ModuleBuilder& module);

}  // namespace Velmoor::App::Zorbit::detail
