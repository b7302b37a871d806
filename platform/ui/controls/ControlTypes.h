#pragma once
// Declares the UI controls to the reflection registry (module "Platform"): selectables, buttons,
// toggles and groups, sliders, scrollbars, scroll views, input fields and drop-downs with their
// serialized fields, value records and enumerations, and the methods documents may call. Calls
// RegisterUiTypes and RegisterEventTypes first; calling it again does nothing.

namespace Base::Reflection {
class Registry;
}

namespace Platform {

void RegisterControlTypes(Base::Reflection::Registry& registry);

}  // namespace Platform
