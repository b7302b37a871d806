#pragma once
// The sides of a grid cell, clockwise from Top (+y), as a value and as flags, and the eight
// neighbour directions as flags; SideUtil turns, inverts, converts and draws them.

#include <concepts>
#include <cstdint>

#include "platform/engine/Random.h"

namespace Quarn {

namespace Random {
class FastRandom;
}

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

// One bit per each of the eight neighbours, clockwise from Top.
enum class SideFlags8 : std::int32_t {
  Top = 1,
  TopRight = 2,
  Right = 4,
  BottomRight = 8,
  Bottom = 16,
  BottomLeft = 32,
  Left = 64,
  TopLeft = 128,
  Orthogonal = 85,
  Diagonal = 170,
  Auto = 86,
};

constexpr SideFlags operator|(SideFlags a, SideFlags b) {
  return static_cast<SideFlags>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr SideFlags operator&(SideFlags a, SideFlags b) {
  return static_cast<SideFlags>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr SideFlags& operator|=(SideFlags& a, SideFlags b) { return a = a | b; }
constexpr SideFlags& operator&=(SideFlags& a, SideFlags b) { return a = a & b; }
constexpr SideFlags8 operator|(SideFlags8 a, SideFlags8 b) {
  return static_cast<SideFlags8>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr SideFlags8 operator&(SideFlags8 a, SideFlags8 b) {
  return static_cast<SideFlags8>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr SideFlags8& operator|=(SideFlags8& a, SideFlags8 b) { return a = a | b; }

namespace SideUtil {

namespace detail {
constexpr std::int32_t Bits(SideFlags flags) { return static_cast<std::int32_t>(flags); }
constexpr std::int32_t Bits(SideFlags8 flags) { return static_cast<std::int32_t>(flags); }
}  // namespace detail

// Top, Right, Bottom or Left, drawn from the engine's shared random (one draw in [1, 5)).
inline Side RandomSide() { return static_cast<Side>(Platform::Random::Range(1, 5)); }
// Top, Right, Bottom or Left by one random.Next(1, 5) draw.
Side RandomSide(Quarn::Random::FastRandom& random);

// 1 shifted left by (side - 1); the shift count wraps at 32 as the runtime's shifts do, so None
// gives a value with only bit 31 set.
constexpr SideFlags ToFlags(Side side) {
  const auto shift = static_cast<std::uint32_t>(static_cast<std::int32_t>(side) - 1) & 31u;
  return static_cast<SideFlags>(static_cast<std::int32_t>(1u << shift));
}
// side - 1: Top 0 … Left 3, None -1.
constexpr std::int32_t ToIndex(Side side) { return static_cast<std::int32_t>(side) - 1; }
// Exactly one side's flag gives that side; combinations and None give None.
constexpr Side ToSide(SideFlags side) {
  switch (side) {
    case SideFlags::Top:
      return Side::Top;
    case SideFlags::Right:
      return Side::Right;
    case SideFlags::Bottom:
      return Side::Bottom;
    case SideFlags::Left:
      return Side::Left;
    default:
      return Side::None;
  }
}

// Top ↔ Bottom, Right ↔ Left; None gives Right.
constexpr Side Invert(Side side) {
  return static_cast<Side>((static_cast<std::int32_t>(side) + 1) % 4 + 1);
}
constexpr bool IsHorizontal(Side side) { return side == Side::Right || side == Side::Left; }
constexpr bool IsVertical(Side side) { return side == Side::Top || side == Side::Bottom; }

// Top → Right → Bottom → Left → Top; None gives Top.
constexpr Side RotateClockWise(Side side) {
  return static_cast<Side>(static_cast<std::int32_t>(side) % 4 + 1);
}
// Top → Left → Bottom → Right → Top; None gives Bottom.
constexpr Side RotateCounterClockWise(Side side) {
  return static_cast<Side>((static_cast<std::int32_t>(side) + 2) % 4 + 1);
}
// `steps` quarter turns clockwise (negative: counter-clockwise); always one of Top..Left.
constexpr Side Rotate(Side side, std::int32_t steps) {
  const std::int64_t index = (static_cast<std::int64_t>(side) - 1 + steps) % 4;
  return static_cast<Side>((index + 4) % 4 + 1);
}
// Every set side one step clockwise (counter-clockwise); only the four side bits remain.
constexpr SideFlags RotateClockWise(SideFlags flags) {
  const std::int32_t f = detail::Bits(flags) & 15;
  return static_cast<SideFlags>(((f << 1) | (f >> 3)) & 15);
}
constexpr SideFlags RotateCounterClockWise(SideFlags flags) {
  const std::int32_t f = detail::Bits(flags) & 15;
  return static_cast<SideFlags>(((f >> 1) | (f << 3)) & 15);
}

// Any of the four orthogonal (diagonal) bits set.
constexpr bool IsOrthogonal(SideFlags8 flags) { return (detail::Bits(flags) & 85) != 0; }
constexpr bool IsDiagonal(SideFlags8 flags) { return (detail::Bits(flags) & 170) != 0; }
// Left when the value is exactly Left; otherwise Right when the Right or Left bit is set; then
// Top, then Bottom by their bits; otherwise None (so the diagonal values give None).
constexpr Side ToSide(SideFlags8 sideFlags) {
  const std::int32_t f = detail::Bits(sideFlags);
  if (sideFlags == SideFlags8::Left) return Side::Left;
  if ((f & (detail::Bits(SideFlags8::Right) | detail::Bits(SideFlags8::Left))) != 0) {
    return Side::Right;
  }
  if ((f & detail::Bits(SideFlags8::Top)) != 0) return Side::Top;
  if ((f & detail::Bits(SideFlags8::Bottom)) != 0) return Side::Bottom;
  return Side::None;
}
// Every set direction replaced by the opposite one.
constexpr SideFlags8 Invert(SideFlags8 side) {
  const std::int32_t f = detail::Bits(side) & 0xFF;
  return static_cast<SideFlags8>(((f << 4) | (f >> 4)) & 0xFF);
}

// fromCorner is the side one step clockwise after toCorner.
constexpr bool IsClockwiseAngle(Side toCorner, Side fromCorner) {
  return fromCorner == RotateClockWise(toCorner);
}

// A random side that passes predicate(context, side), never one in omitFlags: draws a side,
// turns it clockwise past omitted sides, and omits each rejected one. None when every side is
// omitted or rejected. Bits beyond the four sides are ignored.
template <class C, class P>
requires std::predicate<P&, C&, Side> Side Random(C context, P predicate, SideFlags omitFlags) {
  std::int32_t omit = detail::Bits(omitFlags) & 15;
  if (omit == 15) return Side::None;
  for (;;) {
    Side side = RandomSide();
    while ((detail::Bits(ToFlags(side)) & omit) != 0) side = RotateClockWise(side);
    if (predicate(context, side)) return side;
    omit |= detail::Bits(ToFlags(side));
    if (omit == 15) return Side::None;
  }
}
// The same search from an empty mask with predicate(context1, context2, side); when all four
// sides are rejected, a fresh RandomSide() draw.
template <class C1, class C2, class P>
requires std::predicate<P&, C1&, C2&, Side> Side Random(C1 context1, C2 context2, P predicate) {
  std::int32_t omit = 0;
  for (;;) {
    Side side = RandomSide();
    while ((detail::Bits(ToFlags(side)) & omit) != 0) side = RotateClockWise(side);
    if (predicate(context1, context2, side)) return side;
    omit |= detail::Bits(ToFlags(side));
    if (omit == 15) return RandomSide();
  }
}

}  // namespace SideUtil
}  // namespace Quarn
