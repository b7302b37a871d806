// The manipulatives lessons and the fields their view templates set.

#include "base/reflection/Builder.h"
#include "classroom/activities/base/ClassroomActivityBase.h"
#include "classroom/activities/manipulatives/MathMakeMathrackOneMoreOneLess.h"
#include "classroom/detail/ClassroomTypeParts.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/LineRenderer.h"

namespace Velmoor::App::Classroom::detail {

// Registers the banana lesson as a ClassroomActivityBase with the scene parts, clips and audio
// names its view template sets, plus one method that can be found by name. The whole registration
// is one chained expression on the builder, so a new entry has to go before the closing semicolon.
// This function keeps no state of its own; all it produces is what it adds to the module.
void RegisterClassroomManipulativesTypes(Base::Reflection::ModuleBuilder& module) {
  using Bananas = MathMakeMathrackOneMoreOneLess;
  // The names do not follow one pattern, so copy them rather than derive them: the numbers pair as
  // _roundNumberUpper and _roundNumberLower, but the hooks as _hooksUpperRope and plain
  // _hooksRope. OnAnimationEnd is exposed by name, so a search for C++ callers alone may not show
  // every use; renaming it means changing the member pointer here and deciding whether the
  // registered string may change too.
  module.Class<Bananas>("Velmoor.App.Classroom.MathMakeMathrackOneMoreOneLess")
      .Base<ClassroomActivityBase>()
      .DefaultConstructor()
      .Field("_animator", &Bananas::_animator)
      .Field("_bananaTemplate", &Bananas::_bananaTemplate)
      .Field("_numberTemplate", &Bananas::_numberTemplate)
      .Field("_hooksUpperRope", &Bananas::_hooksUpperRope)
      .Field("_hooksRope", &Bananas::_hooksRope)
      .Field("_bananaInBasket", &Bananas::_bananaInBasket)
      .Field("_roundNumberUpper", &Bananas::_roundNumberUpper)
      .Field("_roundNumberLower", &Bananas::_roundNumberLower)
      .Field("_bananaPlaceTemplate", &Bananas::_bananaPlaceTemplate)
      .Field("_crossPlaceTemplate", &Bananas::_crossPlaceTemplate)
      .Field("_outlineRenderer", &Bananas::_outlineRenderer)
      .Field("_basketRoot", &Bananas::_basketRoot)
      .Field("_bubblePoint", &Bananas::_bubblePoint)
      .Field("_handTarget", &Bananas::_handTarget)
      .Field("_monkeyFunClip", &Bananas::_monkeyFunClip)
      .Field("_monkeySadClip", &Bananas::_monkeySadClip)
      .Field("_fruitTakeClip", &Bananas::_fruitTakeClip)
      .Field("_fruitPutClip", &Bananas::_fruitPutClip)
      .Field("_letsHangBananaOnLowerRopeAudioName", &Bananas::_letsHangBananaOnLowerRopeAudioName)
      .Field("_andOneMoreAudioName", &Bananas::_andOneMoreAudioName)
      .Field("_letsCountBananaTogetherAudioName", &Bananas::_letsCountBananaTogetherAudioName)
      .Field("_someNumberIsOneLessThanAudioNameTemplate",
             &Bananas::_someNumberIsOneLessThanAudioNameTemplate)
      .Field("_someNumberIsOneMoreThanAudioNameTemplate",
             &Bananas::_someNumberIsOneMoreThanAudioNameTemplate)
      .Method("OnAnimationEnd", &Bananas::OnAnimationEnd);
}

}  // namespace Velmoor::App::Classroom::detail
