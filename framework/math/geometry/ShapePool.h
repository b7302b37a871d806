#pragma once
// ShapePool: the shared pools of triangulation shapes, polygons and polygon sets (room for 8
// free objects each, none made in advance). Objects come back through their own Dispose, emptied.
// Main thread only.

#include <memory>

#include "framework/core/pools/Pool.h"
#include "framework/math/geometry/TriangulationPolygon.h"

namespace Quarn::Geometry {

class ShapePool {
 public:
  ShapePool();

  static const std::shared_ptr<ShapePool>& Instance();
  static std::shared_ptr<TriangulationShape> NewShape() { return Instance()->Shape(); }
  static std::shared_ptr<TriangulationPolygon> NewPolygon() { return Instance()->Polygon(); }
  static std::shared_ptr<TriangulationPolygonSet> NewSet() {
    return Instance()->_polygonSetPool->Get();
  }

  std::shared_ptr<TriangulationShape> Shape() { return _shapePool->Get(); }
  std::shared_ptr<TriangulationPolygon> Polygon() { return _polygonPool->Get(); }

 private:
  std::shared_ptr<Pooling::Pool<TriangulationShape>> _shapePool;
  std::shared_ptr<Pooling::Pool<TriangulationPolygon>> _polygonPool;
  std::shared_ptr<Pooling::Pool<TriangulationPolygonSet>> _polygonSetPool;
};

}  // namespace Quarn::Geometry
