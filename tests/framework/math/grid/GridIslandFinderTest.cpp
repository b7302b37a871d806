/*
 * Runs the island search over small tile sets and compares the polygons it hands to a callback
 * with exact point lists. A predicate decides which positions count as tiles, and the Find helpers
 * copy each outline and its holes inside the callback, because the polygons are emptied once it
 * returns. Points name tiles rather than corners, so a tile appears once for each corner of the
 * outline it supplies. Outlines run counter-clockwise and holes clockwise. Further tests cover
 * pooling, exceptions, re-entry and callback objects, and the last ones check membership tile by
 * tile.
 */
#include "framework/math/grid/GridIslandFinder.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "base/Errors.h"
#include "framework/math/FastRandom.h"
#include "framework/math/grid/Grid.h"
#include "tests/framework/math/MathPrinters.h"

namespace Quarn::Grid {
namespace {

using Points = std::vector<Integer2>;

// A plain copy of one reported polygon that can be kept after the search has taken the polygon
// back.
struct Outline {
  Points points;
  std::vector<Points> holes;
};

Points PointsOf(const IGridShape& shape) {
  Points points;
  for (std::int32_t i = 0; i < shape.PointCount(); ++i) points.push_back(shape.GetPoint(i));
  return points;
}

// The islands of the accepted tiles within [min, max].
std::vector<Outline> Find(const std::set<std::pair<int, int>>& tiles, Integer2 min, Integer2 max,
                          GridIslandFinder& finder = *GridIslandFinder::Instance()) {
  std::vector<Outline> found;
  finder.FindIslands(
      min, max, tiles,
      [](Integer2 p, const std::set<std::pair<int, int>>& t) {
        return t.count({p.X, p.Y}) > 0;
      },
      [&found](GridPolygon& polygon) {
        Outline outline{PointsOf(polygon), {}};
        for (std::int32_t i = 0; i < polygon.HolesCount(); ++i) {
          // The holes come as the interface type, and the orientation is asked of the concrete
          // shape. The cast to a reference throws if a hole is of another type.
          EXPECT_TRUE(dynamic_cast<GridShape&>(*polygon.GetHole(i)).IsClockwise());
          outline.holes.push_back(PointsOf(*polygon.GetHole(i)));
        }
        EXPECT_FALSE(polygon.IsClockwise());
        found.push_back(outline);
      });
  return found;
}

std::vector<Outline> Find(const std::set<std::pair<int, int>>& tiles) {
  // Both bounds are inclusive, so this searches 7 by 7 tiles.
  return Find(tiles, {0, 0}, {6, 6});
}

TEST(GridIslandFinder, OutlinesInExactPointOrder) {
  struct Case {
    const char* name;
    std::set<std::pair<int, int>> tiles;
    Points expected;
  };
  // An outline goes down the left side, along the bottom and up the right. In the L-shape (0,0)
  // appears twice, first as the outer bottom left corner and then as the inner corner where the
  // arms meet. The U-shape starts at an inner corner of its notch, supplied by tile (2,1), so the
  // first point need not be an outer corner.
  const Case cases[] = {
      {"single tile", {{3, 5}}, {{3, 5}, {3, 5}, {3, 5}, {3, 5}}},
      {"row of two", {{0, 0}, {1, 0}}, {{0, 0}, {0, 0}, {1, 0}, {1, 0}}},
      {"column of two", {{0, 0}, {0, 1}}, {{0, 1}, {0, 0}, {0, 0}, {0, 1}}},
      {"rectangle",
       {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}, {2, 3}},
       {{1, 3}, {1, 1}, {2, 1}, {2, 3}}},
      {"L-shape", {{0, 0}, {1, 0}, {0, 1}}, {{0, 1}, {0, 0}, {1, 0}, {1, 0}, {0, 0}, {0, 1}}},
      {"U-shape",
       {{0, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}},
       {{2, 1}, {2, 0}, {2, 0}, {2, 1}, {0, 1}, {0, 0}, {0, 0}, {0, 1}}},
  };
  for (const Case& c : cases) {
    const std::vector<Outline> found = Find(c.tiles);
    // Must stop the test when no island came back, because the next checks read the first one.
    ASSERT_EQ(found.size(), 1u) << c.name;
    EXPECT_EQ(found[0].points, c.expected) << c.name;
    EXPECT_TRUE(found[0].holes.empty()) << c.name;
  }
}

TEST(GridIslandFinder, RingWithAHole) {
  std::set<std::pair<int, int>> ring;
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 3; ++y) {
      if (x != 1 || y != 1) ring.insert({x, y});
    }
  }
  const std::vector<Outline> found = Find(ring);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].points, (Points{{0, 2}, {0, 0}, {2, 0}, {2, 2}}));
  ASSERT_EQ(found[0].holes.size(), 1u);
  // The hole is the single tile (1,1), yet its points are the tiles diagonal to it. A hole is
  // described by the accepted tiles around it and not by the empty ones inside.
  EXPECT_EQ(found[0].holes[0], (Points{{0, 0}, {0, 2}, {2, 2}, {2, 0}}));
}

// A block with a jagged hole: a corridor in row 2 with `teeth` one-tile teeth down into row 1,
// and one more tooth flush with the corridor's west end when `flushTooth`. The hole's ring has
// 4 + 4 × teeth lines, two more with the flush tooth.
std::set<std::pair<int, int>> BlockWithJaggedHole(int teeth, bool flushTooth) {
  // With 249 teeth the corridor runs from x = 1 to 500 and the block from 0 to 501. The last tooth
  // is at 3 + 2 * 248 = 499, one short of the corridor's end, so it adds its full four lines.
  const int corridorEnd = 2 * teeth + 2;
  std::set<std::pair<int, int>> tiles;
  for (int x = 0; x <= corridorEnd + 1; ++x) {
    for (int y = 0; y <= 3; ++y) tiles.insert({x, y});
  }
  for (int x = 1; x <= corridorEnd; ++x) tiles.erase({x, 2});
  for (int i = 0; i < teeth; ++i) tiles.erase({3 + 2 * i, 1});
  // This tooth shares its west side with the corridor's end, so that side only gets longer and the
  // tooth adds two lines instead of four.
  if (flushTooth) tiles.erase({1, 1});
  return tiles;
}

TEST(GridIslandFinder, RingsOfMoreThanAThousandLinesAreNoHoles) {
  const std::vector<Outline> thousand = Find(BlockWithJaggedHole(249, false), {0, 0}, {501, 3});
  ASSERT_EQ(thousand.size(), 1u);
  ASSERT_EQ(thousand[0].holes.size(), 1u);
  // 4 + 4 * 249 = 1000 lines, one point for each. The limit itself is still accepted as a hole.
  EXPECT_EQ(thousand[0].holes[0].size(), 1000u);

  const std::vector<Outline> jagged = Find(BlockWithJaggedHole(249, true), {0, 0}, {501, 3});
  ASSERT_EQ(jagged.size(), 1u);
  // The outline is reported as usual even though its hole is left out, so a caller sees a full
  // rectangle.
  EXPECT_EQ(jagged[0].points.size(), 4u);
  EXPECT_TRUE(jagged[0].holes.empty());  // its ring has 1,002 lines
}

TEST(GridIslandFinder, SeparateIslandsInCreationOrder) {
  const std::vector<Outline> apart = Find({{0, 0}, {2, 0}});
  ASSERT_EQ(apart.size(), 2u);
  EXPECT_EQ(apart[0].points[0], Integer2(0, 0));
  EXPECT_EQ(apart[1].points[0], Integer2(2, 0));
  // Tiles that touch only at a corner are not connected and form two islands.
  const std::vector<Outline> diagonal = Find({{0, 0}, {1, 1}});
  ASSERT_EQ(diagonal.size(), 2u);
  EXPECT_EQ(diagonal[1].points, (Points{{1, 1}, {1, 1}, {1, 1}, {1, 1}}));
  // Two holes, reported in the order of their first line.
  std::set<std::pair<int, int>> twoHoles;
  for (int x = 0; x < 5; ++x) {
    for (int y = 0; y < 3; ++y) {
      if (y != 1 || (x != 1 && x != 3)) twoHoles.insert({x, y});
    }
  }
  const std::vector<Outline> holes = Find(twoHoles);
  ASSERT_EQ(holes.size(), 1u);
  ASSERT_EQ(holes[0].holes.size(), 2u);
  EXPECT_EQ(holes[0].holes[0], (Points{{0, 0}, {0, 2}, {2, 2}, {2, 0}}));
  // The tiles at x = 2 separate the two holes and supply corners to both.
  EXPECT_EQ(holes[0].holes[1], (Points{{2, 0}, {2, 2}, {4, 2}, {4, 0}}));
}

TEST(GridIslandFinder, OnlyTheRectangleIsAsked) {
  // The list travels as the search's context argument, which is handed on to the predicate with
  // each question.
  std::vector<Integer2> asked;
  int polygons = 0;
  GridIslandFinder finder;
  finder.FindIslands(
      Integer2(2, 1), Integer2(3, 2), asked,
      [](Integer2 p, std::vector<Integer2>& a) {
        a.push_back(p);
        // Since each tile would be accepted, only the rectangle can end the island. A question
        // outside it would show up in the recorded list.
        return true;  // every position would be accepted
      },
      [&polygons](GridPolygon& polygon) {
        ++polygons;
        EXPECT_EQ(PointsOf(polygon), (Points{{2, 2}, {2, 1}, {3, 1}, {3, 2}}));
      });
  EXPECT_EQ(polygons, 1);
  for (const Integer2& p : asked) {
    EXPECT_TRUE(p.X >= 2 && p.X <= 3 && p.Y >= 1 && p.Y <= 2) << p.X << "," << p.Y;
  }
  EXPECT_LE(asked.size(), 4u * 5u);  // at most five questions a tile
  // An empty rectangle reports nothing; a negative min.X is refused.
  EXPECT_TRUE(Find({{0, 0}}, {3, 3}, {2, 2}).empty());
  EXPECT_THROW(Find({{0, 0}}, {-1, 0}, {2, 2}), Base::ArgumentOutOfRangeException);
}

TEST(GridIslandFinder, PolygonsLiveOnlyDuringTheCallback) {
  GridShapePool pool;
  GridIslandFinder finder;
  // The clone has to stay filled after the original has gone back to the pool, while the raw
  // pointer is there to watch the original being emptied.
  std::shared_ptr<IGridShape> kept;
  GridPolygon* seen = nullptr;
  const std::set<std::pair<int, int>> tiles{{0, 0}, {1, 0}};
  const auto accept = [](Integer2 p, const std::set<std::pair<int, int>>& t) {
    return t.count({p.X, p.Y}) > 0;
  };
  finder.FindIslands(
      Integer2(0, 0), Integer2(3, 3), tiles, accept,
      [&](GridPolygon& polygon) {
        seen = &polygon;
        kept = polygon.Clone();
      },
      &pool);
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(seen->PointCount(), 0);  // back in the pool, emptied
  // The pool hands out the very object the callback saw, which shows that it was returned and not
  // replaced.
  EXPECT_EQ(pool.GetPolygon().get(), seen);
  EXPECT_EQ(kept->PointCount(), 4);
  // A throwing callback still gives the polygon back; the remaining islands are not reported.
  int calls = 0;
  const std::set<std::pair<int, int>> two{{0, 0}, {2, 0}};
  EXPECT_THROW(finder.FindIslands(
                   Integer2(0, 0), Integer2(3, 3), two, accept,
                   [&](GridPolygon& polygon) {
                     ++calls;
                     seen = &polygon;
                     // The exception passes through the search to the caller. There are two
                     // islands, so a count of one shows that the second was not reported.
                     throw Base::InvalidOperationException("stop");
                   },
                   &pool),
               Base::InvalidOperationException);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seen->PointCount(), 0);
  // The finder cannot be entered again from its callback.
  EXPECT_THROW(finder.FindIslands(Integer2(0, 0), Integer2(3, 3), tiles, accept,
                                  [&](GridPolygon&) {
                                    // The finder is passed explicitly, because the helper's
                                    // default is the shared instance, which is not busy at this
                                    // moment. The inner call throws, and the exception leaves
                                    // through the outer search.
                                    Find(tiles, {0, 0}, {3, 3}, finder);
                                  }),
               Base::InvalidOperationException);
  // And it works normally afterwards, recycling what the last scan used.
  EXPECT_EQ(Find(tiles, {0, 0}, {3, 3}, finder).size(), 1u);
}

TEST(GridIslandFinder, CallbackObjectsAndGridCheckers) {
  // A chessboard of 12 tiles has 6 accepted ones that touch only at corners, hence six islands of
  // one tile.
  Grid<int> grid({4, 3}, [](int row, int column) { return (row + column) % 2 == 0 ? 1 : 0; });
  // A callback can also be an object. It is passed by reference, so its count can be read after
  // the search.
  struct Counter : ActionCallback<GridPolygon&> {
    int polygons = 0;
    void Invoke(GridPolygon& polygon) override {
      ++polygons;
      EXPECT_EQ(polygon.PointCount(), 4);  // single tiles
    }
  } counter;
  GridIslandFinder::Instance()->FindIslands(
      Integer2(0, 0), grid.Max(), grid, [](Integer2 p, Grid<int>& g) { return g.Get(p) == 1; },
      counter);
  EXPECT_EQ(counter.polygons, 6);
}

TEST(GridIslandFinder, OutlinesHoldTheirTiles) {
  // A comb with a bridge: islands merge several times along the scan.
  std::set<std::pair<int, int>> comb;
  // Four columns at x = 0, 2, 4 and 6 start as separate islands and are joined by the row at y =
  // 4. The tile (3,1) joins two of them earlier and closes off (3,2) and (3,3) as a hole, while
  // (3,0) stays open below.
  for (int x = 0; x < 7; x += 2) {
    for (int y = 0; y < 4; ++y) comb.insert({x, y});
  }
  for (int x = 0; x < 7; ++x) comb.insert({x, 4});
  comb.insert({3, 1});
  const std::set<std::pair<int, int>> enclosed{{3, 2}, {3, 3}};  // below the bridge row
  const std::vector<Outline> found = Find(comb, {0, 0}, {7, 6});
  ASSERT_EQ(found.size(), 1u);
  ASSERT_EQ(found[0].holes.size(), 1u);
  // Builds a new shape from the copied points, since the membership test belongs to the shape
  // class and the reported polygons are already emptied.
  const auto shapeOf = [](const Points& points) {
    auto shape = std::make_shared<GridShape>();
    for (const Integer2& p : points) shape->AddPoint(p);
    return shape;
  };
  const auto outline = shapeOf(found[0].points);
  const auto hole = shapeOf(found[0].holes[0]);
  // Goes at least one tile past the comb on each side, so positions outside are tested as well.
  for (int x = -1; x < 8; ++x) {
    for (int y = -1; y < 7; ++y) {
      const bool inHole = enclosed.count({x, y}) > 0;
      // The outline alone also covers the tiles of its hole. Only together with the hole's own
      // shape does it tell which tiles belong to the island.
      EXPECT_EQ(outline->IsInside({x, y}), comb.count({x, y}) > 0 || inHole) << x << "," << y;
      EXPECT_EQ(hole->IsInside({x, y}), inHole) << x << "," << y;
    }
  }
}

// On random grids every tile lies in exactly one reported island: inside its outline and not
// inside one of its holes; empty tiles lie in none.
TEST(GridIslandFinder, RandomGridsPartitionIntoIslands) {
  for (const std::int32_t seed : {1, 2, 3}) {
    Random::FastRandom random(seed);
    Grid<std::uint8_t> grid(
        {24, 20}, [&random](int, int) -> std::uint8_t { return random.Next(100) < 55 ? 1 : 0; });
    std::vector<std::shared_ptr<IGridShape>> islands;
    GridIslandFinder::Instance()->FindIslands(
        Integer2(0, 0), grid.Max(), grid,
        [](Integer2 p, Grid<std::uint8_t>& g) { return g.Get(p) != 0; },
        [&islands](GridPolygon& polygon) { islands.push_back(polygon.Clone()); });
    ASSERT_FALSE(islands.empty());
    for (std::int32_t y = 0; y < grid.Height(); ++y) {
      for (std::int32_t x = 0; x < grid.Width(); ++x) {
        int owners = 0;
        for (const std::shared_ptr<IGridShape>& island : islands) {
          auto& polygon = dynamic_cast<GridPolygon&>(*island);
          bool inside = polygon.IsInside({x, y});
          for (std::int32_t h = 0; h < polygon.HolesCount(); ++h) {
            // An island may lie inside a hole of a larger one. Taking the holes out keeps the
            // larger island from counting as a second owner of such tiles.
            if (dynamic_cast<GridShape&>(*polygon.GetHole(h)).IsInside({x, y})) inside = false;
          }
          if (inside) ++owners;
        }
        EXPECT_EQ(owners, grid.Get(x, y) != 0 ? 1 : 0) << seed << ": " << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace Quarn::Grid
