// The summative make-plate lesson and its pattern drum, with the fields its view template sets.

#include "base/reflection/Builder.h"
#include "classroom/activities/kit/Scroll2D.h"
#include "classroom/activities/kit/VerticalLoopLayoutGroup2D.h"
#include "classroom/activities/summative/MathSummativeMakePlateWithNumberActivity.h"
#include "classroom/detail/ClassroomTypeParts.h"
#include "classroom/numbers/MixedNumber.h"
#include "framework/engine/sound/Sound.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App::Classroom::detail {

// Describes the make-plate lesson to the reflection module, adding the pattern drum's fields and
// handlers to those of the number drum it derives from. It only fills the module passed in and
// holds no state.
void RegisterClassroomMakePlateTypes(Base::Reflection::ModuleBuilder& module) {
  using MakePlate = MathSummativeMakePlateWithNumberActivity;
  // The base here is the number drum's own class, not MathNumberActivity, so the drum's fields and
  // scroll methods are not listed again. PatternPlateClickHandler takes an argument, which is why
  // it alone also registers a parameter name.
  module.Class<MakePlate>("Velmoor.App.Classroom.MathSummativeMakePlateWithNumberActivity")
      .Base<MathSummativeBlock1Activity>()
      .DefaultConstructor()
      .Field("_patternDropPoints", &MakePlate::_patternDropPoints)
      .Field("_draggablePatternPrefab", &MakePlate::_draggablePatternPrefab)
      .Field("_patternsLayoutGroup", &MakePlate::_patternsLayoutGroup)
      .Field("_patternsScroll", &MakePlate::_patternsScroll)
      .Field("_patternPlateAnimators", &MakePlate::_patternPlateAnimators)
      .Field("_patternTakeSound", &MakePlate::_patternTakeSound)
      .Field("_patternPutSound", &MakePlate::_patternPutSound)
      .Method("ScrollPatternsUp", &MakePlate::ScrollPatternsUp)
      .Method("ScrollPatternsDown", &MakePlate::ScrollPatternsDown)
      .Method("PatternPlateClickHandler", &MakePlate::PatternPlateClickHandler, {"plate"});
}

}  // namespace Velmoor::App::Classroom::detail
