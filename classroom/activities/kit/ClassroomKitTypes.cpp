/*
 * Registers the kit's types for reflection by passing one module builder to the drag-and-path
 * part, then the widget part.
 */
#include "base/reflection/Builder.h"
#include "classroom/activities/kit/DragAndPathTypes.h"
#include "classroom/activities/kit/WidgetKitTypes.h"
#include "classroom/detail/ClassroomTypeParts.h"

namespace Velmoor::App::Classroom::detail {

void RegisterClassroomKitTypes(Base::Reflection::ModuleBuilder& module) {
  RegisterDragAndPathTypes(module);
  RegisterWidgetKitTypes(module);
}

}  // namespace Velmoor::App::Classroom::detail
