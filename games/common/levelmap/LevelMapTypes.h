#pragma once
// The level map's types (the item, its state, the marker and the pointer) in the Games_Common
// module.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::Common {

void RegisterLevelMapTypes(Base::Reflection::ModuleBuilder& module);

}  // namespace Velmoor::App::Common
