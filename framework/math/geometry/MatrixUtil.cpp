#include "framework/math/geometry/MatrixUtil.h"

namespace Quarn::Engine {

using Platform::Rect;

Rect MatrixUtil::WithX(Rect rect, float x) {
  rect.SetX(x);
  return rect;
}

Rect MatrixUtil::WithPosition(Rect rect, float x, float y) {
  rect.SetX(x);
  rect.SetY(y);
  return rect;
}

Rect MatrixUtil::AddX(Rect rect, float x) { return WithX(rect, rect.X() + x); }

Rect MatrixUtil::AddY(Rect rect, float y) {
  rect.SetY(rect.Y() + y);
  return rect;
}

Rect MatrixUtil::Add(Rect rect, const Platform::Vector2& value) {
  return WithPosition(rect, rect.X() + value.x, rect.Y() + value.y);
}

Rect MatrixUtil::ShiftAndShrinkX(Rect rect, float x) {
  return {rect.X() + x, rect.Y(), rect.Width() - x, rect.Height()};
}

Rect MatrixUtil::ShiftAndShrinkY(Rect rect, float y) {
  return {rect.X(), rect.Y() + y, rect.Width(), rect.Height() - y};
}

Rect MatrixUtil::AddWidth(Rect rect, float y) { return SetWidth(rect, rect.Width() + y); }

Rect MatrixUtil::AddHeight(Rect rect, float y) { return SetHeight(rect, rect.Height() + y); }

Rect MatrixUtil::SetWidth(Rect rect, float value) {
  rect.SetWidth(value);
  return rect;
}

Rect MatrixUtil::SetHeight(Rect rect, float value) {
  rect.SetHeight(value);
  return rect;
}

}  // namespace Quarn::Engine
