#pragma once
// The contract of a select-variant puzzle (the bridge, the keys): shown by the level controller,
// it reports its completion and its failures with its PuzzleId. Hide shows the puzzle as solved
// where the puzzle has such a look.

#include <cstdint>

#include "base/Event.h"

namespace Velmoor::App::Numbers {

class INumbersCustomPuzzleInformer {
 public:
  using PuzzleEvent = Base::Event<INumbersCustomPuzzleInformer&, std::int32_t>;

  virtual ~INumbersCustomPuzzleInformer() = default;

  virtual PuzzleEvent& OnPuzzleCompleted() = 0;
  virtual PuzzleEvent& OnPuzzleFailed() = 0;
  virtual std::int32_t PuzzleId() const = 0;
  virtual void Hide() = 0;
  virtual void Show() = 0;
};

}  // namespace Velmoor::App::Numbers
