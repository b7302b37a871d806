/*
 * Rewrites a finished mesh as a triangle list with the shadow first and the original last, so that
 * the original is drawn over it. The setters call Changed only when the stored value really
 * differs.
 */
#include "platform/ui/graphics/Shadow.h"

#include <algorithm>

#include "platform/ui/graphics/Graphic.h"

namespace Platform {

void Shadow::SetEffectColor(const Platform::Color& color) {
  if (effectColor_ == color) return;
  effectColor_ = color;
  Changed();
}

void Shadow::SetEffectDistance(const Vector2& distance) {
  // Clamped before the comparison, so asking for 700 while 600 is stored changes nothing.
  Vector2 d{std::clamp(distance.x, -kMaxEffectDistance, kMaxEffectDistance),
            std::clamp(distance.y, -kMaxEffectDistance, kMaxEffectDistance)};
  if (effectDistance_ == d) return;
  effectDistance_ = d;
  Changed();
}

void Shadow::SetUseGraphicAlpha(bool value) {
  if (useGraphicAlpha_ == value) return;
  useGraphicAlpha_ = value;
  Changed();
}

void Shadow::ApplyShadow(std::vector<UIVertex>& verts, const Color32& color, int start, int end,
                         float x, float y) {
  const std::size_t needed = verts.size() + static_cast<std::size_t>(end - start);
  verts.reserve(needed);
  for (int i = start; i < end; ++i) {
    UIVertex vt = verts[static_cast<std::size_t>(i)];
    // The untouched vertex goes to the end and its shadow takes slot i, which puts the shadow
    // earlier in draw order. The end index is fixed beforehand, so appended vertices are not
    // shadowed again.
    verts.push_back(vt);
    vt.position.x += x;
    vt.position.y += y;
    Color32 c = color;
    if (useGraphicAlpha_)
      c.a = static_cast<std::uint8_t>((c.a * verts[static_cast<std::size_t>(i)].color.a) / 255);
    vt.color = c;
    verts[static_cast<std::size_t>(i)] = vt;
  }
}

void Shadow::ModifyMesh(VertexHelper& vh) {
  if (!IsActive()) return;
  std::vector<UIVertex> output;
  vh.GetUIVertexStream(output);
  ApplyShadow(output, effectColor_, 0, static_cast<int>(output.size()), effectDistance_.x,
              effectDistance_.y);
  vh.Clear();
  vh.AddUIVertexTriangleStream(output);
}

}  // namespace Platform
