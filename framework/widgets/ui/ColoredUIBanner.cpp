/*
 * Turns a rect, two sizes and two colours into one small mesh and gets it on screen by two routes
 * that share BuildBanner. The graphic hands over its mesh in OnPopulateMesh, which a colour setter
 * asks for by marking the vertices dirty. The plain component fills a helper of its own and passes
 * the finished mesh to its renderer.
 */
#include "framework/widgets/ui/ColoredUIBanner.h"

#include "platform/engine/RectTransform.h"
#include "platform/render/Material.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/canvas/CanvasRenderer.h"

namespace Velmoor::App::Components::UI {

using Platform::Color32;
using Platform::Vector3;
using Platform::VertexHelper;

// Works in offsets from the rect's centre, y up. A 200 by 50 rect with ratio 0.1 and thickness 2
// gives w = 100, h = 25 and a = -20: the sides end at -20, the tip is at -25 and the band reaches
// down to -27, below the rect.
void ColoredUIBanner::BuildBanner(VertexHelper& vh, const Platform::Rect& rect, float heightRatio,
                                  float lineThickness, const Color32& banner, const Color32& line) {
  const float w = rect.Width() * 0.5f;
  const float h = rect.Height() * 0.5f;
  const float a = rect.Height() * heightRatio - h;
  const float t = lineThickness;
  const Platform::Vector2 c = rect.Center();
  // Points 5 to 7 repeat the places of 0, 4 and 3 because a vertex holds one colour; shared
  // vertices would blend the two colours across the edge.
  const Vector3 points[11] = {{-w, a, 0},     {-w, h, 0},     {w, h, 0},    {w, a, 0},
                              {0, -h, 0},     {-w, a, 0},     {0, -h, 0},   {w, a, 0},
                              {-w, a - t, 0}, {0, -h - t, 0}, {w, a - t, 0}};
  vh.Clear();
  for (int i = 0; i < 11; ++i)
    vh.AddVert(points[i] + Vector3(c.x, c.y, 0.0f), i < 5 ? banner : line, {});
  const int triangles[7][3] = {{2, 0, 1}, {3, 0, 2},  {4, 0, 3}, {5, 8, 9},
                               {5, 9, 6}, {9, 10, 7}, {9, 7, 6}};
  for (const auto& tri : triangles) vh.AddTriangle(tri[0], tri[1], tri[2]);
}

void ColoredUIBanner::SetColor(const Platform::Color& color) {
  _color = color;
  SetVerticesDirty();
}

void ColoredUIBanner::SetUnderlineColor(const Platform::Color& color) {
  _underlineColor = color;
  SetVerticesDirty();
}

void ColoredUIBanner::OnPopulateMesh(VertexHelper& vh) {
  BuildBanner(vh, GetPixelAdjustedRect(), _triangleHeightRatio, _underlineHeight, _color,
              _underlineColor);
}

void ColoredMeshBanner::OnEnable() {
  UIBehaviour::OnEnable();
  const Platform::Ref<ColoredMeshBanner> self(this);
  // The component may be gone when the delay ends, so the callback tests its reference first.
  Platform::Tweens::DelayedCall(0.1f, [self] {
    if (self) self->Build();
  });
}

void ColoredMeshBanner::Build() {
  Platform::RectTransform* rect = OwnRect();
  Platform::Ref<Platform::CanvasRenderer> renderer = GetComponent<Platform::CanvasRenderer>();
  if (rect == nullptr || !renderer) return;
  VertexHelper vh;
  ColoredUIBanner::BuildBanner(vh, rect->Rect(), TriangleHeightCoef, TriangleLineWidth, BannerColor,
                               LineColor);
  Platform::CanvasMesh mesh;
  vh.FillMesh(mesh);
  renderer->Clear();
  renderer->SetMaterial(material, {});
  renderer->SetMesh(std::move(mesh));
}

}  // namespace Velmoor::App::Components::UI
