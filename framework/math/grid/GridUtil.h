#pragma once
// Grid operations that need no grid object or work across grids: neighbour enumeration with
// direction flags, rectangle border walks, conversions between tile positions and fixed-point or
// float world positions, and small rectangle operations. Tile (x, y) covers [x, x + 1] ×
// [y, y + 1] in tile units (y up); a tile size scales that square. No bounds are applied.

#include <concepts>
#include <cstdint>

#include "framework/math/FInt.h"
#include "framework/math/Integer2.h"
#include "framework/math/Scalar2.h"
#include "framework/math/Side.h"
#include "framework/math/grid/Grid.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
struct Matrix4x4;
}

namespace Quarn {
namespace Random {
class FastRandom;
}

namespace Grid::GridUtil {

namespace detail {
struct Neighbour8 {
  std::int32_t dx, dy;
  SideFlags8 side;
};
// From the left neighbour, clockwise.
inline constexpr Neighbour8 kNeighbours8[8] = {
    {-1, 0, SideFlags8::Left},    {-1, 1, SideFlags8::TopLeft},    {0, 1, SideFlags8::Top},
    {1, 1, SideFlags8::TopRight}, {1, 0, SideFlags8::Right},       {1, -1, SideFlags8::BottomRight},
    {0, -1, SideFlags8::Bottom},  {-1, -1, SideFlags8::BottomLeft}};
}  // namespace detail

// The eight neighbours from the left one clockwise, with their directions; stops at the first
// callback that returns true and returns true, false when none did.
template <class F>
requires std::is_invocable_r_v<bool, F&, Integer2, SideFlags8>
bool ForNeighbors(Integer2 position, F&& callback) {
  for (const detail::Neighbour8& n : detail::kNeighbours8) {
    if (callback(position.Shift(n.dx, n.dy), n.side)) return true;
  }
  return false;
}
// The same with a context passed on to the callback (by reference: the callback may change it;
// pass a copy for the by-value form).
template <class C, class F>
requires std::is_invocable_r_v < bool, F&, Integer2, SideFlags8, std::remove_reference_t<C>
& > bool ForNeighbors(Integer2 position, C&& context, F&& callback) {
  return ForNeighbors(position,
                      [&](Integer2 p, SideFlags8 side) { return callback(p, side, context); });
}
// Left, Top, Right, Bottom.
template <class C, class F>
requires std::is_invocable_r_v < bool, F&, Integer2, Side, std::remove_reference_t<C>
& > bool ForOrthoNeighbors(Integer2 position, C&& context, F&& callback) {
  return callback(position.Shift(-1, 0), Side::Left, context) ||
         callback(position.Shift(0, 1), Side::Top, context) ||
         callback(position.Shift(1, 0), Side::Right, context) ||
         callback(position.Shift(0, -1), Side::Bottom, context);
}

// The border of [min, max] in the order of Grid<T>::ProcessOutline, without a grid:
// callback(position, context).
template <class C, class F>
requires std::invocable < F&, Integer2, std::remove_reference_t<C>
& > void ProcessOutline(Integer2 min, Integer2 max, C&& context1, F&& callback) {
  if (max.Y >= min.Y) {
    for (std::int32_t y = min.Y; y <= max.Y; ++y) callback(Integer2(min.X, y), context1);
    for (std::int32_t y = min.Y; y <= max.Y; ++y) callback(Integer2(max.X, y), context1);
  }
  for (std::int32_t x = min.X + 1; x < max.X; ++x) callback(Integer2(x, min.Y), context1);
  for (std::int32_t x = min.X + 1; x < max.X; ++x) callback(Integer2(x, max.Y), context1);
}
// The same with two contexts: callback(position, context1, context2).
template <class C1, class C2, class F>
requires std::invocable < F&, Integer2, std::remove_reference_t<C1>
&, std::remove_reference_t<C2>& >
       void ProcessOutline(Integer2 min, Integer2 max, C1&& context1, C2&& context2, F&& callback) {
  ProcessOutline(min, max, context1, [&](Integer2 p, auto& c1) { callback(p, c1, context2); });
}
// The border over a grid: callback(position, tile, context).
template <class T, class C, class F>
requires std::invocable < F&, Integer2, T&, std::remove_reference_t<C>
& > void ProcessOutline(Grid<T>& grid, Integer2 min, Integer2 max, C&& context1, F&& callback) {
  grid.ProcessOutline(min, max, [&](Integer2 p, T& tile) { callback(p, tile, context1); });
}
// Every tile by value, in array order.
template <class T, class F>
requires std::invocable<F&, const T&>
void ProcessTiles(const Grid<T>& grid, F&& callback) {
  for (const T& tile : grid.Tiles()) callback(tile);
}

// ---- tile and world positions ----------------------------------------------------------------

Platform::Vector2 GetTileCenter2(Integer2 tile);
// (x + 0.5, 0, y + 0.5): the grid lies in the horizontal plane.
Platform::Vector3 GetTileCenter3(Integer2 tile);
void GetTileCenter(Integer2 position, Scalar2& center);
void GetTileCenter(std::int32_t tileX, std::int32_t tileY, FInt tileSize, Scalar2& center);
void GetTileCenter(Integer2 tilePosition, FInt tileSize, FInt tileOffset, Scalar2& tileCenter);
void GetLocalPosition(Scalar2 position, FInt tileSize, Scalar2 tileOffset, Scalar2& localPosition);
void GetLocalPosition(Scalar2 position, FInt tileSize, FInt tileOffset, Scalar2& localPosition);
// For each component v of the local position: floor(v), minus 1 more when v is negative.
Integer2 GetTile(Scalar2 position, FInt tileSize, Scalar2 tileOffset);
Integer2 GetTile(Scalar2 position, FInt tileSize, FInt tileOffset);
// For each component v: floor(v / tileSize) (or floor(v)), minus 1 more when v is negative:
// (-0.5, 1.5) gives (-2, 1).
void GetTileCoordinates(Scalar2 position, FInt tileSize, Integer2& result);
void GetTileCoordinates(Scalar2 position, Integer2& result);
Integer2 GetTileCoordinates(Scalar2 position);
// position.x and position.z made FInt, then GetTileCoordinates with tileSize.
Integer2 GetTileFromWorldPosition(const Platform::Vector3& position, FInt tileSize);
void GetTileMinMax(Integer2 tile, FInt tileSize, Scalar2& min, Scalar2& max);
void GetTileMinMax(Integer2 tile, FInt tileSize, FInt shiftX, FInt shiftY, Scalar2& min,
                   Scalar2& max);
void GetTileMinMax(Integer2 tile, FInt tileSize, FInt shift, Scalar2& min, Scalar2& max);
void GetTileMinMax(Integer2 position, float tileSize, Platform::Vector2& min,
                   Platform::Vector2& max);
// The tile's corners on the z = 0 plane, each transformed by localToWorld as a point.
void GetTileMinMax(const Platform::Matrix4x4& localToWorld, std::int32_t tileX, std::int32_t tileY,
                   float tileSize, Platform::Vector3& min, Platform::Vector3& max);

// ---- rectangles [areaMin, areaMax], inclusive ---------------------------------------------------

// Left or Right, combined with Bottom or Top, for a tile outside the area; None inside.
SideFlags QualifyTileWithArea(Integer2 areaMin, Integer2 areaMax, std::int32_t tileX,
                              std::int32_t tileY);
// The tile clamped into the area.
Integer2 ClosestTileInArea(Integer2 areaMin, Integer2 areaMax, Integer2 tile);
// The same; sideVector is the direction from the area to the tile, -1, 0 or 1 per axis.
Integer2 ClosestTileInArea(Integer2 areaMin, Integer2 areaMax, Integer2 tile, Integer2& sideVector);
// Outside the area but in the ring of tiles around it, corners included.
bool IsOuterRectangleTile(Integer2 tile, Integer2 areaMin, Integer2 areaMax);
// A border tile of the area drawn with random.Next(0, 2 (w + h) - 4): the left column upward,
// the top row rightward, the right column downward and the bottom row leftward, each stopping
// two short of the next corner. Areas of one or two tiles are caller errors.
Integer2 RandomRectangleTile(Integer2 areaMin, Integer2 areaMax, Random::FastRandom& random);
Integer2 RandomOuterRectangleTile(Integer2 areaMin, Integer2 areaMax, Random::FastRandom& random);
// The border tile toward which innerPosition lies, compared with half the area's size (not its
// centre).
Integer2 ClosestRectangleTile(Integer2 areaMin, Integer2 areaMax, Integer2 innerPosition);
Integer2 ClosestOuterRectangleTile(Integer2 areaMin, Integer2 areaMax, Integer2 innerPosition);
// The same tile or one of its eight neighbours.
bool IsThisOrNeighbour(Integer2 thisTile, Integer2 other);

}  // namespace Grid::GridUtil
}  // namespace Quarn
