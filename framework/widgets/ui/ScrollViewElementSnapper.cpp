#include "framework/widgets/ui/ScrollViewElementSnapper.h"

#include "framework/engine/RectTransformUtil.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/layout/LayoutRebuilder.h"

namespace Quarn::Engine::UI {

using Platform::Vector2;
using Platform::Vector3;

namespace {

Platform::Rect WorldRectFromCorners(const Platform::Ref<Platform::RectTransform>& rect) {
  const auto corners = rect->GetWorldCorners();
  return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

}  // namespace

Vector2 ScrollViewElementSnapper::GetTargetAnchor(
    const Platform::Ref<Platform::ScrollRect>& scrollRect,
    const Platform::Ref<Platform::Transform>& target, float normalizedSnapTargetPosition,
    bool isVertical) {
  Platform::Canvas::ForceUpdateCanvases();
  const Platform::Rect viewport = WorldRectFromCorners(scrollRect->ViewRect());
  const Vector3 targetPosition = target->Position();
  Vector3 offset;
  if (isVertical) {
    offset.y =
        viewport.YMin() + viewport.Height() * normalizedSnapTargetPosition - targetPosition.y;
  } else {
    offset.x = viewport.XMin() + viewport.Width() * normalizedSnapTargetPosition - targetPosition.x;
  }
  const Vector3 local = scrollRect->Transform()->InverseTransformVector(offset);
  Vector2 anchor = scrollRect->Content()->AnchoredPosition();
  if (isVertical) {
    anchor.y += local.y;
  } else {
    anchor.x += local.x;
  }
  return anchor;
}

void ScrollViewElementSnapper::CenterItem(const Platform::Ref<Platform::ScrollRect>& scrollRect,
                                          const Platform::Ref<Platform::Transform>& target,
                                          float normalizedSnapTargetPosition, bool isVertical) {
  scrollRect->Content()->SetAnchoredPosition(
      GetTargetAnchor(scrollRect, target, normalizedSnapTargetPosition, isVertical));
}

float ScrollViewElementSnapper::GetTargetSnapH(
    const Platform::Ref<Platform::ScrollRect>& scrollRect,
    const Platform::Ref<Platform::RectTransform>& target, float normalizedSnapTargetPosition) {
  const float viewportWidth = WorldRectFromCorners(scrollRect->ViewRect()).Width();
  Platform::Rect content = WorldRectFromCorners(scrollRect->Content());
  float range = content.Width() - viewportWidth;
  // Content narrower than the viewport has nowhere to scroll: a negative range would give a
  // position pointing the wrong way.
  if (range <= 0.0f) {
    Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(scrollRect->Content());
    content = WorldRectFromCorners(scrollRect->Content());
    range = content.Width() - viewportWidth;
    if (range <= 0.0f) return 0.0f;
  }
  const float targetCenter = WorldRectFromCorners(target).Center().x;
  return (targetCenter - content.XMin() - viewportWidth * normalizedSnapTargetPosition) / range;
}

}  // namespace Quarn::Engine::UI
