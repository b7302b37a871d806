/*
 * Validates a triangle list and keeps a world-space copy of it for the physics world. WorldShape
 * rebuilds that copy when the mesh or the local-to-world matrix has changed, and otherwise hands
 * out the cached one.
 */
#include "platform/physics/3d/MeshCollider.h"

#include <cmath>

#include "base/Errors.h"
#include "platform/engine/Transform.h"
#include "platform/physics/detail/Finite.h"

namespace Platform {

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
  // Every check comes before the first assignment, so a throw leaves the old mesh and its cache
  // intact. Two empty lists pass and give a mesh without triangles.
  if (triangles.size() % 3 != 0)
    throw Base::ArgumentException("The triangle index count must be a multiple of 3.", "triangles");
  for (int index : triangles) {
    if (index < 0 || static_cast<std::size_t>(index) >= vertices.size())
      throw Base::ArgumentException("A triangle index is out of the vertex range.", "triangles");
  }
  for (const Vector3& v : vertices) {
    if (!detail::IsFinite(v)) throw Base::ArgumentException("A vertex is not finite.", "vertices");
  }
  vertices_ = std::move(vertices);
  triangles_ = std::move(triangles);
  // Without this, an unmoved collider would keep serving the old triangles, as the matrix alone
  // would still match.
  slot_.trianglesValid = false;
}

detail::Shape3D MeshCollider::WorldShape() {
  const Matrix4x4& m = Transform()->LocalToWorldMatrix();
  bool same = slot_.trianglesValid;
  // Exact comparison, so even the smallest change of the transform triggers a rebuild.
  for (int i = 0; i < 16 && same; ++i) same = m[i] == slot_.trianglesMatrix[i];
  if (!same) {
    slot_.triangles.clear();
    // Serialized lists arrive unchecked: triangles with a bad index or corner are skipped.
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
      detail::Triangle3D t;
      bool valid = true;
      for (int k = 0; k < 3 && valid; ++k) {
        int index = triangles_[i + static_cast<std::size_t>(k)];
        valid = index >= 0 && static_cast<std::size_t>(index) < vertices_.size();
        if (valid) t.v[k] = m.MultiplyPoint3x4(vertices_[static_cast<std::size_t>(index)]);
        valid = valid && detail::IsFinite(t.v[k]);
      }
      if (valid) slot_.triangles.push_back(t);
    }
    slot_.trianglesMatrix = m;
    slot_.trianglesValid = true;
  }
  detail::Shape3D shape;
  shape.kind = detail::Shape3D::Kind::Mesh;
  // The shape borrows the slot's list rather than copying it, so it must not outlive this
  // collider, and a later rebuild changes what it points to.
  shape.triangles = &slot_.triangles;
  return shape;
}

}  // namespace Platform
