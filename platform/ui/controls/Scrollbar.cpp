/*
 * Keeps a handle's anchors in step with a value and a size, and turns pointer input back into
 * values. Drags and held presses both end in Set, which stores the raw input and, when the stepped
 * value differs, moves the handle and optionally invokes onValueChanged_. UpdateVisuals does
 * nothing until UpdateCachedReferences has found the handle's parent, cached as containerRect_.
 * OnPointerDown raises isPointerDownAndNotDragging_ for the ClickRepeat coroutine, and OnBeginDrag
 * or OnPointerUp lowers it to end that loop.
 */
#include "platform/ui/controls/Scrollbar.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/RectTransformUtilityCamera.h"
#include "platform/ui/events/PointerEventData.h"

namespace Platform {

void Scrollbar::SetHandleRect(Ref<RectTransform> rect) {
  if (handleRect_ == rect) return;
  handleRect_ = rect;
  UpdateCachedReferences();
  UpdateVisuals();
}

void Scrollbar::SetDirection(Direction direction) {
  if (direction_ == direction) return;
  direction_ = direction;
  UpdateVisuals();
}

float Scrollbar::Value() const {
  float value = value_;
  if (numberOfSteps_ > 1) {
    const float steps = static_cast<float>(numberOfSteps_ - 1);
    // With five steps there are four intervals, so 0.6 becomes round(2.4) / 4 = 0.5. The guard
    // above also keeps a count of 1 from dividing by zero.
    value = Mathf::Round(value * steps) / steps;
  }
  return value;
}

void Scrollbar::SetSize(float size) {
  const float clamped = Mathf::Clamp01(size);
  if (size_ == clamped) return;
  size_ = clamped;
  UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
  if (numberOfSteps_ == steps) return;
  numberOfSteps_ = steps;
  Set(value_, true);
  // Needed although value_ is the same: the step count alone can move the stepped value. 0.6 sits
  // at 0.5 with five steps and at 1 with two.
  UpdateVisuals();
}

void Scrollbar::OnEnable() {
  Selectable::OnEnable();
  UpdateCachedReferences();
  Set(value_, false);
  // This call places the handle, since Set with the stored value sees no change and returns early.
  UpdateVisuals();
}

void Scrollbar::OnRectTransformDimensionsChange() {
  Selectable::OnRectTransformDimensionsChange();
  if (!IsActive()) return;
  UpdateVisuals();
}

int Scrollbar::Axis() const {
  return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

// True for the directions whose value 0 lies at the high end of the axis (right or top), where the
// anchors have to be mirrored.
bool Scrollbar::ReverseValue() const {
  return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

void Scrollbar::Set(float input, bool sendCallback) {
  const float previous = Value();
  // The raw input is kept even when the stepped value stays the same, so a later change of the
  // step count works from the unrounded number.
  value_ = input;
  // Only a change of the stepped value counts.
  if (previous == Value()) return;
  UpdateVisuals();
  if (sendCallback) onValueChanged_.Invoke(Value());
}

void Scrollbar::UpdateCachedReferences() {
  // Cleared first, so that a missing handle or parent leaves no stale container behind.
  containerRect_ = nullptr;
  if (!handleRect_) return;
  if (Ref<Platform::Transform> parent = handleRect_->Parent())
    containerRect_ = parent.As<RectTransform>();
}

void Scrollbar::UpdateVisuals() {
  if (!containerRect_ || !handleRect_) return;
  const int axis = Axis();
  Vector2 anchorMin = Vector2::Zero();
  Vector2 anchorMax = Vector2::One();
  // Clamped here because value_ may lie outside 0..1. Value 0.25 with size 0.2 gives movement 0.25
  // * 0.8 = 0.2, so the anchors span 0.2 to 0.4, or 0.6 to 0.8 when reversed.
  const float movement = Mathf::Clamp01(Value()) * (1 - size_);
  if (ReverseValue()) {
    anchorMin[axis] = 1 - movement - size_;
    anchorMax[axis] = 1 - movement;
  } else {
    anchorMin[axis] = movement;
    anchorMax[axis] = movement + size_;
  }
  handleRect_->SetAnchorMin(anchorMin);
  handleRect_->SetAnchorMax(anchorMax);
}

bool Scrollbar::MayDrag(const PointerEventData& eventData) const {
  return IsActive() && IsInteractable() &&
         eventData.Button() == PointerEventData::InputButton::Left;
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
  // Lowered before the checks, so paging stops even when this drag is then refused.
  isPointerDownAndNotDragging_ = false;
  if (!MayDrag(eventData) || !containerRect_ || !handleRect_) return;
  // Stays zero when the press was outside the handle; the handle's centre then goes to the cursor
  // instead of keeping a grab point.
  offset_ = Vector2::Zero();
  const Vector2 pressPoint = eventData.PointerPressRaycast().screenPosition;
  if (RectTransformUtility::RectangleContainsScreenPoint(handleRect_, pressPoint,
                                                         eventData.EnterEventCamera())) {
    Vector2 local;
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(
            handleRect_, pressPoint, eventData.PressEventCamera(), local))
      offset_ = local - handleRect_->Rect().Center();
  }
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
  if (!MayDrag(eventData)) return;
  if (containerRect_) UpdateDrag(eventData);
}

void Scrollbar::UpdateDrag(const PointerEventData& eventData) {
  if (eventData.Button() != PointerEventData::InputButton::Left) return;
  if (!containerRect_ || !handleRect_) return;
  Vector2 localCursor;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
          containerRect_, eventData.Position(), eventData.PressEventCamera(), localCursor))
    return;
  const Rect container = containerRect_->Rect();
  const Vector2 handleCenter = localCursor - offset_ - container.Position();
  // Rect size less sizeDelta is the span given by the anchors alone, so half of it leads from the
  // centre to the edge that anchorMin controls.
  const Vector2 handleCorner =
      handleCenter - (handleRect_->Rect().Size() - handleRect_->SizeDelta()) * 0.5f;
  const float parentSize = Axis() == 0 ? container.Width() : container.Height();
  const float remainingSize = parentSize * (1 - size_);
  // A handle of size 1 fills the container and has nowhere to go; this also prevents a division by
  // zero below. In a container 200 wide with size 0.2, 160 remain, so a corner at 40 gives 0.25
  // left to right and 0.75 right to left.
  if (remainingSize <= 0) return;
  switch (direction_) {
    case Direction::LeftToRight:
      Set(Mathf::Clamp01(handleCorner.x / remainingSize), true);
      break;
    case Direction::RightToLeft:
      Set(Mathf::Clamp01(1.0f - handleCorner.x / remainingSize), true);
      break;
    case Direction::BottomToTop:
      Set(Mathf::Clamp01(handleCorner.y / remainingSize), true);
      break;
    case Direction::TopToBottom:
      Set(Mathf::Clamp01(1.0f - handleCorner.y / remainingSize), true);
      break;
  }
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) {
  eventData.SetUseDragThreshold(false);
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
  if (!MayDrag(eventData)) return;
  Selectable::OnPointerDown(eventData);
  // Must be raised before the coroutine starts, because its loop tests the flag first. The press
  // position and camera are passed by value, so paging aims at the original press point even if
  // the pointer moves.
  isPointerDownAndNotDragging_ = true;
  StartCoroutine(
      ClickRepeat(eventData.PointerPressRaycast().screenPosition, eventData.EnterEventCamera()));
}

void Scrollbar::OnPointerUp(PointerEventData& eventData) {
  isPointerDownAndNotDragging_ = false;
  Selectable::OnPointerUp(eventData);
}

Routine Scrollbar::ClickRepeat(Vector2 screenPosition, Ref<Camera> camera) {
  while (isPointerDownAndNotDragging_) {
    if (handleRect_ &&
        !RectTransformUtility::RectangleContainsScreenPoint(handleRect_, screenPosition, camera)) {
      Vector2 local;
      if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handleRect_, screenPosition,
                                                                   camera, local)) {
        const float axisCoordinate = Axis() == 0 ? local.x : local.y;
        // Towards the pointer, whatever the direction.
        const float change = axisCoordinate < 0 ? size_ : -size_;
        // At value 0.5 and size 0.2, a press on the negative side of the handle's origin gives
        // 0.3, or 0.7 in a reversed direction.
        float value = Value() + (ReverseValue() ? change : -change);
        value = Mathf::Clamp01(value);
        // Four decimals, so that paging lands on round values.
        SetValue(Mathf::Round(value * 10000.0f) / 10000.0f);
      }
    }
    // Reached also when the handle already covers the press point, so the loop idles frame by
    // frame until release or drag.
    co_await EndOfFrame{};
  }
}

}  // namespace Platform
