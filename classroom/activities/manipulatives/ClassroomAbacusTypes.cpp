// The abacus row and the abacus lessons.

#include "base/reflection/Builder.h"
#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "classroom/activities/manipulatives/AbacusRow.h"
#include "classroom/activities/manipulatives/MathHideAndSickMathrack5Activity.h"
#include "classroom/detail/ClassroomTypeParts.h"
#include "framework/engine/sound/Sound.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/ui/text/RichTextLabel.h"

namespace Velmoor::App::Classroom::detail {

// Describes an abacus row and an abacus lesson to the reflection module, so that each can be built
// without arguments and have its fields set by name. Each string repeats its member's name, but
// the compiler checks only the member pointer: a C++ rename breaks the build here, while a changed
// string compiles and alters the registered name.
void RegisterClassroomAbacusTypes(Base::Reflection::ModuleBuilder& module) {
  // The template supplies only the layout and the clip; the apples, count and drag state stay
  // private until SetItems fills them. With the defaults 1, 0 and 10, scale 1 and world x 0, three
  // apples rest at 0, 1, 2 on the left and 7, 8, 9 on the right.
  module.Class<AbacusRow>("Velmoor.App.Classroom.AbacusRow")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_itemSize", &AbacusRow::_itemSize)
      .Field("_leftX", &AbacusRow::_leftX)
      .Field("_rightX", &AbacusRow::_rightX)
      .Field("_appleMoveClip", &AbacusRow::_appleMoveClip);
  using HideAndSeek = MathHideAndSickMathrack5Activity;
  // The class and its registered string both spell Sick; HideAndSeek is only an alias local to
  // this function, so it never reaches the module.
  module.Class<HideAndSeek>("Velmoor.App.Classroom.MathHideAndSickMathrack5Activity")
      .Base<ClassroomActivityBase>()
      .DefaultConstructor()
      .Field("_monkeys", &HideAndSeek::_monkeys)
      .Field("_abacusRowUpper", &HideAndSeek::_abacusRowUpper)
      .Field("_abacusRowLower", &HideAndSeek::_abacusRowLower)
      .Field("_apples", &HideAndSeek::_apples)
      .Field("_roundNumberUpper", &HideAndSeek::_roundNumberUpper)
      .Field("_roundNumberTextUpper", &HideAndSeek::_roundNumberTextUpper)
      .Field("_roundNumberLower", &HideAndSeek::_roundNumberLower)
      .Field("_roundNumberTextLower", &HideAndSeek::_roundNumberTextLower)
      .Field("_roundNumberDefaultColor", &HideAndSeek::_roundNumberDefaultColor)
      .Field("_roundNumberActiveColor", &HideAndSeek::_roundNumberActiveColor)
      .Field("_monkeySounds", &HideAndSeek::_monkeySounds)
      .Field("_numberSounds", &HideAndSeek::_numberSounds)
      .Field("_numberFlipClip", &HideAndSeek::_numberFlipClip)
      .Field("_appleOutlineClip", &HideAndSeek::_appleOutlineClip)
      .Field("_firstFailExplanationPhrase1", &HideAndSeek::_firstFailExplanationPhrase1)
      .Field("_secondFailExplanationPhrases", &HideAndSeek::_secondFailExplanationPhrases)
      .Method("PlayMonkeyInteraction", &HideAndSeek::PlayMonkeyInteraction, {"index"})
      .Method("ShowNumberUpper", &HideAndSeek::ShowNumberUpper)
      .Method("ShowNumberLower", &HideAndSeek::ShowNumberLower);
}

}  // namespace Velmoor::App::Classroom::detail
