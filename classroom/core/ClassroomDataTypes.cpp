#include "base/reflection/Builder.h"
#include "classroom/detail/ClassroomTypeParts.h"

namespace Velmoor::App::Classroom::detail {

void RegisterClassroomDataTypes(Base::Reflection::ModuleBuilder& /*module*/) {}

}  // namespace Velmoor::App::Classroom::detail
