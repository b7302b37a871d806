#pragma once
// A mask for sprite renderers whose mask interaction asks for it: its sprite's pixels with alpha
// above the cutoff form the mask. With a custom range it masks renderers sorted after its back
// (layer, order) up to and including its front (layer, order); without one it masks all of them.
// It draws nothing itself.

#include <string>

#include "platform/render/Renderer.h"

namespace Platform {

class Sprite;

class SpriteMask final : public Renderer {
 public:
  SpriteMask();

  Ref<Platform::Sprite> Sprite() const noexcept { return sprite_; }
  void SetSprite(Ref<Platform::Sprite> sprite) { sprite_ = std::move(sprite); }
  float AlphaCutoff() const noexcept { return alphaCutoff_; }
  void SetAlphaCutoff(float cutoff) noexcept { alphaCutoff_ = cutoff; }
  bool IsCustomRangeActive() const noexcept { return isCustomRangeActive_; }
  void SetIsCustomRangeActive(bool active) noexcept { isCustomRangeActive_ = active; }
  int FrontSortingLayerID() const;
  void SetFrontSortingLayerID(int id);
  int FrontSortingOrder() const noexcept { return frontSortingOrder_; }
  void SetFrontSortingOrder(int order) noexcept { frontSortingOrder_ = order; }
  int BackSortingLayerID() const;
  void SetBackSortingLayerID(int id);
  int BackSortingOrder() const noexcept { return backSortingOrder_; }
  void SetBackSortingOrder(int order) noexcept { backSortingOrder_ = order; }

  Platform::Bounds Bounds() const override;

 protected:
  void Draw(RenderList& list, const Platform::Camera& camera,
            const RenderItem& prototype) const override;

 private:
  friend void RegisterRenderTypes(Base::Reflection::Registry& registry);

  Ref<Platform::Sprite> sprite_;
  float alphaCutoff_ = 0.2f;
  bool isCustomRangeActive_ = false;
  std::string frontSortingLayerName_ = "Default";
  int frontSortingOrder_ = 0;
  std::string backSortingLayerName_ = "Default";
  int backSortingOrder_ = 0;
};

}  // namespace Platform
