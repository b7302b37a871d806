/*
 * Supplies the direction tables and the walk around a rectangle's border. The tables are shared
 * constants whose order is part of their contract, because Integer2 indexes them by enum value or
 * bit position. A random border tile is found by drawing an index and handing it to the same walk
 * that serves explicit indices.
 */
#include "framework/math/Integer2Util.h"

#include "framework/math/FastRandom.h"

namespace Quarn::Integer2Util {

const std::array<Integer2, 4>& OrthoSides() {
  // Built on the first call and kept for the program's life, so other static initialisers can call
  // this and hold the reference.
  static const std::array<Integer2, 4> sides{
      {Integer2(0, 1), Integer2(1, 0), Integer2(0, -1), Integer2(-1, 0)}};
  return sides;
}

const std::array<Integer2, 4>& DiagSides() {
  static const std::array<Integer2, 4> sides{
      {Integer2(1, 1), Integer2(1, -1), Integer2(-1, -1), Integer2(-1, 1)}};
  return sides;
}

const std::array<Integer2, 8>& AllSides() {
  // Entry i belongs to bit 1 << i in Integer2::Shift; reordering the entries would silently turn
  // those directions.
  static const std::array<Integer2, 8> sides{{Integer2(0, 1), Integer2(1, 1), Integer2(1, 0),
                                              Integer2(1, -1), Integer2(0, -1), Integer2(-1, -1),
                                              Integer2(-1, 0), Integer2(-1, 1)}};
  return sides;
}

const std::array<Pair<Integer2, SideFlags>, 4>& SidesAndFlags() {
  static const std::array<Pair<Integer2, SideFlags>, 4> sides{
      {Pair<Integer2, SideFlags>(Integer2(0, 1), SideFlags::Top),
       Pair<Integer2, SideFlags>(Integer2(1, 0), SideFlags::Right),
       Pair<Integer2, SideFlags>(Integer2(0, -1), SideFlags::Bottom),
       Pair<Integer2, SideFlags>(Integer2(-1, 0), SideFlags::Left)}};
  return sides;
}

// The corners arrive by value, so the outputs may be the caller's own min and max variables.
void GetPerimeterSide(Side side, Integer2 min, Integer2 max, Integer2& sideMin, Integer2& sideMax) {
  switch (side) {
    case Side::Top:
      sideMin = Integer2(min.X, max.Y);
      sideMax = max;
      return;
    case Side::Right:
      sideMin = Integer2(max.X, min.Y);
      sideMax = max;
      return;
    case Side::Bottom:
      sideMin = min;
      sideMax = Integer2(max.X, min.Y);
      return;
    case Side::Left:
      sideMin = min;
      sideMax = Integer2(min.X, max.Y);
      return;
    default:
      sideMin = Integer2();
      sideMax = Integer2();
      return;
  }
}

namespace {
// Tiles on the border walk: every border tile once (a single row or column counts each tile on
// its way out and back).
std::int64_t PerimeterLength(Integer2 min, Integer2 max) {
  // Widened before subtracting, since a span between extreme corners does not fit in 32 bits.
  const std::int64_t w = static_cast<std::int64_t>(max.X) - min.X;
  const std::int64_t h = static_cast<std::int64_t>(max.Y) - min.Y;
  return 2 * w + 2 * h;
}
}  // namespace

Integer2 TileInPerimeterClockwise(std::int32_t index, Integer2 min, Integer2 max) {
  const std::int64_t length = PerimeterLength(min, max);
  // A single tile has length 0 and must leave before the remainder below.
  if (length <= 0) return min;
  const std::int64_t w = static_cast<std::int64_t>(max.X) - min.X;
  const std::int64_t h = static_cast<std::int64_t>(max.Y) - min.Y;
  // The second remainder brings negative indices into range. For (0,0) to (2,2) the length is 8:
  // index 5 gives (1,2), and -1 becomes 7, giving (0,1).
  std::int64_t i = ((index % length) + length) % length;
  if (i < w) return Integer2(detail::Wrap32(min.X + i), min.Y);
  i -= w;
  if (i < h) return Integer2(max.X, detail::Wrap32(min.Y + i));
  i -= h;
  if (i < w) return Integer2(detail::Wrap32(max.X - i), max.Y);
  i -= w;
  return Integer2(min.X, detail::Wrap32(max.Y - i));
}

Integer2 RandomInPerimeter(Random::FastRandom& random, Integer2 min, Integer2 max) {
  const std::int64_t length = PerimeterLength(min, max);
  const auto upper = static_cast<std::int32_t>(length > INT32_MAX ? INT32_MAX : length);
  return TileInPerimeterClockwise(random.Next(0, upper), min, max);
}

}  // namespace Quarn::Integer2Util
