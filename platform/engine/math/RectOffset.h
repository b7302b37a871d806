#pragma once
// Padding or border sizes in whole units (layout groups' padding, sliced borders). In the
// engine's UI coordinates y grows downwards here: top is added before y, bottom after.

#include <string>

#include "platform/engine/math/Rect.h"

namespace Platform {

struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  constexpr RectOffset() = default;
  constexpr RectOffset(int left, int right, int top, int bottom)
      : left(left), right(right), top(top), bottom(bottom) {}

  constexpr int Horizontal() const { return left + right; }
  constexpr int Vertical() const { return top + bottom; }
  // The rect grown by the offsets on every side.
  constexpr Rect Add(const Rect& rect) const {
    return {rect.X() - static_cast<float>(left), rect.Y() - static_cast<float>(top),
            rect.Width() + static_cast<float>(left + right),
            rect.Height() + static_cast<float>(top + bottom)};
  }
  // The rect shrunk by the offsets on every side.
  constexpr Rect Remove(const Rect& rect) const {
    return {rect.X() + static_cast<float>(left), rect.Y() + static_cast<float>(top),
            rect.Width() - static_cast<float>(left + right),
            rect.Height() - static_cast<float>(top + bottom)};
  }

  // "RectOffset (l:0 r:0 t:0 b:0)".
  std::string ToString() const;

  friend constexpr bool operator==(const RectOffset&, const RectOffset&) = default;
};

}  // namespace Platform
