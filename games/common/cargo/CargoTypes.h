#pragma once
// The cargo kit's types (cargo views, containers and their controllers) in the Games_Common
// module.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::Common {

void RegisterCargoTypes(Base::Reflection::ModuleBuilder& module);

}  // namespace Velmoor::App::Common
