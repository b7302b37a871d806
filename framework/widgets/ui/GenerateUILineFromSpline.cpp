/*
 * Samples a curve in world space, optionally filters and converts the points, and replaces the
 * line's points with what remains.
 */
#include "framework/widgets/ui/GenerateUILineFromSpline.h"

#include <vector>

#include "framework/engine/RectTransformUtil.h"
#include "platform/engine/RectTransform.h"
#include "platform/render/BezierCurve.h"
#include "platform/ui/graphics/UILineRenderer.h"

namespace Velmoor::App::Components::UI {

void GenerateUILineFromSpline::Generate() {
  if (!_bezier) return;
  _lineRenderer = GetComponent<Platform::UILineRenderer>();
  if (!_lineRenderer) return;
  _bezier->SetDirty();
  // A curve of length 2.59 with 10 segments per unit gives 25 points, as the fraction is cut off.
  // A count of zero skips the loop, and its division, and leaves the line empty.
  const int count = _segmentsPerUnit
                        ? static_cast<int>(_bezier->Length() * static_cast<float>(_segments))
                        : _segments;
  const Platform::Ref<Platform::RectTransform> rect = Transform().As<Platform::RectTransform>();
  const bool bounded = _bounded && rect;
  const Platform::Bounds bounds =
      bounded ? Quarn::Engine::RectTransformUtil::GetWorldBounds(rect) : Platform::Bounds();
  std::vector<Platform::Vector2> points;
  for (int i = 0; i < count; ++i) {
    Platform::Vector3 p = _bezier->GetPointAt(static_cast<float>(i) / static_cast<float>(count));
    if (bounded) {
      const Platform::Vector3 min = bounds.Min(), max = bounds.Max();
      // Must come before the conversion below, because the bounds are in world space. The minimum
      // edges count as inside, the maximum edges as outside. Dropped points leave no gap: the
      // points on either side become neighbours in the line.
      if (p.x < min.x || p.x >= max.x || p.y < min.y || p.y >= max.y) continue;
    }
    if (_inLocalSpace) p = Transform()->InverseTransformPoint(p);
    points.emplace_back(p.x, p.y);
  }
  _lineRenderer->SetPoints(std::move(points));
}

}  // namespace Velmoor::App::Components::UI
