#pragma once
// The skills model's types (in the module "App_Assembly", which RegisterShellTypes makes), with
// the fields their documents set, and the stored form of the collected snapshot.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::Skills {

void RegisterSkillsTypes(Base::Reflection::ModuleBuilder& m);

}  // namespace Velmoor::App::Skills
