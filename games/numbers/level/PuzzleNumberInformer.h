#pragma once
// The base of the level background and of the sticker view: six authored delayed events that the
// level controllers fire when the first, second or third puzzle of a level is completed, or when
// a level resumes after zero, one or two completed puzzles.

#include "framework/engine/animation/AnimationParameterRandomizer.h"
#include "shell/app/ui/MonoInformerBase.h"

namespace Velmoor::App::Numbers {

class PuzzleNumberInformer : public MonoInformerBase {
 public:
  using DelayedEngineEvent = Lib::Animation::DelayedEngineEvent;

  DelayedEngineEvent& OnFirstPuzzleCompleted() noexcept { return _onFirstPuzzleCompleted; }
  DelayedEngineEvent& OnSecondPuzzleCompleted() noexcept { return _onSecondPuzzleCompleted; }
  DelayedEngineEvent& OnThirdPuzzleCompleted() noexcept { return _onThirdPuzzleCompleted; }
  DelayedEngineEvent& OnFirstPuzzleContinue() noexcept { return _onFirstPuzzleContinue; }
  DelayedEngineEvent& OnSecondPuzzleContinue() noexcept { return _onSecondPuzzleContinue; }
  DelayedEngineEvent& OnThirdPuzzleContinue() noexcept { return _onThirdPuzzleContinue; }

  // The document's fields.
  DelayedEngineEvent _onFirstPuzzleCompleted;
  DelayedEngineEvent _onSecondPuzzleCompleted;
  DelayedEngineEvent _onThirdPuzzleCompleted;
  DelayedEngineEvent _onFirstPuzzleContinue;
  DelayedEngineEvent _onSecondPuzzleContinue;
  DelayedEngineEvent _onThirdPuzzleContinue;

 protected:
  PuzzleNumberInformer() = default;
};

}  // namespace Velmoor::App::Numbers
