#pragma once
// What the 3D physics world keeps on its components. Physics module only.

#include <optional>
#include <vector>

#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/physics/3d/detail/Geometry3D.h"

namespace Platform {
class Rigidbody;
}

namespace Platform::detail {

struct ColliderSlot3D {
  bool registered = false;
  Rigidbody* attached = nullptr;
  Shape3D shape;                      // in world space, as of the last update
  std::vector<Triangle3D> triangles;  // a mesh's triangles in world space
  Matrix4x4 trianglesMatrix;
  bool trianglesValid = false;
};

struct BodySlot3D {
  bool registered = false;
  Vector3 acceleration;  // from forces until the next step
  std::optional<Vector3> movePosition;
  std::optional<Quaternion> moveRotation;
  Vector3 pointVelocity;  // how fast it moved in the last step (kinematic bodies too)
};

}  // namespace Platform::detail
