#pragma once
// Each part of the module declares its own types into the module's builder.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::Cafe::detail {

// The content, ingredient table and catalogue, save, state, controller, day cycle, screen and skill exercise.
void RegisterCafeModelTypes(Base::Reflection::ModuleBuilder& module);
// The scene items, the cooking view, the conveyor, the pot and the feeding mini-game.
void RegisterCafePlayTypes(Base::Reflection::ModuleBuilder& module);

}  // namespace Velmoor::Cafe::detail
