/*
 * Checks static tile helpers: walks over neighbours and outlines that need no grid, conversion
 * between positions and tiles, tests and clamping against a rectangle, and random picks from its
 * border. The walks report through callbacks and can pass context objects by reference. Expected
 * values are mostly literals that fix the exact rules, such as how negative positions map to
 * tiles. At the extremes, coordinate arithmetic wraps in 32 bits.
 */
#include "framework/math/grid/GridUtil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "framework/math/FastRandom.h"
#include "platform/engine/math/Matrix4x4.h"
#include "tests/framework/math/MathPrinters.h"

namespace Quarn::Grid {
namespace {

using Points = std::vector<Integer2>;

TEST(GridUtil, NeighbourEnumerationOrdersAndStops) {
  Points visited;
  std::vector<SideFlags8> sides;
  EXPECT_TRUE(GridUtil::ForNeighbors(Integer2(5, 5), [&](Integer2 p, SideFlags8 side) {
    visited.push_back(p);
    sides.push_back(side);
    // Returning true ends the walk and becomes its result; a walk that gets through its 8
    // neighbours returns false. The order starts at Left and turns by way of Top.
    return side == SideFlags8::Top;
  }));
  EXPECT_EQ(visited, (Points{{4, 5}, {4, 6}, {5, 6}}));
  EXPECT_EQ(sides,
            (std::vector<SideFlags8>{SideFlags8::Left, SideFlags8::TopLeft, SideFlags8::Top}));
  int count = 0;
  EXPECT_FALSE(GridUtil::ForNeighbors(Integer2(0, 0), count, [](Integer2, SideFlags8, int& c) {
    ++c;
    return false;
  }));
  EXPECT_EQ(count, 8);
  std::vector<Side> ortho;
  EXPECT_FALSE(GridUtil::ForOrthoNeighbors(Integer2(0, 0), ortho,
                                           [](Integer2, Side side, std::vector<Side>& s) {
                                             s.push_back(side);
                                             return false;
                                           }));
  EXPECT_EQ(ortho, (std::vector<Side>{Side::Left, Side::Top, Side::Right, Side::Bottom}));
}

TEST(GridUtil, BorderWalksWithoutAGrid) {
  Points order;
  GridUtil::ProcessOutline(Integer2(0, 0), Integer2(2, 1), order,
                           [](Integer2 p, Points& o) { o.push_back(p); });
  EXPECT_EQ(order, (Points{{0, 0}, {0, 1}, {2, 0}, {2, 1}, {1, 0}, {1, 1}}));
  int a = 0, b = 0;
  GridUtil::ProcessOutline(Integer2(0, 0), Integer2(1, 1), a, b, [](Integer2, int& x, int& y) {
    ++x;
    y += 2;
  });
  EXPECT_EQ(a, 4);
  EXPECT_EQ(b, 8);
  Grid<int> grid(Integer2(3, 3));
  int tiles = 0;
  GridUtil::ProcessOutline(grid, Integer2(0, 0), Integer2(2, 2), tiles,
                           [](Integer2, int& tile, int& t) {
                             tile = 1;
                             ++t;
                           });
  EXPECT_EQ(tiles, 8);
  EXPECT_EQ(grid.Get(1, 1), 0);
  int sum = 0;
  GridUtil::ProcessTiles(grid, [&sum](int tile) { sum += tile; });
  EXPECT_EQ(sum, 8);
}

TEST(GridUtil, TilePositionsKeepTheNegativeRule) {
  struct Case {
    Scalar2 position;
    Integer2 tile;
  };
  // From 0 up, the tile is the floor of the coordinate; below 0 it is one less than the floor. So
  // -0.5 floors to -1 and gives -2, and -2.0 gives -3. Under this rule no position lands in tile
  // -1.
  const Case cases[] = {
      {{-0.5, 1.5}, {-2, 1}},
      {{2.0, 0.0}, {2, 0}},
      {{-1.0, -2.0}, {-2, -3}},
      {{0.99, 3.01}, {0, 3}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GridUtil::GetTileCoordinates(c.position), c.tile);
    Integer2 result;
    GridUtil::GetTileCoordinates(c.position, FInt::One, result);
    EXPECT_EQ(result, c.tile);
  }
  Integer2 scaled;
  // Division by the tile size comes first: 5 / 2 = 2.5 gives 2, and -1 / 2 = -0.5 gives -2 by the
  // negative rule.
  GridUtil::GetTileCoordinates(Scalar2(5, -1), FInt(2), scaled);
  EXPECT_EQ(scaled, Integer2(2, -2));
  EXPECT_EQ(GridUtil::GetTile(Scalar2(3, 3), FInt(2), FInt(1)), Integer2(2, 2));
  EXPECT_EQ(GridUtil::GetTile(Scalar2(-3, 0), FInt(2), Scalar2(0, 0)), Integer2(-3, 0));
  EXPECT_EQ(GridUtil::GetTileFromWorldPosition(Platform::Vector3(2.5f, 9, -0.5f), FInt::One),
            Integer2(2, -2));
  Scalar2 min, max;
  GridUtil::GetTileMinMax(Integer2(2, 3), FInt::Half, min, max);
  EXPECT_EQ(min, Scalar2(1, 1.5));
  EXPECT_EQ(max, Scalar2(1.5, 2));
  // The offset is added after scaling: 1 × 2 + 1 = 3 and 1 × 2 - 1 = 1.
  GridUtil::GetTileMinMax(Integer2(1, 1), FInt(2), FInt(1), FInt(-1), min, max);
  EXPECT_EQ(min, Scalar2(3, 1));
  Platform::Vector2 fmin, fmax;
  GridUtil::GetTileMinMax(Integer2(2, 3), 0.5f, fmin, fmax);
  EXPECT_EQ(fmin, Platform::Vector2(1, 1.5f));
  EXPECT_EQ(fmax, Platform::Vector2(1.5f, 2));
  Platform::Vector3 wmin, wmax;
  // The matrix overload lays the tile in the local x-y plane with z = 0 before moving it by 10
  // along x. GetTileCenter3 below puts the tile's y on the z axis instead.
  GridUtil::GetTileMinMax(Platform::Matrix4x4::Translate({10, 0, 0}), 1, 2, 1.0f, wmin, wmax);
  EXPECT_EQ(wmin, Platform::Vector3(11, 2, 0));
  EXPECT_EQ(wmax, Platform::Vector3(12, 3, 0));
  Scalar2 centre;
  GridUtil::GetTileCenter(Integer2(1, 2), centre);
  EXPECT_EQ(centre, Scalar2(1.5, 2.5));
  GridUtil::GetTileCenter(Integer2(1, 2), FInt(2), FInt(1), centre);
  EXPECT_EQ(centre, Scalar2(4, 6));
  EXPECT_EQ(GridUtil::GetTileCenter3(Integer2(1, 2)), Platform::Vector3(1.5f, 0, 2.5f));
}

TEST(GridUtil, RectangleOperations) {
  EXPECT_EQ(GridUtil::QualifyTileWithArea({0, 0}, {4, 4}, -1, 7), SideFlags::TopLeft);
  EXPECT_EQ(GridUtil::QualifyTileWithArea({0, 0}, {4, 4}, 2, 2), SideFlags::None);
  EXPECT_EQ(GridUtil::QualifyTileWithArea({0, 0}, {4, 4}, 5, -1), SideFlags::BottomRight);
  Integer2 side;
  // The side output holds the signs of the overshoot: x = 7 passes 4, giving 1, and y = -2 falls
  // below 0, giving -1.
  EXPECT_EQ(GridUtil::ClosestTileInArea({0, 0}, {4, 4}, {7, -2}, side), Integer2(4, 0));
  EXPECT_EQ(side, Integer2(1, -1));
  EXPECT_EQ(GridUtil::ClosestTileInArea({0, 0}, {4, 4}, {2, 3}, side), Integer2(2, 3));
  EXPECT_EQ(side, Integer2(0, 0));
  // The outer ring lies exactly one tile outside the area, corners included: 4 + 1 = 5.
  EXPECT_TRUE(GridUtil::IsOuterRectangleTile({5, 5}, {0, 0}, {4, 4}));
  EXPECT_FALSE(GridUtil::IsOuterRectangleTile({6, 5}, {0, 0}, {4, 4}));
  EXPECT_FALSE(GridUtil::IsOuterRectangleTile({2, 2}, {0, 0}, {4, 4}));
  EXPECT_TRUE(GridUtil::IsThisOrNeighbour({3, 3}, {4, 2}));
  EXPECT_FALSE(GridUtil::IsThisOrNeighbour({3, 3}, {5, 3}));
  // Compared with half the area's size, not with its centre.
  EXPECT_EQ(GridUtil::ClosestRectangleTile({10, 10}, {14, 14}, {12, 13}), Integer2(12, 14));
  // Half the size is 2, so the distances are 1 - 2 = -1 and 4 - 2 = 2. The larger one, along y,
  // picks the upper side, and x is kept.
  EXPECT_EQ(GridUtil::ClosestRectangleTile({0, 0}, {4, 4}, {1, 4}), Integer2(1, 4));
  EXPECT_EQ(GridUtil::ClosestOuterRectangleTile({0, 0}, {4, 4}, {0, 2}), Integer2(-1, 2));
}

TEST(GridUtil, ExtremeCoordinatesWrapIn32Bits) {
  constexpr std::int32_t kMin = INT32_MIN, kMax = INT32_MAX;
  // The floor is already INT32_MIN, so the further step down for negative values wraps to
  // INT32_MAX.
  EXPECT_EQ(GridUtil::GetTileCoordinates(Scalar2(FInt(kMin), FInt::Zero)), Integer2(kMax, 0));
  // The width wraps to -1, so half of it is 0 and the x offset decides.
  EXPECT_EQ(GridUtil::ClosestRectangleTile({kMin, 0}, {kMax, 0}, {5, 0}), Integer2(kMax, 0));
  // The whole plane: the sizes wrap to -1, and every draw still lands on the left column or
  // the bottom row; grown by one tile, the corners swap and the draw range is empty.
  Random::FastRandom random(3);
  for (int i = 0; i < 20; ++i) {
    const Integer2 tile = GridUtil::RandomRectangleTile({kMin, kMin}, {kMax, kMax}, random);
    EXPECT_TRUE(tile.X == kMin || tile.Y == kMin);
    EXPECT_EQ(GridUtil::RandomOuterRectangleTile({kMin, kMin}, {kMax, kMax}, random),
              Integer2(kMin, kMax));
  }
}

TEST(GridUtil, RandomBorderTiles) {
  // A 3 × 3 area: the four results are exactly its corners.
  std::set<std::pair<int, int>> seen;
  Random::FastRandom random(12);
  // Each side stops two tiles short of the next corner, so a side of 3 tiles yields just the
  // corner it starts from.
  for (int i = 0; i < 200; ++i) {
    const Integer2 tile = GridUtil::RandomRectangleTile({0, 0}, {2, 2}, random);
    seen.insert({tile.X, tile.Y});
  }
  EXPECT_EQ(seen, (std::set<std::pair<int, int>>{{0, 0}, {0, 2}, {2, 2}, {2, 0}}));
  // A 5 × 4 area: 10 border tiles can come, each side stopping two short of the next corner.
  seen.clear();
  for (int i = 0; i < 500; ++i) {
    const Integer2 tile = GridUtil::RandomOuterRectangleTile({1, 1}, {3, 2}, random);
    EXPECT_TRUE(tile.X == 0 || tile.X == 4 || tile.Y == 0 || tile.Y == 3);
    seen.insert({tile.X, tile.Y});
  }
  // The sides yield 3 + 2 + 3 + 2 = 10 of the 14 border tiles. The loop needs many draws, because
  // the count is right only once each of the ten has come up.
  EXPECT_EQ(seen.size(), 10u);
  EXPECT_EQ(seen.count({0, 2}), 0u);  // the tile just before the top-left corner
}

}  // namespace
}  // namespace Quarn::Grid
