#pragma once
// Feeds finger points into a stroke's point list. The last point is provisional: it follows the
// finger until it lies at least the provisional distance from the last fixed point, then it is
// fixed and stamps may be laid up to it. Points within 1e-10 squared distance of the last one are
// dropped. It also keeps the smoothed drawing speed that sets the draw sound's volume:
// speedFactor × (distance ÷ frame time ÷ 3 + 2 × previous speed ÷ 3).

#include <vector>

#include "platform/engine/math/Vector2.h"

namespace Velmoor::App::Common {

class StrokePointFeed {
 public:
  static constexpr float ProvisionalDistance = 0.02f;
  static constexpr float SpeedFactor = 0.1f;

  explicit StrokePointFeed(float provisionalDistance = ProvisionalDistance,
                           float speedFactor = SpeedFactor)
      : provisionalDistance_(provisionalDistance), speedFactor_(speedFactor) {}

  struct Step {
    // The brush runs from `From` to `To` (both p for a stroke's first point).
    bool Mark = false;
    Platform::Vector2 From;
    Platform::Vector2 To;
    // The point was fixed: stamps go up to it.
    bool GenerateStamps = false;
    // The stroke was empty: it now holds p twice and needs one stamp at p.
    bool FirstPoint = false;
  };

  // `deltaTime` is the frame time (the speed's divisor; 0 or less leaves the speed alone).
  Step Add(std::vector<Platform::Vector2>& points, const Platform::Vector2& p, float deltaTime);

  const Platform::Vector2& LastDrawPoint() const noexcept { return lastDrawPoint_; }
  void SetLastDrawPoint(const Platform::Vector2& p) noexcept { lastDrawPoint_ = p; }
  bool IsDrawDrag() const noexcept { return isDrawDrag_; }
  float DrawSpeed() const noexcept { return drawSpeed_; }
  void ResetSpeed() noexcept { drawSpeed_ = 0.0f; }

 private:
  float provisionalDistance_;
  float speedFactor_;
  Platform::Vector2 lastDrawPoint_;
  bool isDrawDrag_ = false;
  float drawSpeed_ = 0.0f;
};

}  // namespace Velmoor::App::Common
