/*
 * Moves the content of a scroll view so that a chosen child rests at a set point of the viewport.
 * Requests to snap meet in CenterToItem, which records the target and sets the snapping flag;
 * Update then measures the anchor, smooths toward it and hands over to OnCenteredToItem once the
 * motion has nearly stopped. A drag cancels the snap, and its end arms a wait in Update for the
 * scroll view's velocity to fall. The element queries behind all this measure in world space and
 * compare positions as fractions of the viewport.
 */
#include "framework/widgets/ui/ScrollViewElementSnapper.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "framework/collections/ArrayExtAccess.h"
#include "framework/collections/ArrayExtSorting.h"
#include "framework/core/utilities/Util.h"
#include "framework/engine/RectTransformUtil.h"
#include "framework/math/geometry/Vector2Util.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/layout/LayoutRebuilder.h"

namespace Quarn::Engine::UI {

using Platform::Vector2;
using Platform::Vector3;

namespace {

// Corners 0 and 2 are read as the lower left and upper right ends of the diagonal: (10, 20) and
// (110, 70) give a rectangle at (10, 20), 100 wide and 50 high.
Platform::Rect WorldRectFromCorners(const Platform::Ref<Platform::RectTransform>& rect) {
  const auto corners = rect->GetWorldCorners();
  return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

}  // namespace

Vector2 ScrollViewElementSnapper::GetTargetAnchor(
    const Platform::Ref<Platform::ScrollRect>& scrollRect,
    const Platform::Ref<Platform::Transform>& target, float normalizedSnapTargetPosition,
    bool isVertical) {
  // This has to come before the positions are read, or the offset would be measured from a layout
  // that is about to change.
  Platform::Canvas::ForceUpdateCanvases();
  const Platform::Rect viewport = WorldRectFromCorners(scrollRect->ViewRect());
  const Vector3 targetPosition = target->Position();
  Vector3 offset;
  if (isVertical) {
    offset.y =
        viewport.YMin() + viewport.Height() * normalizedSnapTargetPosition - targetPosition.y;
  } else {
    // With a viewport from x 0, 800 wide, a snap position of 0.5 and a target at 500, the offset
    // is -100: the content has to move left.
    offset.x = viewport.XMin() + viewport.Width() * normalizedSnapTargetPosition - targetPosition.x;
  }
  // The offset is in world units but the anchored position is in local ones. Under a total scale
  // of 2, a world offset of -100 becomes -50.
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

// The distance the content must scroll is divided by the distance it can scroll. For content from
// x 0, 2000 wide, a viewport of 800, a target centre at 1000 and a snap position of 0.5, that is
// (1000 - 400) / 1200 = 0.5. Both are world lengths, so a common scale cancels out.
float ScrollViewElementSnapper::GetTargetSnapH(
    const Platform::Ref<Platform::ScrollRect>& scrollRect,
    const Platform::Ref<Platform::RectTransform>& target, float normalizedSnapTargetPosition) {
  const float viewportWidth = WorldRectFromCorners(scrollRect->ViewRect()).Width();
  Platform::Rect content = WorldRectFromCorners(scrollRect->Content());
  float range = content.Width() - viewportWidth;
  // Content narrower than the viewport has nowhere to scroll: a negative range would give a
  // position pointing the wrong way.
  if (range <= 0.0f) {
    // A range of 0 or less can also mean that the content has not been laid out yet, so it is
    // rebuilt and measured once more before giving up.
    Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(scrollRect->Content());
    content = WorldRectFromCorners(scrollRect->Content());
    range = content.Width() - viewportWidth;
    if (range <= 0.0f) return 0.0f;
  }
  const float targetCenter = WorldRectFromCorners(target).Center().x;
  return (targetCenter - content.XMin() - viewportWidth * normalizedSnapTargetPosition) / range;
}

// ---- the snapper ------------------------------------------------------------------------------

void ScrollViewElementSnapper::Awake() {
  _scrollRect = GetComponent<Platform::ScrollRect>();
  // The request is only noted here; LateUpdate starts the snap.
  if (_snapOnAwake) _wantSnapOnAwake = true;
}

// Builds a new list on each call, empty when there is no scroll view or content, so loops over it
// then do nothing. Positions in the list are not child indices: with children A, an inactive B and
// C, element 1 is C.
std::vector<Platform::Ref<Platform::RectTransform>> ScrollViewElementSnapper::GetElements() const {
  std::vector<Platform::Ref<Platform::RectTransform>> elements;
  if (!_scrollRect) return elements;
  Platform::Ref<Platform::RectTransform> content = _scrollRect->Content();
  if (!content) return elements;
  const int count = content->ChildCount();
  elements.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    Platform::Ref<Platform::RectTransform> child =
        content->GetChild(i).As<Platform::RectTransform>();
    if (child && child->GameObject()->ActiveInHierarchy()) elements.push_back(child);
  }
  return elements;
}

// A coordinate of 300 in a viewport that starts at 100 and is 400 long gives 0.5. The result is
// not clamped, so elements outside the viewport keep their true distance. The scroll view must be
// set; the callers reach this from loops over GetElements, which yields nothing without one.
float ScrollViewElementSnapper::NormalizedOnAxis(float coordinate) const {
  const Platform::Rect viewport = RectTransformUtil::GetWorldRect(_scrollRect->ViewRect());
  const float min = _isVertical ? viewport.YMin() : viewport.XMin();
  const float size = _isVertical ? viewport.Height() : viewport.Width();
  return (coordinate - min) / size;
}

// Measured from the rectangle, so the element's pivot has no influence on which one counts as
// nearest.
float ScrollViewElementSnapper::CenterOnAxis(
    const Platform::Ref<Platform::RectTransform>& element) const {
  const Platform::Rect rect = RectTransformUtil::GetWorldRect(element);
  return _isVertical ? rect.YMin() + rect.Height() * 0.5f : rect.XMin() + rect.Width() * 0.5f;
}

// With centres at 0.2, 0.6 and 0.9 and a snap position of 0.5 the distances are 0.3, 0.1 and 0.4,
// so the second element wins. Null when there are no elements.
Platform::Ref<Platform::RectTransform> ScrollViewElementSnapper::GetSnappingCandidate() const {
  Platform::Ref<Platform::RectTransform> best;
  float bestDistance = std::numeric_limits<float>::max();
  for (const Platform::Ref<Platform::RectTransform>& element : GetElements()) {
    const float distance =
        std::fabs(NormalizedOnAxis(CenterOnAxis(element)) - _normalizedSnapTargetPosition);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = element;
    }
  }
  return best;
}

Platform::Ref<Platform::RectTransform> ScrollViewElementSnapper::GetPointerCandidate() const {
  for (const Platform::Ref<Platform::RectTransform>& element : GetElements()) {
    const Platform::Rect rect = RectTransformUtil::GetWorldRect(element);
    const float min = _isVertical ? rect.YMin() : rect.XMin();
    const float size = _isVertical ? rect.Height() : rect.Width();
    // Both ends count as covered: where two elements share an edge exactly on the snap point, the
    // earlier child is returned. A snap point in a gap between elements gives null.
    if (NormalizedOnAxis(min) <= _normalizedSnapTargetPosition &&
        _normalizedSnapTargetPosition <= NormalizedOnAxis(min + size))
      return element;
  }
  return {};
}

// Walks the elements in child order and stops at the first one past the snap point, so it relies
// on that order running along the axis in the positive direction. Between two elements the value
// is the progress from one to the other: centres at 0.4 and 0.8 with a snap position of 0.5 give
// 0.1 / (0.1 + 0.3) = 0.25. With a neighbour on one side only, the value is a normalised centre
// position instead.
ScrollViewElementSnapper::ClosestTargets ScrollViewElementSnapper::GetClosestTargets() const {
  float best = std::numeric_limits<float>::max();
  Platform::Ref<Platform::RectTransform> before;
  float last = 0.0f;
  for (const Platform::Ref<Platform::RectTransform>& element : GetElements()) {
    const float p = NormalizedOnAxis(CenterOnAxis(element));
    last = p;
    const float d = _normalizedSnapTargetPosition - p;
    // An element exactly on the snap point counts as before, with progress 0. The element after it
    // then lies strictly beyond, which keeps the divisor below above 0.
    if (d >= 0.0f) {
      if (d < best) {
        best = d;
        before = element;
      }
      continue;
    }
    if (before) return {before, element, best / (best + std::fabs(d))};
    return {{}, element, p};
  }
  // No element lies past the snap point: the value is the centre of the last child visited, or 0
  // when there are no elements.
  return {before, {}, last};
}

// Axis 0 is x and 1 is y. The elements share the content as parent, so their local order does not
// change while the content scrolls.
std::vector<Platform::Ref<Platform::RectTransform>> ScrollViewElementSnapper::SortedElements(
    int axis) const {
  std::vector<Platform::Ref<Platform::RectTransform>> elements = GetElements();
  Collections::ArrayExt::Quicksort(
      elements, [axis](const Platform::Ref<Platform::RectTransform>& a,
                       const Platform::Ref<Platform::RectTransform>& b) {
        return static_cast<int>(a->LocalPosition()[axis] - b->LocalPosition()[axis]);
      });
  return elements;
}

std::vector<Platform::Ref<Platform::RectTransform>> ScrollViewElementSnapper::GetElementsSortedH()
    const {
  return SortedElements(0);
}

std::vector<Platform::Ref<Platform::RectTransform>> ScrollViewElementSnapper::GetElementsSortedV()
    const {
  return SortedElements(1);
}

float ScrollViewElementSnapper::GetTargetSnapH(
    const Platform::Ref<Platform::RectTransform>& target) const {
  return GetTargetSnapH(_scrollRect, target, _normalizedSnapTargetPosition);
}

// The vertical counterpart, counted from the bottom edge. Content from y -100, 1000 high, in a
// viewport of 400 with a target centre at 400 and a snap position of 0.5 gives (400 + 100 - 200) /
// 600 = 0.5.
float ScrollViewElementSnapper::GetTargetSnapV(
    const Platform::Ref<Platform::RectTransform>& target) const {
  const float viewportHeight = RectTransformUtil::GetWorldRect(_scrollRect->ViewRect()).Height();
  Platform::Rect content = RectTransformUtil::GetWorldRect(_scrollRect->Content());
  float range = content.Height() - viewportHeight;
  if (range <= 0.0f) {
    Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(_scrollRect->Content());
    content = RectTransformUtil::GetWorldRect(_scrollRect->Content());
    range = content.Height() - viewportHeight;
    if (range <= 0.0f) return 0.0f;
  }
  const Platform::Rect rect = RectTransformUtil::GetWorldRect(target);
  const float targetCenter = rect.YMin() + rect.Height() * 0.5f;
  return (targetCenter - content.YMin() - viewportHeight * _normalizedSnapTargetPosition) / range;
}

// Unlike GetTargetSnapH this is an anchored x in local units, not a scroll fraction, and it aligns
// the target's pivot rather than its centre.
float ScrollViewElementSnapper::GetTargetSnapH2(
    const Platform::Ref<Platform::RectTransform>& target) const {
  return GetTargetAnchor(_scrollRect, target, _normalizedSnapTargetPosition, false).x;
}

float ScrollViewElementSnapper::GetHorizontalNormalizedSnapPosition(
    const ScrollViewElementSnapper& otherSnapper,
    const Base::Func<float, const Platform::Ref<Platform::RectTransform>&, float>& getTargetH)
    const {
  // Between two elements the callback is asked for both positions and the results are blended: 0.2
  // and 0.6 at progress 0.25 give 0.3. With one neighbour the callback gets that element and the
  // value from GetClosestTargets. If the other snapper has no elements it is called with a null
  // element and 0, so it has to accept that.
  const ClosestTargets targets = otherSnapper.GetClosestTargets();
  if (targets.before && targets.after) {
    const float h0 = getTargetH(targets.before, 0.0f);
    const float h1 = getTargetH(targets.after, 0.0f);
    // A value below 0 or not a number counts as 0.
    const float t = targets.value > 0.0f ? std::min(targets.value, 1.0f) : 0.0f;
    return h0 + t * (h1 - h0);
  }
  if (targets.before) return getTargetH(targets.before, targets.value);
  return getTargetH(targets.after, targets.value);
}

// The element of the last completed snap; it stays the same during later drags and snaps until
// another one completes.
Platform::Ref<Platform::Transform> ScrollViewElementSnapper::CenteredItem() const {
  return _centeredItem;
}

void ScrollViewElementSnapper::CenterToItem(
    const Platform::Ref<Platform::RectTransform>& rectTransform, bool immediately) {
  // The change event fires before the snap state is set, so a snap started by one of its listeners
  // is replaced by this one.
  if (!(rectTransform == _snapCandidate)) UpdateSnappingCandidate(rectTransform);
  _snapTarget = rectTransform;
  _isSnapping = true;
  _isDragging = false;
  if (!immediately) return;
  // The anchor has to be measured first, because OnCenteredToItem places the content at the stored
  // value.
  UpdateCenteringToItem();
  OnCenteredToItem();
}

void ScrollViewElementSnapper::CenterToIndex(int index, bool immediately) {
  const std::vector<Platform::Ref<Platform::RectTransform>> elements = GetElements();
  const Platform::Ref<Platform::RectTransform> element =
      Collections::ArrayExt::GetSafeOrDefault(elements, index);
  if (element) CenterToItem(element, immediately);
}

void ScrollViewElementSnapper::StartSnapping() { CenterToItem(GetSnappingCandidate(), false); }

// The candidate and the last centred element are kept; SelectNext and SelectPrevious need the
// latter right after this call.
void ScrollViewElementSnapper::StopSnapping() {
  if (!_isSnapping) return;
  _snapTarget = nullptr;
  _isSnapping = false;
}

void ScrollViewElementSnapper::SelectNext() {
  StopSnapping();
  CenterOnNextOrPrevious(1);
}

void ScrollViewElementSnapper::SelectPrevious() {
  StopSnapping();
  CenterOnNextOrPrevious(-1);
}

// Steps from the nearest element only if it is the target of the previous step or the last centred
// one; otherwise that nearest element is centred first. Remembering the step's target lets quick
// calls chain: with A centred, SelectNext heads for B, and as soon as B is nearest another call
// goes on to C, even though B has not come to rest.
void ScrollViewElementSnapper::CenterOnNextOrPrevious(int delta) {
  const Platform::Ref<Platform::RectTransform> candidate = GetSnappingCandidate();
  if (!_centeredItem || !candidate) {
    CenterToItem(candidate, false);
    return;
  }
  const std::vector<Platform::Ref<Platform::RectTransform>> sorted =
      _isVertical ? GetElementsSortedV() : GetElementsSortedH();
  Platform::Ref<Platform::Transform> base;
  if (_nextToCenter && _nextToCenter == candidate) {
    base = _nextToCenter;
  } else if (_centeredItem == candidate) {
    base = _centeredItem;
  } else {
    CenterToItem(candidate, false);
    return;
  }
  const auto found = std::find(sorted.begin(), sorted.end(), base);
  if (found == sorted.end()) {
    CenterToItem(candidate, false);
    return;
  }
  const auto i = found - sorted.begin();
  const auto next = i + delta;
  // At either end the step stays on the same element: in a list of three, index 2 plus 1 is out of
  // range, so element 2 is centred again.
  const Platform::Ref<Platform::RectTransform> target =
      next >= 0 && next < static_cast<std::ptrdiff_t>(sorted.size()) ? sorted[next] : *found;
  _nextToCenter = target;
  CenterToItem(target, false);
}

// A null argument means the nearest element is measured. The new candidate is stored before the
// event, so listeners read it from SnapCandidate, and an unchanged one raises nothing.
void ScrollViewElementSnapper::UpdateSnappingCandidate(
    const Platform::Ref<Platform::RectTransform>& forceCandidate) {
  const Platform::Ref<Platform::RectTransform> candidate =
      forceCandidate ? forceCandidate : GetSnappingCandidate();
  if (candidate == _snapCandidate) return;
  _snapCandidate = candidate;
  _snapCandidateChanged.Invoke(candidate);
}

// When the target is gone the last anchor is kept, and the motion still runs to a defined place.
void ScrollViewElementSnapper::UpdateCenteringToItem() {
  if (_snapTarget)
    _targetAnchor =
        GetTargetAnchor(_scrollRect, _snapTarget, _normalizedSnapTargetPosition, _isVertical);
}

void ScrollViewElementSnapper::OnCenteredToItem() {
  _snapVelocity = Vector2::Zero();
  // Removes the small distance that the tolerance in Update leaves.
  _scrollRect->Content()->SetAnchoredPosition(_targetAnchor);
  if (!_snapTarget) {
    _isSnapping = false;
    _snapTarget = nullptr;
    return;
  }
  // The snap state is cleared before the events, so a handler can start a new snap without having
  // it undone here. The local copy gives both events the same element even if a handler of the
  // first one centres another.
  _centeredItem = _snapTarget;
  _isSnapping = false;
  _snapTarget = nullptr;
  const Platform::Ref<Platform::RectTransform> centered = _centeredItem;
  centered_.Raise(*this, centered);
  _onItemCentered.Invoke(centered);
}

void ScrollViewElementSnapper::Update() {
  if (!_scrollRect) return;
  if (_isSnapping) {
    if (_isDragging) return;
    UpdateCenteringToItem();
    Platform::Ref<Platform::RectTransform> content = _scrollRect->Content();
    const Vector2 position = content->AnchoredPosition();
    // The velocity is carried from frame to frame by reference; resetting it in between would make
    // the motion start from rest each time.
    content->SetAnchoredPosition(
        Vector2::SmoothDamp(position, _targetAnchor, _snapVelocity, _smoothTime,
                            std::numeric_limits<float>::infinity(), Platform::Time::DeltaTime()));
    // Both tests are needed: a snap starting from rest is slow while still far away, and a fast
    // one can pass over the target.
    if (Vector2Util::IsLessThanEpsilon(_snapVelocity, 10.0f) &&
        Vector2Util::IsLessThanEpsilon(content->AnchoredPosition() - _targetAnchor, 10.0f))
      OnCenteredToItem();
    return;
  }
  // The drag flag outlasts the release, until CenterToItem clears it, so the candidate is also
  // followed during the glide. Without persistent listeners this measuring is skipped.
  if (_isDragging && _snapCandidateChanged.GetPersistentEventCount() > 0)
    UpdateSnappingCandidate(nullptr);
  const float limit = _inertiaLimitAfterScrollTillSnap;
  // The snap takes over the glide's remaining velocity, so the motion goes on smoothly, and the
  // scroll view's own is set to zero so that the two do not both move the content. With the
  // default limit of 100, a glide at 250 continues and one at 80 is taken over.
  if (_snapOnInertiaEnd && Vector2Util::IsLessThanEpsilon(_scrollRect->Velocity(), limit)) {
    CenterToItem(GetSnappingCandidate(), false);
    _snapOnInertiaEnd = false;
    _snapVelocity = _scrollRect->Velocity();
    _scrollRect->SetVelocity(Vector2::Zero());
  }
}

void ScrollViewElementSnapper::LateUpdate() {
  // Runs after Update, so the first smoothing step of this snap comes in the next frame.
  if (Util::Check(_wantSnapOnAwake)) CenterToItem(GetSnappingCandidate(), false);
}

void ScrollViewElementSnapper::OnBeginDrag(Platform::PointerEventData& /*eventData*/) {
  _snapTarget = nullptr;
  _isSnapping = false;
  _isDragging = true;
  // A new drag during the glide must also drop the pending snap, or a slow drag would be pulled
  // away from the pointer.
  _snapOnInertiaEnd = false;
  beginDrag_.Raise();
}

void ScrollViewElementSnapper::OnEndDrag(Platform::PointerEventData& /*eventData*/) {
  _snapOnInertiaEnd = true;
}

}  // namespace Quarn::Engine::UI
