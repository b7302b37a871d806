// The windows that complete a sum.

#include "base/reflection/Builder.h"
#include "classroom/activities/bonds/MathNumberBondsChooseAllTermsWithSumActivity.h"
#include "classroom/activities/bonds/Window.h"
#include "classroom/detail/ClassroomTypeParts.h"
#include "classroom/numbers/DraggableTextNumberWithOutline.h"
#include "classroom/numbers/TenFrame.h"
#include "classroom/numbers/TextNumber.h"
#include "framework/engine/sound/Sound.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextLabel.h"

namespace Velmoor::App::Classroom::detail {

// Registers the window and then the lesson that holds a list of windows. The text names are not
// checked by the compiler, so a renamed member needs its string changed by hand as well.
void RegisterClassroomWindowsTypes(Base::Reflection::ModuleBuilder& module) {
  // The sash a window currently holds is not listed, because the lesson assigns it during play.
  // _rightSash may be left unset: the lesson then logs an error and uses the window's own place.
  // Note the capital L in _dropPointOutLine, which the string and the member share.
  module.Class<Window>("Velmoor.App.Classroom.Window")
      .Base<NumberBase>()
      .DefaultConstructor()
      .Field("_leftSash", &Window::_leftSash)
      .Field("_dropPoint", &Window::_dropPoint)
      .Field("_dropPointOutLine", &Window::_dropPointOutLine)
      .Field("_rightSash", &Window::_rightSash)
      .Field("_parrot", &Window::_parrot)
      .Method("ParrotTapHandler", &Window::ParrotTapHandler);

  using Lesson = MathNumberBondsChooseAllTermsWithSumActivity;
  // _inventory and _windows belong together by position and should have equal lengths; the lesson
  // logs an error on waking when they differ. The "index" given to SashTapHandler is a position in
  // _inventory, counted from 0, and not the number written on the sash. Two phrases end in
  // WithSum_Mis2_4, one with Terms and one with AllTerms in its name; they are separate members
  // and both are needed.
  module.Class<Lesson>("Velmoor.App.Classroom.MathNumberBondsChooseAllTermsWithSumActivity")
      .Base<MathNumberActivity>()
      .DefaultConstructor()
      .Field("_sum", &Lesson::_sum)
      .Field("_sumText", &Lesson::_sumText)
      .Field("_inventory", &Lesson::_inventory)
      .Field("_windows", &Lesson::_windows)
      .Field("_sashTakeSound", &Lesson::_sashTakeSound)
      .Field("_sashPutSound", &Lesson::_sashPutSound)
      .Field("_parrotCrySound", &Lesson::_parrotCrySound)
      .Field("_parrotTapSound", &Lesson::_parrotTapSound)
      .Field("_parrotSleepSound", &Lesson::_parrotSleepSound)
      .Field("_tenFrameSpriteRenderer", &Lesson::_tenFrameSpriteRenderer)
      .Field("_tenFrame", &Lesson::_tenFrame)
      .Field("_green", &Lesson::_green)
      .Field("_magenta", &Lesson::_magenta)
      .Field("_firstFailExplanationPhrase", &Lesson::_firstFailExplanationPhrase)
      .Field("_classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_Mis2",
             &Lesson::_classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_Mis2)
      .Field("_classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_Mis2_1",
             &Lesson::_classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_Mis2_1)
      .Field("_classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_Mis2_2",
             &Lesson::_classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_Mis2_2)
      .Field("_classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_Mis2_3",
             &Lesson::_classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_Mis2_3)
      .Field("_classroom_Math_Block2_NumberBonds_Choose_Terms_WithSum_Mis2_4",
             &Lesson::_classroom_Math_Block2_NumberBonds_Choose_Terms_WithSum_Mis2_4)
      .Field("_classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_Mis2_4",
             &Lesson::_classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_Mis2_4)
      .Field("_classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_5_Mis2_1n",
             &Lesson::_classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_5_Mis2_1n)
      .Method("SashTapHandler", &Lesson::SashTapHandler, {"index"});
}

}  // namespace Velmoor::App::Classroom::detail
