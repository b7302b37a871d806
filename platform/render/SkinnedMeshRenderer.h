#pragma once
// Draws its own mesh (SharedMesh) in the current pose, like a MeshRenderer draws its filter's.
// The least form: there are no bones or blend shapes, so the pose is the mesh as authored.
//
// BakeMesh(mesh) fills the given mesh with a snapshot of the pose as the renderer draws it:
// the vertices in the renderer's local space scaled by its world (lossy) scale, so that the
// object's world rotation and position alone take them into the world; uvs, colours, normals
// and every sub-mesh's triangles copied. The given mesh is overwritten and may be reused for
// every bake. Without a shared mesh it is cleared.

#include "platform/render/Renderer.h"

namespace Base::Reflection {
class Registry;
}

namespace Platform {

class Mesh;

class SkinnedMeshRenderer final : public Renderer {
 public:
  SkinnedMeshRenderer() = default;

  Ref<Platform::Mesh> SharedMesh() const noexcept { return mesh_; }
  void SetSharedMesh(Ref<Platform::Mesh> mesh) noexcept { mesh_ = std::move(mesh); }

  // A none mesh logs an error and does nothing.
  void BakeMesh(const Ref<Platform::Mesh>& mesh) const;

  Platform::Bounds Bounds() const override;

 protected:
  void Draw(RenderList& list, const Platform::Camera& camera,
            const RenderItem& prototype) const override;

 private:
  friend void RegisterRenderTypes(Base::Reflection::Registry& registry);

  Ref<Platform::Mesh> mesh_;
};

}  // namespace Platform
