#pragma once
// The video content's types that documents set and saves store (in the module "App_Assembly").

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App {

void RegisterVideoTypes(Base::Reflection::ModuleBuilder& m);

}  // namespace Velmoor::App
