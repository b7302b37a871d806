#include "framework/binding/components/ScaleBinding.h"

#include "base/Any.h"
#include "framework/binding/components/Position2Binding.h"

namespace UIBinding::Components {

void ScaleBinding::OnUpdateValue() {
  if (isLocal_ && component_) component_->SetLocalScale(Property()->Value());
}

void ScaleBinding::LateUpdate() {
  if (!component_ || !IsToSource()) return;
  const Platform::Vector3 scale = isLocal_ ? component_->LocalScale() : component_->LossyScale();
  if (detail::ExactlyEqual(scale, lastScale_)) return;
  lastScale_ = scale;
  ApplyValueToProperty();
}

void ScaleNumericBinding::OnUpdateValue() {
  if (!isLocal_ || !component_) return;
  if (const std::optional<float> value = Property()->ValueToFloat()) {
    component_->SetLocalScale({*value, *value, *value});
  }
}

void ScaleNumericBinding::LateUpdate() {
  if (!component_ || !IsToSource()) return;
  const float scale = isLocal_ ? component_->LocalScale().x : component_->LossyScale().x;
  if (scale == lastScale_) return;
  lastScale_ = scale;
  ApplyValueToProperty();
}

void ScaleNumericBinding::OnApplyValueToProperty() {
  if (const Base::PropertyPtr& property = Property()) {
    property->SetValue(::Base::Any::From(lastScale_));
  }
}

}  // namespace UIBinding::Components
