#pragma once
// A 2D vector of ints (grid cells, pixel sizes). Equality is exact. Arithmetic wraps on overflow
// (two's complement) instead of being undefined; division by zero throws ArgumentException and
// INT_MIN / -1 throws OverflowException.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/detail/Hash.h"

namespace Base {
class CultureInfo;
}

namespace Platform {

namespace detail {
constexpr int WrapAdd(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr int WrapSub(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
constexpr int WrapMul(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
// Throws as described above.
int CheckedDiv(int a, int b);
}  // namespace detail

struct Vector2Int {
  int x = 0;
  int y = 0;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(int x, int y) : x(x), y(y) {}
  constexpr operator Vector2() const {  // NOLINT: implicit as in the engine
    return {static_cast<float>(x), static_cast<float>(y)};
  }

  static constexpr Vector2Int Zero() { return {0, 0}; }
  static constexpr Vector2Int One() { return {1, 1}; }
  static constexpr Vector2Int Up() { return {0, 1}; }
  static constexpr Vector2Int Down() { return {0, -1}; }
  static constexpr Vector2Int Left() { return {-1, 0}; }
  static constexpr Vector2Int Right() { return {1, 0}; }

  // 0 is x, 1 is y; anything else throws IndexOutOfRangeException.
  int& operator[](int index);
  int operator[](int index) const;

  float Magnitude() const {
    return static_cast<float>(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y));
  }
  constexpr int SqrMagnitude() const {
    return detail::WrapAdd(detail::WrapMul(x, x), detail::WrapMul(y, y));
  }
  constexpr void Scale(const Vector2Int& scale) {
    x = detail::WrapMul(x, scale.x);
    y = detail::WrapMul(y, scale.y);
  }
  // Clamps each component into [min, max] of the same component.
  constexpr void Clamp(const Vector2Int& min, const Vector2Int& max) {
    x = Mathf::Max(min.x, x);
    x = Mathf::Min(max.x, x);
    y = Mathf::Max(min.y, y);
    y = Mathf::Min(max.y, y);
  }

  static float Distance(const Vector2Int& a, const Vector2Int& b) {
    const double dx = static_cast<double>(a.x) - b.x, dy = static_cast<double>(a.y) - b.y;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
  }
  static constexpr Vector2Int Min(const Vector2Int& a, const Vector2Int& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
  }
  static constexpr Vector2Int Max(const Vector2Int& a, const Vector2Int& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
  }
  static constexpr Vector2Int Scale(const Vector2Int& a, const Vector2Int& b) {
    return {detail::WrapMul(a.x, b.x), detail::WrapMul(a.y, b.y)};
  }
  static Vector2Int FloorToInt(const Vector2& v) {
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)};
  }
  static Vector2Int CeilToInt(const Vector2& v) {
    return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)};
  }
  // Halves go to the even neighbour, as Mathf::RoundToInt.
  static Vector2Int RoundToInt(const Vector2& v) {
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)};
  }

  // "(1, 2)"; format applies to each component.
  std::string ToString() const;
  std::string ToString(std::string_view format) const;
  std::string ToString(std::string_view format, const Base::CultureInfo& culture) const;

  constexpr Vector2Int& operator+=(const Vector2Int& o) { return *this = *this + o; }
  constexpr Vector2Int& operator-=(const Vector2Int& o) { return *this = *this - o; }
  constexpr Vector2Int& operator*=(const Vector2Int& o) { return *this = *this * o; }
  constexpr Vector2Int& operator*=(int d) { return *this = *this * d; }
  Vector2Int& operator/=(int d) { return *this = *this / d; }

  friend constexpr Vector2Int operator+(const Vector2Int& a, const Vector2Int& b) {
    return {detail::WrapAdd(a.x, b.x), detail::WrapAdd(a.y, b.y)};
  }
  friend constexpr Vector2Int operator-(const Vector2Int& a, const Vector2Int& b) {
    return {detail::WrapSub(a.x, b.x), detail::WrapSub(a.y, b.y)};
  }
  friend constexpr Vector2Int operator-(const Vector2Int& a) {
    return {detail::WrapSub(0, a.x), detail::WrapSub(0, a.y)};
  }
  friend constexpr Vector2Int operator*(const Vector2Int& a, const Vector2Int& b) {
    return Scale(a, b);
  }
  friend constexpr Vector2Int operator*(const Vector2Int& a, int d) {
    return {detail::WrapMul(a.x, d), detail::WrapMul(a.y, d)};
  }
  friend constexpr Vector2Int operator*(int d, const Vector2Int& a) { return a * d; }
  friend Vector2Int operator/(const Vector2Int& a, int d) {
    return {detail::CheckedDiv(a.x, d), detail::CheckedDiv(a.y, d)};
  }
  friend constexpr bool operator==(const Vector2Int&, const Vector2Int&) = default;
};

}  // namespace Platform

template <>
struct std::hash<Platform::Vector2Int> {
  std::size_t operator()(const Platform::Vector2Int& v) const noexcept {
    return Platform::detail::HashCombine(static_cast<std::size_t>(static_cast<std::uint32_t>(v.x)),
                                         static_cast<std::size_t>(static_cast<std::uint32_t>(v.y)));
  }
};
