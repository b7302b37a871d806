/*
 * Turns positions into tiles and tiles into centres or corners, and answers questions about
 * inclusive tile rectangles. Several overloads only fill in defaults and pass on to one formula,
 * so a change to GetLocalPosition or to the shifted GetTileMinMax reaches the overloads that call
 * it. The outer-rectangle pickers grow the area by one tile on each side and reuse the plain
 * rectangle versions. No state is kept here between calls; a random draw advances only the
 * caller's generator.
 */
#include "framework/math/grid/GridUtil.h"

#include "framework/math/FastRandom.h"
#include "platform/engine/math/Matrix4x4.h"

namespace Quarn::Grid::GridUtil {

namespace {
// floor(v), minus 1 more when v is negative.
std::int32_t TileOf(FInt v) {
  const std::int32_t tile = static_cast<std::int32_t>(v);
  // Subtracted in 64 bits, because INT32_MIN - 1 would overflow a 32-bit int, which is undefined
  // behaviour.
  return v < FInt::Zero ? Quarn::detail::Wrap32(std::int64_t{tile} - 1) : tile;
}
Integer2 TileOf(Scalar2 v) { return {TileOf(v.X), TileOf(v.Y)}; }
// Integer2 arithmetic wraps in 32 bits; the sums are formed in 64 bits and wrapped back.
constexpr std::int32_t Wrap(std::int64_t v) { return Quarn::detail::Wrap32(v); }
}  // namespace

Platform::Vector2 GetTileCenter2(Integer2 tile) {
  return {static_cast<float>(tile.X) + 0.5f, static_cast<float>(tile.Y) + 0.5f};
}

Platform::Vector3 GetTileCenter3(Integer2 tile) {
  return {static_cast<float>(tile.X) + 0.5f, 0.0f, static_cast<float>(tile.Y) + 0.5f};
}

void GetTileCenter(Integer2 position, Scalar2& center) {
  center = Scalar2(FInt(position.X) + FInt::Half, FInt(position.Y) + FInt::Half);
}

void GetTileCenter(std::int32_t tileX, std::int32_t tileY, FInt tileSize, Scalar2& center) {
  // The half tile is added before scaling: tile 2 with size 4 has its centre at 2.5 * 4 = 10.
  center = Scalar2((FInt(tileX) + FInt::Half) * tileSize, (FInt(tileY) + FInt::Half) * tileSize);
}

void GetTileCenter(Integer2 tilePosition, FInt tileSize, FInt tileOffset, Scalar2& tileCenter) {
  GetTileCenter(tilePosition.X, tilePosition.Y, tileSize, tileCenter);
  // The offset is in position units, not tiles, so it is added after scaling: tile 2, size 4 and
  // offset 1 give 11.
  tileCenter = tileCenter + tileOffset;
}

void GetLocalPosition(Scalar2 position, FInt tileSize, Scalar2 tileOffset, Scalar2& localPosition) {
  // The offset is added before the division, so it too is in position units: position 7, offset 1
  // and size 2 give 4. tileSize is the divisor and must not be zero.
  localPosition =
      Scalar2((position.X + tileOffset.X) / tileSize, (position.Y + tileOffset.Y) / tileSize);
}

void GetLocalPosition(Scalar2 position, FInt tileSize, FInt tileOffset, Scalar2& localPosition) {
  GetLocalPosition(position, tileSize, Scalar2(tileOffset, tileOffset), localPosition);
}

Integer2 GetTile(Scalar2 position, FInt tileSize, Scalar2 tileOffset) {
  Scalar2 local;
  GetLocalPosition(position, tileSize, tileOffset, local);
  return TileOf(local);
}

Integer2 GetTile(Scalar2 position, FInt tileSize, FInt tileOffset) {
  return GetTile(position, tileSize, Scalar2(tileOffset, tileOffset));
}

void GetTileCoordinates(Scalar2 position, FInt tileSize, Integer2& result) {
  const auto component = [tileSize](FInt v) {
    const std::int32_t tile = static_cast<std::int32_t>(v / tileSize);
    // The sign is taken from v, not from the quotient, so the two agree only for a positive
    // tileSize.
    return v < FInt::Zero ? Quarn::detail::Wrap32(std::int64_t{tile} - 1) : tile;
  };
  result = Integer2(component(position.X), component(position.Y));
}

void GetTileCoordinates(Scalar2 position, Integer2& result) { result = TileOf(position); }

Integer2 GetTileCoordinates(Scalar2 position) { return TileOf(position); }

Integer2 GetTileFromWorldPosition(const Platform::Vector3& position, FInt tileSize) {
  Integer2 result;
  // World z becomes the tile's Y; the height, position.y, plays no part.
  GetTileCoordinates(Scalar2(FInt(position.x), FInt(position.z)), tileSize, result);
  return result;
}

void GetTileMinMax(Integer2 tile, FInt tileSize, Scalar2& min, Scalar2& max) {
  GetTileMinMax(tile, tileSize, FInt::Zero, FInt::Zero, min, max);
}

void GetTileMinMax(Integer2 tile, FInt tileSize, FInt shiftX, FInt shiftY, Scalar2& min,
                   Scalar2& max) {
  // Tile 3 with size 2 and shift 1 spans 7 to 9, and tile 4 starts at 9: neighbours share their
  // edge.
  min = Scalar2(FInt(tile.X) * tileSize + shiftX, FInt(tile.Y) * tileSize + shiftY);
  max = min + tileSize;
}

void GetTileMinMax(Integer2 tile, FInt tileSize, FInt shift, Scalar2& min, Scalar2& max) {
  GetTileMinMax(tile, tileSize, shift, shift, min, max);
}

void GetTileMinMax(Integer2 position, float tileSize, Platform::Vector2& min,
                   Platform::Vector2& max) {
  min = Platform::Vector2(static_cast<float>(position.X) * tileSize,
                          static_cast<float>(position.Y) * tileSize);
  max = Platform::Vector2(min.x + tileSize, min.y + tileSize);
}

void GetTileMinMax(const Platform::Matrix4x4& localToWorld, std::int32_t tileX, std::int32_t tileY,
                   float tileSize, Platform::Vector3& min, Platform::Vector3& max) {
  const float x = static_cast<float>(tileX) * tileSize;
  const float y = static_cast<float>(tileY) * tileSize;
  // Only these two opposite corners are transformed, so under a rotation or a negative scale a
  // component of min can exceed that of max.
  min = localToWorld.MultiplyPoint(Platform::Vector3(x, y, 0.0f));
  max = localToWorld.MultiplyPoint(Platform::Vector3(x + tileSize, y + tileSize, 0.0f));
}

SideFlags QualifyTileWithArea(Integer2 areaMin, Integer2 areaMax, std::int32_t tileX,
                              std::int32_t tileY) {
  SideFlags flags = SideFlags::None;
  // Each axis sets at most one flag. For the area (0, 0) to (3, 3), tile (5, -1) gives Right and
  // Bottom.
  if (tileX < areaMin.X) {
    flags |= SideFlags::Left;
  } else if (tileX > areaMax.X) {
    flags |= SideFlags::Right;
  }
  if (tileY < areaMin.Y) {
    flags |= SideFlags::Bottom;
  } else if (tileY > areaMax.Y) {
    flags |= SideFlags::Top;
  }
  return flags;
}

Integer2 ClosestTileInArea(Integer2 areaMin, Integer2 areaMax, Integer2 tile) {
  Integer2 side;
  return ClosestTileInArea(areaMin, areaMax, tile, side);
}

Integer2 ClosestTileInArea(Integer2 areaMin, Integer2 areaMax, Integer2 tile,
                           Integer2& sideVector) {
  // Writes side on each path, so the caller's sideVector needs no initial value. With the area (0,
  // 0) to (3, 3), tile (5, 2) becomes (3, 2) and sideVector (1, 0).
  const auto clamp = [](std::int32_t v, std::int32_t min, std::int32_t max, std::int32_t& side) {
    if (v < min) {
      side = -1;
      return min;
    }
    if (v > max) {
      side = 1;
      return max;
    }
    side = 0;
    return v;
  };
  Integer2 result;
  result.X = clamp(tile.X, areaMin.X, areaMax.X, sideVector.X);
  result.Y = clamp(tile.Y, areaMin.Y, areaMax.Y, sideVector.Y);
  return result;
}

bool IsOuterRectangleTile(Integer2 tile, Integer2 areaMin, Integer2 areaMax) {
  const bool inside =
      areaMin.X <= tile.X && tile.X <= areaMax.X && areaMin.Y <= tile.Y && tile.Y <= areaMax.Y;
  const Integer2 outerMin = areaMin - 1, outerMax = areaMax + 1;
  const bool inRing =
      outerMin.X <= tile.X && tile.X <= outerMax.X && outerMin.Y <= tile.Y && tile.Y <= outerMax.Y;
  return !inside && inRing;
}

Integer2 RandomRectangleTile(Integer2 areaMin, Integer2 areaMax, Random::FastRandom& random) {
  const std::int32_t h = Wrap(std::int64_t{areaMax.Y} - areaMin.Y);
  const std::int32_t w = Wrap(std::int64_t{areaMax.X} - areaMin.X);
  const std::int32_t a = Wrap(std::int64_t{h} + w);
  // h and w are max minus min, one less than the tile counts. The four legs below take h - 1, w -
  // 1, h - 1 and w - 1 values, which add up to the bound 2a - 4. For (0, 0) to (4, 3), h = 3, w =
  // 4 and a = 7, so the bound is 10: n = 0 gives (0, 0), 2 gives (0, 3), 5 gives (4, 3) and 7
  // gives (4, 0), each the start of a leg.
  const std::int64_t n = random.Next(0, Wrap(2 * std::int64_t{a} - 4));
  if (n < Wrap(std::int64_t{h} - 1)) return {areaMin.X, Wrap(areaMin.Y + n)};
  if (n < Wrap(std::int64_t{a} - 2)) return {Wrap(areaMin.X + n - h + 1), areaMax.Y};
  if (n < Wrap(std::int64_t{h} + a - 3)) return {areaMax.X, Wrap(areaMax.Y - (n - a + 2))};
  return {Wrap(areaMax.X - (n - h - a + 3)), areaMin.Y};
}

Integer2 RandomOuterRectangleTile(Integer2 areaMin, Integer2 areaMax, Random::FastRandom& random) {
  // The border of the grown area is the ring that IsOuterRectangleTile accepts. A one-tile area is
  // allowed here, since it grows to 3 by 3.
  return RandomRectangleTile(areaMin - 1, areaMax + 1, random);
}

Integer2 ClosestRectangleTile(Integer2 areaMin, Integer2 areaMax, Integer2 innerPosition) {
  const std::int64_t dx =
      Wrap(innerPosition.X - std::int64_t{Wrap(std::int64_t{areaMax.X} - areaMin.X) / 2});
  const std::int64_t dy =
      Wrap(innerPosition.Y - std::int64_t{Wrap(std::int64_t{areaMax.Y} - areaMin.Y) / 2});
  // dx and dy are 64-bit so that negating INT32_MIN cannot overflow. The larger distance picks the
  // axis, and a tie goes to the bottom or top edge. For (0, 0) to (10, 10) and position (7, 6), dx
  // = 2 and dy = 1 give (10, 6).
  if ((dx < 0 ? -dx : dx) > (dy < 0 ? -dy : dy)) {
    return {dx < 0 ? areaMin.X : areaMax.X, innerPosition.Y};
  }
  return {innerPosition.X, dy < 0 ? areaMin.Y : areaMax.Y};
}

Integer2 ClosestOuterRectangleTile(Integer2 areaMin, Integer2 areaMax, Integer2 innerPosition) {
  return ClosestRectangleTile(areaMin - 1, areaMax + 1, innerPosition);
}

bool IsThisOrNeighbour(Integer2 thisTile, Integer2 other) {
  // Widened before subtracting: in 32 bits, INT32_MIN minus INT32_MAX would wrap to 1 and make
  // tiles at opposite ends look like neighbours.
  const std::int64_t dx = static_cast<std::int64_t>(other.X) - thisTile.X;
  const std::int64_t dy = static_cast<std::int64_t>(other.Y) - thisTile.Y;
  return dx > -2 && dx < 2 && dy > -2 && dy < 2;
}

}  // namespace Quarn::Grid::GridUtil
