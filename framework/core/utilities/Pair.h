#pragma once
// Two values grouped as one value: bracket pairs, (cell, side) neighbours, sorting-order
// memories, the bounds of a point set. Pair<T> holds two values of one type and can be indexed;
// Pair<T1, T2> holds two of different types. Both compare by their components' value equality
// (Quarn::ValueEquals) and hash as (hash(A) × 397) XOR hash(B).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

#include "framework/core/utilities/ValueEquality.h"

namespace Quarn {

template <class... Ts>
class Pair;

namespace detail {
inline std::int32_t CombineHash(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * 397u) ^ b;
}
}  // namespace detail

template <class T>
class Pair<T> {
 public:
  T A{};
  T B{};

  Pair() = default;
  Pair(T a, T b) : A(std::move(a)), B(std::move(b)) {}

  // Index 0 is A; every other index, negative ones included, is B.
  T& operator[](int index) { return index == 0 ? A : B; }
  const T& operator[](int index) const { return index == 0 ? A : B; }

  friend bool operator==(const Pair& x, const Pair& y) {
    return ValueEquals(x.A, y.A) && ValueEquals(x.B, y.B);
  }
  bool Equals(const Pair& other) const {
    return ValueEquals(other.A, A) && ValueEquals(other.B, B);
  }
  std::int32_t GetHashCode() const { return detail::CombineHash(ValueHash(A), ValueHash(B)); }
};

template <class T1, class T2>
class Pair<T1, T2> {
 public:
  T1 A{};
  T2 B{};

  Pair() = default;
  Pair(T1 a, T2 b) : A(std::move(a)), B(std::move(b)) {}

  friend bool operator==(const Pair& x, const Pair& y) {
    return ValueEquals(x.A, y.A) && ValueEquals(x.B, y.B);
  }
  bool Equals(const Pair& other) const {
    return ValueEquals(other.A, A) && ValueEquals(other.B, B);
  }
  std::int32_t GetHashCode() const { return detail::CombineHash(ValueHash(A), ValueHash(B)); }
};

}  // namespace Quarn

template <class... Ts>
struct std::hash<Quarn::Pair<Ts...>> {
  std::size_t operator()(const Quarn::Pair<Ts...>& pair) const {
    return static_cast<std::size_t>(static_cast<std::uint32_t>(pair.GetHashCode()));
  }
};
