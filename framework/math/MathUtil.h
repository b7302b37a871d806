#pragma once
// Integer helpers of the framework's math toolkit: the power-of-two size rule of the growable
// array, clamping, and the separators every text parser of the framework splits on.

#include <cstdint>
#include <string_view>

namespace Quarn::MathUtil {

// The characters that separate the components of a value in text ("3|-2").
inline constexpr std::u32string_view ValueSplitter = U"|";

// The smallest power of two not below `value`: 0 for 0 and for every negative value; inputs
// above 2^30 wrap to the lowest 32-bit value. Bit smearing, as the framework's array sizes need.
std::int32_t NextPowerOfTwo(std::int32_t value);

// `max` when value > max, else `min` when value < min, else value. The test against max comes
// first, so when min > max every value above max gives max and every other value gives min.
constexpr std::int32_t Clamp(std::int32_t value, std::int32_t min, std::int32_t max) {
  if (value > max) return max;
  if (value < min) return min;
  return value;
}

}  // namespace Quarn::MathUtil
