#pragma once
// Triangulator: ear clipping (GeometryUtil::Triangulate) of its own copy of a point list.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/math/Vector2.h"

namespace Quarn::Engine::MeshGeneration {

class Triangulator {
 public:
  explicit Triangulator(std::span<const Platform::Vector2> points)
      : _points(points.begin(), points.end()) {}

  // Through the shared index buffer: not re-entrant.
  std::vector<std::int32_t> Triangulate() const;

 private:
  std::vector<Platform::Vector2> _points;
};

}  // namespace Quarn::Engine::MeshGeneration
