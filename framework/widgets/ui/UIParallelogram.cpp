/*
 * Supplies the texture and a four-vertex mesh for a slanted rect, falling back to the base
 * graphic's texture when none is set.
 */
#include "framework/widgets/ui/UIParallelogram.h"

#include "platform/assets/Texture.h"

namespace Velmoor::App::Components::UI {

Platform::Ref<Platform::Texture> UIParallelogram::MainTexture() const {
  return _texture ? _texture : MaskableGraphic::MainTexture();
}

void UIParallelogram::OnPopulateMesh(Platform::VertexHelper& vh) {
  const Platform::Rect r = GetPixelAdjustedRect();
  // Unit coordinates serve as both position and UV, so the slanted edges crop the texture instead
  // of shearing it. At width 100 and offset 0.2, the bottom runs from -50 to 30, the top from -30
  // to 50.
  const Platform::Vector2 points[4] = {{0, 0}, {_offset, 1}, {1, 1}, {1 - _offset, 0}};
  const Platform::Color32 color = Color();
  vh.Clear();
  for (const Platform::Vector2& p : points) {
    vh.AddVert({-r.Width() * 0.5f + r.Width() * p.x, -r.Height() * 0.5f + r.Height() * p.y, 0.0f},
               color, p);
  }
  vh.AddTriangle(2, 0, 1);
  vh.AddTriangle(3, 0, 2);
}

}  // namespace Velmoor::App::Components::UI
