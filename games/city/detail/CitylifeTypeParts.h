#pragma once
// Each part of the module declares its own types into the module's builder.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::Citylife::detail {

// The state, content, configuration and saves, the root and city controllers.
void RegisterCitylifeModelTypes(Base::Reflection::ModuleBuilder& module);
// Placements, buildings and their blocks, the crane mini-game.
void RegisterCitylifeBuildingTypes(Base::Reflection::ModuleBuilder& module);
// The excavator and concrete mixer mini-games.
void RegisterCitylifeGroundworkTypes(Base::Reflection::ModuleBuilder& module);
// The city camera and its flights, the screen and choice panel, traffic, water and facing.
void RegisterCitylifeWorldTypes(Base::Reflection::ModuleBuilder& module);

}  // namespace Velmoor::App::Citylife::detail
