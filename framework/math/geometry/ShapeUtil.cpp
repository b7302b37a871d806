/*
 * Generates outline points for triangulation shapes: rounded corners, circles, arcs, a contour
 * around four circles and the borders of grid cells. The routines append to the shape they are
 * given, so a pooled shape should arrive empty unless joining is wanted. Grid polygons come in
 * through the callback, which draws its objects from the shape pool, fills outline and holes, and
 * triangulates before handing the polygon on. Corner smoothing works on a single shape or on a
 * whole set, where new polygons are filled and the source is only read.
 */
#include "framework/math/geometry/ShapeUtil.h"

#include <cmath>

#include "framework/engine/scene/Bezier.h"
#include "framework/math/geometry/Intersection.h"
#include "framework/math/geometry/Trigonometry.h"

namespace Quarn::Geometry {

using Platform::Vector2;

namespace {

Vector2 Normalized(Vector2 v) {
  const float length = v.Magnitude();
  return length > 1e-5f ? v / length : Vector2(0.0f, 0.0f);
}

// The offset from the corner along an edge: 0.49 of the edge when that is shorter than radius.
Vector2 CurveOffset(Vector2 edge, float smoothRadius) {
  // Staying under half the edge keeps the curves at its two ends from meeting: an edge of 10 with
  // radius 6 uses 4.9 at each end and leaves 0.2 straight.
  return edge.Magnitude() * 0.49f < smoothRadius ? edge * 0.49f : Normalized(edge) * smoothRadius;
}

void SmoothInto(TriangulationShape& destination, const TriangulationShape& source,
                float smoothRadius, std::int32_t smoothIterations, bool closed) {
  ShapeUtil::AddBezier(destination, source, smoothRadius, smoothIterations, closed);
}

}  // namespace

void GridPolygonToPolygonCallback::Invoke(Grid::GridPolygon& gridPolygon) {
  ShapePool& pool = *ShapePool::Instance();
  std::shared_ptr<TriangulationPolygon> polygon = pool.Polygon();
  // A shift of 0.5 from the cell centre reaches the cell border. Holes use 0.49, or a margin of
  // 0.01 for a single cell, so they stop just short of it.
  ShapeUtil::FillShape(gridPolygon, *polygon, 0.0f, 0.5f);
  for (std::int32_t i = 0; i < gridPolygon.HolesCount(); ++i) {
    auto hole = std::dynamic_pointer_cast<Grid::GridShape>(gridPolygon.GetHole(i));
    // Holes that are not grid shapes are left out.
    if (!hole) continue;
    std::shared_ptr<TriangulationShape> shape = pool.Shape();
    ShapeUtil::FillShape(*hole, *shape, 0.01f, 0.49f);
    polygon->AddHole(std::move(shape));
  }
  // Triangulation comes after the last hole is added, so that the triangles take the holes into
  // account. Without a Set the finished polygon is simply released.
  polygon->Triangulate();
  if (Set) Set->Add(std::move(polygon));
}

void ShapeUtil::AddBezier(TriangulationShape& destination, const TriangulationShape& source,
                          float smoothRadius, std::int32_t smoothIterations, bool closed) {
  const std::int32_t n = source.PointCount();
  if (closed) {
    if (n == 0) return;
    // The walk starts with the last point as the neighbour before point 0, so corners come out in
    // source order. The last corner follows the loop because its next point wraps round to point
    // 0.
    Vector2 prev = source.GetPoint(n - 1), cur = source.GetPoint(0);
    for (std::int32_t i = 1; i < n; ++i) {
      const Vector2 next = source.GetPoint(i);
      _createSmoothCorner(destination, prev, cur, next, smoothRadius, smoothIterations);
      prev = cur;
      cur = next;
    }
    _createSmoothCorner(destination, prev, cur, source.GetPoint(0), smoothRadius, smoothIterations);
    return;
  }
  // An open line needs at least two points, as both are read unchecked. Its two ends are copied
  // unchanged and only the points between them are rounded.
  destination.AddPoint(source.GetPoint(0));
  Vector2 cur = source.GetPoint(1);
  if (n < 3) {
    destination.AddPoint(cur);
    return;
  }
  Vector2 prev = source.GetPoint(0);
  for (std::int32_t i = 2; i < n; ++i) {
    const Vector2 next = source.GetPoint(i);
    _createSmoothCorner(destination, prev, cur, next, smoothRadius, smoothIterations);
    prev = cur;
    cur = next;
  }
  destination.AddPoint(cur);
}

void ShapeUtil::AddBezier(TriangulationPolygonSet& set, const TriangulationPolygonSet& source,
                          float smoothRadius, std::int32_t smoothIterations, bool isClosed,
                          ShapePool* pool) {
  // Without a pool of its own the call draws from the shared one.
  ShapePool& from = pool != nullptr ? *pool : *ShapePool::Instance();
  for (const auto& polygon : source.Polygons()) {
    std::shared_ptr<TriangulationPolygon> smooth = from.Polygon();
    SmoothInto(*smooth, *polygon, smoothRadius, smoothIterations, isClosed);
    set.Add(smooth);
    for (std::int32_t h = 0; h < polygon->HolesCount(); ++h) {
      // Holes are smoothed with the same settings as their outline. The new polygons are not
      // triangulated here.
      std::shared_ptr<TriangulationPolygon> hole = from.Polygon();
      SmoothInto(*hole, *polygon->GetHole(h), smoothRadius, smoothIterations, isClosed);
      smooth->AddHole(hole);
    }
  }
}

void ShapeUtil::_createSmoothCorner(TriangulationShape& shape, Vector2 p0, Vector2 corner,
                                    Vector2 p2, float smoothRadius, std::int32_t smoothIterations) {
  // Both edges point towards the corner, so subtracting the offsets steps back along each edge to
  // where the curve begins and ends.
  const Vector2 a = CurveOffset(corner - p0, smoothRadius);
  const Vector2 b = CurveOffset(corner - p2, smoothRadius);
  // The curve gets smoothIterations + 2 points, both ends included: 3 iterations give t = 0, 0.25,
  // 0.5, 0.75 and 1. A value of −1 leaves one point, anything lower none.
  const std::int32_t k = smoothIterations + 1;
  if (k < 0) return;
  const Vector2 start = corner - a, end = corner - b;
  for (std::int32_t i = 0; i <= k; ++i) {
    // k = 0 is the single point at the curve's start (i / k would be no number).
    const float t = k == 0 ? 0.0f : static_cast<float>(i) / static_cast<float>(k);
    Vector2 point;
    // Using the corner for both inner control points makes the curve leave and meet the edges
    // along their own direction.
    Bezier::CalculateBezierPoint(point, start, corner, corner, end, t);
    shape.AddPoint(point);
  }
}

void ShapeUtil::AddCircle(TriangulationShape& shape, Vector2 center, float radius,
                          std::int32_t corners) {
  if (corners < 1) return;
  const float step = 6.2831855f / static_cast<float>(corners);
  // Stops one step before the full turn, so the first point is not repeated: 4 corners give 0, 90,
  // 180 and 270 degrees.
  for (std::int32_t i = 0; i < corners; ++i) {
    const float a = step * static_cast<float>(i);
    shape.AddPoint(center + Vector2(std::cos(a), std::sin(a)) * radius);
  }
}

// Adds corners + 1 points, both ends included: 2 corners over a length of π from angle 0 give 0,
// π/2 and π. The sign of angleLength alone sets the direction; the last parameter has no effect.
void ShapeUtil::AddArc(TriangulationShape& shape, Vector2 center, float radius,
                       std::int32_t corners, float startAngle, float angleLength,
                       bool /*isClockWise*/) {
  if (corners < 0) return;
  // Zero corners: the start point alone (the step would divide by zero).
  const float step = corners == 0 ? 0.0f : angleLength / static_cast<float>(corners);
  for (std::int32_t i = 0; i <= corners; ++i) {
    const float a = step * static_cast<float>(i) + startAngle;
    shape.AddPoint(center + Vector2(std::cos(a), std::sin(a)) * radius);
  }
}

void ShapeUtil::AddCircle4Outline(TriangulationShape& shape, Vector2 center1, float radius1,
                                  std::int32_t corners1, Vector2 center2, float radius2,
                                  std::int32_t corners2, Vector2 center3, float radius3,
                                  std::int32_t corners3, Vector2 center4, float radius4,
                                  std::int32_t corners4) {
  const Vector2 centers[4] = {center1, center2, center3, center4};
  const float radii[4] = {radius1, radius2, radius3, radius4};
  const std::int32_t corners[4] = {corners1, corners2, corners3, corners4};
  // Pair k joins circle k and k + 1 (circle 4 and 1 for the last): angles on each of the two.
  float firstOnA[4], secondOnB[4];
  // All four intersections are found before a point is added, so a pair that does not intersect
  // leaves the shape as it was.
  for (int k = 0; k < 4; ++k) {
    const int next = (k + 1) % 4;
    float secondOnA = 0, firstOnB = 0;
    if (Engine::Intersection::CircleCircle(centers[k], radii[k], centers[next], radii[next],
                                           firstOnA[k], secondOnA, firstOnB, secondOnB[k]) !=
        Engine::Intersection::CircleResult::Yes) {
      return;
    }
  }
  for (int k = 0; k < 4; ++k) {
    // Circle k starts at the angle found on it by the pair before; for k = 0 that is pair 3, which
    // joins the last circle to the first.
    const float start = secondOnB[(k + 3) % 4];
    AddArc(shape, centers[k], radii[k], corners[k], start,
           Engine::Trigonometry::GetAngleDelta(start, firstOnA[k]), false);
    // Each arc gives up its end point, as the next circle's arc brings its own starting point.
    shape.RemovePointLast();
  }
}

void ShapeUtil::FillShape(Grid::GridShape& gridShape, TriangulationShape& shape, float margin,
                          float centerShift) {
  // Only a single cell uses margin, and only larger shapes use centerShift. Cell (2, 3) with
  // margin 0.01 starts at (2.01, 3.99) and runs down the left side, counter-clockwise.
  if (gridShape.IsUnitShape()) {
    const Integer2 p = gridShape.GetPoint(0);
    const float x = static_cast<float>(p.X), y = static_cast<float>(p.Y);
    shape.AddPoint({x + margin, y + 1.0f - margin});
    shape.AddPoint({x + margin, y + margin});
    shape.AddPoint({x + 1.0f - margin, y + margin});
    shape.AddPoint({x + 1.0f - margin, y + 1.0f - margin});
    return;
  }
  for (std::int32_t i = 0; i < gridShape.PointCount(); ++i) {
    const Integer2 p = gridShape.GetPoint(i);
    const Integer2 normal = gridShape.GetLinePointNormal(i);
    // Moves from the cell centre along the line's normal: cell (2, 3) with normal (1, 0) and shift
    // 0.5 gives (3, 3.5).
    shape.AddPoint({static_cast<float>(p.X) + 0.5f + static_cast<float>(normal.X) * centerShift,
                    static_cast<float>(p.Y) + 0.5f + static_cast<float>(normal.Y) * centerShift});
  }
}

// Callers share one object, so a Set left by one use is still there in the next; assign it before
// each run.
GridPolygonToPolygonCallback& ShapeUtil::IslandCallback() {
  static GridPolygonToPolygonCallback callback;
  return callback;
}

}  // namespace Quarn::Geometry
