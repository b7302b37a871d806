/*
 * Intersects a ray with a plane by solving Dot(origin + enter * direction, normal) + distance = 0
 * for enter.
 */
#include "platform/engine/math/Plane.h"

namespace Platform {

bool Plane::Raycast(const Ray& ray, float& enter) const {
  const float vdot = Vector3::Dot(ray.direction, normal);
  const float ndot = -Vector3::Dot(ray.origin, normal) - distance;
  if (Mathf::Approximately(vdot, 0.0f)) {
    enter = 0.0f;
    return false;
  }
  enter = ndot / vdot;
  return enter > 0.0f;
}

}  // namespace Platform
