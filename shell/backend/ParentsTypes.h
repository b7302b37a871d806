#pragma once
// The parents' side of the app (in the module "App_Assembly"): the parental gate and its view,
// the login window's views and panes, the parent panel and account button, the prompts to parents
// (rate-us, touch points, cross-promotion), and the narrowed analytics interfaces they report
// through.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::Rarerar {

void RegisterParentsTypes(Base::Reflection::ModuleBuilder& m);

}  // namespace Velmoor::Rarerar
