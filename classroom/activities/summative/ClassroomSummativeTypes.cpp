// The summative plate base with its looping number drum, the choose-plate lessons and the
// animated pattern widget, with the fields their view templates set.

#include "base/reflection/Builder.h"
#include "classroom/activities/kit/DragAndDropLogic.h"
#include "classroom/activities/kit/Scroll2D.h"
#include "classroom/activities/kit/VerticalLoopLayoutGroup2D.h"
#include "classroom/activities/summative/AnimatedMixedNumber.h"
#include "classroom/activities/summative/MathSummativeBlock1Activity.h"
#include "classroom/activities/summative/MathSummativeChoosePlateWithAmountActivity.h"
#include "classroom/activities/summative/MathSummativeChoosePlateWithPatternsActivity.h"
#include "classroom/detail/ClassroomTypeParts.h"
#include "classroom/numbers/DoubleNumber.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/sound/Sound.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/2d/Collider2D.h"

namespace Velmoor::App::Classroom::detail {

// Describes four types to the reflection module: the number drum lesson, two lessons built on it,
// and the animated pattern widget. Each chain names a type, its base and its constructor, then
// ties string names to member pointers. The two choose-plate lessons name the drum lesson as their
// base and add just their own fields. Nothing is created or run here.
void RegisterClassroomSummativeTypes(Base::Reflection::ModuleBuilder& module) {
  using Block1 = MathSummativeBlock1Activity;
  // `_numbersCount` is a plain number that is checked later: OnCreated replaces anything below 1
  // with 1 and logs when the drum is too short for its moves. The three methods take no arguments,
  // so no parameter names are given.
  module.Class<Block1>("Velmoor.App.Classroom.MathSummativeBlock1Activity")
      .Base<MathNumberActivity>()
      .DefaultConstructor()
      .Field("_dropPointNumber", &Block1::_dropPointNumber)
      .Field("_dropPointNumberCollider", &Block1::_dropPointNumberCollider)
      .Field("_draggableNumberPrefab", &Block1::_draggableNumberPrefab)
      .Field("_numbersLayoutGroup", &Block1::_numbersLayoutGroup)
      .Field("_scroll", &Block1::_scroll)
      .Field("_block", &Block1::_block)
      .Field("_numbersCount", &Block1::_numbersCount)
      .Field("_plateAnimator", &Block1::_plateAnimator)
      .Field("_arrowUpAnimator", &Block1::_arrowUpAnimator)
      .Field("_arrowDownAnimator", &Block1::_arrowDownAnimator)
      .Field("_numberTakeSound", &Block1::_numberTakeSound)
      .Field("_numberPutSound", &Block1::_numberPutSound)
      .Field("_arrow_tap", &Block1::_arrow_tap)
      .Method("ScrollNumbersUp", &Block1::ScrollNumbersUp)
      .Method("ScrollNumbersDown", &Block1::ScrollNumbersDown)
      .Method("PlateClickHandler", &Block1::PlateClickHandler);

  using Amount = MathSummativeChoosePlateWithAmountActivity;
  // No methods are registered for this lesson; scrolling and the plate tap are registered with its
  // base.
  module.Class<Amount>("Velmoor.App.Classroom.MathSummativeChoosePlateWithAmountActivity")
      .Base<MathSummativeBlock1Activity>()
      .DefaultConstructor()
      .Field("_lights", &Amount::_lights)
      .Field("_house", &Amount::_house)
      .Field("_lightTakeSound", &Amount::_lightTakeSound)
      .Field("_lightPutSound", &Amount::_lightPutSound);

  // Only the three animators are exposed. Show, Hide and SetTriggger are not registered by name,
  // so they are reached from C++.
  module.Class<AnimatedMixedNumber>("Velmoor.App.Classroom.AnimatedMixedNumber")
      .Base<MixedNumber>()
      .DefaultConstructor()
      .Field("_tenFrameAnimator", &AnimatedMixedNumber::_tenFrameAnimator)
      .Field("_handsAnimator", &AnimatedMixedNumber::_handsAnimator)
      .Field("_diceAnimator", &AnimatedMixedNumber::_diceAnimator);

  using Patterns = MathSummativeChoosePlateWithPatternsActivity;
  // Like the amount lesson, this one registers fields alone and takes its handlers from the drum
  // lesson.
  module.Class<Patterns>("Velmoor.App.Classroom.MathSummativeChoosePlateWithPatternsActivity")
      .Base<MathSummativeBlock1Activity>()
      .DefaultConstructor()
      .Field("_pattern", &Patterns::_pattern)
      .Field("_joy", &Patterns::_joy)
      .Field("_sad", &Patterns::_sad)
      .Field("_showTime", &Patterns::_showTime)
      .Field("_hideTime", &Patterns::_hideTime);
}

}  // namespace Velmoor::App::Classroom::detail
