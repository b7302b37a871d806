/*
 * Checks closed rings of grid tiles, polygons that add holes to such rings, and the pool that
 * recycles both. Small helpers build a shape from a point list and collect its edge directions,
 * and the tests compare the results with literal values. Vertices are tiles rather than corners,
 * so neighbouring points may be equal and edges may have no length. The later tests follow
 * ownership, from deep copies to shapes that return to the pool empty.
 */
#include "framework/math/grid/GridShape.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/Errors.h"
#include "framework/math/grid/GridPolygon.h"
#include "framework/math/grid/GridShapePool.h"
#include "tests/framework/math/MathPrinters.h"

namespace Quarn::Grid {
namespace {

using Points = std::vector<Integer2>;

std::shared_ptr<GridShape> ShapeOf(const Points& points) {
  auto shape = std::make_shared<GridShape>();
  for (const Integer2& p : points) shape->AddPoint(p);
  return shape;
}

std::vector<Side> Directions(GridShape& shape) {
  std::vector<Side> sides;
  for (std::int32_t i = 0; i < shape.PointCount(); ++i) {
    Side to = Side::None, from = Side::None;
    shape.GetPointDirections(i, to, from);
    sides.push_back(to);
  }
  return sides;
}

TEST(GridShape, DirectionsAndNormals) {
  // Vertices 0 and 1 coincide, so the direction of their edge cannot come from subtracting the
  // points. It follows from the turn order: edge 1 to 2 runs by (1, 0), which is Right, so the
  // edge before it is Bottom and the one after it Top.
  auto row = ShapeOf({{0, 0}, {0, 0}, {1, 0}, {1, 0}});
  EXPECT_FALSE(row->IsUnitShape());
  EXPECT_EQ(Directions(*row),
            (std::vector<Side>{Side::Bottom, Side::Right, Side::Top, Side::Left}));
  const Points normals{{-1, 1}, {-1, -1}, {1, -1}, {1, 1}};
  for (std::int32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(row->GetLinePointNormal(i), normals[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(row->GetLineNormal(i), normals[static_cast<std::size_t>(i)]);
  }
  // vertex + (0.5, 0.5) + 0.5 × normal gives the corners (0, 1), (0, 0), (2, 0), (2, 1).
  auto column = ShapeOf({{0, 1}, {0, 0}, {0, 0}, {0, 1}});
  EXPECT_EQ(Directions(*column),
            (std::vector<Side>{Side::Bottom, Side::Right, Side::Top, Side::Left}));
  Side to = Side::None, from = Side::None;
  // Vertex 0 is entered by the closing edge from vertex 3, so its incoming direction is Left.
  column->GetPointDirections(0, to, from);
  EXPECT_EQ(from, Side::Left);
  Integer2 start, end;
  Side direction = Side::None;
  column->GetSide(3, start, end, direction);
  EXPECT_EQ(start, Integer2(0, 1));
  EXPECT_EQ(end, Integer2(0, 1));  // the last vertex closes on the first
  EXPECT_EQ(direction, Side::Left);
}

TEST(GridShape, UnitShapes) {
  auto tile = ShapeOf({{3, 5}, {3, 5}, {3, 5}, {3, 5}});
  EXPECT_TRUE(tile->IsUnitShape());
  // Both outputs start as Top so that None proves the call wrote them; with no edge of any length
  // there is no direction to report.
  Side to = Side::Top, from = Side::Top;
  tile->GetPointDirections(2, to, from);
  EXPECT_EQ(to, Side::None);
  EXPECT_EQ(from, Side::None);
  EXPECT_EQ(tile->GetLinePointNormal(1), Integer2(0, 0));
  EXPECT_TRUE(tile->IsInside({3, 5}));  // a single tile holds itself
  EXPECT_FALSE(tile->IsInside({3, 4}));
  EXPECT_TRUE(
      ShapeOf({{0, 0}, {0, 0}, {0, 0}, {1, 0}})->IsUnitShape());  // only the last two differ
  EXPECT_TRUE(ShapeOf({})->IsUnitShape());
  EXPECT_FALSE(ShapeOf({})->IsInside({0, 0}));
}

TEST(GridShape, OrientationShrinkAndCopies) {
  auto shape = ShapeOf({{0, 0}, {1, 0}, {1, 1}});
  // A shape starts out not clockwise, so this change of value reverses the points: (1, 1) moves
  // from index 2 to index 0.
  shape->SetIsClockwise(true);
  EXPECT_EQ(shape->GetPoint(0), Integer2(1, 1));
  EXPECT_EQ(shape->GetPoint(2), Integer2(0, 0));
  shape->SetIsClockwise(true);  // the same value changes nothing
  EXPECT_EQ(shape->GetPoint(0), Integer2(1, 1));

  auto clockwise = ShapeOf({{1, 0}, {1, 0}, {0, 0}, {0, 0}});
  // Three changes of value are three reversals, which leave the list reversed once: (0, 0), (0,
  // 0), (1, 0), (1, 0). In this mode the line normal is the negated corner normal, while in the
  // default mode the two are equal.
  clockwise->SetIsClockwise(true);
  clockwise->SetIsClockwise(false);
  clockwise->SetIsClockwise(true);
  for (std::int32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(clockwise->GetLineNormal(i), -clockwise->GetLinePointNormal(i));
  }

  // A 3 × 2 rectangle shrinks to its inner tile row.
  auto rectangle = ShapeOf({{0, 1}, {0, 0}, {2, 0}, {2, 1}});
  // The result is each vertex minus its corner normal: (0, 1) - (-1, 1) = (1, 0) and (0, 0) - (-1,
  // -1) = (1, 1).
  rectangle->Shrink();
  EXPECT_EQ(rectangle->GetPoint(0), Integer2(1, 0));
  EXPECT_EQ(rectangle->GetPoint(1), Integer2(1, 1));
  EXPECT_EQ(rectangle->GetPoint(2), Integer2(1, 1));
  EXPECT_EQ(rectangle->GetPoint(3), Integer2(1, 0));

  auto source = ShapeOf({{0, 0}, {0, 0}, {1, 0}, {1, 0}});
  source->IsUnitShape();  // directions up to date
  std::shared_ptr<IGridShape> copy = source->Clone();
  auto* copied = dynamic_cast<GridShape*>(copy.get());
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->PointCount(), 4);
  EXPECT_EQ(copied->GetLinePointNormal(3), Integer2(1, 1));
  source->Clear();
  EXPECT_EQ(source->PointCount(), 0);
  EXPECT_EQ(copied->PointCount(), 4);
}

TEST(GridShape, InsideTest) {
  // An L-shape as the island finder traces it: (0, 0), (1, 0), (0, 1).
  auto l = ShapeOf({{0, 1}, {0, 0}, {1, 0}, {1, 0}, {0, 0}, {0, 1}});
  const struct {
    Integer2 tile;
    bool inside;
  } cases[] = {{{0, 0}, true},   {{1, 0}, true},  {{0, 1}, true},  {{1, 1}, false},
               {{-1, 0}, false}, {{2, 0}, false}, {{0, 2}, false}, {{0, -1}, false}};
  for (const auto& c : cases)
    EXPECT_EQ(l->IsInside(c.tile), c.inside) << c.tile.X << "," << c.tile.Y;
  auto rectangle = ShapeOf({{1, 3}, {1, 1}, {2, 1}, {2, 3}});
  EXPECT_TRUE(rectangle->IsRectangleInside({1, 1}, {2, 3}));
  EXPECT_FALSE(rectangle->IsRectangleInside({1, 1}, {3, 3}));
  EXPECT_TRUE(rectangle->IsRectangleInside({5, 5}, {4, 4}));  // empty
  // A hole ring holds the empty tile it surrounds, not the ring's own tiles.
  EXPECT_TRUE(ShapeOf({{0, 0}, {0, 2}, {2, 2}, {2, 0}})->IsInside({1, 1}));
  // The left side of this ring runs up, from (0, 0) to (0, 2), while that of the rectangle above
  // runs down. Ring direction thus decides whether the border tiles belong to the shape.
  EXPECT_FALSE(ShapeOf({{0, 0}, {0, 2}, {2, 2}, {2, 0}})->IsInside({0, 1}));
}

TEST(GridPolygon, HolesTravelWithThePolygon) {
  auto polygon = std::make_shared<GridPolygon>();
  // The hole list is null until a hole is added, so code that walks Holes() must allow for null.
  EXPECT_EQ(polygon->Holes(), nullptr);
  EXPECT_EQ(polygon->HolesCount(), 0);
  EXPECT_THROW(polygon->GetHole(0), Base::ArgumentOutOfRangeException);
  polygon->AddPoint({0, 0});
  polygon->AddHole(ShapeOf({{1, 1}, {1, 2}}));
  polygon->AddHole(ShapeOf({{3, 3}}));
  std::shared_ptr<IGridShape> clone = polygon->Clone();
  auto* copy = dynamic_cast<GridPolygon*>(clone.get());
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->HolesCount(), 2);
  EXPECT_NE(copy->GetHole(0), polygon->GetHole(0));  // new hole shapes
  EXPECT_EQ(copy->GetHole(0)->PointCount(), 2);
  EXPECT_EQ(copy->GetHole(1)->GetPoint(0), Integer2(3, 3));
  EXPECT_THROW(polygon->CopyTo(std::make_shared<GridShape>()), Base::InvalidCastException);
  // The extra reference keeps the hole alive past Clear and shows that Clear empties the hole
  // itself. Other holders are left with an empty shape, while the clone keeps its own holes.
  const std::shared_ptr<IGridShape> hole = polygon->GetHole(0);
  polygon->Clear();
  EXPECT_EQ(polygon->HolesCount(), 0);
  EXPECT_EQ(polygon->PointCount(), 0);
  EXPECT_EQ(hole->PointCount(), 0);  // disposed with the polygon
  EXPECT_EQ(copy->GetHole(0)->PointCount(), 2);
}

TEST(GridShapePool, DisposeReturnsShapesEmptied) {
  GridShapePool pool;
  std::shared_ptr<GridPolygon> polygon = pool.GetPolygon();
  std::shared_ptr<GridShape> hole = pool.GetShape();
  hole->AddPoint({1, 1});
  polygon->AddPoint({0, 0});
  polygon->AddHole(hole);
  GridPolygon* raw = polygon.get();
  // Disposing the polygon also returns its hole to the shape pool, which is why GetShape hands it
  // out below without a Dispose of its own.
  polygon->Dispose();
  EXPECT_EQ(raw->PointCount(), 0);
  EXPECT_EQ(hole->PointCount(), 0);
  EXPECT_EQ(pool.GetPolygon().get(), raw);  // the same object comes back
  EXPECT_EQ(pool.GetShape(), hole);
  // A shape made by Clone belongs to no pool: disposing only empties it.
  auto loose = std::make_shared<GridShape>();
  loose->AddPoint({2, 2});
  loose->Dispose();
  EXPECT_EQ(loose->PointCount(), 0);
  // ReturnPolygonAndHoleShapes empties and returns each object once.
  std::shared_ptr<GridPolygon> other = pool.GetPolygon();
  std::shared_ptr<GridShape> shared = pool.GetShape();
  shared->AddPoint({5, 5});
  other->AddHole(shared);
  // The same hole now sits in the polygon twice. Returning it twice would let two later GetShape
  // calls hand one object to two users.
  other->AddHole(shared);
  pool.ReturnPolygonAndHoleShapes(other);
  EXPECT_EQ(shared->PointCount(), 0);
  EXPECT_EQ(other->HolesCount(), 0);
  EXPECT_EQ(pool.GetShape(), shared);
  EXPECT_NE(pool.GetShape(), shared);
  // Plain shapes for CloneFromPool come from their own pool.
  auto plain = ShapeOf({{1, 2}});
  std::shared_ptr<IGridShape> pooledCopy = plain->CloneFromPool();
  EXPECT_EQ(pooledCopy->GetPoint(0), Integer2(1, 2));
}

}  // namespace
}  // namespace Quarn::Grid
