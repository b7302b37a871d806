#pragma once
// ShapeUtil: point outlines for the triangulation objects: smoothed corners (cubic Bezier
// curves in place of every corner), circles, arcs, an outline of four intersecting circles,
// tile-grid outlines in world units, and the islands of a tile area as triangulated polygons.
//
// FillFromIslands and the shared callback behind it are not re-entrant: a tile checker must not
// call them.

#include <cstdint>
#include <memory>
#include <type_traits>

#include "framework/core/events/FuncCallback.h"
#include "framework/math/Integer2.h"
#include "framework/math/geometry/ShapePool.h"
#include "framework/math/geometry/TriangulationPolygon.h"
#include "framework/math/grid/GridIslandFinder.h"
#include "framework/math/grid/GridPolygon.h"
#include "framework/math/grid/GridShape.h"
#include "framework/math/grid/GridShapePool.h"

namespace Quarn::Geometry {

// The per-island step of FillFromIslands: the island's outline and holes become a triangulated
// polygon added to Set.
class GridPolygonToPolygonCallback : public ActionCallback<Grid::GridPolygon&> {
 public:
  std::shared_ptr<TriangulationPolygonSet> Set;
  void Invoke(Grid::GridPolygon& gridPolygon) override;
};

struct ShapeUtil {
  using Vector2 = Platform::Vector2;

  // Appends `source` with every corner replaced by a curve; an open source keeps its end points
  // and needs at least two points (fewer raise Base::ArgumentOutOfRangeException).
  static void AddBezier(TriangulationShape& destination, const TriangulationShape& source,
                        float smoothRadius, std::int32_t smoothIterations, bool closed);
  // Each polygon of `source` and each of its holes, smoothed into polygons from `pool` (the
  // shared one when null) added to `set`; nothing is triangulated.
  static void AddBezier(TriangulationPolygonSet& set, const TriangulationPolygonSet& source,
                        float smoothRadius, std::int32_t smoothIterations, bool isClosed,
                        ShapePool* pool = nullptr);
  // The smoothIterations + 2 points of the curve that replaces `corner` between p0 and p2; each
  // curve end lies min(smoothRadius, 0.49 × edge length) from the corner.
  static void _createSmoothCorner(TriangulationShape& shape, Vector2 p0, Vector2 corner, Vector2 p2,
                                  float smoothRadius, std::int32_t smoothIterations);
  // `corners` points counter-clockwise from +x, the start not repeated.
  static void AddCircle(TriangulationShape& shape, Vector2 center, float radius,
                        std::int32_t corners);
  // corners + 1 points from startAngle over angleLength (radians), both ends included; the
  // direction follows the sign of angleLength (isClockWise changes nothing).
  static void AddArc(TriangulationShape& shape, Vector2 center, float radius, std::int32_t corners,
                     float startAngle, float angleLength, bool isClockWise);
  // Arcs of four circles, each meeting the next; nothing when a neighbouring pair does not meet.
  static void AddCircle4Outline(TriangulationShape& shape, Vector2 center1, float radius1,
                                std::int32_t corners1, Vector2 center2, float radius2,
                                std::int32_t corners2, Vector2 center3, float radius3,
                                std::int32_t corners3, Vector2 center4, float radius4,
                                std::int32_t corners4);
  // The grid outline in world units: a single tile as its square shrunk by margin; otherwise
  // each vertex at its tile centre moved by centerShift along the vertex normal.
  static void FillShape(Grid::GridShape& gridShape, TriangulationShape& shape, float margin,
                        float centerShift);

  // Every island of [min, max] that tileChecker(position, context) accepts becomes a triangulated
  // polygon in `set`. The islands come from the shared island finder and its shared shape pool
  // (gridShapePool is not used).
  template <class C, class Checker>
  static void FillFromIslands(const std::shared_ptr<TriangulationPolygonSet>& set, Integer2 min,
                              Integer2 max, C&& context, Checker&& tileChecker,
                              Grid::GridShapePool* /*gridShapePool*/ = nullptr) {
    GridPolygonToPolygonCallback& callback = IslandCallback();
    callback.Set = set;
    Grid::GridIslandFinder::Instance()->FindIslands(min, max, std::forward<C>(context),
                                                    std::forward<Checker>(tileChecker), callback);
  }

  static GridPolygonToPolygonCallback& IslandCallback();
};

}  // namespace Quarn::Geometry
