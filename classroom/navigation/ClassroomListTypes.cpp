#include "base/reflection/Builder.h"
#include "classroom/detail/ClassroomTypeParts.h"

namespace Velmoor::App::Classroom::detail {

void RegisterClassroomListTypes(Base::Reflection::ModuleBuilder& /*module*/) {}

}  // namespace Velmoor::App::Classroom::detail
