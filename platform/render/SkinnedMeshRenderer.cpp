/*
 * Feeds a renderer's own mesh to the draw list, gives its world box and bakes scaled copies of it.
 * Drawing and culling go through the object's matrix, whereas a bake applies the world scale alone
 * to the vertices. With no shared mesh nothing is drawn and the box shrinks to a point at the
 * object's position.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/detail/Culling.h"
#include "platform/render/detail/MeshDrawing.h"

namespace Platform {

void SkinnedMeshRenderer::BakeMesh(const Ref<Platform::Mesh>& mesh) const {
  if (!mesh) {
    Debug::LogError("SkinnedMeshRenderer.BakeMesh: no mesh to fill");
    return;
  }
  // Cleared before the check for a source mesh, so a reused target does not keep an earlier bake.
  mesh->Clear(false);
  if (!mesh_) return;
  const Vector3 scale = Transform()->LossyScale();
  std::vector<Vector3> vertices = mesh_->Vertices();
  for (Vector3& v : vertices) v = Vector3::Scale(v, scale);
  mesh->SetIndexFormat(mesh_->IndexFormat());
  mesh->SetVertices(vertices);
  mesh->SetNormals(mesh_->Normals());
  mesh->SetUv(mesh_->Uv());
  mesh->SetUv2(mesh_->Uv2());
  mesh->SetColors(mesh_->Colors());
  const int count = mesh_->SubMeshCount();
  mesh->SetSubMeshCount(count);
  for (int s = 0; s < count; ++s) mesh->SetTriangles(mesh_->GetTriangles(s), s, false);
  // Computed from the scaled vertices; the source's box would be wrong for a scale other than one.
  mesh->RecalculateBounds();
}

Platform::Bounds SkinnedMeshRenderer::Bounds() const {
  const Matrix4x4& m = LocalToWorldMatrix();
  if (!mesh_) return Platform::Bounds(m.MultiplyPoint3x4(Vector3::Zero()), Vector3::Zero());
  return detail::TransformBounds(m, mesh_->Bounds());
}

void SkinnedMeshRenderer::Draw(RenderList& list, const Platform::Camera&,
                               const RenderItem& prototype) const {
  if (!mesh_) return;
  detail::DrawMesh(list, *mesh_, prototype, [this](std::size_t i) { return MaterialAt(i); });
}

}  // namespace Platform
