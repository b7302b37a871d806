#pragma once
// A 2D fixed-point vector of FInt components: deterministic positions and directions. Arithmetic
// is FInt arithmetic (wrapping; division by zero gives zero). A vector is normalised only when
// its length exceeds VerySmallEpsilon (1/1024); shorter ones become (0, 0).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "framework/math/FInt.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Base {
class Any;
}

namespace Quarn {

class Integer2;

class Scalar2 {
 public:
  static constexpr FInt VerySmallEpsilon = FInt::FromRaw(32);

  FInt X;
  FInt Y;

  constexpr Scalar2() = default;
  constexpr Scalar2(FInt x, FInt y) : X(x), Y(y) {}
  // Each component by FInt::Create(float).
  explicit Scalar2(const Platform::Vector2& vector)
      : X(FInt::Create(vector.x)), Y(FInt::Create(vector.y)) {}

  constexpr FInt LengthSquare() const { return X * X + Y * Y; }
  // LengthSquare through single precision, square-rooted in double precision.
  FInt Length() const;
  // A quarter turn counter-clockwise (-Y, X) and clockwise (Y, -X).
  constexpr Scalar2 Left() const { return {-Y, X}; }
  constexpr Scalar2 Right() const { return {Y, -X}; }
  constexpr bool IsZero() const { return X.RawValue == 0 && Y.RawValue == 0; }
  std::string Value() const { return ToString(); }

  void Normalize();
  void Normalize(FInt& magnitude);
  Scalar2 Normalized() const;

  friend constexpr Scalar2 operator+(Scalar2 a, Scalar2 b) { return {a.X + b.X, a.Y + b.Y}; }
  friend constexpr Scalar2 operator-(Scalar2 a, Scalar2 b) { return {a.X - b.X, a.Y - b.Y}; }
  friend constexpr Scalar2 operator-(Scalar2 a) { return {-a.X, -a.Y}; }
  friend constexpr Scalar2 operator+(Scalar2 a, FInt f) { return {a.X + f, a.Y + f}; }
  friend constexpr Scalar2 operator-(Scalar2 a, FInt f) { return {a.X - f, a.Y - f}; }
  friend constexpr Scalar2 operator*(Scalar2 a, FInt d) { return {a.X * d, a.Y * d}; }
  friend constexpr Scalar2 operator*(FInt d, Scalar2 a) { return {a.X * d, a.Y * d}; }
  friend constexpr Scalar2 operator/(Scalar2 a, FInt d) { return {a.X / d, a.Y / d}; }
  friend constexpr bool operator==(Scalar2 a, Scalar2 b) { return a.X == b.X && a.Y == b.Y; }

  constexpr bool Equals(Scalar2 other) const { return *this == other; }
  // True only for a boxed Scalar2 with equal components.
  bool Equals(const Base::Any& obj) const;
  // Never equal to an integer vector.
  constexpr bool Equals(const Integer2&) const { return false; }
  // (h(X) × 397) XOR h(Y), h the 64-bit hash of the raw value.
  constexpr std::int32_t GetHashCode() const {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(X.GetHashCode()) * 397u) ^
           Y.GetHashCode();
  }

  // In place.
  constexpr void Plus(Scalar2 a) { *this = *this + a; }
  constexpr void Minus(Scalar2 a) { *this = *this - a; }
  constexpr void Multiply(FInt multiplier) { *this = *this * multiplier; }
  constexpr void Divide(FInt divisor) { *this = *this / divisor; }

  // The position turned so that the x (y) axis points along the given axis.
  static constexpr Scalar2 OrientOnXAxis(Scalar2 position, Scalar2 xAxis) {
    return {position.X * xAxis.X - position.Y * xAxis.Y,
            position.Y * xAxis.X + position.X * xAxis.Y};
  }
  static constexpr Scalar2 OrientOnYAxis(Scalar2 position, Scalar2 yAxis) {
    return {position.Y * yAxis.X + position.X * yAxis.Y,
            position.Y * yAxis.Y - position.X * yAxis.X};
  }

  // The engine's 3D vector (X, 0, Y), or (X, y, Y).
  Platform::Vector3 ToVectorXZ() const { return {X.Float(), 0.0f, Y.Float()}; }
  Platform::Vector3 ToVectorXZ(float y) const { return {X.Float(), y, Y.Float()}; }
  explicit operator Platform::Vector2() const { return {X.Float(), Y.Float()}; }
  explicit operator Platform::Vector3() const { return {X.Float(), Y.Float(), 0.0f}; }

  // "1.5|-2", each component by FInt's text form.
  std::string ToString() const;
};

}  // namespace Quarn

template <>
struct std::hash<Quarn::Scalar2> {
  std::size_t operator()(const Quarn::Scalar2& value) const noexcept {
    return static_cast<std::size_t>(static_cast<std::uint32_t>(value.GetHashCode()));
  }
};
