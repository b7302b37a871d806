#pragma once
// How the level flow drives an object mini-game (guess-the-letter, guess-the-syllables): it
// listens for the right answer and the end, and removes the game when the child leaves.

#include "base/Event.h"

namespace Velmoor::App::Alphabet {

class IAlphabetLetterMinigame {
 public:
  virtual ~IAlphabetLetterMinigame() = default;

  virtual Base::Event<>& Completed() = 0;
  virtual Base::Event<>& RightVariantSelected() = 0;
  // Animates the game away and destroys its scene object.
  virtual void HideAndDestroy() = 0;
};

}  // namespace Velmoor::App::Alphabet
