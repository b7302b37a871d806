#pragma once
// Draws the mesh of the MeshFilter on its object: sub-mesh i with material i (sub-meshes without
// a material are not drawn). Without a filter or mesh it draws nothing and its bounds are an empty
// box at the object's position.

#include "platform/render/Renderer.h"

namespace Platform {

class MeshRenderer final : public Renderer {
 public:
  MeshRenderer() = default;

  Platform::Bounds Bounds() const override;

 protected:
  void Draw(RenderList& list, const Platform::Camera& camera,
            const RenderItem& prototype) const override;
};

}  // namespace Platform
