/*
 * Holds one pool for plain shapes and one for polygons, and takes a polygon back together with its
 * holes.
 */
#include "framework/math/grid/GridShapePool.h"

#include <algorithm>
#include <vector>

namespace Quarn::Grid {

GridShapePool::GridShapePool()
    : _gridShapePool(Pooling::Pool<GridShape>::Create(
          [](Pooling::Pool<GridShape>&) { return std::make_shared<GridShape>(); }, 8, 0)),
      _gridPolygonPool(Pooling::Pool<GridPolygon>::Create(
          [](Pooling::Pool<GridPolygon>&) { return std::make_shared<GridPolygon>(); }, 8, 0)) {}

const std::shared_ptr<GridShapePool>& GridShapePool::Instance() {
  static const std::shared_ptr<GridShapePool> instance = std::make_shared<GridShapePool>();
  return instance;
}

void GridShapePool::ReturnPolygonAndHoleShapes(const std::shared_ptr<GridPolygon>& polygon) {
  std::vector<IGridShape*> seen;
  if (polygon->_holes) {
    for (const std::shared_ptr<IGridShape>& hole : *polygon->_holes) {
      // A hole listed twice goes back to the pool only once.
      if (std::find(seen.begin(), seen.end(), hole.get()) != seen.end()) continue;
      seen.push_back(hole.get());
      auto shape = std::dynamic_pointer_cast<GridShape>(hole);
      // A hole of another kind is not pooled here; clearing the list just drops this reference to
      // it.
      if (!shape) continue;
      shape->GridShape::Clear();
      _gridShapePool->Return(shape);
    }
    polygon->_holes->clear();
  }
  // The holes are dealt with and their list is empty, so only the vertices remain to be cleared.
  polygon->GridShape::Clear();
  _gridPolygonPool->Return(polygon);
}

}  // namespace Quarn::Grid
