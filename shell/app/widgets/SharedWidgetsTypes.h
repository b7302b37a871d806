#pragma once
// The shared game components' types in the app module ("App_Assembly"): the components and
// records that documents set, the informers and their controllers. Called by RegisterAppTypes.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App {

void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);

}  // namespace Velmoor::App
