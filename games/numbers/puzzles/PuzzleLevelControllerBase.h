#pragma once
// What the two puzzle levels share. After the base initialisation, StartLevel takes over the
// view's back button, sets the drawing sound, clones the level's background under the background
// panel (its target circle only marks where the exit fade centres, so it is switched off) and
// listens to the background's animation end, which shows the puzzle of the current id. When the
// last puzzle is solved, OnAllObjectsCompleted clears the record's puzzles (a replay starts from
// the first), reports the completion, plays the finale 1 s later and, the level's AutoExitTimout
// after that, leaves through the background's target circle unless the level was closed
// meanwhile. Delays run in real time.

#include <cstdint>
#include <memory>

#include "base/Event.h"
#include "games/numbers/level/LevelControllerBase.h"

namespace Velmoor::App::Numbers {

class NumbersBackgroundInformer;

class PuzzleLevelControllerBase : public LevelControllerBase {
 public:
  bool IsClosed() const noexcept { return _closed; }
  const Platform::Ref<NumbersBackgroundInformer>& Background() const noexcept {
    return _background;
  }
  std::int32_t CurrentPuzzleId() const noexcept { return _currentPuzzleId; }

 protected:
  explicit PuzzleLevelControllerBase(Platform::Ref<NumbersViewInformer> informer);

  void StartLevel();
  // Shows the puzzles of the current id and hides the others.
  virtual void OnAnimationFinished() = 0;
  // `interacting`: the background's animators get their "Interacting" trigger with the finale.
  void OnAllObjectsCompleted(bool interacting);
  // Marks the record's puzzle completed and writes the records.
  void MarkPuzzleCompleted(std::int32_t puzzleId);
  // The background destroyed, the base Close, closed.
  void CloseLevel();
  std::weak_ptr<PuzzleLevelControllerBase> Weak();

  bool _closed = false;
  Platform::Ref<NumbersBackgroundInformer> _background;
  std::int32_t _currentPuzzleId = 0;

 private:
  void OnBackClicked();
  void PlayFinale(bool interacting);

  Base::Subscription _animationFinishedSubscription;
};

}  // namespace Velmoor::App::Numbers
