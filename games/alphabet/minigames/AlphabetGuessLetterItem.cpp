/*
 * Turns a press and release on the leaf's click area into one Clicked event that carries the leaf,
 * and drives its text and skeleton through the shared leaf helpers. Init comes first: it makes the
 * two tap subscriptions that OnDestroy disposes.
 */
#include "games/alphabet/minigames/AlphabetGuessLetterItem.h"

#include "games/alphabet/minigames/detail/Leaves.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::Alphabet {

void AlphabetGuessLetterItem::Init(const std::string& letter) {
  _letter = letter;
  // The callback holds this ref and tests it, so a tap reaching a leaf that is gone raises
  // nothing.
  Platform::Ref<AlphabetGuessLetterItem> self(this);
  detail::SubscribeLeafTap(
      _clickArea, Transform(),
      [self] {
        if (self) self->Clicked.Raise(*self);
      },
      _downSubscription, _upSubscription);
  if (_letterText) _letterText->SetText(letter);
  detail::PlayLeafStart(_leafSkeletonAnimation);
}

void AlphabetGuessLetterItem::SetIdle(bool enabled) {
  if (enabled)
    detail::PlayLeafAnimation(_leafSkeletonAnimation, detail::kLeafIdle, true);
  else
    detail::PlayLeafAnimation(_leafSkeletonAnimation, detail::kLeafNoAnimation, false);
}

void AlphabetGuessLetterItem::SetEnabled(bool enabled) {
  detail::SetClickAreaEnabled(_clickArea, enabled);
}

void AlphabetGuessLetterItem::Hide() { GameObject()->SetActive(false); }

void AlphabetGuessLetterItem::OnDestroy() {
  _downSubscription.Dispose();
  _upSubscription.Dispose();
}

}  // namespace Velmoor::App::Alphabet
