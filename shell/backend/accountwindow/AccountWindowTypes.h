#pragma once
// The parents' account window (in the module "App_Assembly"): its tab list asset, window views,
// tab buttons and the widgets' views.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::Rarerar::Account {

void RegisterAccountWindowTypes(Base::Reflection::ModuleBuilder& m);

}  // namespace Velmoor::Rarerar::Account
