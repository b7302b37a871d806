#pragma once
// The pools of grid shapes and polygons that the island finder fills (room for 8 free objects
// each, none made in advance). Main thread only.

#include <memory>

#include "framework/core/pools/Pool.h"
#include "framework/core/pools/Pooled.h"
#include "framework/math/grid/GridPolygon.h"
#include "framework/math/grid/GridShape.h"

namespace Quarn::Grid {

class GridShapePool {
 public:
  GridShapePool();
  // The shared pools, created on first use.
  static const std::shared_ptr<GridShapePool>& Instance();

  std::shared_ptr<GridShape> GetShape() { return _gridShapePool->Get(); }
  std::shared_ptr<GridPolygon> GetPolygon() { return _gridPolygonPool->Get(); }
  // Empties every hole and returns it to the shape pool, then empties the polygon and returns
  // it to the polygon pool; each object once.
  void ReturnPolygonAndHoleShapes(const std::shared_ptr<GridPolygon>& polygon);

 private:
  std::shared_ptr<Pooling::Pool<GridShape>> _gridShapePool;
  std::shared_ptr<Pooling::Pool<GridPolygon>> _gridPolygonPool;
};

}  // namespace Quarn::Grid
