#pragma once
// Draws a sprite into its rect: Simple (optionally keeping the sprite's aspect), Sliced (nine
// parts from the sprite's border, the centre optional), Tiled (the centre repeated at the
// sprite's size) or Filled (a part of the sprite by fillAmount: horizontally, vertically or
// radially around a corner, an edge's middle or the centre). Without a sprite it draws the plain
// quad in its colour, or, when Filled, the filled part of that quad.
//
// Sizes: the sprite's pixels map to rect units by PixelsPerUnit() = sprite pixels per unit /
// canvas reference pixels per unit (100 without a canvas), times pixelsPerUnitMultiplier for
// Sliced and Tiled. Borders wider than the rect shrink proportionally to fit it.
//
// Hits: with alphaHitTestMinimumThreshold above 0 a point hits only where the sprite's pixel
// alpha is at least the threshold; an unreadable texture logs an error (once per image) and
// counts as opaque.

#include "platform/engine/math/Vector4.h"
#include "platform/ui/graphics/ICanvasRaycastFilter.h"
#include "platform/ui/graphics/MaskableGraphic.h"
#include "platform/ui/graphics/SpriteGeometry.h"
#include "platform/ui/layout/ILayoutElement.h"

namespace Platform {

class Sprite;

class Image : public MaskableGraphic, public ILayoutElement, public ICanvasRaycastFilter {
 public:
  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  using FillMethod = SpriteGeometry::FillMethod;
  enum class OriginHorizontal { Left = 0, Right = 1 };
  enum class OriginVertical { Bottom = 0, Top = 1 };
  enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
  enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
  enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

  // The vertex count above which a tiled image makes its tiles larger (logging an error).
  static constexpr double kMaxTiledVertices = 65000.0;

  Image() = default;

  Ref<Platform::Sprite> Sprite() const noexcept { return sprite_; }
  void SetSprite(Ref<Platform::Sprite> sprite);
  // The override when set, else the sprite.
  Ref<Platform::Sprite> OverrideSprite() const;
  void SetOverrideSprite(Ref<Platform::Sprite> sprite);
  Type GetType() const noexcept { return type_; }
  void SetType(Type type);
  bool PreserveAspect() const noexcept { return preserveAspect_; }
  void SetPreserveAspect(bool value);
  bool FillCenter() const noexcept { return fillCenter_; }
  void SetFillCenter(bool value);
  Platform::Image::FillMethod GetFillMethod() const noexcept { return fillMethod_; }
  // Also resets the origin to 0 when the method changes.
  void SetFillMethod(FillMethod method);
  float FillAmount() const noexcept { return fillAmount_; }
  // Clamped to 0..1.
  void SetFillAmount(float amount);
  bool FillClockwise() const noexcept { return fillClockwise_; }
  void SetFillClockwise(bool value);
  int FillOrigin() const noexcept { return fillOrigin_; }
  void SetFillOrigin(int origin);
  bool UseSpriteMesh() const noexcept { return useSpriteMesh_; }
  // Sprites here are full rects, so the sprite mesh is the simple quad.
  void SetUseSpriteMesh(bool value);
  float AlphaHitTestMinimumThreshold() const noexcept { return alphaHitTestMinimumThreshold_; }
  void SetAlphaHitTestMinimumThreshold(float value) { alphaHitTestMinimumThreshold_ = value; }
  float PixelsPerUnitMultiplier() const noexcept { return pixelsPerUnitMultiplier_; }
  // At least 0.01.
  void SetPixelsPerUnitMultiplier(float value);

  bool HasBorder() const;
  float PixelsPerUnit() const;
  float MultipliedPixelsPerUnit() const { return PixelsPerUnit() * pixelsPerUnitMultiplier_; }

  Ref<Platform::Texture> MainTexture() const override;
  // Anchors collapsed to the min anchor, size = sprite rect / PixelsPerUnit (nothing without a
  // sprite).
  void SetNativeSize() override;
  void OnPopulateMesh(VertexHelper& vh) override;

  // ILayoutElement: preferred sizes from the sprite (its border sum for Sliced and Tiled).
  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float MinWidth() const override { return 0.0f; }
  float PreferredWidth() const override;
  float FlexibleWidth() const override { return -1.0f; }
  float MinHeight() const override { return 0.0f; }
  float PreferredHeight() const override;
  float FlexibleHeight() const override { return -1.0f; }
  int LayoutPriority() const override { return 0; }

  bool IsRaycastLocationValid(const Vector2& screenPoint, const Ref<Camera>& eventCamera) override;

 private:
  friend void RegisterUiTypes(Base::Reflection::Registry& registry);

  Ref<Platform::Sprite> sprite_;
  Ref<Platform::Sprite> overrideSprite_;
  Type type_ = Type::Simple;
  bool preserveAspect_ = false;
  bool fillCenter_ = true;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1.0f;
  bool fillClockwise_ = true;
  int fillOrigin_ = 0;
  bool useSpriteMesh_ = false;
  float alphaHitTestMinimumThreshold_ = 0.0f;
  float pixelsPerUnitMultiplier_ = 1.0f;
  bool unreadableLogged_ = false;
};

}  // namespace Platform
