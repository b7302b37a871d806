#pragma once
// Where a scroll view's content must stand so that an element sits at a chosen point of the
// viewport. A normalised position along an axis is 0 at the viewport's left (bottom) edge and 1
// at its right (top) edge. These measurements need no snapper instance. Main thread only.

#include "platform/engine/Object.h"
#include "platform/engine/math/Vector2.h"

namespace Platform {
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace Platform

namespace Quarn::Engine::UI {

class ScrollViewElementSnapper {
 public:
  // The content anchored position at which the target's pivot lies at the normalised position of
  // the viewport along x (or y when isVertical); the other component is kept. Pending canvas
  // layout is brought up to date first. The offset is converted into the scroll view's space
  // with its rotation and scale.
  static Platform::Vector2 GetTargetAnchor(const Platform::Ref<Platform::ScrollRect>& scrollRect,
                                           const Platform::Ref<Platform::Transform>& target,
                                           float normalizedSnapTargetPosition, bool isVertical);
  // Moves the content there at once (no events, no motion).
  static void CenterItem(const Platform::Ref<Platform::ScrollRect>& scrollRect,
                         const Platform::Ref<Platform::Transform>& target,
                         float normalizedSnapTargetPosition, bool isVertical);
  // The horizontal normalised scroll position that brings the target's centre to the normalised
  // position of the viewport (not clamped). Content not wider than its viewport, even after an
  // immediate layout rebuild, gives 0.
  static float GetTargetSnapH(const Platform::Ref<Platform::ScrollRect>& scrollRect,
                              const Platform::Ref<Platform::RectTransform>& target,
                              float normalizedSnapTargetPosition);
};

}  // namespace Quarn::Engine::UI
