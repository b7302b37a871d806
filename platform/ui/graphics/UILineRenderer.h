#pragma once
// UILineRenderer: a UI graphic drawing a polyline through its points (in its rect's local
// space) as a band LineThickness wide, in its colour, in place of the UI extension package's
// line renderer. Setting the points rebuilds the mesh.

#include <vector>

#include "platform/engine/math/Vector2.h"
#include "platform/ui/graphics/MaskableGraphic.h"

namespace Platform {

class UILineRenderer final : public MaskableGraphic {
 public:
  UILineRenderer() = default;

  const std::vector<Vector2>& Points() const noexcept { return points_; }
  void SetPoints(std::vector<Vector2> points);
  float LineThickness() const noexcept { return lineThickness_; }
  void SetLineThickness(float thickness);

  // One quad per segment; nothing for fewer than two points.
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  friend void RegisterUiTypes(Base::Reflection::Registry& registry);
  std::vector<Vector2> points_;
  float lineThickness_ = 2.0f;
};

}  // namespace Platform
