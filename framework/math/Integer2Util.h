#pragma once
// Rectangle tests and direction tables over Integer2 points. Rectangles are inclusive tile
// rectangles given by their min and max corners.

#include <array>
#include <cstdint>

#include "framework/core/utilities/Pair.h"
#include "framework/math/Integer2.h"
#include "framework/math/Side.h"

namespace Quarn {

namespace Random {
class FastRandom;
}

namespace Integer2Util {

// (0,1), (1,0), (0,-1), (-1,0): Top, Right, Bottom, Left.
const std::array<Integer2, 4>& OrthoSides();
// (1,1), (1,-1), (-1,-1), (-1,1): TopRight, BottomRight, BottomLeft, TopLeft.
const std::array<Integer2, 4>& DiagSides();
// The eight neighbours clockwise from Top: the bit order of SideFlags8.
const std::array<Integer2, 8>& AllSides();
// (offset, flag) for Top, Right, Bottom, Left.
const std::array<Pair<Integer2, SideFlags>, 4>& SidesAndFlags();

// aabbMin ≤ point ≤ aabbMax on both axes.
constexpr bool AABRContains(Integer2 point, Integer2 aabbMin, Integer2 aabbMax) {
  return aabbMin.X <= point.X && point.X <= aabbMax.X && aabbMin.Y <= point.Y &&
         point.Y <= aabbMax.Y;
}
// Rectangle B lies inside the container.
constexpr bool AABRContains(Integer2 containerMin, Integer2 containerMax, Integer2 aabbMinB,
                            Integer2 aabbMaxB) {
  return aabbMinB.X >= containerMin.X && aabbMinB.Y >= containerMin.Y &&
         aabbMaxB.X <= containerMax.X && aabbMaxB.Y <= containerMax.Y;
}
// The rectangles overlap or touch.
constexpr bool AABRTest(Integer2 minA, Integer2 maxA, Integer2 minB, Integer2 maxB) {
  return maxA.X >= minB.X && maxB.X >= minA.X && maxA.Y >= minB.Y && maxB.Y >= minA.Y;
}
// The sides on which [min, max] reaches out of the container.
constexpr SideFlags RectangleIntersection(Integer2 containerMin, Integer2 containerMax,
                                          Integer2 min, Integer2 max) {
  SideFlags flags = SideFlags::None;
  if (min.X < containerMin.X) flags |= SideFlags::Left;
  if (min.Y < containerMin.Y) flags |= SideFlags::Bottom;
  if (max.X > containerMax.X) flags |= SideFlags::Right;
  if (max.Y > containerMax.Y) flags |= SideFlags::Top;
  return flags;
}

constexpr Integer2 Min(Integer2 lhs, Integer2 rhs) {
  return {lhs.X < rhs.X ? lhs.X : rhs.X, lhs.Y < rhs.Y ? lhs.Y : rhs.Y};
}
constexpr Integer2 Max(Integer2 lhs, Integer2 rhs) {
  return {lhs.X > rhs.X ? lhs.X : rhs.X, lhs.Y > rhs.Y ? lhs.Y : rhs.Y};
}
constexpr void Min(Integer2 lhs, Integer2 rhs, Integer2& result) { result = Min(lhs, rhs); }
constexpr void Max(Integer2 lhs, Integer2 rhs, Integer2& result) { result = Max(lhs, rhs); }
// Max(Min(value, max), min): min wins where min > max.
constexpr Integer2 Clamp(Integer2 value, Integer2 min, Integer2 max) {
  return Max(Min(value, max), min);
}

// The rectangle's edge on that side as two corners; None gives (0, 0) twice.
void GetPerimeterSide(Side side, Integer2 min, Integer2 max, Integer2& sideMin, Integer2& sideMax);
// The tile at `index` along the border walk of [min, max]: the bottom row from min.X toward +x,
// up the right column, the top row toward -x, down the left column; each corner belongs to the
// stretch it starts. The index wraps around the border.
Integer2 TileInPerimeterClockwise(std::int32_t index, Integer2 min, Integer2 max);
// A uniformly drawn border tile of [min, max].
Integer2 RandomInPerimeter(Random::FastRandom& random, Integer2 min, Integer2 max);

}  // namespace Integer2Util
}  // namespace Quarn
