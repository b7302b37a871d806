#pragma once
// Draws a sprite at its object's transform: Simple (the sprite at its own size), Sliced (nine
// parts stretched to Size, the corners kept; when Size is smaller than the borders the borders
// shrink in proportion) or Tiled (the centre repeated at the sprite's size, partial tiles cut at
// the far edges). FlipX / FlipY mirror the picture about the pivot. The colour tints it.
//
// Size is the drawn size in local units for Sliced and Tiled; in Simple mode it follows the sprite
// (setting a sprite there sets Size to the sprite's size).

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/render/Renderer.h"

namespace Platform {

class Sprite;

enum class SpriteDrawMode { Simple = 0, Sliced = 1, Tiled = 2 };

class SpriteRenderer final : public Renderer {
 public:
  SpriteRenderer();

  Ref<Platform::Sprite> Sprite() const noexcept { return sprite_; }
  void SetSprite(Ref<Platform::Sprite> sprite);
  Platform::Color Color() const noexcept { return color_; }
  void SetColor(const Platform::Color& color) noexcept { color_ = color; }
  bool FlipX() const noexcept { return flipX_; }
  void SetFlipX(bool flip) noexcept { flipX_ = flip; }
  bool FlipY() const noexcept { return flipY_; }
  void SetFlipY(bool flip) noexcept { flipY_ = flip; }
  SpriteDrawMode DrawMode() const noexcept { return drawMode_; }
  void SetDrawMode(SpriteDrawMode mode);
  Vector2 Size() const;
  void SetSize(const Vector2& size) noexcept { size_ = size; }
  SpriteMaskInteraction MaskInteraction() const noexcept { return maskInteraction_; }
  void SetMaskInteraction(SpriteMaskInteraction interaction) noexcept {
    maskInteraction_ = interaction;
  }

  Platform::Bounds Bounds() const override;
  // The box in the object's local space (without the transform); zero size without a sprite.
  Platform::Bounds LocalBounds() const;

 protected:
  void Draw(RenderList& list, const Platform::Camera& camera,
            const RenderItem& prototype) const override;

 private:
  friend void RegisterRenderTypes(Base::Reflection::Registry& registry);

  Ref<Platform::Sprite> sprite_;
  Platform::Color color_ = Color::White();
  bool flipX_ = false;
  bool flipY_ = false;
  SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
  Vector2 size_;
  SpriteMaskInteraction maskInteraction_ = SpriteMaskInteraction::None;
};

}  // namespace Platform
