#pragma once
// A rotation as a unit quaternion, the engine's value type. Euler angles are in degrees and apply
// around Z, then X, then Y. == is approximate: Dot(a, b) > 1 - 1e-6 (so q and -q, the same
// rotation, do not compare equal, exactly as in the engine).

#include <cmath>
#include <string>
#include <string_view>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/detail/Hash.h"

namespace Base {
class CultureInfo;
}

namespace Platform {

struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  static constexpr float kEpsilon = 0.000001f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

  static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  // 0..3 are x, y, z, w; anything else throws IndexOutOfRangeException.
  float& operator[](int index);
  float operator[](int index) const;

  // Degrees, each in [0, 360) give or take a hair below zero (the engine's ranges: Euler(-10, 0,
  // 0) reads back as (350, 0, 0); Euler(100, 0, 0) as (80, 180, 180)).
  Vector3 EulerAngles() const;
  Quaternion Normalized() const { return Normalize(*this); }
  void Normalize() { *this = Normalize(*this); }
  // Identity when q has (almost) no length.
  static Quaternion Normalize(const Quaternion& q);

  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
  // Identity when the axis is (almost) zero.
  static Quaternion AngleAxis(float angle, const Vector3& axis);
  // Looks along forward with the given up; when up is parallel to forward, the shortest rotation
  // from +Z to forward. A zero forward logs "Look rotation viewing vector is zero" and gives
  // identity.
  static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::Up());
  // The shortest rotation taking the direction of from to that of to; identity for zero vectors.
  static Quaternion FromToRotation(const Vector3& fromDirection, const Vector3& toDirection);
  static constexpr Quaternion Inverse(const Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  // Normalised linear interpolation along the shorter arc (t clamped).
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to,
                                  float maxDegreesDelta);
  // Degrees between the two rotations, 0..180.
  static float Angle(const Quaternion& a, const Quaternion& b);
  static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }

  // "(0.00000, 0.00000, 0.00000, 1.00000)"; format applies to each component (default "F5").
  std::string ToString() const;
  std::string ToString(std::string_view format) const;
  std::string ToString(std::string_view format, const Base::CultureInfo& culture) const;

  constexpr Quaternion& operator*=(const Quaternion& o) { return *this = *this * o; }

  // Applies rhs first, then lhs.
  friend constexpr Quaternion operator*(const Quaternion& lhs, const Quaternion& rhs) {
    return {lhs.w * rhs.x + lhs.x * rhs.w + lhs.y * rhs.z - lhs.z * rhs.y,
            lhs.w * rhs.y + lhs.y * rhs.w + lhs.z * rhs.x - lhs.x * rhs.z,
            lhs.w * rhs.z + lhs.z * rhs.w + lhs.x * rhs.y - lhs.y * rhs.x,
            lhs.w * rhs.w - lhs.x * rhs.x - lhs.y * rhs.y - lhs.z * rhs.z};
  }
  friend constexpr Vector3 operator*(const Quaternion& rotation, const Vector3& point) {
    const float x2 = rotation.x * 2.0f, y2 = rotation.y * 2.0f, z2 = rotation.z * 2.0f;
    const float xx = rotation.x * x2, yy = rotation.y * y2, zz = rotation.z * z2;
    const float xy = rotation.x * y2, xz = rotation.x * z2, yz = rotation.y * z2;
    const float wx = rotation.w * x2, wy = rotation.w * y2, wz = rotation.w * z2;
    return {(1.0f - (yy + zz)) * point.x + (xy - wz) * point.y + (xz + wy) * point.z,
            (xy + wz) * point.x + (1.0f - (xx + zz)) * point.y + (yz - wx) * point.z,
            (xz - wy) * point.x + (yz + wx) * point.y + (1.0f - (xx + yy)) * point.z};
  }
  friend constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
    return IsEqualUsingDot(Dot(a, b));
  }

 private:
  static constexpr bool IsEqualUsingDot(float dot) { return dot > 1.0f - kEpsilon; }
};

}  // namespace Platform

template <>
struct std::hash<Platform::Quaternion> {
  std::size_t operator()(const Platform::Quaternion& q) const noexcept {
    using namespace Platform::detail;
    return HashCombine(HashCombine(HashCombine(HashFloat(q.x), HashFloat(q.y)), HashFloat(q.z)),
                       HashFloat(q.w));
  }
};
