/*
 * Copies a mesh into a render list as one item per drawable sub-mesh, with the vertices already
 * moved into world space by the prototype's matrix. Material, texture and queue are replaced for
 * each item, while the rest of the prototype carries over.
 */
#include "platform/render/detail/MeshDrawing.h"

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderList.h"

namespace Platform::detail {

void DrawMesh(RenderList& list, const Mesh& mesh, const RenderItem& prototype,
              const std::function<Ref<Material>(std::size_t)>& materialAt) {
  if (mesh.VertexCount() == 0) return;
  const auto& vertices = mesh.Vertices();
  const auto& uv = mesh.Uv();
  const auto& colors = mesh.Colors();
  const auto& indices = mesh.Triangles();
  const Matrix4x4& m = prototype.localToWorld;
  for (int s = 0; s < mesh.SubMeshCount(); ++s) {
    const Ref<Platform::Material> material = materialAt(static_cast<std::size_t>(s));
    const SubMeshDescriptor d = mesh.GetSubMesh(s);
    // This check comes before BeginItem, so a skipped sub-mesh leaves no empty item in the list.
    if (!material || d.indexCount == 0) continue;
    RenderItem item = prototype;
    item.kind = RenderItemKind::Mesh;
    item.material = material;
    item.texture = material->MainTexture();
    item.renderQueue = material->RenderQueue();
    list.BeginItem(item);
    // Each sub-mesh carries the whole vertex array, so its indices stay as they are.
    for (std::size_t i = 0; i < vertices.size(); ++i) {
      // A mesh without colours draws white, which leaves the material's own colour unchanged where
      // the two are multiplied.
      const Color32 color = colors.empty() ? Color32(255, 255, 255, 255) : Color32(colors[i]);
      list.AddVertex(
          {m.MultiplyPoint3x4(vertices[i]), uv.empty() ? Vector2::Zero() : uv[i], color});
    }
    // Only whole triangles are added: 7 indices give two, and the last index is ignored.
    for (int i = 0; i + 2 < d.indexCount; i += 3) {
      const auto at = static_cast<std::size_t>(d.indexStart + i);
      list.AddTriangle(static_cast<std::uint32_t>(indices[at]),
                       static_cast<std::uint32_t>(indices[at + 1]),
                       static_cast<std::uint32_t>(indices[at + 2]));
    }
  }
}

}  // namespace Platform::detail
