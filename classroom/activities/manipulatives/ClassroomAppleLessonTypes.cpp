// The apples to the bubble number and the trays one more and one less.

#include "base/reflection/Builder.h"
#include "classroom/activities/kit/Mathpath.h"
#include "classroom/activities/manipulatives/AbacusRow.h"
#include "classroom/activities/manipulatives/MathMakeTraysOneMoreOneLess.h"
#include "classroom/activities/manipulatives/MathMoveApplesByBubbleMathrackActivity.h"
#include "classroom/detail/ClassroomTypeParts.h"
#include "classroom/numbers/Dice.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/ui/text/RichTextLabel.h"

namespace Velmoor::App::Classroom::detail {

void RegisterClassroomAppleLessonTypes(Base::Reflection::ModuleBuilder& module) {
  using Bubble = MathMoveApplesByBubbleMathrackActivity;
  module.Class<Bubble>("Velmoor.App.Classroom.MathMoveApplesByBubbleMathrackActivity")
      .Base<ClassroomActivityBase>()
      .DefaultConstructor()
      .Field("_animator", &Bubble::_animator)
      .Field("_abacusRow", &Bubble::_abacusRow)
      .Field("_appleTemplates", &Bubble::_appleTemplates)
      .Field("_appleBasketPositions", &Bubble::_appleBasketPositions)
      .Field("_roundNumber", &Bubble::_roundNumber)
      .Field("_roundNumberText", &Bubble::_roundNumberText)
      .Field("_roundNumberDefaultColor", &Bubble::_roundNumberDefaultColor)
      .Field("_roundNumberActiveColor", &Bubble::_roundNumberActiveColor)
      .Field("_bubblePoint", &Bubble::_bubblePoint)
      .Field("_monkeyFunClip", &Bubble::_monkeyFunClip)
      .Field("_monkeySadClip", &Bubble::_monkeySadClip)
      .Field("_appleFallBagClip", &Bubble::_appleFallBagClip)
      .Field("_appleFallAwayClip", &Bubble::_appleFallAwayClip)
      .Field("_letsCountApplesTogetherAudioName", &Bubble::_letsCountApplesTogetherAudioName)
      .Field("_nowLetsMoveThatAppleToTheLeftAudioName",
             &Bubble::_nowLetsMoveThatAppleToTheLeftAudioName)
      .Field("_excellentThisIsRightNumberOfApplesAudioName",
             &Bubble::_excellentThisIsRightNumberOfApplesAudioName);

  using Trays = MathMakeTraysOneMoreOneLess;
  module.Class<Trays>("Velmoor.App.Classroom.MathMakeTraysOneMoreOneLess")
      .Base<ClassroomActivityBase>()
      .DefaultConstructor()
      .Field("_monkeys", &Trays::_monkeys)
      .Field("_trays", &Trays::_trays)
      .Field("_appleTemplate", &Trays::_appleTemplate)
      .Field("_appleInBasketPosition", &Trays::_appleInBasketPosition)
      .Field("_monkeyFunClip", &Trays::_monkeyFunClip)
      .Field("_monkeySadClip", &Trays::_monkeySadClip)
      .Field("_fruitTrayClip", &Trays::_fruitTrayClip)
      .Field("_fruitPutClip", &Trays::_fruitPutClip)
      .Field("_traySelectedClip", &Trays::_traySelectedClip)
      .Field("_mathPath", &Trays::_mathPath)
      .Field("_youNeedToGiveApplesToMonkeysAudioName",
             &Trays::_youNeedToGiveApplesToMonkeysAudioName)
      .Field("_letsCountApplesInCenterAudioName", &Trays::_letsCountApplesInCenterAudioName)
      .Field("_andOneMoreAudioName", &Trays::_andOneMoreAudioName)
      .Field("_excellentThisIsExactCountAudioName", &Trays::_excellentThisIsExactCountAudioName)
      .Field("_letsPutApplesOnTheRightAudioName", &Trays::_letsPutApplesOnTheRightAudioName)
      .Field("_nowLetSeeHowManyApplesLeftMonkeyWantsAudioName",
             &Trays::_nowLetSeeHowManyApplesLeftMonkeyWantsAudioName)
      .Field("_whatNumberIsOneLessAudioName", &Trays::_whatNumberIsOneLessAudioName)
      .Field("_someNumberIsOneLessThanAudioNameTemplate",
             &Trays::_someNumberIsOneLessThanAudioNameTemplate)
      .Field("_letsPutApplesOnTheLeftAudioName", &Trays::_letsPutApplesOnTheLeftAudioName);
}

}  // namespace Velmoor::App::Classroom::detail
