/*
 * Drives a rectangle's size delta from a float property. The scaler has two paths into
 * ScaleFromParent, the property update and the dimensions event, and both take the value afresh
 * from the property.
 */
#include "framework/binding/components/RectTransformSizeDeltaScalerBinding.h"

#include "framework/binding/detail/LiveHandler.h"

namespace Quarn::Engine::UI {

void RectSizeDeltaXBinding::Awake() {
  BindingBase::Awake();
  if (!rectTransform_) rectTransform_ = Transform().As<Platform::RectTransform>();
}

void RectSizeDeltaXBinding::OnUpdateValue() {
  if (!rectTransform_) return;
  rectTransform_->SetSizeDelta({Property()->Value(), rectTransform_->SizeDelta().y});
}

void RectTransformSizeDeltaScalerBinding::Awake() {
  BindingBase::Awake();
  if (!rectTransform_) rectTransform_ = Transform().As<Platform::RectTransform>();
  if (!rectTransform_) return;
  // Kept as the fixed base for scaling. Scaling the present delta instead would compound: 0.5
  // applied twice to 200 would give 50, not 100.
  initialDelta_ = rectTransform_->SizeDelta();
  dimensionsChanged_ =
      rectTransform_->DimensionsChanged().Subscribe(UIBinding::Base::detail::LiveHandler(
          this, &RectTransformSizeDeltaScalerBinding::OnDimensionsChanged));
}

void RectTransformSizeDeltaScalerBinding::OnDestroy() {
  dimensionsChanged_.Dispose();
  BindingBase::OnDestroy();
}

void RectTransformSizeDeltaScalerBinding::OnUpdateValue() {
  if (!rectTransform_) return;
  const float value = Property()->Value();
  if (scaleMode_ == ScaleMode::ScaleFromParentRect) {
    ScaleFromParent(value);
    return;
  }
  Platform::Vector2 delta = rectTransform_->SizeDelta();
  if (Has(Axis::Horizontal)) delta.x = value * initialDelta_.x;
  if (Has(Axis::Vertical)) delta.y = value * initialDelta_.y;
  rectTransform_->SetSizeDelta(delta);
}

void RectTransformSizeDeltaScalerBinding::ScaleFromParent(float value) {
  Platform::Ref<Platform::RectTransform> parent =
      rectTransform_->Parent().As<Platform::RectTransform>();
  if (!parent) return;
  const Platform::Rect parentRect = parent->Rect();
  Platform::Vector2 delta = rectTransform_->SizeDelta();
  // For a parent 400 wide and a value of 0.25 this gives -0.75 * 400 = -300, which leaves a
  // stretched rectangle 100 wide. The present delta plays no part on a chosen axis, so a repeated
  // call with the same parent size gives the same result.
  if (Has(Axis::Horizontal)) delta.x = -(1.0f - value) * parentRect.Width();
  if (Has(Axis::Vertical)) delta.y = -(1.0f - value) * parentRect.Height();
  rectTransform_->SetSizeDelta(delta);
}

void RectTransformSizeDeltaScalerBinding::OnDimensionsChanged() {
  // The event can arrive before the binding is initialised, as Awake already subscribes.
  if (!IsInitialized() || scaleMode_ != ScaleMode::ScaleFromParentRect) return;
  if (UIBinding::Base::Property<float>* property = Property()) ScaleFromParent(property->Value());
}

}  // namespace Quarn::Engine::UI
