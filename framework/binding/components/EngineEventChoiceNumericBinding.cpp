#include "framework/binding/components/EngineEventChoiceNumericBinding.h"

namespace UIBinding::Components {

void EngineEventChoiceNumericBinding::SetValue(const Platform::InspectorEvent<>& value) {
  if (skipOnInit_ && !hasCall_) {
    hasCall_ = true;
    return;
  }
  if (onlyIfValueChanged_) {
    if (&value == value_) return;
    value_ = &value;
  }
  // The chosen event is one of this binding's own choices, which it may invoke.
  const_cast<Platform::InspectorEvent<>&>(value).Invoke();
}

}  // namespace UIBinding::Components
