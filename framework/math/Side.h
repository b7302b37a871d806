#pragma once
// The sides of a grid cell, clockwise from Top (+y), as a value and as flags.

#include <cstdint>

#include "platform/engine/Random.h"

namespace Quarn {

enum class Side : std::int32_t { None = 0, Top = 1, Right = 2, Bottom = 3, Left = 4 };

// One bit per side in the order of Side.
enum class SideFlags : std::int32_t {
  None = 0,
  Top = 1,
  Right = 2,
  TopRight = 3,
  Bottom = 4,
  BottomRight = 6,
  Left = 8,
  TopLeft = 9,
  BottomLeft = 12,
  All = 15,
};

namespace SideUtil {

// Top, Right, Bottom or Left, drawn from the engine's shared random (one draw in [1, 5)).
inline Side RandomSide() { return static_cast<Side>(Platform::Random::Range(1, 5)); }

// 1 shifted left by (side - 1); the shift count wraps at 32 as the runtime's shifts do, so None
// gives a value with only bit 31 set.
constexpr SideFlags ToFlags(Side side) {
  const auto shift = static_cast<std::uint32_t>(static_cast<std::int32_t>(side) - 1) & 31u;
  return static_cast<SideFlags>(static_cast<std::int32_t>(1u << shift));
}

// Top → Right → Bottom → Left → Top; None gives Top.
constexpr Side RotateClockWise(Side side) {
  return static_cast<Side>(static_cast<std::int32_t>(side) % 4 + 1);
}

}  // namespace SideUtil
}  // namespace Quarn
