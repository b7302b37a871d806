/*
 * Finds the MeshFilter on the same object at each call, then measures or draws its mesh. Both
 * methods read SharedMesh(), since Mesh() would make a copy as a side effect of drawing.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/engine/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/detail/Culling.h"
#include "platform/render/detail/MeshDrawing.h"

namespace Platform {

Platform::Bounds MeshRenderer::Bounds() const {
  const Matrix4x4& m = LocalToWorldMatrix();
  const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
  const Ref<Platform::Mesh> mesh = filter ? filter->SharedMesh() : Ref<Platform::Mesh>{};
  if (!mesh) return Platform::Bounds(m.MultiplyPoint3x4(Vector3::Zero()), Vector3::Zero());
  const Platform::Bounds local = mesh->Bounds();
  // The mesh's bounds are in its own space, so they go through the object's matrix first.
  return detail::TransformBounds(m, local);
}

void MeshRenderer::Draw(RenderList& list, const Platform::Camera&,
                        const RenderItem& prototype) const {
  const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
  const Ref<Platform::Mesh> mesh = filter ? filter->SharedMesh() : Ref<Platform::Mesh>{};
  if (!mesh) return;
  detail::DrawMesh(list, *mesh, prototype, [this](std::size_t i) { return MaterialAt(i); });
}

}  // namespace Platform
