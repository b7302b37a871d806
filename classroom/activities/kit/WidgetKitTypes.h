#pragma once
// The 2D widget kit's part of the lesson kit's registration.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::Classroom::detail {

// The button, the endless strips, the row layout, the slider and the scroller, with the fields
// their view templates set.
void RegisterWidgetKitTypes(Base::Reflection::ModuleBuilder& module);

}  // namespace Velmoor::App::Classroom::detail
