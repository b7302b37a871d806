// The two-rope abacus and its second-mistake demonstrations.

#include "base/reflection/Builder.h"
#include "classroom/activities/base/NumbersPattern.h"
#include "classroom/activities/manipulatives/AbacusRow.h"
#include "classroom/activities/manipulatives/MathMoveApplesTwoRopes.h"
#include "classroom/activities/numbers/Card.h"
#include "classroom/detail/ClassroomTypeParts.h"
#include "framework/engine/sound/Sound.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/text/RichTextLabel.h"

namespace Velmoor::App::Classroom::detail {

// Adds the lesson MathMoveApplesTwoRopes to the module builder it is given: its base class,
// default constructor, fields and two callable methods, in one chain of calls. The builder comes
// in by reference, so the entries land in the caller's module and nothing is returned. The
// function keeps no state of its own. Each field entry forms a pointer to a member, so every
// member listed must exist under that identifier and be accessible from this function, or the
// build stops.
void RegisterClassroomTwoRopeAbacusTypes(Base::Reflection::ModuleBuilder& module) {
  using Lesson = MathMoveApplesTwoRopes;
  // Every entry pairs a text name with a member pointer, and the compiler checks only the pointer.
  // Renaming a member therefore breaks the build here until the pointer is changed, while the
  // string beside it can stay behind unnoticed; a lookup by the new name would then find nothing.
  // Change both halves together, and add a line for a new member that must be reachable by name.
  // Base refers to ClassroomActivityBase by type, and this chain lists only members named through
  // Lesson. ShowNumberUpper and ShowNumberLower are passed without a cast, so giving either an
  // overload would in general need a cast here to pick one.
  module.Class<Lesson>("Velmoor.App.Classroom.MathMoveApplesTwoRopes")
      .Base<ClassroomActivityBase>()
      .DefaultConstructor()
      .Field("_animator", &Lesson::_animator)
      .Field("_abacusRowUpper", &Lesson::_abacusRowUpper)
      .Field("_abacusRowLower", &Lesson::_abacusRowLower)
      .Field("_apples", &Lesson::_apples)
      .Field("_appleBasketPositions", &Lesson::_appleBasketPositions)
      .Field("_patterns", &Lesson::_patterns)
      .Field("_roundNumberUpper", &Lesson::_roundNumberUpper)
      .Field("_roundNumberTextUpper", &Lesson::_roundNumberTextUpper)
      .Field("_roundNumberLower", &Lesson::_roundNumberLower)
      .Field("_roundNumberTextLower", &Lesson::_roundNumberTextLower)
      .Field("_roundNumberActiveColor", &Lesson::_roundNumberActiveColor)
      .Field("_bubblePoint", &Lesson::_bubblePoint)
      .Field("_cardTemplate", &Lesson::_cardTemplate)
      .Field("_cardStage", &Lesson::_cardStage)
      .Field("_cardCamera", &Lesson::_cardCamera)
      .Field("_handStart", &Lesson::_handStart)
      .Field("_handTarget", &Lesson::_handTarget)
      .Field("_monkeyFunClip", &Lesson::_monkeyFunClip)
      .Field("_monkeySadClip", &Lesson::_monkeySadClip)
      .Field("_appleFallBagClip", &Lesson::_appleFallBagClip)
      .Field("_appleFallAwayClip", &Lesson::_appleFallAwayClip)
      .Field("_numberFlipClip", &Lesson::_numberFlipClip)
      .Field("_appleOutlineClip", &Lesson::_appleOutlineClip)
      .Field("_moveHowManyApplesMoneyWantsAudioName",
             &Lesson::_moveHowManyApplesMoneyWantsAudioName)
      .Field("_howDoYouThinkAudioName", &Lesson::_howDoYouThinkAudioName)
      .Field("_letsUseBothRopesAudioName", &Lesson::_letsUseBothRopesAudioName)
      .Field("_monkeyNeedsApplesAudioName", &Lesson::_monkeyNeedsApplesAudioName)
      .Field("_moveApplesToTheLeftAudioName", &Lesson::_moveApplesToTheLeftAudioName)
      .Field("_moveApplesToTheRightAudioName", &Lesson::_moveApplesToTheRightAudioName)
      .Field("_excellentThisIsRightNumberOfApplesAudioName",
             &Lesson::_excellentThisIsRightNumberOfApplesAudioName)
      .Field("_fourPlusOneIsFiveAudioName", &Lesson::_fourPlusOneIsFiveAudioName)
      .Field("_twoPlusThreeIsFiveAudioName", &Lesson::_twoPlusThreeIsFiveAudioName)
      .Field("_canWeRemoveFromUpperAudioName", &Lesson::_canWeRemoveFromUpperAudioName)
      .Field("_ofCourseWeCanAudioName", &Lesson::_ofCourseWeCanAudioName)
      .Field("_goodJobNowAddOnLowerRopeAudioName", &Lesson::_goodJobNowAddOnLowerRopeAudioName)
      .Field("_thatAllSimpleNowTryWithoutMeAudioName",
             &Lesson::_thatAllSimpleNowTryWithoutMeAudioName)
      .Field("_letsCountApplesTogetherAudioName", &Lesson::_letsCountApplesTogetherAudioName)
      .Field("_howManyApplesTillFiveAudioName", &Lesson::_howManyApplesTillFiveAudioName)
      .Field("_lessThanFiveAudioName", &Lesson::_lessThanFiveAudioName)
      .Field("_moreThanFiveRemoveByOneAudioName", &Lesson::_moreThanFiveRemoveByOneAudioName)
      .Field("_letsAddApplesOnAnyRopeOneAudioName", &Lesson::_letsAddApplesOnAnyRopeOneAudioName)
      .Field("_letsCountHowManyApplesWeAddedAudioName",
             &Lesson::_letsCountHowManyApplesWeAddedAudioName)
      .Field("_howManyApplesWereAtBeginningAudioName",
             &Lesson::_howManyApplesWereAtBeginningAudioName)
      .Field("_howManyApplesWeAddedAudioName", &Lesson::_howManyApplesWeAddedAudioName)
      .Field("_andTogetherTheyAreFiveAudioName", &Lesson::_andTogetherTheyAreFiveAudioName)
      .Method("ShowNumberUpper", &Lesson::ShowNumberUpper)
      .Method("ShowNumberLower", &Lesson::ShowNumberLower);
}

}  // namespace Velmoor::App::Classroom::detail
