// The ten frame with colours and its guided help.

#include "base/reflection/Builder.h"
#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "classroom/activities/numbers/Apple.h"
#include "classroom/activities/numbers/MathMakeTenFrameWithColorsActivity.h"
#include "classroom/detail/ClassroomTypeParts.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/sound/Sound.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::App::Classroom::detail {

void RegisterClassroomColouredTenFrameTypes(Base::Reflection::ModuleBuilder& module) {
  // The names stand beside the numbers, and the numbers matter elsewhere: Apple::SetColor uses
  // them as indices into _apples, so Yellow (2) shows the third picture. A fourth colour needs a
  // Value here, a picture in _apples and a higher bound than 3 in Apple::Awake, or its missing
  // picture goes unlogged.
  module.Enum<AppleColor>("Velmoor.App.Classroom.AppleColor")
      .Value(AppleColor::Red, "Red")
      .Value(AppleColor::Green, "Green")
      .Value(AppleColor::Yellow, "Yellow");
  // _appleColor is a starting value that Awake hands to SetColor. Writing the field later changes
  // CurrentAppleColor but not the picture, so running code goes through SetColor. _defaultPosition
  // and _transform are private, filled by Awake, and have no entry.
  module.Class<Apple>("Velmoor.App.Classroom.Apple")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_spriteRenderer", &Apple::_spriteRenderer)
      .Field("_apples", &Apple::_apples)
      .Field("_appleColor", &Apple::_appleColor)
      .Field("_collider", &Apple::_collider)
      .Field("_light", &Apple::_light)
      .Field("_draggableObject", &Apple::_draggableObject);
  using Lesson = MathMakeTenFrameWithColorsActivity;
  // The three handlers take one argument each, entered under the name "index". The name is a
  // string of its own, not read from the C++ parameter, so renaming the parameter leaves it as it
  // is.
  module.Class<Lesson>("Velmoor.App.Classroom.MathMakeTenFrameWithColorsActivity")
      .Base<MathNumberActivity>()
      .DefaultConstructor()
      .Field("_draggableApples", &Lesson::_draggableApples)
      .Field("_dropPointApples", &Lesson::_dropPointApples)
      .Field("_text", &Lesson::_text)
      .Field("_monkeys", &Lesson::_monkeys)
      .Field("_tutorial", &Lesson::_tutorial)
      .Field("_tutorialPoints", &Lesson::_tutorialPoints)
      .Field("_tutorialPointColors", &Lesson::_tutorialPointColors)
      .Field("_tutorialText", &Lesson::_tutorialText)
      .Field("_appleTakeSound", &Lesson::_appleTakeSound)
      .Field("_applePutSound", &Lesson::_applePutSound)
      .Field("_monkeySounds", &Lesson::_monkeySounds)
      .Field("_firstFailExplanationPhrase", &Lesson::_firstFailExplanationPhrase)
      .Field("_secondFailExplanationPhrase1", &Lesson::_secondFailExplanationPhrase1)
      .Field("_secondFailExplanationPhrase2", &Lesson::_secondFailExplanationPhrase2)
      .Method("BasketClickHandler", &Lesson::BasketClickHandler, {"index"})
      .Method("PlateClickHandler", &Lesson::PlateClickHandler, {"index"})
      .Method("PlayMonkeyInteraction", &Lesson::PlayMonkeyInteraction, {"index"});
}

}  // namespace Velmoor::App::Classroom::detail
