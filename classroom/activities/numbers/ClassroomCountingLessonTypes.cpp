// The counting lessons with a drum: the crystal counter, the missing part and the chameleon.

#include "base/reflection/Builder.h"
#include "classroom/detail/ClassroomTypeParts.h"

namespace Velmoor::App::Classroom::detail {

void RegisterClassroomCountingLessonTypes(Base::Reflection::ModuleBuilder& module) { (void)module; }

}  // namespace Velmoor::App::Classroom::detail
