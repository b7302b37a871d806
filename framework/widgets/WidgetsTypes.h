#pragma once
// Declares the widgets' types to the reflection registry (module "Quarn" and the app's UI
// component family): the scroll, layout and animated UI components, the images and banners,
// the button, the visual effects and their fields. Registers what they build on first (the
// runtime, UI, control, event, render, animation and physics types); calling it again does
// nothing.

namespace Base::Reflection {
class Registry;
}

namespace Quarn {

void RegisterWidgetsTypes(Base::Reflection::Registry& registry);

}  // namespace Quarn
