// The cards by number and their card.

#include "base/reflection/Builder.h"
#include "classroom/activities/numbers/Card.h"
#include "classroom/activities/numbers/MathChooseCardsByNumberActivity.h"
#include "classroom/detail/ClassroomTypeParts.h"
#include "framework/engine/sound/Sound.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::Classroom::detail {

void RegisterClassroomCardsTypes(Base::Reflection::ModuleBuilder& module) {
  // _animator and _collider are what a template may give a card. _callback and _deleteRoutine are
  // private burn state that Delete fills, so they have no entry. The trigger and state names are
  // constants in Card, not fields: the animation controller has to match "Delete", "Idle" and
  // "Burn", since a template cannot rename them.
  module.Class<Card>("Velmoor.App.Classroom.Card")
      .Base<MixedNumber>()
      .DefaultConstructor()
      .Field("_animator", &Card::_animator)
      .Field("_collider", &Card::_collider);
  using Lesson = MathChooseCardsByNumberActivity;
  // The cast on DeleteCard fixes the signature to void without arguments, so the binding keeps to
  // that overload if the name has others; CardTapHandler needs no cast because its name alone is
  // enough. The alias Lesson is local to this function, so another registration function can use
  // the same short name for its own lesson.
  module.Class<Lesson>("Velmoor.App.Classroom.MathChooseCardsByNumberActivity")
      .Base<MathNumberGatesActivity>()
      .DefaultConstructor()
      .Field("_number", &Lesson::_number)
      .Field("_cardPlaces", &Lesson::_cardPlaces)
      .Field("_draggableCard", &Lesson::_draggableCard)
      .Field("_nextCard", &Lesson::_nextCard)
      .Field("_cards", &Lesson::_cards)
      .Field("_deleteButton", &Lesson::_deleteButton)
      .Field("_taskExplanationPhrase2", &Lesson::_taskExplanationPhrase2)
      .Field("_cardDestroySound", &Lesson::_cardDestroySound)
      .Field("_cardTakeSound", &Lesson::_cardTakeSound)
      .Field("_cardPutSound", &Lesson::_cardPutSound)
      .Field("_titleTextDefaultMaterial", &Lesson::_titleTextDefaultMaterial)
      .Field("_titleTextHighlightedMaterial", &Lesson::_titleTextHighlightedMaterial)
      .Field("_placeOnlyCorrectCardsAudioName", &Lesson::_placeOnlyCorrectCardsAudioName)
      .Field("_letsWhatCardsAudioName", &Lesson::_letsWhatCardsAudioName)
      .Field("_nowFindCardSameOnGateAudioName", &Lesson::_nowFindCardSameOnGateAudioName)
      .Field("_throwIncorrectCardsAudioName", &Lesson::_throwIncorrectCardsAudioName)
      .Field("_correctCardProbability", &Lesson::_correctCardProbability)
      .Field("_taskExplanationPhrase2Delay", &Lesson::_taskExplanationPhrase2Delay)
      .Method("CardTapHandler", &Lesson::CardTapHandler)
      .Method("DeleteCard", static_cast<void (Lesson::*)()>(&Lesson::DeleteCard));
}

}  // namespace Velmoor::App::Classroom::detail
