#pragma once
// A 2D integer point or size: grid cells, tile coordinates, rectangle corners (min and max).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace Quarn {

class Integer2 {
 public:
  std::int32_t X = 0;
  std::int32_t Y = 0;

  constexpr Integer2() = default;
  constexpr Integer2(std::int32_t x, std::int32_t y) : X(x), Y(y) {}

  friend constexpr bool operator==(const Integer2&, const Integer2&) = default;
  constexpr bool Equals(const Integer2& other) const { return *this == other; }

  // (X × 397) XOR Y in wrapping 32-bit arithmetic.
  constexpr std::int32_t GetHashCode() const {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(X) * 397u) ^ Y;
  }

  // "3|-2": the parts between "|" (empty ones dropped), each trimmed and read as a decimal
  // 32-bit integer with an optional leading sign; parts after the second are ignored. Always the
  // invariant culture: authored data must read the same on every device. Fewer than two parts
  // raise Base::IndexOutOfRangeException; a bad number Base::FormatException or
  // Base::OverflowException.
  static Integer2 Parse(std::string_view text);
};

}  // namespace Quarn

template <>
struct std::hash<Quarn::Integer2> {
  std::size_t operator()(const Quarn::Integer2& value) const noexcept {
    return static_cast<std::size_t>(static_cast<std::uint32_t>(value.GetHashCode()));
  }
};
