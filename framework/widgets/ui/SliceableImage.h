#pragma once
// SliceableImage: a UI graphic that draws a sprite into its rect with its own mesh. Besides the
// image types (Simple, nine-Sliced, Tiled, Filled horizontally, vertically or radially) it has a
// pixels-per-unit override, three-slice modes that stretch the sprite along one axis (the
// Horizontal one mirrors the left cap onto the right end), and speech-bubble arrows: triangles
// from the image toward world points (Simple only). It is a layout element (preferred size from
// the sprite) and can limit pointer hits to the sprite's opaque pixels.
//
// Without a sprite it draws the plain quad in its colour, has preferred size 0 and is hit
// everywhere. The mesh is rebuilt when a property, its rect or its canvas changes; a property
// setter marks only when the value changes. Main thread only.

#include <vector>

#include "framework/widgets/WidgetsTypes.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"
#include "platform/ui/graphics/ICanvasRaycastFilter.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/MaskableGraphic.h"
#include "platform/ui/layout/ILayoutElement.h"

namespace Platform {
class Sprite;
}

namespace Quarn::Engine::UI {

class SliceableImage : public Platform::MaskableGraphic,
                       public Platform::ILayoutElement,
                       public Platform::ICanvasRaycastFilter {
 public:
  // The image types, fill methods and origins are the engine image's.
  using Type = Platform::Image::Type;
  using FillMethod = Platform::Image::FillMethod;
  using OriginHorizontal = Platform::Image::OriginHorizontal;
  using OriginVertical = Platform::Image::OriginVertical;
  using Origin90 = Platform::Image::Origin90;
  using Origin180 = Platform::Image::Origin180;
  using Origin360 = Platform::Image::Origin360;
  enum class SliceType { Usual = 0, Horizontal = 1, Vertical = 2, HorizontalFull = 3 };

  SliceableImage() = default;

  // Set in the editor.
  bool UseCustomPpu = false;
  float PPU = 100.0f;
  SliceType Slice = SliceType::Usual;
  std::vector<Platform::Vector3> ArrowTargets;

  Platform::Ref<Platform::Sprite> Sprite() const noexcept { return m_Sprite; }
  void SetSprite(Platform::Ref<Platform::Sprite> sprite);
  // The override when set, else the sprite.
  Platform::Ref<Platform::Sprite> OverrideSprite() const;
  void SetOverrideSprite(Platform::Ref<Platform::Sprite> sprite);
  Type GetType() const noexcept { return m_Type; }
  void SetType(Type type);
  bool PreserveAspect() const noexcept { return m_PreserveAspect; }
  void SetPreserveAspect(bool value);
  bool FillCenter() const noexcept { return m_FillCenter; }
  void SetFillCenter(bool value);
  FillMethod GetFillMethod() const noexcept { return m_FillMethod; }
  // Also sets the origin to 0 when the method changes.
  void SetFillMethod(FillMethod method);
  float FillAmount() const noexcept { return m_FillAmount; }
  // Clamped to 0..1.
  void SetFillAmount(float amount);
  bool FillClockwise() const noexcept { return m_FillClockwise; }
  void SetFillClockwise(bool value);
  int FillOrigin() const noexcept { return m_FillOrigin; }
  void SetFillOrigin(int origin);
  float EventAlphaThreshold() const noexcept { return m_EventAlphaThreshold; }
  void SetEventAlphaThreshold(float value) { m_EventAlphaThreshold = value; }

  bool HasBorder() const;
  // PPU (when used and positive) or the sprite's pixels per unit (100 without a sprite), over
  // the canvas's reference pixels per unit (100 without a canvas).
  float PixelsPerUnit() const;
  Platform::Ref<Platform::Texture> MainTexture() const override;
  // Anchors collapsed to the min anchor, size = sprite rect / PixelsPerUnit (nothing without a
  // sprite).
  void SetNativeSize() override;
  void OnPopulateMesh(Platform::VertexHelper& vh) override;

  // Layout element: preferred sizes from the sprite (its border sum for Sliced and Tiled).
  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float MinWidth() const override { return 0.0f; }
  float PreferredWidth() const override;
  float FlexibleWidth() const override { return -1.0f; }
  float MinHeight() const override { return 0.0f; }
  float PreferredHeight() const override;
  float FlexibleHeight() const override { return -1.0f; }
  int LayoutPriority() const override { return 0; }

  // Hit everywhere at a threshold of 1 or more; otherwise where the sprite's alpha reaches it.
  bool IsRaycastLocationValid(const Platform::Vector2& screenPoint,
                              const Platform::Ref<Platform::Camera>& eventCamera) override;

 protected:
  // Brings loaded values into range: origins outside their method's, the fill amount.
  void Awake() override;

 private:
  friend void Quarn::RegisterWidgetsTypes(Base::Reflection::Registry& registry);

  void GenerateSimpleSprite(Platform::VertexHelper& vh, bool preserveAspect);
  void GenerateSimpleSpriteWithArrow(Platform::VertexHelper& vh);
  void GenerateSlicedSprite(Platform::VertexHelper& vh);
  void GenerateHorizontalSlicedSprite(Platform::VertexHelper& vh);
  void GenerateTiledSprite(Platform::VertexHelper& vh);
  void GenerateFilledSprite(Platform::VertexHelper& vh, bool preserveAspect);
  Platform::Vector4 DrawingDimensions(bool preserveAspect) const;
  Platform::Vector2 Pivot() const;
  // Stores a changed value; false when it was already that.
  template <class T>
  static bool SetStruct(T& current, const T& value) {
    if (current == value) return false;
    current = value;
    return true;
  }

  Platform::Ref<Platform::Sprite> m_Sprite;
  Platform::Ref<Platform::Sprite> m_OverrideSprite;
  Type m_Type = Type::Simple;
  bool m_PreserveAspect = false;
  bool m_FillCenter = true;
  FillMethod m_FillMethod = FillMethod::Radial360;
  float m_FillAmount = 1.0f;
  bool m_FillClockwise = true;
  int m_FillOrigin = 0;
  float m_EventAlphaThreshold = 1.0f;
};

}  // namespace Quarn::Engine::UI
