#include "base/reflection/Builder.h"
#include "classroom/detail/ClassroomTypeParts.h"
#include "classroom/level/ClassroomAnalytic.h"
#include "classroom/level/ClassroomLevelSubState.h"
#include "classroom/level/ExamLevelAnalyzerBase.h"
#include "classroom/level/PreassesmentActivityAnalyzerBase.h"

namespace Velmoor::App::Classroom::detail {

void RegisterClassroomLevelTypes(Base::Reflection::ModuleBuilder& /*module*/) {}

}  // namespace Velmoor::App::Classroom::detail
