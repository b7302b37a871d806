#pragma once
// Draws the particles of the ParticleSystem on its object, each as a square facing the camera
// (every render mode is drawn as a billboard here), sized, turned and coloured as the particle is
// now, with the texture-sheet frame when that module is on.

#include "platform/render/Renderer.h"

namespace Platform {

enum class ParticleSystemRenderMode {
  Billboard = 0,
  Stretch = 1,
  HorizontalBillboard = 2,
  VerticalBillboard = 3,
  Mesh = 4,
  None = 5
};

class ParticleSystemRenderer final : public Renderer {
 public:
  ParticleSystemRenderer();

  ParticleSystemRenderMode RenderMode() const noexcept { return renderMode_; }
  void SetRenderMode(ParticleSystemRenderMode mode) noexcept { renderMode_ = mode; }

  Platform::Bounds Bounds() const override;

 protected:
  void Draw(RenderList& list, const Platform::Camera& camera,
            const RenderItem& prototype) const override;

 private:
  friend void RegisterRenderTypes(Base::Reflection::Registry& registry);
  ParticleSystemRenderMode renderMode_ = ParticleSystemRenderMode::Billboard;
};

}  // namespace Platform
