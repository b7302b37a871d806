#pragma once
// The main menu's types (in the module "App_Assembly", which RegisterShellTypes makes), with the
// fields their documents set.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::MainMenu {

void RegisterMenuTypes(Base::Reflection::ModuleBuilder& m);

}  // namespace Velmoor::App::MainMenu
