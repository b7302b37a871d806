#pragma once
// The 3D shapes in world space and the few tests the 3D physics needs: ray casts, contacts
// between two shapes (normal, depth, point) and bounds. Spheres are capsules whose two ends
// coincide. Physics module only.

#include <array>
#include <optional>
#include <vector>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector3.h"

namespace Platform::detail {

struct Triangle3D {
  std::array<Vector3, 3> v;
};

struct Shape3D {
  enum class Kind { None, Capsule, Box, Mesh };
  Kind kind = Kind::None;
  // Capsule (and sphere): the segment a..b and the radius.
  Vector3 a, b;
  float radius = 0;
  // Box: centre, unit axes and half sizes along them.
  Vector3 center;
  std::array<Vector3, 3> axes{Vector3::Right(), Vector3::Up(), Vector3::Forward()};
  Vector3 half;
  // Mesh: the triangles (front faces wound clockwise as seen from the front).
  const std::vector<Triangle3D>* triangles = nullptr;
};

struct RayHit3D {
  float distance = 0;
  Vector3 normal;
};

// Contact between two shapes: `normal` points from the first towards the second, `depth` > 0
// while they overlap (touching within `tolerance` counts, with a negative depth).
struct Contact3D {
  Vector3 normal;
  float depth = 0;
  Vector3 point;
};

// The nearest front-facing entry of the ray (unit direction) within maxDistance; a ray that
// starts inside a solid shape does not hit it.
std::optional<RayHit3D> Raycast(const Shape3D& shape, const Vector3& origin,
                                const Vector3& direction, float maxDistance, bool hitBackfaces);

std::optional<Contact3D> Collide(const Shape3D& a, const Shape3D& b, float tolerance);

Bounds BoundsOf(const Shape3D& shape);

}  // namespace Platform::detail
