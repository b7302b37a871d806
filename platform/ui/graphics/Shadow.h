#pragma once
// Adds a copy of the graphic's mesh behind it, offset by effectDistance, in effectColor
// (multiplied by each vertex's own alpha with useGraphicAlpha). The mesh becomes a triangle
// list: a quad's 6 corners plus 6 for the shadow.

#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/graphics/BaseMeshEffect.h"
#include "platform/ui/graphics/VertexHelper.h"

namespace Base::Reflection {
class Registry;
}

namespace Platform {

class Shadow : public BaseMeshEffect {
 public:
  static constexpr float kMaxEffectDistance = 600.0f;

  Shadow() = default;

  Platform::Color EffectColor() const noexcept { return effectColor_; }
  void SetEffectColor(const Platform::Color& color);
  Vector2 EffectDistance() const noexcept { return effectDistance_; }
  // Each component clamped to ±600.
  void SetEffectDistance(const Vector2& distance);
  bool UseGraphicAlpha() const noexcept { return useGraphicAlpha_; }
  void SetUseGraphicAlpha(bool value);

  void ModifyMesh(VertexHelper& vh) override;

 protected:
  // Appends a copy of verts[start, end) offset by (x, y) in `color`, placed before them.
  void ApplyShadow(std::vector<UIVertex>& verts, const Color32& color, int start, int end, float x,
                   float y);

 private:
  friend void RegisterUiTypes(Base::Reflection::Registry& registry);
  Platform::Color effectColor_{0.0f, 0.0f, 0.0f, 0.5f};
  Vector2 effectDistance_{1.0f, -1.0f};
  bool useGraphicAlpha_ = true;
};

}  // namespace Platform
