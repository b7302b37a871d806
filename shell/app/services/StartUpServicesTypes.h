#pragma once
// The app services' types made at start-up in the app module ("App_Assembly"): the notification
// service and its records, the navigation, call-parents, audio, progress-reset, touch-point and
// debug-page services. Called by RegisterAppTypes.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App {

void RegisterStartUpServicesTypes(Base::Reflection::ModuleBuilder& m);

}  // namespace Velmoor::App
