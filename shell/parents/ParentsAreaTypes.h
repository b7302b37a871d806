#pragma once
// The parents' area's types (in the module "App_Assembly", which RegisterShellTypes makes): the
// worksheets' service, descriptor and view, and the lectures' state, view and list.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::Parents {

void RegisterParentsAreaTypes(Base::Reflection::ModuleBuilder& m);

}  // namespace Velmoor::App::Parents
