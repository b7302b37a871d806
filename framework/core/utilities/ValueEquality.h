#pragma once
// Element equality and 32-bit hash codes as the framework's tuples and collections define them:
// value equality for values; for shared objects (std::shared_ptr) two empty references are
// equal, an empty one equals no object, and otherwise the pointee's operator== decides when it
// has one, identity when not. Raw pointers compare by address. Floating-point NaN equals NaN,
// as the runtime's Equals does (unlike ==), so a search can find it.

#include <bit>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

namespace Quarn {

namespace detail {

template <class T>
struct IsSharedPtr : std::false_type {};
template <class U>
struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};

template <class T>
concept HasGetHashCode = requires(const T& v) {
  { v.GetHashCode() } -> std::convertible_to<std::int32_t>;
};
template <class T>
concept HasStdHash = requires(const T& v) {
  { std::hash<T>{}(v) } -> std::convertible_to<std::size_t>;
};

inline std::int32_t FoldHash(std::uint64_t h) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(h) ^
                                   static_cast<std::uint32_t>(h >> 32));
}

}  // namespace detail

template <class T>
bool ValueEquals(const T& a, const T& b) {
  if constexpr (detail::IsSharedPtr<T>::value) {
    if (!a || !b) return !a && !b;
    if (a == b) return true;
    using U = typename T::element_type;
    if constexpr (std::equality_comparable<U>) {
      return *a == *b;
    } else {
      return false;
    }
  } else if constexpr (std::is_pointer_v<T>) {
    return a == b;
  } else if constexpr (std::is_floating_point_v<T>) {
    return a == b || (a != a && b != b);
  } else {
    return a == b;
  }
}

// The runtime's hash of a value: an int hashes to itself, a bool to 1 or 0, 64-bit values and
// doubles fold their halves; types with GetHashCode() use it, others std::hash; an empty
// reference hashes to 0.
template <class T>
std::int32_t ValueHash(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? 1 : 0;
  } else if constexpr (std::is_enum_v<T>) {
    return ValueHash(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_integral_v<T> && sizeof(T) <= 4) {
    return static_cast<std::int32_t>(value);
  } else if constexpr (std::is_integral_v<T>) {
    return detail::FoldHash(static_cast<std::uint64_t>(value));
  } else if constexpr (std::is_same_v<T, float>) {
    if (value == 0.0f) return 0;  // +0 and -0 are equal
    if (value != value) return std::bit_cast<std::int32_t>(0x7FC00000u);
    return std::bit_cast<std::int32_t>(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    const double d = static_cast<double>(value);
    if (d == 0.0) return 0;
    if (d != d) return detail::FoldHash(0x7FF8000000000000ull);
    return detail::FoldHash(std::bit_cast<std::uint64_t>(d));
  } else if constexpr (detail::HasGetHashCode<T>) {
    return static_cast<std::int32_t>(value.GetHashCode());
  } else if constexpr (detail::IsSharedPtr<T>::value) {
    using U = typename T::element_type;
    if (!value) return 0;
    if constexpr (detail::HasGetHashCode<U> || detail::HasStdHash<U>) {
      return ValueHash(*value);
    } else {
      static_assert(!std::equality_comparable<U>,
                    "a type compared by value needs GetHashCode() or std::hash to be hashed");
      return detail::FoldHash(reinterpret_cast<std::uintptr_t>(value.get()));
    }
  } else if constexpr (std::is_pointer_v<T>) {
    return detail::FoldHash(reinterpret_cast<std::uintptr_t>(value));
  } else if constexpr (detail::HasStdHash<T>) {
    return detail::FoldHash(static_cast<std::uint64_t>(std::hash<T>{}(value)));
  } else {
    static_assert(sizeof(T) == 0, "type has no hash: give it GetHashCode() or std::hash");
    return 0;
  }
}

}  // namespace Quarn
