#pragma once
// Banner graphics (the app's UI component family): a ribbon whose bottom edge is a V with its
// tip at the bottom centre, the sides a height ratio above it, and a coloured band of the line
// thickness under the V. ColoredUIBanner is a UI graphic that builds it whenever the graphic
// rebuilds its mesh (its Color and UnderlineColor, not the graphic's own colour);
// ColoredMeshBanner builds it once, 0.1 s of unscaled time after it is enabled, straight into
// its object's canvas renderer with its own material.

#include "framework/widgets/WidgetsTypes.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/graphics/MaskableGraphic.h"

namespace Platform {
class Material;
}

namespace Velmoor::App::Components::UI {

class ColoredUIBanner : public Platform::MaskableGraphic {
 public:
  ColoredUIBanner() = default;

  // The banner's colours; they hide the graphic's own colour, which the banner does not use.
  Platform::Color Color() const noexcept { return _color; }
  void SetColor(const Platform::Color& color);
  Platform::Color UnderlineColor() const noexcept { return _underlineColor; }
  void SetUnderlineColor(const Platform::Color& color);

  void OnPopulateMesh(Platform::VertexHelper& vh) override;

  // The eleven vertices and seven triangles of the shape in `rect`, centred on its middle.
  static void BuildBanner(Platform::VertexHelper& vh, const Platform::Rect& rect, float heightRatio,
                          float lineThickness, const Platform::Color32& banner,
                          const Platform::Color32& line);

 private:
  friend void Quarn::RegisterWidgetsTypes(Base::Reflection::Registry& registry);

  float _triangleHeightRatio = 0.1f;
  float _underlineHeight = 1.0f;
  Platform::Color _color = Platform::Color::White();
  Platform::Color _underlineColor = Platform::Color::Black();
};

class ColoredMeshBanner : public Platform::UIBehaviour {
 public:
  ColoredMeshBanner() = default;

  Platform::Ref<Platform::Material> material;
  float TriangleHeightCoef = 0.1f;
  float TriangleLineWidth = 1.0f;
  Platform::Color BannerColor = Platform::Color::White();
  Platform::Color LineColor = Platform::Color::Black();

 protected:
  void OnEnable() override;

 private:
  void Build();
};

}  // namespace Velmoor::App::Components::UI
