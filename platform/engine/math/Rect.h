/*
 * Stores each rectangle as a corner and a signed size, and computes the maximum edges when asked,
 * so the edge setters work by recomputing the size. Rect takes its stored corner as the minimum
 * whatever the sign of the size, and offers allowInverse overloads that account for negative
 * sizes. RectInt instead sorts its edges on each read, so its tests need no such option. The
 * setters do not validate or reorder what they are given.
 */
#pragma once
// Axis-aligned rectangles, the engine's value types: Rect in floats (x, y is the minimum corner;
// width and height may be negative), RectInt in ints. Setting a minimum or maximum edge moves
// only that edge. Equality is exact.

#include <string>
#include <string_view>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector2Int.h"

namespace Base {
// A forward declaration is enough because CultureInfo appears here only by reference.
class CultureInfo;
}

namespace Platform {

class Rect {
 public:
  constexpr Rect() = default;
  constexpr Rect(float x, float y, float width, float height)
      : x_(x), y_(y), width_(width), height_(height) {}
  constexpr Rect(const Vector2& position, const Vector2& size)
      : x_(position.x), y_(position.y), width_(size.x), height_(size.y) {}

  static constexpr Rect Zero() { return {}; }
  // Edges 1, 2, 4, 6 give x 1, y 2, width 3, height 4. Swapped edges are not reordered; they
  // produce a negative size.
  static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  constexpr float X() const { return x_; }
  // Moves the whole rectangle, since the width stays; SetXMin is the one that resizes.
  constexpr void SetX(float value) { x_ = value; }
  constexpr float Y() const { return y_; }
  constexpr void SetY(float value) { y_ = value; }
  constexpr float Width() const { return width_; }
  constexpr void SetWidth(float value) { width_ = value; }
  constexpr float Height() const { return height_; }
  constexpr void SetHeight(float value) { height_ = value; }

  constexpr Vector2 Position() const { return {x_, y_}; }
  constexpr void SetPosition(const Vector2& value) {
    x_ = value.x;
    y_ = value.y;
  }
  constexpr Vector2 Size() const { return {width_, height_}; }
  constexpr void SetSize(const Vector2& value) {
    width_ = value.x;
    height_ = value.y;
  }
  // Moving the centre keeps the size.
  constexpr Vector2 Center() const { return {x_ + width_ / 2.0f, y_ + height_ / 2.0f}; }
  // The stored corner is placed half a size away: width 4 centred on 10 puts x at 8.
  constexpr void SetCenter(const Vector2& value) {
    x_ = value.x - width_ / 2.0f;
    y_ = value.y - height_ / 2.0f;
  }

  constexpr float XMin() const { return x_; }
  constexpr void SetXMin(float value) {
    // Must be read before x_ changes, because XMax is derived from x_. With x 0 and width 10,
    // SetXMin(3) leaves the right edge at 10 and the width at 7; SetXMin(12) would make the width
    // -2.
    const float oldXMax = XMax();
    x_ = value;
    width_ = oldXMax - x_;
  }
  constexpr float YMin() const { return y_; }
  constexpr void SetYMin(float value) {
    const float oldYMax = YMax();
    y_ = value;
    height_ = oldYMax - y_;
  }
  // Less than XMin when the width is negative.
  constexpr float XMax() const { return width_ + x_; }
  constexpr void SetXMax(float value) { width_ = value - x_; }
  constexpr float YMax() const { return height_ + y_; }
  constexpr void SetYMax(float value) { height_ = value - y_; }
  constexpr Vector2 Min() const { return {XMin(), YMin()}; }
  constexpr void SetMin(const Vector2& value) {
    SetXMin(value.x);
    SetYMin(value.y);
  }
  constexpr Vector2 Max() const { return {XMax(), YMax()}; }
  constexpr void SetMax(const Vector2& value) {
    SetXMax(value.x);
    SetYMax(value.y);
  }

  // The minimum edges are inside, the maximum ones outside. A Vector3 point uses x and y.
  constexpr bool Contains(const Vector2& point) const {
    // Half-open ranges let two rectangles that share an edge split its points without both
    // claiming them. A zero or negative size contains nothing.
    return point.x >= XMin() && point.x < XMax() && point.y >= YMin() && point.y < YMax();
  }
  // With allowInverse, a negative width or height counts as the same area mirrored.
  constexpr bool Contains(const Vector2& point, bool allowInverse) const {
    if (!allowInverse) return Contains(point);
    // The edge at the stored corner is the inclusive one in either direction: x 10 with width -4
    // accepts 10 but not 6.
    const bool xAxis = (width_ < 0.0f && point.x <= XMin() && point.x > XMax()) ||
                       (width_ >= 0.0f && point.x >= XMin() && point.x < XMax());
    const bool yAxis = (height_ < 0.0f && point.y <= YMin() && point.y > YMax()) ||
                       (height_ >= 0.0f && point.y >= YMin() && point.y < YMax());
    return xAxis && yAxis;
  }
  // Touching edges do not overlap.
  constexpr bool Overlaps(const Rect& other) const {
    // Edges are compared as stored, so a rectangle running from 10 back to 6 matches only others
    // that start below 6 and end above 10 on that axis.
    return other.XMax() > XMin() && other.XMin() < XMax() && other.YMax() > YMin() &&
           other.YMin() < YMax();
  }
  constexpr bool Overlaps(const Rect& other, bool allowInverse) const {
    if (!allowInverse) return Overlaps(other);
    return OrderMinMax(*this).Overlaps(OrderMinMax(other));
  }

  // (0, 0) is the minimum corner, (1, 1) the maximum; coordinates are clamped to 0..1.
  static constexpr Vector2 NormalizedToPoint(const Rect& rect,
                                             const Vector2& normalizedRectCoordinates) {
    // With x 10 and width 20, 0.25 maps to 15.
    return {Mathf::Lerp(rect.x_, rect.XMax(), normalizedRectCoordinates.x),
            Mathf::Lerp(rect.y_, rect.YMax(), normalizedRectCoordinates.y)};
  }
  // The inverse of NormalizedToPoint for points within the rectangle; points outside are clamped
  // to its edge and do not survive the round trip.
  static constexpr Vector2 PointToNormalized(const Rect& rect, const Vector2& point) {
    return {Mathf::InverseLerp(rect.x_, rect.XMax(), point.x),
            Mathf::InverseLerp(rect.y_, rect.YMax(), point.y)};
  }

  // "(x:0.00, y:0.00, width:1.00, height:1.00)"; format applies to each value (default "F2").
  std::string ToString() const;
  std::string ToString(std::string_view format) const;
  std::string ToString(std::string_view format, const Base::CultureInfo& culture) const;

  // Compares the stored corner and size, so a mirrored rectangle covering the same area is not
  // equal.
  friend constexpr bool operator==(const Rect&, const Rect&) = default;

 private:
  // Takes a copy, so the caller's rectangle keeps its orientation.
  static constexpr Rect OrderMinMax(Rect rect) {
    if (rect.XMin() > rect.XMax()) {
      // SetXMin overwrites x_, so the old value is saved first. For x 10 and width -4, SetXMin(6)
      // gives width 0, then SetXMax(10) gives x 6 and width 4.
      const float temp = rect.XMin();
      rect.SetXMin(rect.XMax());
      rect.SetXMax(temp);
    }
    if (rect.YMin() > rect.YMax()) {
      const float temp = rect.YMin();
      rect.SetYMin(rect.YMax());
      rect.SetYMax(temp);
    }
    return rect;
  }

  float x_ = 0.0f;
  float y_ = 0.0f;
  // Signed; a negative value puts the opposite edge below the stored corner.
  float width_ = 0.0f;
  float height_ = 0.0f;
};

// Unlike Rect, XMin/XMax (and Y) are the smaller and larger edge even for a negative size.
class RectInt {
 public:
  constexpr RectInt() = default;
  constexpr RectInt(int x, int y, int width, int height)
      : x_(x), y_(y), width_(width), height_(height) {}
  constexpr RectInt(const Vector2Int& position, const Vector2Int& size)
      : x_(position.x), y_(position.y), width_(size.x), height_(size.y) {}

  constexpr int X() const { return x_; }
  constexpr void SetX(int value) { x_ = value; }
  constexpr int Y() const { return y_; }
  constexpr void SetY(int value) { y_ = value; }
  constexpr int Width() const { return width_; }
  constexpr void SetWidth(int value) { width_ = value; }
  constexpr int Height() const { return height_; }
  constexpr void SetHeight(int value) { height_ = value; }

  // The stored corner, which differs from Min() when a size is negative: x 10 with width -4 has
  // Position().x 10 but XMin() 6.
  constexpr Vector2Int Position() const { return {x_, y_}; }
  constexpr void SetPosition(const Vector2Int& value) {
    x_ = value.x;
    y_ = value.y;
  }
  constexpr Vector2Int Size() const { return {width_, height_}; }
  constexpr void SetSize(const Vector2Int& value) {
    width_ = value.x;
    height_ = value.y;
  }
  constexpr Vector2 Center() const {
    // Converting before dividing keeps the half of an odd size, so x 0 with width 5 gives 2.5, and
    // the sum cannot overflow int.
    return {static_cast<float>(x_) + static_cast<float>(width_) / 2.0f,
            static_cast<float>(y_) + static_cast<float>(height_) / 2.0f};
  }

  // The sum goes through detail::WrapAdd because overflow in a plain signed addition is undefined
  // behaviour.
  constexpr int XMin() const { return Mathf::Min(x_, detail::WrapAdd(x_, width_)); }
  constexpr void SetXMin(int value) {
    // XMax depends on both x_ and width_, so it is taken before either changes. If value lies past
    // the old maximum, the width turns negative and the two edges trade roles when read: 2 to 10
    // with SetXMin(12) reads back as 10 to 12.
    const int oldXMax = XMax();
    x_ = value;
    width_ = detail::WrapSub(oldXMax, x_);
  }
  constexpr int YMin() const { return Mathf::Min(y_, detail::WrapAdd(y_, height_)); }
  constexpr void SetYMin(int value) {
    const int oldYMax = YMax();
    y_ = value;
    height_ = detail::WrapSub(oldYMax, y_);
  }
  constexpr int XMax() const { return Mathf::Max(x_, detail::WrapAdd(x_, width_)); }
  constexpr void SetXMax(int value) { width_ = detail::WrapSub(value, x_); }
  constexpr int YMax() const { return Mathf::Max(y_, detail::WrapAdd(y_, height_)); }
  constexpr void SetYMax(int value) { height_ = detail::WrapSub(value, y_); }
  constexpr Vector2Int Min() const { return {XMin(), YMin()}; }
  constexpr void SetMin(const Vector2Int& value) {
    SetXMin(value.x);
    SetYMin(value.y);
  }
  constexpr Vector2Int Max() const { return {XMax(), YMax()}; }
  constexpr void SetMax(const Vector2Int& value) {
    SetXMax(value.x);
    SetYMax(value.y);
  }

  // The minimum edges are inside, the maximum ones outside.
  constexpr bool Contains(const Vector2Int& position) const {
    // Because the edges are sorted, x 10 with width -4 contains 6 to 9 but not 10, unlike Rect's
    // inverse mode, which keeps 10 and drops 6.
    return position.x >= XMin() && position.y >= YMin() && position.x < XMax() &&
           position.y < YMax();
  }
  constexpr bool Overlaps(const RectInt& other) const {
    // An empty rectangle strictly inside another still overlaps it, although Contains finds no
    // point in it.
    return other.XMin() < XMax() && other.XMax() > XMin() && other.YMin() < YMax() &&
           other.YMax() > YMin();
  }

  // "(x:0, y:0, width:1, height:1)".
  std::string ToString() const;
  std::string ToString(std::string_view format) const;
  std::string ToString(std::string_view format, const Base::CultureInfo& culture) const;

  friend constexpr bool operator==(const RectInt&, const RectInt&) = default;

 private:
  int x_ = 0;
  int y_ = 0;
  // Kept with the sign given; the edge getters do the sorting.
  int width_ = 0;
  int height_ = 0;
};

}  // namespace Platform
