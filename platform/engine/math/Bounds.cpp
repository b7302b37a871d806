#include "platform/engine/math/Bounds.h"

#include <cmath>
#include <utility>

#include "platform/engine/math/Ray.h"

namespace Platform {

bool Bounds::IntersectRay(const Ray& ray) const {
  float distance = 0.0f;
  return IntersectRay(ray, distance);
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
  // Slab test along the whole line, so that the entry point may lie behind the origin.
  const Vector3 min = Min(), max = Max();
  float tMin = -Mathf::Infinity, tMax = Mathf::Infinity;
  for (int axis = 0; axis < 3; ++axis) {
    const float origin = ray.origin[axis], direction = ray.direction[axis];
    if (direction == 0.0f) {
      // Parallel to this slab: in it or never.
      if (origin < min[axis] || origin > max[axis]) return false;
      continue;
    }
    float t0 = (min[axis] - origin) / direction, t1 = (max[axis] - origin) / direction;
    if (t0 > t1) std::swap(t0, t1);
    tMin = Mathf::Max(tMin, t0);
    tMax = Mathf::Min(tMax, t1);
    if (tMin > tMax) return false;
  }
  if (tMax < 0.0f) return false;
  // tMin stays infinite only for a zero direction, whose origin is inside.
  distance = std::isinf(tMin) ? 0.0f : tMin;
  return true;
}

}  // namespace Platform
