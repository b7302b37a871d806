/*
 * Gives a syllable leaf its text, its tap handling and its animations through the shared leaf
 * helpers. Init stores the text and makes the two tap subscriptions, which live until OnDestroy;
 * the game then switches the click area off and on around each flight.
 */
#include "games/alphabet/minigames/AlphabetGuessSyllableItem.h"

#include "games/alphabet/minigames/detail/Leaves.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::Alphabet {

void AlphabetGuessSyllableItem::Init(const std::string& letter) {
  _letter = letter;
  Platform::Ref<AlphabetGuessSyllableItem> self(this);
  detail::SubscribeLeafTap(
      _clickArea, Transform(),
      [self] {
        if (self) self->Clicked.Raise(*self);
      },
      _downSubscription, _upSubscription);
  if (_letterText) _letterText->SetText(letter);
  detail::PlayLeafStart(_leafSkeletonAnimation);
}

void AlphabetGuessSyllableItem::SetIdle(bool enabled) {
  if (enabled)
    detail::PlayLeafAnimation(_leafSkeletonAnimation, detail::kLeafIdle, true);
  else
    detail::PlayLeafAnimation(_leafSkeletonAnimation, detail::kLeafNoAnimation, false);
}

void AlphabetGuessSyllableItem::SetEnabled(bool enabled) {
  detail::SetClickAreaEnabled(_clickArea, enabled);
}

void AlphabetGuessSyllableItem::MoveUp() {
  // Not looped, and nothing here returns to idle afterwards: the game calls this when a right
  // syllable's letters have landed and the leaf is finished with.
  detail::PlayLeafAnimation(_leafSkeletonAnimation, detail::kLeafMoveUp, false);
}

void AlphabetGuessSyllableItem::Hide() { GameObject()->SetActive(false); }

void AlphabetGuessSyllableItem::OnDestroy() {
  _downSubscription.Dispose();
  _upSubscription.Dispose();
}

}  // namespace Velmoor::App::Alphabet
