#include "framework/binding/components/ScaleBinding.h"

#include "base/Any.h"
#include "framework/binding/components/Position2Binding.h"

namespace UIBinding::Components {

void ScaleBinding::Awake() {
  BindingBase::Awake();
  detail::FindOwn(*this, transform_);
}

void ScaleBinding::OnUpdateValue() {
  if (isLocal_ && transform_) transform_->SetLocalScale(Property()->Value());
}

void ScaleBinding::LateUpdate() {
  if (!transform_ || !IsToSource()) return;
  const Platform::Vector3 scale = isLocal_ ? transform_->LocalScale() : transform_->LossyScale();
  if (detail::ExactlyEqual(scale, lastScale_)) return;
  lastScale_ = scale;
  ApplyValueToProperty();
}

void ScaleNumericBinding::Awake() {
  BindingNumericBase::Awake();
  detail::FindOwn(*this, transform_);
}

void ScaleNumericBinding::OnUpdateValue() {
  if (!isLocal_ || !transform_) return;
  if (const std::optional<float> value = Property()->ValueToFloat()) {
    transform_->SetLocalScale({*value, *value, *value});
  }
}

void ScaleNumericBinding::LateUpdate() {
  if (!transform_ || !IsToSource()) return;
  const float scale = isLocal_ ? transform_->LocalScale().x : transform_->LossyScale().x;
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
