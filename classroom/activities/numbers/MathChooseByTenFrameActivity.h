#pragma once
// MathChooseByTenFrameActivity: the base of the gates lessons that ask about two groups shown
// side by side in ten frames, parrots ("number", _currentNumber) and monkeys ("number2",
// _currentNumber2). Every reset runs the gates reset, then fills both frames.
//
// HighlightMonkeysAndParrots is the hints' counting demonstration: it walks positions 0 .. m − 1
// (m the larger count), pinging and outlining a frame's cell where the frame has an animal and
// putting a cross on it where it has none, and counts each position aloud. The caller owns the
// crosses and the outlines and clears them.

#include <cstdint>
#include <memory>
#include <vector>

#include "classroom/activities/numbers/MathNumberGatesActivity.h"

namespace Platform {
class GameObject;
}

namespace Velmoor::App::Classroom {

class TenFrame;

class MathChooseByTenFrameActivity : public MathNumberGatesActivity {
 public:
  using Crosses = std::vector<Platform::Ref<Platform::GameObject>>;

  void ResetState(ResultType result) override;
  void GetProperties() override;

  // The counting demonstration. For each position i: the parrots' frame, then the monkeys'
  // (ping and outline of cell i below the frame's count, else a cross cloned at the cell and
  // added to `crosses`); onHighlight(i) when set; the number i + 1 said and waited for; 0.1 s.
  // Then 0.4 s. A frame too short for a position, or a missing frame or cross template, skips
  // that cell (logged once per run).
  Platform::Routine HighlightMonkeysAndParrots(std::shared_ptr<Crosses> crosses,
                                               Base::Action<std::int32_t> onHighlight);

  std::int32_t CurrentNumber2() const noexcept { return _currentNumber2; }

  // ---- the view template's fields ---------------------------------------------------------
  // The parrots' ten frame, showing "number" cells. Required (its absence is logged).
  Platform::Ref<TenFrame> _parrots;
  // The monkeys' ten frame, showing "number2" cells. Required (its absence is logged).
  Platform::Ref<TenFrame> _monkeys;
  // A cross marking an empty cell during the counting demonstration; may be absent (no crosses).
  Platform::Ref<Platform::GameObject> _crossTemplate;

 protected:
  MathChooseByTenFrameActivity() = default;

  void ResetStateInternal() override;

  // "number2"; 1 until the parameters are read.
  std::int32_t _currentNumber2 = 1;
};

}  // namespace Velmoor::App::Classroom
