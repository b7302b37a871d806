/*
 * Moves a content rectangle behind a view by drag, wheel, scrollbar or inertia, and keeps it
 * within the limits of the movement type. Input handlers and LateUpdate compute a new anchored
 * position, correct it with CalculateOffset and write it to the content; scrollbars and normalized
 * positions are derived from the same two bounds. These bounds are cached in the view's local
 * space, so UpdateBounds has to run after a move and before the next calculation. During a canvas
 * rebuild the code also resizes the view and the bars, using sizes and flags gathered by
 * UpdateCachedData.
 */
#include "platform/ui/controls/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/RectTransformUtilityCamera.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/controls/Scrollbar.h"
#include "platform/ui/events/PointerEventData.h"

namespace Platform {

namespace {
using Listener = InspectorEvent<float>::Listener;

// The drag handlers ignore other buttons, so these can neither start, move nor end a drag.
bool IsLeft(const PointerEventData& data) {
  return data.Button() == PointerEventData::InputButton::Left;
}

// How much of an over-stretch shows when dragging past an edge: less and less the farther.
float RubberDelta(float overStretching, float viewSize) {
  // The result approaches viewSize but never reaches it. For a view of 100 and an overshoot of
  // 100: 1 - 1 / (0.55 + 1) is about 0.355, so about 35.5 units show, with the sign of the
  // overshoot.
  return (1 - (1 / ((std::abs(overStretching) * 0.55f / viewSize) + 1))) * viewSize *
         Mathf::Sign(overStretching);
}

// Content bounds at least as large as the view, grown away from the content's pivot.
void AdjustBounds(const Bounds& viewBounds, const Vector2& contentPivot, Vector3& contentSize,
                  Vector3& contentPos) {
  // Example for x: content 60 wide spanning 0..60, view 100 wide, pivot 0. The excess is 40, the
  // centre moves from 30 by +20 to 50 and the size becomes 100, so the bounds span 0..100 and the
  // left edge at the pivot stays put. With pivot 0.5 the centre would not move.
  const Vector3 excess = viewBounds.Size() - contentSize;
  if (excess.x > 0) {
    contentPos.x -= excess.x * (contentPivot.x - 0.5f);
    contentSize.x = viewBounds.Size().x;
  }
  if (excess.y > 0) {
    contentPos.y -= excess.y * (contentPivot.y - 0.5f);
    contentSize.y = viewBounds.Size().y;
  }
}

Bounds RectBounds(const RectTransform& rect) {
  const Rect r = rect.Rect();
  return Bounds(Vector3(r.Center().x, r.Center().y, 0), Vector3(r.Width(), r.Height(), 0));
}
}  // namespace

// ---- properties -------------------------------------------------------------------------------

void ScrollRect::SetViewport(Ref<RectTransform> viewport) {
  viewport_ = viewport;
  SetDirtyCaching();
}

void ScrollRect::SetHorizontalScrollbar(Ref<Scrollbar> scrollbar) {
  // The same object and method are bound for adding and removing, here as in OnEnable and
  // OnDisable. The old bar must be released before the field is overwritten, or it would go on
  // driving this view.
  const Listener listener = Listener::Bind(this, &ScrollRect::SetHorizontalNormalizedPosition);
  if (Scrollbar* old = horizontalScrollbar_.Get()) old->OnValueChanged().RemoveListener(listener);
  horizontalScrollbar_ = scrollbar;
  // While disabled, or with this axis off, the bar is just stored; OnEnable attaches the listener
  // later if the axis is on by then.
  if (horizontal_ && IsActiveAndEnabled())
    if (Scrollbar* bar = horizontalScrollbar_.Get()) bar->OnValueChanged().AddListener(listener);
  SetDirtyCaching();
}

void ScrollRect::SetVerticalScrollbar(Ref<Scrollbar> scrollbar) {
  // Same order as for the horizontal bar: detach from the old one, store, attach if active.
  const Listener listener = Listener::Bind(this, &ScrollRect::SetVerticalNormalizedPosition);
  if (Scrollbar* old = verticalScrollbar_.Get()) old->OnValueChanged().RemoveListener(listener);
  verticalScrollbar_ = scrollbar;
  if (vertical_ && IsActiveAndEnabled())
    if (Scrollbar* bar = verticalScrollbar_.Get()) bar->OnValueChanged().AddListener(listener);
  SetDirtyCaching();
}

void ScrollRect::SetHorizontalScrollbarVisibility(ScrollbarVisibility value) {
  hVisibility_ = value;
  SetDirtyCaching();
}

void ScrollRect::SetVerticalScrollbarVisibility(ScrollbarVisibility value) {
  vVisibility_ = value;
  SetDirtyCaching();
}

void ScrollRect::SetHorizontalScrollbarSpacing(float value) {
  hSpacing_ = value;
  SetDirty();
}

void ScrollRect::SetVerticalScrollbarSpacing(float value) {
  vSpacing_ = value;
  SetDirty();
}

RectTransform* ScrollRect::OwnRect() const { return Transform().As<RectTransform>().Get(); }

Ref<RectTransform> ScrollRect::ViewRect() const {
  // Without a viewport the object's own rectangle acts as the view.
  if (viewport_) return viewport_;
  return Transform().As<RectTransform>();
}

// Content is part of being active, so handlers that have passed this check may dereference
// content_ without testing it again.
bool ScrollRect::IsActive() const { return UIBehaviour::IsActive() && content_; }

Ref<Platform::Transform> ScrollRect::ElementTransform() const { return Transform(); }

// ---- life cycle -------------------------------------------------------------------------------

void ScrollRect::OnEnable() {
  UIBehaviour::OnEnable();
  if (horizontal_)
    if (Scrollbar* bar = horizontalScrollbar_.Get())
      bar->OnValueChanged().AddListener(
          Listener::Bind(this, &ScrollRect::SetHorizontalNormalizedPosition));
  if (vertical_)
    if (Scrollbar* bar = verticalScrollbar_.Get())
      bar->OnValueChanged().AddListener(
          Listener::Bind(this, &ScrollRect::SetVerticalNormalizedPosition));
  // Registering makes the canvas system call Rebuild, which fills the cached scrollbar data and
  // the first bounds.
  CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(this);
  registered_ = true;
  SetDirty();
}

void ScrollRect::OnDisable() {
  CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this);
  registered_ = false;
  // Detached whatever the axis flags say now, since they may have changed after the listener was
  // added.
  if (Scrollbar* bar = horizontalScrollbar_.Get())
    bar->OnValueChanged().RemoveListener(
        Listener::Bind(this, &ScrollRect::SetHorizontalNormalizedPosition));
  if (Scrollbar* bar = verticalScrollbar_.Get())
    bar->OnValueChanged().RemoveListener(
        Listener::Bind(this, &ScrollRect::SetVerticalNormalizedPosition));
  dragging_ = false;
  scrolling_ = false;
  // The next use after enabling must not rely on the old layout; EnsureLayoutHasRebuilt will force
  // a canvas update if no rebuild has happened by then.
  hasRebuiltLayout_ = false;
  velocity_ = Vector2::Zero();
  // Marked directly because SetDirty does nothing when there is no content.
  if (Ref<RectTransform> own = Transform().As<RectTransform>())
    LayoutRebuilder::MarkLayoutForRebuild(own);
  UIBehaviour::OnDisable();
}

void ScrollRect::OnRectTransformDimensionsChange() {
  UIBehaviour::OnRectTransformDimensionsChange();
  SetDirty();
}

// Asks for a new layout pass alone. Changes that also affect the cached scrollbar data or the bars
// go through SetDirtyCaching, which registers this element for Rebuild as well.
void ScrollRect::SetDirty() {
  if (!IsActive()) return;
  if (Ref<RectTransform> own = Transform().As<RectTransform>())
    LayoutRebuilder::MarkLayoutForRebuild(own);
}

void ScrollRect::SetDirtyCaching() {
  if (!IsActive()) return;
  CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(this);
  if (Ref<RectTransform> own = Transform().As<RectTransform>())
    LayoutRebuilder::MarkLayoutForRebuild(own);
}

void ScrollRect::Rebuild(CanvasUpdate executing) {
  // The layout methods that run between these two stages use the cached rectangles and expand
  // flags, so they are gathered before layout; bounds and bars are final only after it.
  if (executing == CanvasUpdate::Prelayout) UpdateCachedData();
  if (executing == CanvasUpdate::PostLayout) {
    UpdateBounds();
    UpdateScrollbars(Vector2::Zero());
    // Taking the result of the layout as the previous state keeps LateUpdate from reporting it as
    // a scroll.
    UpdatePrevData();
    hasRebuiltLayout_ = true;
  }
}

void ScrollRect::UpdateCachedData() {
  Ref<Platform::Transform> self = Transform();
  horizontalScrollbarRect_ =
      horizontalScrollbar_ ? horizontalScrollbar_->Transform().As<RectTransform>() : nullptr;
  verticalScrollbarRect_ =
      verticalScrollbar_ ? verticalScrollbar_->Transform().As<RectTransform>() : nullptr;
  // The viewport may grow into a scrollbar's place only when they all sit directly under this
  // object (or do not exist).
  Ref<RectTransform> view = ViewRect();
  // When the object itself serves as the view, its parent is not itself, so this is false and
  // neither bar can expand the view.
  const bool viewIsChild = view && view->Parent() == self;
  const bool hIsChild = !horizontalScrollbarRect_ || horizontalScrollbarRect_->Parent() == self;
  const bool vIsChild = !verticalScrollbarRect_ || verticalScrollbarRect_->Parent() == self;
  const bool allAreChildren = viewIsChild && hIsChild && vIsChild;
  hSliderExpand_ = allAreChildren && horizontalScrollbarRect_ &&
                   hVisibility_ == ScrollbarVisibility::AutoHideAndExpandViewport;
  vSliderExpand_ = allAreChildren && verticalScrollbarRect_ &&
                   vVisibility_ == ScrollbarVisibility::AutoHideAndExpandViewport;
  // Thickness of each bar, 0 without one; the layout methods subtract it, plus the spacing, from
  // the view and from the other bar.
  hSliderHeight_ = horizontalScrollbarRect_ ? horizontalScrollbarRect_->Rect().Height() : 0.0f;
  vSliderWidth_ = verticalScrollbarRect_ ? verticalScrollbarRect_->Rect().Width() : 0.0f;
}

void ScrollRect::EnsureLayoutHasRebuilt() {
  // Forcing an update from inside a layout rebuild would re-enter it, so in that case the present
  // values are used.
  if (!hasRebuiltLayout_ && !CanvasUpdateRegistry::IsRebuildingLayout())
    Canvas::ForceUpdateCanvases();
}

// ---- input --------------------------------------------------------------------------------------

void ScrollRect::OnScroll(PointerEventData& data) {
  if (!IsActive()) return;
  EnsureLayoutHasRebuilt();
  UpdateBounds();
  Vector2 delta = data.ScrollDelta();
  // The wheel counts down as positive; the UI's y goes up.
  delta.y *= -1;
  // A view that scrolls along one axis takes the stronger wheel component, so a sideways wheel
  // also works on a vertical list: a delta of (3, -1) after the flip becomes (0, 3).
  if (vertical_ && !horizontal_) {
    if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal_ && !vertical_) {
    if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  // Remembered until the end of LateUpdate, where it makes the elastic spring three times slower,
  // so that the spring does not fight the wheel.
  if (data.IsScrolling()) scrolling_ = true;
  Vector2 position = content_->AnchoredPosition();
  position += delta * scrollSensitivity_;
  if (movementType_ == MovementType::Clamped)
    position += CalculateOffset(position - content_->AnchoredPosition());
  SetContentAnchoredPosition(position);
  UpdateBounds();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
  if (!IsLeft(data)) return;
  // Content that is still gliding stops here, before any drag has begun.
  velocity_ = Vector2::Zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  if (!IsLeft(data) || !IsActive()) return;
  UpdateBounds();
  // OnDrag measures from this cursor point and this content position instead of adding up frame
  // steps, so corrections at the edges do not accumulate and the content stays under the pointer
  // when it comes back.
  pointerStartLocalCursor_ = Vector2::Zero();
  RectTransformUtility::ScreenPointToLocalPointInRectangle(
      ViewRect(), data.Position(), data.PressEventCamera(), pointerStartLocalCursor_);
  contentStartPosition_ = content_->AnchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
  if (!IsLeft(data)) return;
  dragging_ = false;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!dragging_ || !IsLeft(data) || !IsActive()) return;
  Vector2 localCursor;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
          ViewRect(), data.Position(), data.PressEventCamera(), localCursor))
    return;
  UpdateBounds();
  Vector2 position = contentStartPosition_ + (localCursor - pointerStartLocalCursor_);
  // Back inside the limits, then (elastic) let a rubber share of the overshoot show.
  const Vector2 offset = CalculateOffset(position - content_->AnchoredPosition());
  // For elastic movement with a view of 100 and content dragged 100 past its edge, the offset
  // first brings it back to the edge, then about 35.5 of the 100 are given back. The offset points
  // towards the limits, hence the subtraction. In unrestricted movement the offset is zero and the
  // position stays free.
  position += offset;
  if (movementType_ == MovementType::Elastic) {
    if (offset.x != 0) position.x = position.x - RubberDelta(offset.x, viewBounds_.Size().x);
    if (offset.y != 0) position.y = position.y - RubberDelta(offset.y, viewBounds_.Size().y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  const Vector2 current = content_->AnchoredPosition();
  // A disabled axis keeps its coordinate, whatever the caller computed for it.
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  if (position != current) {
    content_->SetAnchoredPosition(position);
    // Callers go on to read the bounds, which must match the position just written.
    UpdateBounds();
  }
}

// ---- motion -------------------------------------------------------------------------------------

void ScrollRect::LateUpdate() {
  if (!content_) return;
  EnsureLayoutHasRebuilt();
  UpdateBounds();
  const float deltaTime = Time::UnscaledDeltaTime();
  // How far the content is out of its limits now, before any movement in this frame; zero while it
  // rests inside them.
  Vector2 offset = CalculateOffset(Vector2::Zero());
  // A frame without time moves nothing and measures no speed.
  if (deltaTime > 0 && !dragging_ && (offset != Vector2::Zero() || velocity_ != Vector2::Zero())) {
    const Vector2 current = content_->AnchoredPosition();
    Vector2 position = current;
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType_ == MovementType::Elastic && offset[axis] != 0) {
        // Spring back towards the limit.
        float speed = velocity_[axis];
        float smoothTime = elasticity_;
        if (scrolling_) smoothTime *= 3.0f;
        // SmoothDamp takes the current speed and returns the updated one through the same
        // variable, so a fling past the edge runs smoothly into the spring.
        position[axis] = Mathf::SmoothDamp(current[axis], current[axis] + offset[axis], speed,
                                           smoothTime, Mathf::Infinity, deltaTime);
        // Speeds under one unit per second are cut to zero; otherwise the motion would fade for a
        // long time and keep this block running.
        if (std::abs(speed) < 1) speed = 0;
        velocity_[axis] = speed;
      } else if (inertia_) {
        // The power makes the decay independent of the frame rate. With a rate of 0.25, a speed of
        // 400 falls to 200 after half a second and to 100 after a full one, however many frames
        // that takes.
        velocity_[axis] *= std::pow(decelerationRate_, deltaTime);
        if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
        position[axis] += velocity_[axis] * deltaTime;
      } else {
        velocity_[axis] = 0;
      }
    }
    if (movementType_ == MovementType::Clamped) {
      // Has to come before the position is written, while the bounds still belong to `current`.
      // The new offset replaces the one from the start of the frame and is also what
      // UpdateScrollbars receives below.
      offset = CalculateOffset(position - current);
      position += offset;
    }
    SetContentAnchoredPosition(position);
  }

  if (deltaTime > 0 && dragging_ && inertia_) {
    // While dragging, the speed follows the content's real movement, so releasing it continues the
    // motion. prevPosition_ must still hold the last recorded position, so this precedes
    // UpdatePrevData.
    const Vector2 newVelocity = (content_->AnchoredPosition() - prevPosition_) / deltaTime;
    // Blending evens out jerky pointer steps: at 0.02 seconds per frame the new speed counts for
    // one fifth.
    velocity_ = Vector2::Lerp(velocity_, newVelocity, deltaTime * 10);
  }

  if (viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
      content_->AnchoredPosition() != prevPosition_) {
    // The bars are brought up to date before listeners hear of the change. UpdatePrevData comes
    // last, so a move that a listener makes through SetNormalizedPosition counts as already seen
    // and raises no further event in the next frame.
    UpdateScrollbars(offset);
    onValueChanged_.Invoke(NormalizedPosition());
    UpdatePrevData();
  }
  UpdateScrollbarVisibility();
  // Holds for one frame; without another wheel event the spring returns to its normal speed.
  scrolling_ = false;
}

void ScrollRect::UpdatePrevData() {
  // Also called from Rebuild, which can run without content.
  prevPosition_ = content_ ? content_->AnchoredPosition() : Vector2::Zero();
  prevViewBounds_ = viewBounds_;
  prevContentBounds_ = contentBounds_;
}

void ScrollRect::UpdateScrollbars(const Vector2& offset) {
  if (Scrollbar* bar = horizontalScrollbar_.Get()) {
    // The handle shows the visible share of the content and shrinks on overshoot: view 100 and
    // content 400 give 0.25, and with an offset of 20 it is 80 / 400 = 0.2. Content without width
    // fills the bar instead of dividing by zero.
    bar->SetSize(
        contentBounds_.Size().x > 0
            ? Mathf::Clamp01((viewBounds_.Size().x - std::abs(offset.x)) / contentBounds_.Size().x)
            : 1.0f);
    bar->SetValue(HorizontalNormalizedPosition());
  }
  if (Scrollbar* bar = verticalScrollbar_.Get()) {
    bar->SetSize(
        contentBounds_.Size().y > 0
            ? Mathf::Clamp01((viewBounds_.Size().y - std::abs(offset.y)) / contentBounds_.Size().y)
            : 1.0f);
    bar->SetValue(VerticalNormalizedPosition());
  }
}

// ---- normalized positions ---------------------------------------------------------------------

Vector2 ScrollRect::NormalizedPosition() {
  return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
}

void ScrollRect::SetNormalizedPosition(const Vector2& value) {
  SetNormalizedPosition(value.x, 0);
  SetNormalizedPosition(value.y, 1);
}

// 0 means the left edges meet, 1 the right edges. The bounds are refreshed first, so the result
// also reflects moves made outside this class.
float ScrollRect::HorizontalNormalizedPosition() {
  UpdateBounds();
  const float content = contentBounds_.Size().x;
  const float view = viewBounds_.Size().x;
  // With nothing hidden the division below would be by zero or nearly so; the result is then one
  // of the two ends.
  if (content <= view || Mathf::Approximately(content, view))
    return viewBounds_.Min().x > contentBounds_.Min().x ? 1.0f : 0.0f;
  // View 0..100 and content -75..225: 75 of the 200 hidden units lie to the left, giving 0.375.
  return (viewBounds_.Min().x - contentBounds_.Min().x) / (content - view);
}

// Counts from the bottom: 0 when the lower edges meet, 1 when the upper edges meet.
float ScrollRect::VerticalNormalizedPosition() {
  UpdateBounds();
  const float content = contentBounds_.Size().y;
  const float view = viewBounds_.Size().y;
  if (content <= view || Mathf::Approximately(content, view))
    return viewBounds_.Min().y > contentBounds_.Min().y ? 1.0f : 0.0f;
  return (viewBounds_.Min().y - contentBounds_.Min().y) / (content - view);
}

// Axis 0 is x, 1 is y. The value is not clamped, so numbers outside 0..1 put the content past its
// limits.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
  if (!content_) return;
  EnsureLayoutHasRebuilt();
  UpdateBounds();
  // How much the content is larger than the view, and where its low edge must go.
  const float hiddenLength = contentBounds_.Size()[axis] - viewBounds_.Size()[axis];
  // For view 0..100, content 300 long and value 0.375, the low edge must go to 0 - 0.375 * 200 =
  // -75. The anchored position then moves by the same distance as that edge.
  const float contentBoundsMinPosition = viewBounds_.Min()[axis] - value * hiddenLength;
  Vector2 anchored = content_->AnchoredPosition();
  const float newPosition = anchored[axis] + contentBoundsMinPosition - contentBounds_.Min()[axis];
  // A difference of up to 0.01 is dropped, so writing back a position just read, as a scrollbar
  // may do, neither nudges the content nor stops its motion. A real jump does end the motion on
  // this axis.
  if (std::abs(anchored[axis] - newPosition) > 0.01f) {
    anchored[axis] = newPosition;
    content_->SetAnchoredPosition(anchored);
    velocity_[axis] = 0;
    UpdateBounds();
  }
}

// ---- bounds -------------------------------------------------------------------------------------

Bounds ScrollRect::GetBounds() const {
  if (!content_) return Bounds();
  Ref<RectTransform> view = ViewRect();
  if (!view) return Bounds();
  // Going through world space takes the content's own scale and rotation into account; the result
  // is the box around the four corners in the view's local space. Without content or view it is an
  // empty box.
  const std::array<Vector3, 4> corners = content_->GetWorldCorners();
  const Matrix4x4& toView = view->WorldToLocalMatrix();
  // Opposite extremes, so that the first corner replaces both.
  constexpr float kMax = std::numeric_limits<float>::max();
  Vector3 vMin(kMax, kMax, kMax);
  Vector3 vMax(-kMax, -kMax, -kMax);
  for (const Vector3& corner : corners) {
    const Vector3 v = toView.MultiplyPoint3x4(corner);
    vMin = Vector3::Min(v, vMin);
    vMax = Vector3::Max(v, vMax);
  }
  Bounds bounds(vMin, Vector3::Zero());
  bounds.Encapsulate(vMax);
  return bounds;
}

void ScrollRect::UpdateBounds() {
  Ref<RectTransform> view = ViewRect();
  viewBounds_ = view ? RectBounds(*view) : Bounds();
  contentBounds_ = GetBounds();
  if (!content_) return;

  Vector3 contentSize = contentBounds_.Size();
  Vector3 contentPos = contentBounds_.Center();
  const Vector2 contentPivot = content_->Pivot();
  // CalculateOffset relies on this padding: content smaller than the view would otherwise show a
  // gap at an edge and be pulled towards it instead of resting according to its pivot.
  AdjustBounds(viewBounds_, contentPivot, contentSize, contentPos);
  contentBounds_.SetSize(contentSize);
  contentBounds_.SetCenter(contentPos);
}

// Returns what must be added to a position that lies `delta` away from the current one to bring it
// back within the limits, per enabled axis. With view 0..100, content -20..180 and a delta of 50,
// the left edge would stand at 30, so the x offset is -30. As the padded bounds are at least as
// large as the view, a gap can open at one edge at a time.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
  Vector2 offset = Vector2::Zero();
  if (movementType_ == MovementType::Unrestricted) return offset;
  Vector2 min(contentBounds_.Min().x, contentBounds_.Min().y);
  Vector2 max(contentBounds_.Max().x, contentBounds_.Max().y);
  // Small offsets count as none, so that a resting view does not rebuild every frame.
  if (horizontal_) {
    min.x += delta.x;
    max.x += delta.x;
    const float maxOffset = viewBounds_.Max().x - max.x;
    const float minOffset = viewBounds_.Min().x - min.x;
    if (minOffset < -0.001f)
      offset.x = minOffset;
    else if (maxOffset > 0.001f)
      offset.x = maxOffset;
  }
  if (vertical_) {
    min.y += delta.y;
    max.y += delta.y;
    const float maxOffset = viewBounds_.Max().y - max.y;
    const float minOffset = viewBounds_.Min().y - min.y;
    if (maxOffset > 0.001f)
      offset.y = maxOffset;
    else if (minOffset < -0.001f)
      offset.y = minOffset;
  }
  return offset;
}

bool ScrollRect::HScrollingNeeded() const {
  // The margin absorbs rounding, so content padded to exactly the view's size does not call for a
  // bar.
  return contentBounds_.Size().x > viewBounds_.Size().x + 0.01f;
}

bool ScrollRect::VScrollingNeeded() const {
  return contentBounds_.Size().y > viewBounds_.Size().y + 0.01f;
}

// ---- scrollbar layout ---------------------------------------------------------------------------

void ScrollRect::SetLayoutHorizontal() {
  // Fetched again because layout may run without the Prelayout stage of Rebuild before it, for
  // instance after a plain SetDirty.
  UpdateCachedData();
  Ref<RectTransform> view = ViewRect();
  if (!view) return;
  if (hSliderExpand_ || vSliderExpand_) {
    // Full size first, to see whether the content fits without scrollbars.
    view->SetAnchorMin(Vector2::Zero());
    view->SetAnchorMax(Vector2::One());
    view->SetSizeDelta(Vector2::Zero());
    view->SetAnchoredPosition(Vector2::Zero());
    if (content_) LayoutRebuilder::ForceRebuildLayoutImmediate(content_);
    viewBounds_ = RectBounds(*view);
    contentBounds_ = GetBounds();
  }
  // The vertical bar goes first: it narrows the view, which can change the content's height, so
  // the content is laid out again before the horizontal check. The anchors are stretched, so the
  // size delta is relative to the parent: width 20 and spacing 5 make the view 25 narrower.
  if (vSliderExpand_ && VScrollingNeeded()) {
    view->SetSizeDelta(Vector2(-(vSliderWidth_ + vSpacing_), view->SizeDelta().y));
    if (content_) LayoutRebuilder::ForceRebuildLayoutImmediate(content_);
    viewBounds_ = RectBounds(*view);
    contentBounds_ = GetBounds();
  }
  // This takes height away: in a view 100 high, content of 90 fits, but after a bar of 20 just 80
  // remain. Hence the second vertical check below.
  if (hSliderExpand_ && HScrollingNeeded()) {
    view->SetSizeDelta(Vector2(view->SizeDelta().x, -(hSliderHeight_ + hSpacing_)));
    viewBounds_ = RectBounds(*view);
    contentBounds_ = GetBounds();
  }
  // The horizontal bar may have made vertical scrolling necessary after all.
  if (vSliderExpand_ && VScrollingNeeded() && view->SizeDelta().x == 0 && view->SizeDelta().y < 0)
    view->SetSizeDelta(Vector2(-(vSliderWidth_ + vSpacing_), view->SizeDelta().y));
}

void ScrollRect::SetLayoutVertical() {
  // Depends on the expand flags and the view size that SetLayoutHorizontal has set, so the
  // horizontal pass must come first.
  UpdateScrollbarLayout();
  if (Ref<RectTransform> view = ViewRect()) viewBounds_ = RectBounds(*view);
  contentBounds_ = GetBounds();
}

void ScrollRect::UpdateScrollbarLayout() {
  // Each bar is stretched along its own direction and shortened where the other one stands, so
  // that they do not overlap in the corner. The coordinates across the bar are kept.
  if (vSliderExpand_ && horizontalScrollbarRect_) {
    RectTransform& bar = *horizontalScrollbarRect_;
    bar.SetAnchorMin(Vector2(0, bar.AnchorMin().y));
    bar.SetAnchorMax(Vector2(1, bar.AnchorMax().y));
    bar.SetAnchoredPosition(Vector2(0, bar.AnchoredPosition().y));
    bar.SetSizeDelta(
        Vector2(VScrollingNeeded() ? -(vSliderWidth_ + vSpacing_) : 0.0f, bar.SizeDelta().y));
  }
  // The same for the vertical bar, which gives up the horizontal bar's height while horizontal
  // scrolling is needed.
  if (hSliderExpand_ && verticalScrollbarRect_) {
    RectTransform& bar = *verticalScrollbarRect_;
    bar.SetAnchorMin(Vector2(bar.AnchorMin().x, 0));
    bar.SetAnchorMax(Vector2(bar.AnchorMax().x, 1));
    bar.SetAnchoredPosition(Vector2(bar.AnchoredPosition().x, 0));
    bar.SetSizeDelta(
        Vector2(bar.SizeDelta().x, HScrollingNeeded() ? -(hSliderHeight_ + hSpacing_) : 0.0f));
  }
}

void ScrollRect::UpdateScrollbarVisibility() {
  auto update = [](bool scrollingNeeded, bool axisEnabled, ScrollbarVisibility visibility,
                   Scrollbar* bar) {
    if (bar == nullptr) return;
    Ref<Platform::GameObject> object = bar->GameObject();
    // A permanent bar follows its axis switch, even if everything fits; in the other modes the
    // content's size decides.
    const bool show = visibility == ScrollbarVisibility::Permanent ? axisEnabled : scrollingNeeded;
    // Setting the state just on a difference avoids needless activation work, as this runs every
    // frame.
    if (object->ActiveSelf() != show) object->SetActive(show);
  };
  update(VScrollingNeeded(), vertical_, vVisibility_, verticalScrollbar_.Get());
  update(HScrollingNeeded(), horizontal_, hVisibility_, horizontalScrollbar_.Get());
}

}  // namespace Platform
