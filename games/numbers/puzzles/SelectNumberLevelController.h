#pragma once
// A select-number level: the background's puzzles (NumbersSelectNumberInformer, PuzzleId 0, 1,
// ...) answered one after another. Each solved puzzle is saved at once and moves the background's
// animators on to the next id ("Level", "LevelCompleted"); the end of that animation shows the
// next puzzle (at once when no animator is active). A resumed level starts after the highest
// solved puzzle. On a fresh level a hand points at the first puzzle's right button after the
// level's ShowHelpHandTimeout, unless the child touched the screen before.

#include <cstdint>
#include <vector>

#include "base/Event.h"
#include "games/numbers/puzzles/PuzzleLevelControllerBase.h"
#include "platform/tween/Tween.h"

namespace Velmoor::App {
struct ControllerFactory;
}

namespace Velmoor::App::Numbers {

class NumbersSelectNumberInformer;

class SelectNumberLevelController : public PuzzleLevelControllerBase {
 public:
  void Close() override;
  void Initialize(const NumbersControllerInitArgs& initArgs) override;
  // The puzzle of that id was solved.
  void OnPuzzleCompleted(std::int32_t puzzleId) override;
  void HideHand() override;

  const std::vector<Platform::Ref<NumbersSelectNumberInformer>>& Puzzles() const noexcept {
    return _puzzles;
  }

 protected:
  friend struct App::ControllerFactory;
  explicit SelectNumberLevelController(Platform::Ref<NumbersViewInformer> informer);

  // Everything of Initialize after the base's part.
  void StartPuzzles();
  void OnAnimationFinished() override;

 private:
  void ActivateNextAnimation();
  void ShowHand();
  void CheckClick();
  void OnPuzzleFailed(std::int32_t puzzleId);
  void OnButtonClicked(bool right);
  bool HasPuzzle(std::int32_t puzzleId) const;

  std::vector<Platform::Ref<NumbersSelectNumberInformer>> _puzzles;
  std::vector<Base::Subscription> _subscriptions;
  Base::Subscription _checkClickSubscription;
  Platform::Tween _handTipTween;
};

}  // namespace Velmoor::App::Numbers
