#pragma once
// The content descriptors and the app configuration (in the module "App_Assembly", which
// RegisterShellTypes makes), with the fields their documents set.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App {

void RegisterContentTypes(Base::Reflection::ModuleBuilder& m);

}  // namespace Velmoor::App
