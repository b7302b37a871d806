/*
 * Feeds the stored points to the shared ear clipping as an index-to-point callback, with the point
 * count beside it.
 */
#include "framework/math/geometry/Triangulator.h"

#include "framework/math/geometry/GeometryUtil.h"

namespace Quarn::Engine::MeshGeneration {

std::vector<std::int32_t> Triangulator::Triangulate() const {
  return GeometryUtil::Triangulate(
      [this](std::int32_t index) { return _points[static_cast<std::size_t>(index)]; },
      static_cast<std::int32_t>(_points.size()));
}

}  // namespace Quarn::Engine::MeshGeneration
