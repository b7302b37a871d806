#pragma once
// Draws a texture (any part of it, by uvRect) into its rect as one quad, without sprite data.

#include "platform/engine/math/Rect.h"
#include "platform/ui/graphics/MaskableGraphic.h"

namespace Platform {

class RawImage final : public MaskableGraphic {
 public:
  RawImage() = default;

  Ref<Platform::Texture> Texture() const noexcept { return texture_; }
  void SetTexture(Ref<Platform::Texture> texture);
  Platform::Rect UvRect() const noexcept { return uvRect_; }
  void SetUvRect(const Platform::Rect& rect);

  // The texture, or the material's main texture, or the UI's white texture.
  Ref<Platform::Texture> MainTexture() const override;
  // Size = the texture's size × uvRect size (nothing without a texture).
  void SetNativeSize() override;
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  friend void RegisterUiTypes(Base::Reflection::Registry& registry);
  Ref<Platform::Texture> texture_;
  Platform::Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace Platform
