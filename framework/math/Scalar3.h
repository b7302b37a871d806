#pragma once
// A 3D fixed-point vector of FInt components. Many operations treat it as a ground-plane vector
// (X, Y) with a height Z: IsZero, Left, Right, Multiply and Divide look at X and Y only, while
// lengths, normalising and the operators use all three components.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "framework/math/FInt.h"
#include "framework/math/Scalar2.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Base {
class Any;
}

namespace Quarn {

class Integer2;

class Scalar3 {
 public:
  static constexpr FInt VerySmallEpsilon = FInt::FromRaw(32);

  FInt X;
  FInt Y;
  FInt Z;

  constexpr Scalar3() = default;
  constexpr Scalar3(FInt x, FInt y, FInt z) : X(x), Y(y), Z(z) {}
  // (value.X, value.Y, 0).
  explicit constexpr Scalar3(Scalar2 value) : X(value.X), Y(value.Y) {}
  // (x, y, 0) by FInt::Create(float).
  explicit Scalar3(const Platform::Vector2& vector)
      : X(FInt::Create(vector.x)), Y(FInt::Create(vector.y)) {}

  constexpr Scalar2 XY() const { return {X, Y}; }
  // Sets X and Y, keeps Z.
  constexpr void SetXY(Scalar2 value) {
    X = value.X;
    Y = value.Y;
  }
  constexpr FInt LengthSquare() const { return X * X + Y * Y + Z * Z; }
  FInt Length() const;
  // Scales all three components to the new length; a zero vector becomes (0, 0, 0).
  void SetLength(FInt value);
  constexpr Scalar3 Left() const { return {-Y, X, FInt::Zero}; }
  constexpr Scalar3 Right() const { return {Y, -X, FInt::Zero}; }
  // X and Y only: (0, 0, 5) is zero.
  constexpr bool IsZero() const { return X.RawValue == 0 && Y.RawValue == 0; }
  std::string Value() const { return ToString(); }

  void Normalize();
  void Normalize(FInt& magnitude);
  Scalar3 Normalized() const;

  friend constexpr Scalar3 operator+(Scalar3 a, Scalar3 b) {
    return {a.X + b.X, a.Y + b.Y, a.Z + b.Z};
  }
  friend constexpr Scalar3 operator-(Scalar3 a, Scalar3 b) {
    return {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
  }
  friend constexpr Scalar3 operator-(Scalar3 a) { return {-a.X, -a.Y, -a.Z}; }
  friend constexpr Scalar3 operator+(Scalar3 a, FInt f) { return {a.X + f, a.Y + f, a.Z + f}; }
  friend constexpr Scalar3 operator-(Scalar3 a, FInt f) { return {a.X - f, a.Y - f, a.Z - f}; }
  friend constexpr Scalar3 operator*(Scalar3 a, FInt d) { return {a.X * d, a.Y * d, a.Z * d}; }
  friend constexpr Scalar3 operator*(FInt d, Scalar3 a) { return {a.X * d, a.Y * d, a.Z * d}; }
  friend constexpr Scalar3 operator/(Scalar3 a, FInt d) { return {a.X / d, a.Y / d, a.Z / d}; }
  friend constexpr bool operator==(Scalar3 a, Scalar3 b) {
    return a.X == b.X && a.Y == b.Y && a.Z == b.Z;
  }

  constexpr bool Equals(Scalar3 other) const { return *this == other; }
  bool Equals(const Base::Any& obj) const;
  constexpr bool Equals(const Integer2&) const { return false; }
  // (h(X) × 397) XOR h(Y) XOR h(Z).
  constexpr std::int32_t GetHashCode() const {
    return (static_cast<std::int32_t>(static_cast<std::uint32_t>(X.GetHashCode()) * 397u) ^
            Y.GetHashCode()) ^
           Z.GetHashCode();
  }

  constexpr void Plus(Scalar3 a) { *this = *this + a; }
  constexpr void Minus(Scalar3 a) { *this = *this - a; }
  // X and Y only; Z unchanged.
  constexpr void Multiply(FInt multiplier) {
    X = X * multiplier;
    Y = Y * multiplier;
  }
  constexpr void Divide(FInt divisor) {
    X = X / divisor;
    Y = Y / divisor;
  }

  // As Scalar2's, on X and Y; Z of the result is 0.
  static constexpr Scalar3 OrientOnXAxis(Scalar3 position, Scalar3 xAxis) {
    return Scalar3(Scalar2::OrientOnXAxis(position.XY(), xAxis.XY()));
  }
  static constexpr Scalar3 OrientOnYAxis(Scalar3 position, Scalar3 yAxis) {
    return Scalar3(Scalar2::OrientOnYAxis(position.XY(), yAxis.XY()));
  }

  explicit constexpr operator Scalar2() const { return {X, Y}; }
  // The engine's 2D vector (X, Y).
  Platform::Vector2 ToVectorXZ() const { return {X.Float(), Y.Float()}; }
  Platform::Vector3 ToVectorXZ0() const { return {X.Float(), 0.0f, Y.Float()}; }
  Platform::Vector3 ToVectorXZY() const { return {X.Float(), Z.Float(), Y.Float()}; }
  Platform::Vector3 ToVectorXZ(float y) const { return {X.Float(), y, Y.Float()}; }
  explicit operator Platform::Vector2() const { return {X.Float(), Y.Float()}; }
  explicit operator Platform::Vector3() const { return {X.Float(), Y.Float(), 0.0f}; }

  // "X|Y|Z".
  std::string ToString() const;
};

}  // namespace Quarn

template <>
struct std::hash<Quarn::Scalar3> {
  std::size_t operator()(const Quarn::Scalar3& value) const noexcept {
    return static_cast<std::size_t>(static_cast<std::uint32_t>(value.GetHashCode()));
  }
};
