#pragma once
// ScrollViewElementSnapper: the companion of a scroll view on the same object. The active direct
// children of the view's content are its elements (in child order); it brings one element at a
// time to the snap point (a normalised position of the viewport: 0 its left or bottom edge, 1 its
// right or top edge) with a critically damped motion: after a drag once the glide has slowed
// down, when code asks for an element or an index, or step by step with SelectNext and
// SelectPrevious. It tracks the element nearest the snap point (the candidate) and reports the
// element that came to rest there: Centered first, then the inspector event _onItemCentered.
//
// Life of a snap: CenterToItem (or the glide's end, or _snapOnAwake) starts it; each frame moves
// the content one smoothing step toward the target anchor, measured again every frame so that a
// moving target is followed; once velocity and remaining distance are both within 10 units per
// axis the content is set exactly on the target and the events are raised. A drag, StopSnapping
// or a step ends it silently. A target destroyed during the snap ends it without events.
//
// The static measurements place content without a snapper. Main thread only.

#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "framework/widgets/WidgetsTypes.h"
#include "framework/widgets/ui/EngineRectEvent.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Platform {
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace Platform

namespace Quarn::Engine::UI {

class ScrollViewElementSnapper : public Platform::MonoBehaviour,
                                 public Platform::IBeginDragHandler,
                                 public Platform::IEndDragHandler {
 public:
  // The element before and after the snap point and the progress from one to the other (see
  // GetClosestTargets).
  struct ClosestTargets {
    Platform::Ref<Platform::RectTransform> before;
    Platform::Ref<Platform::RectTransform> after;
    float value = 0.0f;
  };

  ScrollViewElementSnapper() = default;

  // ---- placement without a snapper ----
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

  // ---- snapping ----
  // Makes the element (a live element) the candidate and the target and starts the snap; the
  // drag flag is cleared. Immediately: the content jumps and both centred events are raised
  // before the call returns.
  void CenterToItem(const Platform::Ref<Platform::RectTransform>& rectTransform,
                    bool immediately = false);
  // The index-th element; an index outside the elements does nothing.
  void CenterToIndex(int index, bool immediately = false);
  // CenterToItem(GetSnappingCandidate()).
  void StartSnapping();
  // Ends a running snap where the content stands; no event.
  void StopSnapping();
  // Stop, then step to the element with the next larger (smaller) local x, or y when vertical;
  // no wrap-around.
  void SelectNext();
  void SelectPrevious();

  // ---- measurements ----
  // The active direct children of the content, in child order (read when iterated).
  std::vector<Platform::Ref<Platform::RectTransform>> GetElements() const;
  // The element whose centre is nearest the snap point; the earlier child on a tie.
  Platform::Ref<Platform::RectTransform> GetSnappingCandidate() const;
  // The first element whose extent covers the snap point.
  Platform::Ref<Platform::RectTransform> GetPointerCandidate() const;
  ClosestTargets GetClosestTargets() const;
  // Sorted by local x (y) with the framework's quicksort; less than a unit apart is equal.
  std::vector<Platform::Ref<Platform::RectTransform>> GetElementsSortedH() const;
  std::vector<Platform::Ref<Platform::RectTransform>> GetElementsSortedV() const;
  float GetTargetSnapH(const Platform::Ref<Platform::RectTransform>& target) const;
  float GetTargetSnapV(const Platform::Ref<Platform::RectTransform>& target) const;
  float GetTargetSnapH2(const Platform::Ref<Platform::RectTransform>& target) const;
  // Follows another snapper: getTargetH(element, value) measured at the other's closest targets.
  float GetHorizontalNormalizedSnapPosition(
      const ScrollViewElementSnapper& otherSnapper,
      const Base::Func<float, const Platform::Ref<Platform::RectTransform>&, float>& getTargetH)
      const;

  // ---- drag callbacks ----
  // Ends a running snap, sets the drag flag, raises BeginDrag.
  void OnBeginDrag(Platform::PointerEventData& eventData) override;
  // The snap waits for the glide to slow down.
  void OnEndDrag(Platform::PointerEventData& eventData) override;

  // ---- state ----
  Platform::Ref<Platform::ScrollRect> ScrollRect() const noexcept { return _scrollRect; }
  bool IsDragging() const noexcept { return _isDragging; }
  bool IsSnapping() const noexcept { return _isSnapping; }
  Platform::Ref<Platform::RectTransform> SnapCandidate() const noexcept { return _snapCandidate; }
  Platform::Ref<Platform::Transform> CenteredItem() const;
  EngineRectEvent& OnItemCentered() noexcept { return _onItemCentered; }
  EngineRectEvent& SnapCandidateChanged() noexcept { return _snapCandidateChanged; }

  Base::Event<>& BeginDrag() noexcept { return beginDrag_; }
  // (the snapper, the element) when a snap has finished.
  Base::Event<ScrollViewElementSnapper&, const Platform::Ref<Platform::RectTransform>&>&
  Centered() noexcept {
    return centered_;
  }

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;

 private:
  friend void Quarn::RegisterWidgetsTypes(Base::Reflection::Registry& registry);

  float NormalizedOnAxis(float coordinate) const;
  float CenterOnAxis(const Platform::Ref<Platform::RectTransform>& element) const;
  void UpdateSnappingCandidate(const Platform::Ref<Platform::RectTransform>& forceCandidate);
  void UpdateCenteringToItem();
  void OnCenteredToItem();
  void CenterOnNextOrPrevious(int delta);
  std::vector<Platform::Ref<Platform::RectTransform>> SortedElements(int axis) const;

  // Set in the editor.
  bool _snapOnAwake = false;
  float _smoothTime = 0.5f;
  float _normalizedSnapTargetPosition = 0.5f;
  float _inertiaLimitAfterScrollTillSnap = 100.0f;
  bool _isVertical = false;
  EngineRectEvent _onItemCentered;
  EngineRectEvent _snapCandidateChanged;

  Platform::Ref<Platform::ScrollRect> _scrollRect;
  bool _wantSnapOnAwake = false;
  Platform::Ref<Platform::RectTransform> _snapTarget;
  Platform::Ref<Platform::RectTransform> _snapCandidate;
  bool _isSnapping = false;
  Platform::Vector2 _snapVelocity;
  Platform::Vector2 _targetAnchor;
  bool _isDragging = false;
  Platform::Ref<Platform::RectTransform> _centeredItem;
  Platform::Ref<Platform::Transform> _nextToCenter;
  bool _snapOnInertiaEnd = false;
  Base::Event<> beginDrag_;
  Base::Event<ScrollViewElementSnapper&, const Platform::Ref<Platform::RectTransform>&> centered_;
};

}  // namespace Quarn::Engine::UI
