#pragma once
// What the swipe surface tells its target: a short swipe's direction, and the lane under a finger
// held down past the swipe time (−1 left of the first lane, the lane count right of the last).

#include <cstdint>

namespace Velmoor::App::Zorbit {

enum class SwipeDirection : std::int32_t { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

class ISwiper {
 public:
  virtual ~ISwiper() = default;
  virtual void OnSwipe(SwipeDirection direction) = 0;
  virtual void OnChangeLine(std::int32_t line) = 0;
};

}  // namespace Velmoor::App::Zorbit
