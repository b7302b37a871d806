/*
 * Turns presses and drags into a clamped, optionally rounded value and shows it through anchors or
 * a fill amount. Pointer input becomes a fraction of a container's length and goes through
 * SetNormalizedValue to Set, which stores, redraws and notifies in that order. UpdateVisuals
 * writes through cached containers and a cached image, so UpdateCachedReferences has to run first
 * when a rect reference changes. OnPointerDown leaves behind the grab offset that later OnDrag
 * calls subtract.
 */
#include "platform/ui/controls/Slider.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/RectTransformUtilityCamera.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/events/PointerEventData.h"

namespace Platform {

namespace {
// The rect's parent as a rect transform (none for a plain parent or a root).
Ref<RectTransform> ParentRect(const Ref<RectTransform>& rect) {
  Ref<Transform> parent = rect->Parent();
  return parent ? parent.As<RectTransform>() : Ref<RectTransform>();
}
}  // namespace

void Slider::SetFillRect(Ref<RectTransform> rect) {
  if (fillRect_ == rect) return;
  fillRect_ = rect;
  // Refreshed before drawing, because UpdateVisuals needs the new rect's container; this may also
  // reset fillRect_ to null.
  UpdateCachedReferences();
  UpdateVisuals();
}

void Slider::SetHandleRect(Ref<RectTransform> rect) {
  if (handleRect_ == rect) return;
  handleRect_ = rect;
  UpdateCachedReferences();
  UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
  if (direction_ == direction) return;
  direction_ = direction;
  UpdateVisuals();
}

void Slider::SetMinValue(float value) {
  if (minValue_ == value) return;
  minValue_ = value;
  // Set re-clamps the value but returns early when it still fits, so the redraw below is needed as
  // well: value 5 in 0..10 stays 5 when the minimum becomes -10, yet its normalized value moves
  // from 0.5 to 0.75.
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
  if (maxValue_ == value) return;
  maxValue_ = value;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
  if (wholeNumbers_ == value) return;
  wholeNumbers_ = value;
  Set(value_, true);
  UpdateVisuals();
}

float Slider::Value() const { return wholeNumbers_ ? Mathf::Round(value_) : value_; }

float Slider::NormalizedValue() const {
  // An empty range has no meaningful fraction, so it is answered before InverseLerp has to divide
  // by its width.
  if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
  return Mathf::InverseLerp(minValue_, maxValue_, Value());
}

// Passes through SetValue, so rounding and the event apply: 0.26 of 0..10 is 2.6, stored as 3 with
// whole numbers.
void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(minValue_, maxValue_, value)); }

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateCachedReferences();
  // Brings the stored value into range without raising the event, since enabling is not a user
  // change.
  Set(value_, false);
  // Whatever the stored value, show it.
  UpdateVisuals();
}

void Slider::OnRectTransformDimensionsChange() {
  Selectable::OnRectTransformDimensionsChange();
  if (!IsActive()) return;
  UpdateVisuals();
}

void Slider::OnDidApplyAnimationProperties() {
  // An animation that moved the fill decides the value.
  value_ = ClampValue(value_);
  // What the fill or handle shows now stands for the value before the animation step. It must be
  // read before UpdateVisuals overwrites it; value_ itself is kept, and a difference only raises
  // the event. With value_ at 0.7 and a fill still at 0.4, listeners get 0.7.
  float oldNormalized = NormalizedValue();
  if (Platform::Image* image = fillImage_.Get();
      image != nullptr && image->GetType() == Image::Type::Filled) {
    oldNormalized = image->FillAmount();
  } else if (RectTransform* fill = fillContainerRect_ ? fillRect_.Get() : nullptr) {
    oldNormalized = ReverseValue() ? 1 - fill->AnchorMin()[Axis()] : fill->AnchorMax()[Axis()];
  } else if (RectTransform* handle = handleContainerRect_ ? handleRect_.Get() : nullptr) {
    // UpdateVisuals gives the handle equal anchors on this axis, so the minimum serves both
    // directions.
    oldNormalized = ReverseValue() ? 1 - handle->AnchorMin()[Axis()] : handle->AnchorMin()[Axis()];
  }
  UpdateVisuals();
  if (oldNormalized != NormalizedValue()) onValueChanged_.Invoke(value_);
  Selectable::OnDidApplyAnimationProperties();
}

// The index into a Vector2: 0 for x, 1 for y.
int Slider::Axis() const {
  return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::ReverseValue() const {
  return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

float Slider::ClampValue(float input) const {
  float value = Mathf::Clamp(input, minValue_, maxValue_);
  if (wholeNumbers_) value = Mathf::Round(value);
  return value;
}

void Slider::Set(float input, bool sendCallback) {
  const float value = ClampValue(input);
  // Compared after clamping and rounding, so with whole numbers a drag from 3 to 3.2 neither
  // redraws nor notifies.
  if (value_ == value) return;
  value_ = value;
  UpdateVisuals();
  if (sendCallback) onValueChanged_.Invoke(value);
}

void Slider::UpdateCachedReferences() {
  Ref<RectTransform> own = Transform().As<RectTransform>();
  // The slider's own rect is dropped as a fill or handle, since UpdateVisuals would otherwise
  // overwrite the anchors that place the control itself.
  if (fillRect_ && fillRect_ != own) {
    fillImage_ = fillRect_->GetComponent<Platform::Image>();
    fillContainerRect_ = ParentRect(fillRect_);
  } else {
    fillRect_ = nullptr;
    fillContainerRect_ = nullptr;
    fillImage_ = nullptr;
  }
  if (handleRect_ && handleRect_ != own) {
    handleContainerRect_ = ParentRect(handleRect_);
  } else {
    handleRect_ = nullptr;
    handleContainerRect_ = nullptr;
  }
}

// Writes the normalized value into whichever parts have a container. At 0.3 a plain fill spans
// anchors 0 to 0.3, or 0.7 to 1 when reversed, and the handle sits at 0.3 or 0.7. Across the other
// axis both stretch from 0 to 1.
void Slider::UpdateVisuals() {
  const int axis = Axis();
  const float normalized = NormalizedValue();
  if (fillContainerRect_ && fillRect_) {
    Vector2 anchorMin = Vector2::Zero();
    Vector2 anchorMax = Vector2::One();
    if (Platform::Image* image = fillImage_.Get();
        image != nullptr && image->GetType() == Image::Type::Filled) {
      // A filled image crops itself, so its anchors stay at the full 0 to 1 in both directions.
      image->SetFillAmount(normalized);
    } else if (ReverseValue()) {
      anchorMin[axis] = 1 - normalized;
    } else {
      anchorMax[axis] = normalized;
    }
    fillRect_->SetAnchorMin(anchorMin);
    fillRect_->SetAnchorMax(anchorMax);
  }
  if (handleContainerRect_ && handleRect_) {
    Vector2 anchorMin = Vector2::Zero();
    Vector2 anchorMax = Vector2::One();
    anchorMin[axis] = anchorMax[axis] = ReverseValue() ? 1 - normalized : normalized;
    handleRect_->SetAnchorMin(anchorMin);
    handleRect_->SetAnchorMax(anchorMax);
  }
}

void Slider::UpdateDrag(const PointerEventData& eventData, const Ref<Camera>& camera) {
  // The handle's container is the preferred track; a slider without one is measured along the
  // fill's container.
  Ref<RectTransform> clickRect = handleContainerRect_ ? handleContainerRect_ : fillContainerRect_;
  if (!clickRect) return;
  const int axis = Axis();
  const Rect rect = clickRect->Rect();
  // A collapsed track cannot be divided by, so the value stays as it is.
  if (rect.Size()[axis] <= 0) return;
  Vector2 localCursor;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(clickRect, eventData.Position(),
                                                                camera, localCursor))
    return;
  // Measures the cursor from the rect's position instead of from the local origin.
  localCursor -= rect.Position();
  // On a track 200 long, a cursor at 60 with a grab offset of 10 gives 0.25, or 0.75 when
  // reversed; beyond the ends it stops at 0 or 1.
  const float value = Mathf::Clamp01((localCursor - offset_)[axis] / rect.Size()[axis]);
  SetNormalizedValue(ReverseValue() ? 1.0f - value : value);
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
  return IsActive() && IsInteractable() &&
         eventData.Button() == PointerEventData::InputButton::Left;
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  if (!MayDrag(eventData)) return;
  Selectable::OnPointerDown(eventData);
  // Cleared on each accepted press, or a jump beside the handle would be shifted by the previous
  // grab.
  offset_ = Vector2::Zero();
  const Vector2 pressPoint = eventData.PointerPressRaycast().screenPosition;
  if (handleContainerRect_ && handleRect_ &&
      RectTransformUtility::RectangleContainsScreenPoint(handleRect_, pressPoint,
                                                         eventData.EnterEventCamera())) {
    Vector2 local;
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(
            handleRect_, pressPoint, eventData.PressEventCamera(), local))
      offset_ = local;
  } else {
    // Beside the handle: jump to the press.
    UpdateDrag(eventData, eventData.PressEventCamera());
  }
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (!MayDrag(eventData)) return;
  UpdateDrag(eventData, eventData.PressEventCamera());
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
  eventData.SetUseDragThreshold(false);
}

}  // namespace Platform
