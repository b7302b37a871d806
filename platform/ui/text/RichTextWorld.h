#pragma once
// The rich-text label in the world: a renderer that draws the laid-out glyphs (and inline
// sprites) in its transform's space. Its rect is the object's RectTransform when it has one,
// else RectSize() around the transform's position with RectPivot(). Font sizes are label
// points: ten make one world unit. Glyphs are rasterised at the size a camera last drew them on
// the screen (twice the point size before the first draw), so that text is as sharp as its
// font at that size.

#include <array>
#include <optional>

#include "platform/render/Renderer.h"
#include "platform/ui/text/RichTextLabel.h"

namespace Platform {

class RichTextWorld final : public Renderer, public RichTextLabel {
 public:
  static constexpr float kUnitsPerPoint = 0.1f;

  RichTextWorld() = default;

  Platform::Color Color() const override { return color_; }
  void SetColor(const Platform::Color& color) override;
  // In points (world units / kUnitsPerPoint); used without a RectTransform.
  Vector2 RectSize() const noexcept { return rectSize_; }
  void SetRectSize(const Vector2& size);
  Vector2 RectPivot() const noexcept { return rectPivot_; }
  void SetRectPivot(const Vector2& pivot);

  Platform::Bounds Bounds() const override;
  // The visible characters' box in the label's own space (local units, z 0); zero size at the
  // rect's pivot when nothing is visible. Lays the text out first when it changed.
  Platform::Bounds TextBounds();
  // Character `index`'s quad in the label's own space (local units): bottom left, top left, top
  // right, bottom right; none when there is no such character.
  std::optional<std::array<Vector3, 4>> CharacterCorners(int index);

 protected:
  void Draw(RenderList& list, const Platform::Camera& camera,
            const RenderItem& prototype) const override;
  Vector2 LabelRectSize() const override;
  Vector2 LabelPivot() const override;
  float RasterScale() const override { return rasterScale_; }

 private:
  friend void RegisterUiTypes(Base::Reflection::Registry& registry);
  Platform::Color color_ = Platform::Color::White();
  Vector2 rectSize_{200.0f, 50.0f};
  Vector2 rectPivot_{0.5f, 0.5f};
  mutable float rasterScale_ = 2.0f;  // screen pixels per point
};

}  // namespace Platform
