// The video lesson, whose view template holds nothing but the component itself.

#include "base/reflection/Builder.h"
#include "classroom/activities/base/ClassroomActivityBase.h"
#include "classroom/activities/video/ClassroomActivityVideoView.h"
#include "classroom/detail/ClassroomTypeParts.h"

namespace Velmoor::App::Classroom::detail {

void RegisterClassroomVideoTypes(Base::Reflection::ModuleBuilder& module) {
  module.Class<ClassroomActivityVideoView>("Velmoor.App.Classroom.ClassroomActivityVideoView")
      .Base<ClassroomActivityBase>()
      .DefaultConstructor();
}

}  // namespace Velmoor::App::Classroom::detail
