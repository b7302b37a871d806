/*
 * Holds four floats with componentwise arithmetic, lengths, interpolation and a hash, nearly all
 * of it inline. The operations are layered: compound assignments go through the binary operators,
 * Lerp through LerpUnclamped, and Magnitude, Distance, normalization and == through SqrMagnitude.
 * A change to one of these bases therefore reaches everything built on it. Indexing, MoveTowards
 * and ToString are only declared here.
 */
#pragma once
// A 4D vector of floats, the engine's value type. == and != are approximate: two vectors are
// equal when the squared length of their difference is below 1e-10. Converts implicitly to and
// from Vector2 and Vector3 (missing components are 0, extra ones dropped).

#include <cmath>
#include <string>
#include <string_view>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/detail/Hash.h"

namespace Base {
// A forward declaration is enough, since ToString takes the culture by reference only.
class CultureInfo;
}

namespace Platform {

struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  // Used as a length in Normalize and squared in ==, so changing it shifts both thresholds.
  static constexpr float kEpsilon = 0.00001f;

  constexpr Vector4() = default;
  constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
  // The shorter constructors leave the remaining components to the member initializers, so w is 0
  // here.
  constexpr Vector4(float x, float y, float z) : x(x), y(y), z(z) {}
  constexpr Vector4(float x, float y) : x(x), y(y) {}
  constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z) {}  // NOLINT: implicit
  constexpr Vector4(const Vector2& v) : x(v.x), y(v.y) {}          // NOLINT: implicit
  constexpr operator Vector3() const { return {x, y, z}; }         // NOLINT
  constexpr operator Vector2() const { return {x, y}; }            // NOLINT

  static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Vector4 PositiveInfinity() {
    return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
  }
  static constexpr Vector4 NegativeInfinity() {
    return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity,
            Mathf::NegativeInfinity};
  }

  // 0..3 are x, y, z, w; anything else throws IndexOutOfRangeException.
  float& operator[](int index);
  float operator[](int index) const;

  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  // Needs no root, so prefer it for comparing lengths. In float the squares overflow to infinity
  // once a component passes about 1.8e19; Magnitude is then infinite too, and Normalize turns such
  // a finite vector into zeros.
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  // Zero when the length is 1e-5 or less.
  Vector4 Normalized() const { return Normalize(*this); }
  void Normalize() { *this = Normalize(*this); }
  static Vector4 Normalize(const Vector4& value) {
    const float mag = value.Magnitude();
    // A NaN length fails this comparison as well and gives Zero rather than spreading NaN.
    return mag > kEpsilon ? value / mag : Zero();
  }
  constexpr void Scale(const Vector4& scale) {
    x *= scale.x;
    y *= scale.y;
    z *= scale.z;
    w *= scale.w;
  }

  static constexpr float Dot(const Vector4& a, const Vector4& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static float Distance(const Vector4& a, const Vector4& b) { return (a - b).Magnitude(); }
  // The part of a that lies along b. Dividing by Dot(b, b) means b need not have length 1, but it
  // must not be zero. With a = (3, 4, 0, 0) and b = (2, 0, 0, 0) the factor is 6 / 4 = 1.5 and the
  // result (3, 0, 0, 0).
  static Vector4 Project(const Vector4& a, const Vector4& b) { return b * (Dot(a, b) / Dot(b, b)); }
  static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  // A t outside 0 to 1 extrapolates: from 2 to 6 with t = 1.5 gives 8, where Lerp would stop at 6.
  static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
            a.w + (b.w - a.w) * t};
  }
  static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta);
  static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
  }
  // Works per component, so the result can equal neither input: (1, 5, 0, 0) and (3, 2, 0, 0) give
  // (1, 2, 0, 0).
  static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
  }
  static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
  }

  // "(1.00, 2.00, 3.00, 4.00)"; format applies to each component (default "F2").
  std::string ToString() const;
  std::string ToString(std::string_view format) const;
  std::string ToString(std::string_view format, const Base::CultureInfo& culture) const;

  // The right side is computed in full before the assignment, so a vector may be added to or
  // subtracted from itself.
  constexpr Vector4& operator+=(const Vector4& o) { return *this = *this + o; }
  constexpr Vector4& operator-=(const Vector4& o) { return *this = *this - o; }
  constexpr Vector4& operator*=(float d) { return *this = *this * d; }
  constexpr Vector4& operator/=(float d) { return *this = *this / d; }

  friend constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
  }
  friend constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
  }
  friend constexpr Vector4 operator-(const Vector4& a) { return {-a.x, -a.y, -a.z, -a.w}; }
  friend constexpr Vector4 operator*(const Vector4& a, float d) {
    return {a.x * d, a.y * d, a.z * d, a.w * d};
  }
  friend constexpr Vector4 operator*(float d, const Vector4& a) { return a * d; }
  friend constexpr Vector4 operator/(const Vector4& a, float d) {
    return {a.x / d, a.y / d, a.z / d, a.w / d};
  }
  // The tolerance makes equality non-transitive: with x values 0, 6e-6 and 1.2e-5, neighbours are
  // equal (3.6e-11 is below 1e-10) but the outer two are not (1.44e-10). A NaN component makes the
  // result false.
  friend constexpr bool operator==(const Vector4& a, const Vector4& b) {
    return (a - b).SqrMagnitude() < kEpsilon * kEpsilon;
  }
};

}  // namespace Platform

template <>
struct std::hash<Platform::Vector4> {
  std::size_t operator()(const Platform::Vector4& v) const noexcept {
    using namespace Platform::detail;
    // Each result seeds the next step, so the order of the components counts and vectors with
    // swapped components normally hash differently.
    return HashCombine(HashCombine(HashCombine(HashFloat(v.x), HashFloat(v.y)), HashFloat(v.z)),
                       HashFloat(v.w));
  }
};
