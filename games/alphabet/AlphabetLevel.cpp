/*
 * Checks a level's letter timings; equal values pass, and as the two tests are independent, one
 * call can log both messages.
 */
#include "games/alphabet/AlphabetLevel.h"

#include "platform/engine/Debug.h"

namespace Velmoor::App::Alphabet {

void AlphabetLevel::Validate() {
  const AlphabetLevelSettings& settings = LevelSettings;
  if (settings.LetterShowTime > settings.LetterAnimationTime)
    Platform::Debug::LogError(LetterShowMessage, this);
  if (settings.LetterMoveToCornerTime <
      settings.LetterAnimationTime + settings.LetterAnimationDuration)
    Platform::Debug::LogError(LetterMoveMessage, this);
}

}  // namespace Velmoor::App::Alphabet
