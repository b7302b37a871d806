#pragma once
// MatrixUtil, rectangles: small edits that return a new rectangle (UV rects of scrolling raw
// images, bars). Each keeps what it does not name.

#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"

namespace Quarn::Engine {

struct MatrixUtil {
  static Platform::Rect WithX(Platform::Rect rect, float x);
  static Platform::Rect WithPosition(Platform::Rect rect, float x, float y);
  static Platform::Rect AddX(Platform::Rect rect, float x);
  static Platform::Rect AddY(Platform::Rect rect, float y);
  // Moved by the value, size kept.
  static Platform::Rect Add(Platform::Rect rect, const Platform::Vector2& value);
  // x + x and width − x: the right edge stays.
  static Platform::Rect ShiftAndShrinkX(Platform::Rect rect, float x);
  // y + y and height − y: the top edge stays.
  static Platform::Rect ShiftAndShrinkY(Platform::Rect rect, float y);
  static Platform::Rect AddWidth(Platform::Rect rect, float y);
  static Platform::Rect AddHeight(Platform::Rect rect, float y);
  static Platform::Rect SetWidth(Platform::Rect rect, float value);
  static Platform::Rect SetHeight(Platform::Rect rect, float value);
};

}  // namespace Quarn::Engine
