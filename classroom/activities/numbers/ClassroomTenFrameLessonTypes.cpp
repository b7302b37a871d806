// The ten-frame lessons: difference and sum, and the ten frame for a spoken number.

#include "base/reflection/Builder.h"
#include "classroom/activities/kit/Mathpath.h"
#include "classroom/activities/numbers/MathChooseNumberByTenFrameActivity.h"
#include "classroom/activities/numbers/MathChooseNumberDifferenceByTenFrameActivity.h"
#include "classroom/activities/numbers/MathChooseNumberSumByTenFrameActivity.h"
#include "classroom/activities/numbers/MathChooseTenFrameVoiceNumberActivity.h"
#include "classroom/activities/numbers/MathNumberGatesActivity.h"
#include "classroom/activities/numbers/SelectableTenFrame.h"
#include "classroom/detail/ClassroomTypeParts.h"
#include "framework/engine/sound/Sound.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::Classroom::detail {

namespace {

// Keeps the selectable frame and the lesson that includes it together. Being in the unnamed
// namespace, it can be called only from this source file, through the public function at the end.
void RegisterVoiceNumber(Base::Reflection::ModuleBuilder& module) {
  // ButtonClickHandler is registered by name so that a button in the template can be bound to it,
  // in the same way as the crystal's click.
  module.Class<SelectableTenFrame>("Velmoor.App.Classroom.SelectableTenFrame")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_crystals", &SelectableTenFrame::_crystals)
      .Field("_tenFrame", &SelectableTenFrame::_tenFrame)
      .Field("_selectedTenFrame", &SelectableTenFrame::_selectedTenFrame)
      .Method("ButtonClickHandler", &SelectableTenFrame::ButtonClickHandler);
  using Voice = MathChooseTenFrameVoiceNumberActivity;
  // Built straight on the gates lesson and not on the ten-frame choice bases, so it has no
  // parrots, monkeys or number row to fill in. Its strings keep the members' spelling,
  // _letsListenWhantNumberAudioName included, because the template's key must match letter for
  // letter.
  module.Class<Voice>("Velmoor.App.Classroom.MathChooseTenFrameVoiceNumberActivity")
      .Base<MathNumberGatesActivity>()
      .DefaultConstructor()
      .Field("_tenFrames", &Voice::_tenFrames)
      .Field("_numbers", &Voice::_numbers)
      .Field("_tenFrameTapSound", &Voice::_tenFrameTapSound)
      .Field("_numberSound", &Voice::_numberSound)
      .Field("_bubblePosition", &Voice::_bubblePosition)
      .Field("_letsListenWhantNumberAudioName", &Voice::_letsListenWhantNumberAudioName)
      .Field("_letsCountThemTogetherAudioName", &Voice::_letsCountThemTogetherAudioName);
}

// Both lessons here take the number row, the highlights and the int result interface from
// MathChooseNumberByTenFrameActivity, whose entry is made by RegisterClassroomNumberDrumTypes.
void RegisterDifferenceAndSum(Base::Reflection::ModuleBuilder& module) {
  using Difference = MathChooseNumberDifferenceByTenFrameActivity;
  // Adds only audio names to its base. A new object or highlight needed by the sum lesson as well
  // belongs in the base's entry instead.
  module.Class<Difference>("Velmoor.App.Classroom.MathChooseNumberDifferenceByTenFrameActivity")
      .Base<MathChooseNumberByTenFrameActivity>()
      .DefaultConstructor()
      .Field("_countAndTellDifferenceAudioName", &Difference::_countAndTellDifferenceAudioName)
      .Field("_letsCountParrotsAudioName", &Difference::_letsCountParrotsAudioName)
      .Field("_letsCountMonkeysAudioName", &Difference::_letsCountMonkeysAudioName)
      .Field("_letsCompareAudioName", &Difference::_letsCompareAudioName)
      .Field("_parrotsLessThanMonkeysAudioNameTemplate",
             &Difference::_parrotsLessThanMonkeysAudioNameTemplate)
      .Field("_nowFindThisNumberAudioName", &Difference::_nowFindThisNumberAudioName);
  using Sum = MathChooseNumberSumByTenFrameActivity;
  // Unlike the difference lesson, this one also registers objects of its own, _equation and
  // _mathpath.
  module.Class<Sum>("Velmoor.App.Classroom.MathChooseNumberSumByTenFrameActivity")
      .Base<MathChooseNumberByTenFrameActivity>()
      .DefaultConstructor()
      .Field("_equation", &Sum::_equation)
      .Field("_mathpath", &Sum::_mathpath)
      .Field("_letsCountThemTogetherAudioName", &Sum::_letsCountThemTogetherAudioName)
      .Field("_soThisIsHowManySumAudioName", &Sum::_soThisIsHowManySumAudioName);
}

}  // namespace

// The one entry point of this source file. Neither helper registers a base that the other one
// needs, so a new lesson can go into either group.
void RegisterClassroomTenFrameLessonTypes(Base::Reflection::ModuleBuilder& module) {
  RegisterVoiceNumber(module);
  RegisterDifferenceAndSum(module);
}

}  // namespace Velmoor::App::Classroom::detail
