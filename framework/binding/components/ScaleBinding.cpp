#include "framework/binding/components/ScaleBinding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/Any.h"
#include "base/reflection/TypeOf.h"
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
  const Base::PropertyPtr& property = Property();
  if (!property) return;
  // A whole-number property takes the scale rounded to the nearest whole number, as a number
  // converts to an integer; a scale that is no number leaves it as it is.
  if (property->ValueType() == ::Base::Reflection::TypeOf<std::int32_t>()) {
    if (std::isnan(lastScale_)) return;
    constexpr float kLimit = 2147483520.0f;  // the largest float below 2^31
    const float rounded = std::nearbyint(std::clamp(lastScale_, -kLimit - 128.0f, kLimit));
    property->SetValue(::Base::Any::From(static_cast<std::int32_t>(rounded)));
  } else {
    property->SetValue(::Base::Any::From(lastScale_));
  }
}

}  // namespace UIBinding::Components
