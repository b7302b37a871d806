#pragma once
// The drag-and-drop and number path part of the lesson kit's registration.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::Classroom::detail {

// The drag-and-drop logic and the number path strip, with the fields its view templates set.
void RegisterDragAndPathTypes(Base::Reflection::ModuleBuilder& module);

}  // namespace Velmoor::App::Classroom::detail
