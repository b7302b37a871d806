#include "base/reflection/Builder.h"
#include "classroom/detail/ClassroomTypeParts.h"

namespace Velmoor::App::Classroom::detail {

// Drag and drop and the number path strip (DragAndPathTypes.cpp).
void RegisterDragAndPathTypes(Base::Reflection::ModuleBuilder& module);

void RegisterClassroomKitTypes(Base::Reflection::ModuleBuilder& module) {
  RegisterDragAndPathTypes(module);
}

}  // namespace Velmoor::App::Classroom::detail
