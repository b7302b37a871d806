/*
 * Builds an outline by running the shadow step four times over the triangle stream, once per
 * diagonal offset, and then replaces the mesh with the result.
 */
#include "platform/ui/graphics/Outline.h"

namespace Platform {

void Outline::ModifyMesh(VertexHelper& vh) {
  if (!IsActive()) return;
  std::vector<UIVertex> verts;
  vh.GetUIVertexStream(verts);
  const int count = static_cast<int>(verts.size());
  verts.reserve(static_cast<std::size_t>(count) * 5);
  const Vector2 d = EffectDistance();
  int start = 0;
  int end = count;
  ApplyShadow(verts, EffectColor(), start, end, d.x, d.y);
  // Each pass takes the corners the previous one appended: for 6 corners the ranges are 0..6,
  // 6..12, 12..18 and 18..24, ending with 30.
  start = end;
  end = static_cast<int>(verts.size());
  ApplyShadow(verts, EffectColor(), start, end, d.x, -d.y);
  start = end;
  end = static_cast<int>(verts.size());
  ApplyShadow(verts, EffectColor(), start, end, -d.x, d.y);
  start = end;
  end = static_cast<int>(verts.size());
  ApplyShadow(verts, EffectColor(), start, end, -d.x, -d.y);
  vh.Clear();
  vh.AddUIVertexTriangleStream(verts);
}

}  // namespace Platform
