#pragma once
// Each part of the module declares its own types into the module's builder.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::Cafe::detail {

// The content, ingredient table and catalogue, scene items, save, state, controller, day cycle
// and screen.
void RegisterCafeModelTypes(Base::Reflection::ModuleBuilder& module);
// The cooking view, the conveyor, the pot and the feeding mini-game.
void RegisterCafePlayTypes(Base::Reflection::ModuleBuilder& module);

}  // namespace Velmoor::Cafe::detail
