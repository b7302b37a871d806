// The last turtle and the bubble box, and the fields their view templates set.

#include "base/reflection/Builder.h"
#include "classroom/activities/base/NumbersPattern.h"
#include "classroom/activities/kit/Mathpath.h"
#include "classroom/activities/numbers/MathChooseLastTurtleActivity.h"
#include "classroom/activities/numbers/MathChooseNumberByBubbleBoxActivity.h"
#include "classroom/activities/numbers/MathChooseVariantActivity.h"
#include "classroom/detail/ClassroomTypeParts.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/sound/Sound.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/SpriteAsset.h"

namespace Velmoor::App::Classroom::detail {

// Both lessons stand on MathChooseVariantActivity, which is not registered in this function, and
// neither builds on the other. Only the members each lesson adds are listed, so shared choice
// fields belong in the base's own entry.
void RegisterClassroomRiverLessonTypes(Base::Reflection::ModuleBuilder& module) {
  using Turtle = MathChooseLastTurtleActivity;
  // The strings repeat the members' spelling exactly, _turleTake and _turlePut included. Changing
  // the spelling on one side only would part the template's key from the member it sets. The three
  // Mossel callbacks are registered so that they can be reached by name; a search for C++ callers
  // alone does not show whether they are used.
  module.Class<Turtle>("Velmoor.App.Classroom.MathChooseLastTurtleActivity")
      .Base<MathChooseVariantActivity>()
      .DefaultConstructor()
      .Field("_turtles", &Turtle::_turtles)
      .Field("_turtlesInRiver", &Turtle::_turtlesInRiver)
      .Field("_turtleShadow", &Turtle::_turtleShadow)
      .Field("_mathpath", &Turtle::_mathpath)
      .Field("_shadowGlow", &Turtle::_shadowGlow)
      .Field("_turleTake", &Turtle::_turleTake)
      .Field("_turlePut", &Turtle::_turlePut)
      .Field("_stepSound", &Turtle::_stepSound)
      .Field("_fallSound", &Turtle::_fallSound)
      .Field("_letsLookAtNumbersOnTurtlesAudioName", &Turtle::_letsLookAtNumbersOnTurtlesAudioName)
      .Field("_whatNumberWillBeNextAudioName", &Turtle::_whatNumberWillBeNextAudioName)
      .Field("_allNumbersGoInOrderAudioName", &Turtle::_allNumbersGoInOrderAudioName)
      .Field("_nextNumberInThisOrderIsAudioName", &Turtle::_nextNumberInThisOrderIsAudioName)
      .Field("_nowTryToPlaceCorrectTurtleAudioName", &Turtle::_nowTryToPlaceCorrectTurtleAudioName)
      .Method("MosselOnTurtleAnimationCallback", &Turtle::MosselOnTurtleAnimationCallback)
      .Method("MosselOnTurtleFallAnimationCallback", &Turtle::MosselOnTurtleFallAnimationCallback)
      .Method("MosselHappyCallback", &Turtle::MosselHappyCallback);

  using Box = MathChooseNumberByBubbleBoxActivity;
  // OpenBox and CloseBox are registered with an argument name, index, while the other four methods
  // are registered without one. A parameter added to any of these methods changes what a caller by
  // name has to supply, so the argument list here has to change with the signature. The
  // _correctColor, _wrongColor and _bubbleFontSize fields are open to the template in the same way
  // as the objects and clips, so their look can be set there without touching the lesson's code.
  module.Class<Box>("Velmoor.App.Classroom.MathChooseNumberByBubbleBoxActivity")
      .Base<MathChooseVariantActivity>()
      .DefaultConstructor()
      .Field("_animator", &Box::_animator)
      .Field("_boxes", &Box::_boxes)
      .Field("_contourBox", &Box::_contourBox)
      .Field("_patterns", &Box::_patterns)
      .Field("_bubblePoint", &Box::_bubblePoint)
      .Field("_bubbleAppleTemplate", &Box::_bubbleAppleTemplate)
      .Field("_bubbleSpriteAsset", &Box::_bubbleSpriteAsset)
      .Field("_correctColor", &Box::_correctColor)
      .Field("_wrongColor", &Box::_wrongColor)
      .Field("_bubbleFontSize", &Box::_bubbleFontSize)
      .Field("_boxTapClip", &Box::_boxTapClip)
      .Field("_boxPlaceClip", &Box::_boxPlaceClip)
      .Field("_monkeyFunClip", &Box::_monkeyFunClip)
      .Field("_monkeySadClip", &Box::_monkeySadClip)
      .Field("_nowMonkeyWillShowYouHowManyAudioName", &Box::_nowMonkeyWillShowYouHowManyAudioName)
      .Field("_letsCountApplesTogetherAudioName", &Box::_letsCountApplesTogetherAudioName)
      .Field("_nowFindBoxWithThisAppleCountAudioName", &Box::_nowFindBoxWithThisAppleCountAudioName)
      .Method("OnAnimationEnd", &Box::OnAnimationEnd)
      .Method("ShowBubble", &Box::ShowBubble)
      .Method("ShowTooltipBubbleWithAppleHighlight", &Box::ShowTooltipBubbleWithAppleHighlight)
      .Method("GlowBoxes", &Box::GlowBoxes)
      .Method("OpenBox", &Box::OpenBox, {"index"})
      .Method("CloseBox", &Box::CloseBox, {"index"});
}

}  // namespace Velmoor::App::Classroom::detail
