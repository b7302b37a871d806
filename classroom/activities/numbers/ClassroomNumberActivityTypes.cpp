// The number lessons' bases and the fields their view templates set.

#include "base/reflection/Builder.h"
#include "classroom/activities/base/ClassroomActivityBase.h"
#include "classroom/activities/numbers/MathNumberActivity.h"
#include "classroom/activities/numbers/MathNumberGatesActivity.h"
#include "classroom/detail/ClassroomTypeParts.h"
#include "framework/engine/sound/Sound.h"
#include "platform/animation/Animator.h"

namespace Velmoor::App::Classroom::detail {

// Each string given to Field is the name a view template uses to reach that member, so renaming a
// member in C++ must leave its string as it is.
void RegisterClassroomNumberActivityTypes(Base::Reflection::ModuleBuilder& module) {
  module.Class<MathNumberActivity>("Velmoor.App.Classroom.MathNumberActivity")
      .Base<ClassroomActivityBase>()
      .DefaultConstructor();
  using Gates = MathNumberGatesActivity;
  // Lists just the members this class adds. Classes built on it name it as their Base and do not
  // list the gates and sounds again.
  module.Class<Gates>("Velmoor.App.Classroom.MathNumberGatesActivity")
      .Base<MathNumberActivity>()
      .DefaultConstructor()
      .Field("_gates", &Gates::_gates)
      .Field("_gatesOpenSound", &Gates::_gatesOpenSound)
      .Field("_gatesTrembleFailSound", &Gates::_gatesTrembleFailSound);
}

}  // namespace Velmoor::App::Classroom::detail
