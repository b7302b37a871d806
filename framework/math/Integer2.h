#pragma once
// A 2D integer point or size: grid cells, tile coordinates, rectangle corners (min and max).
// y points up: Top is +y, Right is +x. All arithmetic wraps in 32 bits.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/math/Side.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/engine/math/Vector3.h"

namespace Base {
class Any;
}

namespace Quarn {

class Scalar2;

namespace detail {
constexpr std::int32_t Wrap32(std::int64_t value) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}
}  // namespace detail

class Integer2 {
 public:
  // Bytes of the two components.
  static constexpr std::int32_t Size = 8;

  std::int32_t X = 0;
  std::int32_t Y = 0;

  constexpr Integer2() = default;
  constexpr Integer2(std::int32_t x, std::int32_t y) : X(x), Y(y) {}
  // None gives (0, 0); Top..Left the orthogonal offsets; any other value raises
  // Base::IndexOutOfRangeException.
  explicit Integer2(Side side);

  static constexpr Integer2 One() { return {1, 1}; }
  static constexpr Integer2 OneLeft() { return {-1, 0}; }
  static constexpr Integer2 OneRight() { return {1, 0}; }
  static constexpr Integer2 OneTop() { return {0, 1}; }
  static constexpr Integer2 OneBottom() { return {0, -1}; }
  static constexpr Integer2 OneTopLeft() { return {-1, 1}; }
  static constexpr Integer2 OneTopRight() { return {1, 1}; }
  static constexpr Integer2 OneBottomRight() { return {1, -1}; }
  static constexpr Integer2 OneBottomLeft() { return {-1, -1}; }
  static constexpr Integer2 Max() { return {INT32_MAX, INT32_MAX}; }
  static constexpr Integer2 Min() { return {INT32_MIN, INT32_MIN}; }

  // The neighbours.
  constexpr Integer2 Left() const { return Shift(-1, 0); }
  constexpr Integer2 Right() const { return Shift(1, 0); }
  constexpr Integer2 Top() const { return Shift(0, 1); }
  constexpr Integer2 Bottom() const { return Shift(0, -1); }
  constexpr Integer2 TopLeft() const { return Shift(-1, 1); }
  constexpr Integer2 TopRight() const { return Shift(1, 1); }
  constexpr Integer2 BottomRight() const { return Shift(1, -1); }
  constexpr Integer2 BottomLeft() const { return Shift(-1, -1); }

  constexpr Integer2 ShiftX(std::int32_t x) const { return Shift(x, 0); }
  constexpr Integer2 ShiftY(std::int32_t y) const { return Shift(0, y); }
  constexpr Integer2 Shift(std::int32_t dx, std::int32_t dy) const {
    return {detail::Wrap32(static_cast<std::int64_t>(X) + dx),
            detail::Wrap32(static_cast<std::int64_t>(Y) + dy)};
  }
  constexpr Integer2 IncrementX() const { return Shift(1, 0); }
  constexpr Integer2 IncrementY() const { return Shift(0, 1); }
  // The neighbour on that side; None (and any other value) gives the point itself.
  constexpr Integer2 Shift(Side side) const {
    switch (side) {
      case Side::Top:
        return Top();
      case Side::Right:
        return Right();
      case Side::Bottom:
        return Bottom();
      case Side::Left:
        return Left();
      default:
        return *this;
    }
  }
  // One step toward a single direction flag; combinations give the point itself.
  Integer2 Shift(SideFlags8 side) const;

  // (|X|, |Y|); the 32-bit minimum stays itself.
  constexpr Integer2 Abs() const {
    return {X < 0 ? detail::Wrap32(-static_cast<std::int64_t>(X)) : X,
            Y < 0 ? detail::Wrap32(-static_cast<std::int64_t>(Y)) : Y};
  }
  constexpr bool IsZero() const { return X == 0 && Y == 0; }
  // Right if X > 0, else Left if X < 0, else Top if Y > 0, else Bottom if Y < 0, else None.
  constexpr Side DirectionOrtho() const {
    if (X > 0) return Side::Right;
    if (X < 0) return Side::Left;
    if (Y > 0) return Side::Top;
    if (Y < 0) return Side::Bottom;
    return Side::None;
  }
  // The sign of end - start per component: -1, 0 or 1.
  static constexpr Integer2 Sign(Integer2 start, Integer2 end) {
    const auto sign = [](std::int64_t v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); };
    return {sign(static_cast<std::int64_t>(end.X) - start.X),
            sign(static_cast<std::int64_t>(end.Y) - start.Y)};
  }

  friend constexpr Integer2 operator+(Integer2 a, Integer2 b) { return a.Shift(b.X, b.Y); }
  friend constexpr Integer2 operator-(Integer2 a, Integer2 b) {
    return {detail::Wrap32(static_cast<std::int64_t>(a.X) - b.X),
            detail::Wrap32(static_cast<std::int64_t>(a.Y) - b.Y)};
  }
  friend constexpr Integer2 operator-(Integer2 a) { return Integer2() - a; }
  friend constexpr Integer2 operator+(Integer2 a, std::int32_t n) { return a.Shift(n, n); }
  friend constexpr Integer2 operator-(Integer2 a, std::int32_t n) { return a - Integer2(n, n); }
  friend constexpr Integer2 operator*(Integer2 a, std::int32_t factor) {
    return {detail::Wrap32(static_cast<std::int64_t>(a.X) * factor),
            detail::Wrap32(static_cast<std::int64_t>(a.Y) * factor)};
  }
  friend constexpr bool operator==(const Integer2&, const Integer2&) = default;
  // Comparisons with a number hold when they hold for both components (!= when either differs).
  friend constexpr bool operator==(Integer2 a, std::int32_t n) { return a.X == n && a.Y == n; }
  friend constexpr bool operator<(Integer2 a, std::int32_t n) { return a.X < n && a.Y < n; }
  friend constexpr bool operator>(Integer2 a, std::int32_t n) { return a.X > n && a.Y > n; }
  friend constexpr bool operator<=(Integer2 a, std::int32_t n) { return a.X <= n && a.Y <= n; }
  friend constexpr bool operator>=(Integer2 a, std::int32_t n) { return a.X >= n && a.Y >= n; }

  constexpr bool Equals(const Integer2& other) const { return *this == other; }
  // True only for a boxed Integer2 with equal components.
  bool Equals(const Base::Any& obj) const;

  // (X × 397) XOR Y in wrapping 32-bit arithmetic.
  constexpr std::int32_t GetHashCode() const {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(X) * 397u) ^ Y;
  }

  explicit operator Scalar2() const;
  explicit constexpr operator Platform::Vector2() const {
    return {static_cast<float>(X), static_cast<float>(Y)};
  }
  explicit constexpr operator Platform::Vector2Int() const { return {X, Y}; }
  explicit constexpr operator Platform::Vector3() const {
    return {static_cast<float>(X), static_cast<float>(Y), 0.0f};
  }
  // The engine's 3D vector (X, 0, Y).
  constexpr Platform::Vector3 ToVector3XZ() const {
    return {static_cast<float>(X), 0.0f, static_cast<float>(Y)};
  }
  friend constexpr Platform::Vector2 operator*(const Platform::Vector2& v, Integer2 i) {
    return {v.x * static_cast<float>(i.X), v.y * static_cast<float>(i.Y)};
  }

  // "3|-2".
  std::string ToString() const;

  // "3|-2": the parts between "|" (empty ones dropped), each trimmed and read as a decimal
  // 32-bit integer with an optional leading sign; parts after the second are ignored. Always the
  // invariant culture: authored data must read the same on every device. Fewer than two parts
  // raise Base::IndexOutOfRangeException; a bad number Base::FormatException or
  // Base::OverflowException.
  static Integer2 Parse(std::string_view text);
  // Parse of the value's text; a value that is not text raises Base::InvalidCastException.
  static Integer2 ReadFromJson(const Base::Any& jsonData);
};

}  // namespace Quarn

template <>
struct std::hash<Quarn::Integer2> {
  std::size_t operator()(const Quarn::Integer2& value) const noexcept {
    return static_cast<std::size_t>(static_cast<std::uint32_t>(value.GetHashCode()));
  }
};
