/*
 * Exercises a rectangular tile store: how indexes map to positions, which accesses throw, and in
 * what order the walks call back. Tiles lie row by row, so index = y × width + x, and the corners
 * of an area are inclusive. Callbacks can take tiles by reference and rewrite them, with an
 * optional context argument passed along. The outline walk may repeat tiles, while the disc walk
 * is clipped to the grid and visits a tile at most once.
 */
#include "framework/math/grid/Grid.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "tests/framework/math/MathPrinters.h"

namespace Quarn::Grid {
namespace {

using Points = std::vector<Integer2>;

TEST(Grid, FactoryFillsRowByRowWithRowFirst) {
  std::vector<std::pair<int, int>> calls;
  // The factory gets (row, column), the reverse of the (x, y) order that Get takes: row 1, column
  // 2 gives 12, which Get(2, 1) reads back from index 1 × 3 + 2 = 5.
  Grid<int> grid({3, 2}, [&calls](int row, int column) {
    calls.emplace_back(row, column);
    return row * 10 + column;
  });
  EXPECT_EQ(calls,
            (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}));
  EXPECT_EQ(grid.Tiles(), (std::vector<int>{0, 1, 2, 10, 11, 12}));
  EXPECT_EQ(grid.Get(2, 1), 12);
  EXPECT_EQ(grid.Size(), Integer2(3, 2));
  EXPECT_EQ(grid.Max(), Integer2(2, 1));
  EXPECT_FALSE(grid.IsNull());
  EXPECT_EQ(grid.IndexToPosition(5), Integer2(2, 1));
  Grid<int> wide(Integer2(3, 4));
  EXPECT_EQ(wide.IndexToPosition(7), Integer2(1, 2));
  EXPECT_EQ(wide.PositionToIndex(1, 2), 7);
  // The text shows the largest position, (3, 2), and not the size of 4 × 3.
  EXPECT_EQ(Grid<int>(Integer2(4, 3)).ToString(), "Grid`1:3|2");
}

TEST(Grid, AccessAndClipping) {
  Grid<int> grid(Integer2(3, 3));
  grid.Set({1, 2}, 7);
  int value = 0;
  grid.Get({1, 2}, value);
  EXPECT_EQ(value, 7);
  EXPECT_TRUE(grid.TryGet(1, 2, value));
  // Set to 9 so that the 0 below proves a failed TryGet resets its output.
  value = 9;
  EXPECT_FALSE(grid.TryGet(-1, 0, value));
  EXPECT_EQ(value, 0);
  EXPECT_FALSE(grid.IsXInside(grid.Width()));
  EXPECT_TRUE(grid.IsYInside(2));
  grid.Clear({1, 2});
  EXPECT_EQ(grid.Get(1, 2), 0);
  // Positions outside the grid never touch memory outside it.
  EXPECT_THROW(grid.Get(3, 0), Base::IndexOutOfRangeException);
  EXPECT_THROW(grid.Set(-1, 1, 5), Base::IndexOutOfRangeException);
  EXPECT_THROW(grid.ProcessArea({0, 0}, {3, 0}, [](Integer2, int&) {}),
               Base::IndexOutOfRangeException);
  // The size stays 3 × 3, so (2, 2) would pass a check against the size, yet its index 8 lies past
  // the two stored tiles. Access must therefore check the storage as well.
  grid.SetTiles({1, 2});  // shorter than the size says
  EXPECT_THROW(grid.Get(2, 2), Base::IndexOutOfRangeException);
  Grid<int> empty;
  EXPECT_TRUE(empty.IsNull());
  // A grid without storage still calls (0, 0) inside, so IsInside alone does not permit an access;
  // IsNull has to be checked too.
  EXPECT_TRUE(empty.IsInside(0, 0));
  EXPECT_THROW(empty.Get(0, 0), Base::IndexOutOfRangeException);
  EXPECT_THROW(empty.IndexToPosition(0), Base::IndexOutOfRangeException);
  EXPECT_THROW(Grid<int>(Integer2(-1, 2)), Base::ArgumentOutOfRangeException);
}

TEST(Grid, WalksPassTilesByReference) {
  Grid<int> grid(Integer2(3, 2));
  grid.ProcessTiles([](std::int32_t index, int& tile) { tile = index; });
  EXPECT_EQ(grid.Tiles(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  Points order;
  grid.ProcessTiles([&order](Integer2 p, int) { order.push_back(p); });
  EXPECT_EQ(order, (Points{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}));
  grid.ProcessTiles([](std::int32_t x, std::int32_t y, int& tile) { tile = x * y; });
  EXPECT_EQ(grid.Get(2, 1), 2);
  int sum = 0;
  grid.ProcessTiles(sum, [](Integer2, int& s, int& tile) { s += tile; });
  EXPECT_EQ(sum, 3);

  struct Doubler : ActionCallbackRefP2<Integer2, int> {
    void Invoke(Integer2, int& tile) override { tile *= 2; }
  } doubler;
  grid.ProcessArea({1, 0}, {2, 1}, doubler);
  EXPECT_EQ(grid.Tiles(), (std::vector<int>{0, 0, 0, 0, 2, 4}));
  // Context forms: (position, context, tile) and (position, tile, context).
  int visits = 0;
  // Context and tile are both int here, so the types cannot tell the two forms apart, and the
  // context comes first. In the other order visits would stay 0.
  grid.ProcessArea({0, 0}, {1, 1}, visits, [](Integer2, int& count, int&) { ++count; });
  EXPECT_EQ(visits, 4);
  std::vector<int> seen;
  grid.ProcessArea({1, 1}, {2, 1}, seen,
                   [](Integer2, int& tile, std::vector<int>& s) { s.push_back(tile); });
  EXPECT_EQ(seen, (std::vector<int>{2, 4}));
  grid.ProcessArea({2, 0}, {1, 0}, [](Integer2, int&) { FAIL() << "empty range"; });

  EXPECT_TRUE(grid.IfAnyTile({0, 0}, {2, 1}, [](Integer2, int& tile) { return tile == 4; }));
  EXPECT_FALSE(grid.IfAnyTile({0, 0}, {2, 0}, [](Integer2, int& tile) { return tile != 0; }));
  int asked = 0;
  EXPECT_TRUE(grid.IfAnyTile({0, 0}, {2, 1}, asked, [](Integer2 p, int& count) {
    ++count;
    return p == Integer2(1, 0);
  }));
  // The walk asks at (0, 0) and (1, 0) and ends there, at the first true.
  EXPECT_EQ(asked, 2);
}

TEST(Grid, ReferenceTilesAreReplacedInPlace) {
  Grid<std::shared_ptr<int>> grid({2, 1},
                                  [](int, int column) { return std::make_shared<int>(column); });
  grid.ProcessTiles([](Integer2 p, std::shared_ptr<int>& tile) {
    if (p.X == 1) tile = std::make_shared<int>(9);
  });
  EXPECT_EQ(*grid.Get(1, 0), 9);
  EXPECT_EQ(*grid.Get(0, 0), 0);
}

TEST(Grid, OutlineAndNeighbourOrders) {
  Grid<int> grid(Integer2(5, 5));
  Points order;
  const auto record = [&order](Integer2 p, int&) { order.push_back(p); };
  // The left column comes first, then the right one, then the inner tiles of the lower and the
  // upper row. In a rectangle one tile wide or high, opposite sides coincide, so a callback must
  // bear repeated tiles.
  grid.ProcessOutline({1, 1}, {3, 2}, record);
  EXPECT_EQ(order, (Points{{1, 1}, {1, 2}, {3, 1}, {3, 2}, {2, 1}, {2, 2}}));
  order.clear();
  grid.ProcessOutline({2, 2}, {2, 2}, record);
  EXPECT_EQ(order, (Points{{2, 2}, {2, 2}}));
  order.clear();
  grid.ProcessOutline({0, 3}, {3, 3}, record);  // a one-row rectangle: inner tiles twice
  EXPECT_EQ(order, (Points{{0, 3}, {3, 3}, {1, 3}, {2, 3}, {1, 3}, {2, 3}}));

  Grid<int> small(Integer2(3, 3));
  order.clear();
  // Side neighbours come before diagonal ones and positions outside the grid are skipped. Here
  // true means go on, whereas in GridUtil::ForNeighbors true ends the walk.
  small.ForEachNeighbour(0, 0, [&order](Integer2 p, int&) {
    order.push_back(p);
    return true;
  });
  EXPECT_EQ(order, (Points{{1, 0}, {0, 1}, {1, 1}}));
  order.clear();
  small.ForEachNeighbour(1, 1, [&order](Integer2 p, int&) {
    order.push_back(p);
    return order.size() < 5;  // stops at the first false
  });
  EXPECT_EQ(order, (Points{{1, 0}, {2, 1}, {1, 2}, {0, 1}, {0, 0}}));
  order.clear();
  small.ForEachNeighbour(3, 1, [&order](Integer2 p, int&) {
    order.push_back(p);
    return true;
  });
  EXPECT_EQ(order, (Points{{2, 1}, {2, 0}, {2, 2}}));  // the centre itself lies outside
}

Points Disc(Grid<int>& grid, Integer2 centre, int radius) {
  Points visited;
  grid.ProcessCircle(centre.X, centre.Y, radius, [&visited](Integer2 p, int& tile) {
    ++tile;
    visited.push_back(p);
  });
  return visited;
}

TEST(Grid, DiscRasterCounts) {
  struct Case {
    int radius;
    bool fixedPoint;
    std::size_t tiles;
  };
  // The type of the radius picks the raster: 1 as an int covers 5 tiles, but 1 as an FInt covers
  // 9. Changing a caller's radius type therefore changes the tiles it reaches.
  const Case cases[] = {{0, false, 1},  {1, false, 5}, {2, false, 21}, {3, false, 33},
                        {5, false, 97}, {1, true, 9},  {2, true, 25},  {0, true, 1}};
  for (const Case& c : cases) {
    Grid<int> grid(Integer2(21, 21));
    std::size_t count = 0;
    const auto visit = [&count](Integer2, int& tile) {
      ++tile;
      ++count;
    };
    if (c.fixedPoint) {
      grid.ProcessCircle(10, 10, FInt(c.radius), visit);
    } else {
      grid.ProcessCircle(10, 10, c.radius, visit);
    }
    EXPECT_EQ(count, c.tiles) << c.radius << (c.fixedPoint ? " fixed" : "");
    for (const int tile : grid.Tiles()) EXPECT_LE(tile, 1) << "a tile visited twice";
  }
  Grid<int> grid(Integer2(21, 21));
  const Points two = Disc(grid, {10, 10}, 2);
  for (const Integer2& p : two) {
    EXPECT_LE(std::abs(p.X - 10) + std::abs(p.Y - 10), 3);  // no corner of the 5 × 5 square
  }
}

TEST(Grid, DiscIsClippedToTheGrid) {
  Grid<int> grid(Integer2(10, 10));
  EXPECT_EQ(Disc(grid, {0, 0}, 2),
            (Points{{0, 0}, {1, 0}, {2, 0}, {0, 2}, {0, 1}, {1, 1}, {2, 1}, {1, 2}}));
  Grid<int> corner(Integer2(10, 10));
  // The quarter includes both axes: 1 centre tile, two arms of 3 and 5 tiles between them make 12.
  EXPECT_EQ(Disc(corner, {9, 9}, 3).size(), 12u);  // the quarter of the 33-tile disc
  int contextVisits = 0;
  corner.ProcessCircle(5, 5, 1, contextVisits, [](Integer2, int& count) { ++count; });
  EXPECT_EQ(contextVisits, 5);
  // Clipping applies to the tiles of the disc, not to its centre: (10, 0) is refused although its
  // neighbour (9, 0) lies in the grid.
  EXPECT_THROW(Disc(grid, {10, 0}, 1), Base::ArgumentOutOfRangeException);
  EXPECT_THROW(Disc(grid, {0, 0}, -1), Base::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Quarn::Grid
