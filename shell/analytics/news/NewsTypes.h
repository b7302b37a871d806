#pragma once
// The news feed's types that documents set and JSON reads (in the module "App_Assembly"): the
// items and pages of the news server, the stored model, the settings asset, the services and the
// view components.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::Rarerar::News {

void RegisterNewsTypes(Base::Reflection::ModuleBuilder& m);

}  // namespace Velmoor::Rarerar::News
