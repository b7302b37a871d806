#include "framework/binding/components/ToggleBinding.h"

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"

namespace UIBinding::Components {

void ToggleBinding::Awake() {
  OwnComponent::Awake();
  listener_.Listen(component_, &Platform::Toggle::OnValueChanged, this,
                   &ToggleBinding::ToggleChanged);
}

void ToggleBinding::OnDestroy() {
  listener_.Stop();
  OwnComponent::OnDestroy();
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
