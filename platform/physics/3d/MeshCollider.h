#pragma once
// Triangles in the object's local space, from a vertex list and an index list (three per
// triangle). Ray casts hit a triangle from its front, where its corners run clockwise, unless
// Physics::QueriesHitBackfaces. The simulation uses mesh colliders as static ground: bodies
// collide with them, but two meshes never collide with each other.

#include <vector>

#include "platform/engine/math/Vector3.h"
#include "platform/physics/3d/Collider.h"
#include "platform/physics/PhysicsTypes.h"

namespace Platform {

class MeshCollider : public Collider {
 public:
  MeshCollider() = default;

  const std::vector<Vector3>& Vertices() const noexcept { return vertices_; }
  const std::vector<int>& Triangles() const noexcept { return triangles_; }
  // ArgumentException when the index count is not a multiple of 3 or an index is out of range,
  // or when a vertex is not finite; the mesh is then unchanged.
  void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);

 protected:
  detail::Shape3D WorldShape() override;

 private:
  friend void RegisterPhysicsTypes(Base::Reflection::Registry& registry);
  std::vector<Vector3> vertices_;
  std::vector<int> triangles_;
};

}  // namespace Platform
