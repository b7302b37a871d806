#pragma once
// Hash helpers for the math value types' std::hash specialisations.

#include <bit>
#include <cstddef>
#include <cstdint>

namespace Platform::detail {

// 0 and -0 compare equal, so they must hash alike.
inline std::size_t HashFloat(float value) noexcept {
  return static_cast<std::size_t>(std::bit_cast<std::uint32_t>(value == 0.0f ? 0.0f : value));
}

inline std::size_t HashCombine(std::size_t seed, std::size_t value) noexcept {
  return seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
}

}  // namespace Platform::detail
