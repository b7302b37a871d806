#pragma once
// A 3D vector of ints. Equality is exact; arithmetic wraps on overflow and division checks its
// divisor, as for Vector2Int. Converts implicitly to Vector3 and from Vector2Int, and explicitly
// (z dropped) to Vector2Int.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/detail/Hash.h"

namespace Base {
class CultureInfo;
}

namespace Platform {

struct Vector3Int {
  int x = 0;
  int y = 0;
  int z = 0;

  constexpr Vector3Int() = default;
  constexpr Vector3Int(int x, int y, int z) : x(x), y(y), z(z) {}
  constexpr Vector3Int(int x, int y) : x(x), y(y) {}
  constexpr Vector3Int(const Vector2Int& v) : x(v.x), y(v.y) {}  // NOLINT: implicit
  constexpr operator Vector3() const {                           // NOLINT: implicit
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
  }
  constexpr explicit operator Vector2Int() const { return {x, y}; }

  static constexpr Vector3Int Zero() { return {0, 0, 0}; }
  static constexpr Vector3Int One() { return {1, 1, 1}; }
  static constexpr Vector3Int Up() { return {0, 1, 0}; }
  static constexpr Vector3Int Down() { return {0, -1, 0}; }
  static constexpr Vector3Int Left() { return {-1, 0, 0}; }
  static constexpr Vector3Int Right() { return {1, 0, 0}; }
  static constexpr Vector3Int Forward() { return {0, 0, 1}; }
  static constexpr Vector3Int Back() { return {0, 0, -1}; }

  // 0..2 are x, y, z; anything else throws IndexOutOfRangeException.
  int& operator[](int index);
  int operator[](int index) const;

  float Magnitude() const {
    const double dx = x, dy = y, dz = z;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
  }
  constexpr int SqrMagnitude() const {
    using namespace detail;
    return WrapAdd(WrapAdd(WrapMul(x, x), WrapMul(y, y)), WrapMul(z, z));
  }
  constexpr void Scale(const Vector3Int& scale) { *this = Scale(*this, scale); }
  // Clamps each component into [min, max] of the same component.
  constexpr void Clamp(const Vector3Int& min, const Vector3Int& max) {
    x = Mathf::Min(max.x, Mathf::Max(min.x, x));
    y = Mathf::Min(max.y, Mathf::Max(min.y, y));
    z = Mathf::Min(max.z, Mathf::Max(min.z, z));
  }

  static float Distance(const Vector3Int& a, const Vector3Int& b) {
    const double dx = static_cast<double>(a.x) - b.x, dy = static_cast<double>(a.y) - b.y,
                 dz = static_cast<double>(a.z) - b.z;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
  }
  static constexpr Vector3Int Min(const Vector3Int& a, const Vector3Int& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  static constexpr Vector3Int Max(const Vector3Int& a, const Vector3Int& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }
  static constexpr Vector3Int Scale(const Vector3Int& a, const Vector3Int& b) {
    return {detail::WrapMul(a.x, b.x), detail::WrapMul(a.y, b.y), detail::WrapMul(a.z, b.z)};
  }
  static Vector3Int FloorToInt(const Vector3& v) {
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
  }
  static Vector3Int CeilToInt(const Vector3& v) {
    return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
  }
  // Halves go to the even neighbour, as Mathf::RoundToInt.
  static Vector3Int RoundToInt(const Vector3& v) {
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
  }

  // "(1, 2, 3)"; format applies to each component.
  std::string ToString() const;
  std::string ToString(std::string_view format) const;
  std::string ToString(std::string_view format, const Base::CultureInfo& culture) const;

  constexpr Vector3Int& operator+=(const Vector3Int& o) { return *this = *this + o; }
  constexpr Vector3Int& operator-=(const Vector3Int& o) { return *this = *this - o; }
  constexpr Vector3Int& operator*=(int d) { return *this = *this * d; }
  Vector3Int& operator/=(int d) { return *this = *this / d; }

  friend constexpr Vector3Int operator+(const Vector3Int& a, const Vector3Int& b) {
    using namespace detail;
    return {WrapAdd(a.x, b.x), WrapAdd(a.y, b.y), WrapAdd(a.z, b.z)};
  }
  friend constexpr Vector3Int operator-(const Vector3Int& a, const Vector3Int& b) {
    using namespace detail;
    return {WrapSub(a.x, b.x), WrapSub(a.y, b.y), WrapSub(a.z, b.z)};
  }
  friend constexpr Vector3Int operator-(const Vector3Int& a) { return Vector3Int() - a; }
  friend constexpr Vector3Int operator*(const Vector3Int& a, const Vector3Int& b) {
    return Scale(a, b);
  }
  friend constexpr Vector3Int operator*(const Vector3Int& a, int d) {
    using namespace detail;
    return {WrapMul(a.x, d), WrapMul(a.y, d), WrapMul(a.z, d)};
  }
  friend constexpr Vector3Int operator*(int d, const Vector3Int& a) { return a * d; }
  friend Vector3Int operator/(const Vector3Int& a, int d) {
    using namespace detail;
    return {CheckedDiv(a.x, d), CheckedDiv(a.y, d), CheckedDiv(a.z, d)};
  }
  friend constexpr bool operator==(const Vector3Int&, const Vector3Int&) = default;
};

}  // namespace Platform

template <>
struct std::hash<Platform::Vector3Int> {
  std::size_t operator()(const Platform::Vector3Int& v) const noexcept {
    using namespace Platform::detail;
    auto bits = [](int c) { return static_cast<std::size_t>(static_cast<std::uint32_t>(c)); };
    return HashCombine(HashCombine(bits(v.x), bits(v.y)), bits(v.z));
  }
};
