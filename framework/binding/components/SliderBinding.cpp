#include "framework/binding/components/SliderBinding.h"

#include "framework/binding/components/detail/Modes.h"
#include "framework/binding/detail/FlagScope.h"

namespace UIBinding::Components {

void SliderBinding::Awake() {
  BindingBase::Awake();
  detail::FindOwn(*this, slider_);
  if (!slider_ || !IsToSource()) return;
  Platform::Ref<SliderBinding> self(this);
  listener_ = [self](float value) {
    if (SliderBinding* live = self.Get()) live->SliderChanged(value);
  };
  slider_->OnValueChanged().AddListener(listener_);
}

void SliderBinding::OnDestroy() {
  if (slider_ && listener_) slider_->OnValueChanged().RemoveListener(listener_);
  BindingBase::OnDestroy();
}

void SliderBinding::OnUpdateValue() {
  if (sliding_ || !slider_) return;
  slider_->SetValue(Property()->Value());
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
