#pragma once
// A select-variant level: the background's puzzles (INumbersCustomPuzzleInformer: the bridge, the
// keys; PuzzleId 0, 1, ... in scene order) played one after another. Only the current puzzle is
// listened to; its completion is saved at once, raises the base's completion reaction and shows
// the next one. Failures are the puzzle's own business. A resumed level continues at the number
// of solved puzzles.

#include <cstdint>
#include <vector>

#include "base/Event.h"
#include "games/numbers/puzzles/PuzzleLevelControllerBase.h"

namespace Velmoor::App {
struct ControllerFactory;
}

namespace Velmoor::App::Numbers {

class INumbersCustomPuzzleInformer;

class SelectVariantLevelController : public PuzzleLevelControllerBase {
 public:
  void Close() override;
  void Initialize(const NumbersControllerInitArgs& initArgs) override;
  // The base reaction, then the puzzle at that position is shown.
  void OnPuzzleContinue(std::int32_t completedCount) override;

  const std::vector<Platform::Ref<INumbersCustomPuzzleInformer>>& Puzzles() const noexcept {
    return _puzzles;
  }

 protected:
  friend struct App::ControllerFactory;
  explicit SelectVariantLevelController(Platform::Ref<NumbersViewInformer> informer);

  // Everything of Initialize after the base's part.
  void StartPuzzles();
  void OnAnimationFinished() override;

 private:
  void SubscribePuzzle(std::size_t position);
  void UnsubscribePuzzle();
  void OnPuzzleCompleted(INumbersCustomPuzzleInformer& puzzle, std::int32_t puzzleId);
  bool HasPuzzle(std::int32_t puzzleId) const;

  std::vector<Platform::Ref<INumbersCustomPuzzleInformer>> _puzzles;
  Base::Subscription _completedSubscription;
};

}  // namespace Velmoor::App::Numbers
