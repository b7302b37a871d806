/*
 * Draws a polyline as one independent quad for each pair of neighbouring points, with no joins
 * between them. The setters mark the vertices dirty, and OnPopulateMesh rebuilds the whole mesh
 * from the current points.
 */
#include "platform/ui/graphics/UILineRenderer.h"

namespace Platform {

void UILineRenderer::SetPoints(std::vector<Vector2> points) {
  points_ = std::move(points);
  SetVerticesDirty();
}

void UILineRenderer::SetLineThickness(float thickness) {
  lineThickness_ = thickness;
  SetVerticesDirty();
}

void UILineRenderer::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  const Color32 color = Color();
  // Starting at 1 leaves the mesh empty for zero or one point.
  for (std::size_t i = 1; i < points_.size(); ++i) {
    const Vector2 a = points_[i - 1];
    const Vector2 b = points_[i];
    const Vector2 direction = (b - a).Normalized();
    // Perpendicular to the segment, half the thickness long: a horizontal line of thickness 4
    // reaches 2 above and 2 below its points.
    const Vector2 side = Vector2(-direction.y, direction.x) * (lineThickness_ * 0.5f);
    const int start = vh.CurrentVertCount();
    vh.AddVert({a.x - side.x, a.y - side.y, 0.0f}, color, {0.0f, 0.0f});
    vh.AddVert({a.x + side.x, a.y + side.y, 0.0f}, color, {0.0f, 1.0f});
    vh.AddVert({b.x + side.x, b.y + side.y, 0.0f}, color, {1.0f, 1.0f});
    vh.AddVert({b.x - side.x, b.y - side.y, 0.0f}, color, {1.0f, 0.0f});
    vh.AddTriangle(start, start + 1, start + 2);
    vh.AddTriangle(start + 2, start + 3, start);
  }
}

}  // namespace Platform
