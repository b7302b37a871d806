#include "framework/binding/components/ToggleBinding.h"

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"

namespace UIBinding::Components {

void ToggleBinding::Awake() {
  BindingBase::Awake();
  detail::FindOwn(*this, toggle_);
  if (!toggle_) return;
  Platform::Ref<ToggleBinding> self(this);
  listener_ = [self](bool isOn) {
    if (ToggleBinding* live = self.Get()) live->ToggleChanged(isOn);
  };
  toggle_->OnValueChanged().AddListener(listener_);
}

void ToggleBinding::OnDestroy() {
  if (toggle_ && listener_) toggle_->OnValueChanged().RemoveListener(listener_);
  BindingBase::OnDestroy();
}

void ToggleBinding::ToggleChanged(bool value) {
  if (Base::Property<bool>* property = Property()) {
    property->SetValue(value);
  } else {
    Quarn::LogUtil::LogWarning(
        *this, ::Base::Format("Property {0} is not found!", PropertyID().ToString()));
  }
  onToggleChanged_.Invoke(value);
}

}  // namespace UIBinding::Components
