#include "framework/binding/components/SliderBinding.h"

#include "framework/binding/detail/FlagScope.h"

namespace UIBinding::Components {

void SliderBinding::Awake() {
  OwnComponent::Awake();
  if (IsToSource()) {
    listener_.Listen(component_, &Platform::Slider::OnValueChanged, this,
                     &SliderBinding::SliderChanged);
  }
}

void SliderBinding::OnDestroy() {
  listener_.Stop();
  OwnComponent::OnDestroy();
}

void SliderBinding::OnUpdateValue() {
  if (sliding_ || !component_) return;
  component_->SetValue(Property()->Value());
}

void SliderBinding::SliderChanged(float value) {
  if (!IsInitialized()) return;
  {
    const Base::detail::FlagScope sliding(sliding_);
    if (Base::Property<float>* property = Property()) property->SetValue(value);
  }
  onSliderChanged_.Invoke(value);
}

}  // namespace UIBinding::Components
