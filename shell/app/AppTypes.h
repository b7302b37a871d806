#pragma once
// The app shell's own types (in the module "App_Assembly", which RegisterShellTypes makes): the
// services, states and views that documents set and that the registry's queries read, with the
// controller marks of the views.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App {

void RegisterAppTypes(Base::Reflection::ModuleBuilder& m);

}  // namespace Velmoor::App
