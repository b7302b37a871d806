/*
 * Sets up one pool per kind of triangulation object and shares them through a single instance.
 */
#include "framework/math/geometry/ShapePool.h"

namespace Quarn::Geometry {

namespace {
template <class T>
std::shared_ptr<Pooling::Pool<T>> MakePool() {
  // The factory makes plain default-constructed objects; filling them is left to the caller.
  return Pooling::Pool<T>::Create([](Pooling::Pool<T>&) { return std::make_shared<T>(); }, 8, 0);
}
}  // namespace

ShapePool::ShapePool()
    : _shapePool(MakePool<TriangulationShape>()),
      _polygonPool(MakePool<TriangulationPolygon>()),
      _polygonSetPool(MakePool<TriangulationPolygonSet>()) {}

const std::shared_ptr<ShapePool>& ShapePool::Instance() {
  // Built on the first call, and the same object from then on.
  static const std::shared_ptr<ShapePool> instance = std::make_shared<ShapePool>();
  return instance;
}

}  // namespace Quarn::Geometry
