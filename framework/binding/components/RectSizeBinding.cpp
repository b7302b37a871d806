/*
 * Moves sizes and positions between a vector property and the rectangle that Awake finds on the
 * binding's own object. Apply writes the property to the rectangle, and GetValueToApply reads the
 * rectangle for the way back.
 */
#include "framework/binding/components/RectSizeBinding.h"

namespace UIBinding::Components {

void detail::RectVectorBinding::Awake() {
  AppliedWhenEnabled::Awake();
  if (!rect_) rect_ = Transform().As<Platform::RectTransform>();
}

Platform::Vector2 RectSizeBinding::GetValueToApply() {
  if (!rect_) return {};
  const Platform::Rect rect = rect_->Rect();
  return {rect.Width(), rect.Height()};
}

void detail::RectVectorBinding::AdoptZeroOrApply() {
  // A size of (0, 0) on a 200 by 50 rectangle makes the property (200, 50). A size of (100, 0) is
  // not zero as a vector, so it is applied, height 0 included.
  if (PropertyIsZero()) {
    ApplyValueToProperty();
  } else {
    Apply();
  }
}

void RectSizeBinding::Apply() {
  if (!rect_) return;
  const Platform::Vector2 size = Property()->Value();
  if (useX_) rect_->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Horizontal, size.x);
  if (useY_) rect_->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Vertical, size.y);
}

void RectSizeBinding::LateUpdate() {
  if (!rect_ || !Property() || !rect_->HasChanged()) return;
  ApplyValueToProperty();
  // Cleared after the write, so that a change the write itself causes in the rectangle does not
  // start another one next frame.
  rect_->SetHasChanged(false);
}

Platform::Vector2 RectTransformPositionBinding::GetValueToApply() {
  if (!rect_) return {};
  if (anchored_) return rect_->AnchoredPosition();
  const Platform::Vector3 position = rect_->Position();
  return {position.x, position.y};
}

void RectTransformPositionBinding::Apply() {
  if (!rect_) return;
  const Platform::Vector2 value = Property()->Value();
  if (anchored_) {
    rect_->SetAnchoredPosition(value);
  } else {
    rect_->SetPosition({value.x, value.y, 0.0f});
  }
}

}  // namespace UIBinding::Components
