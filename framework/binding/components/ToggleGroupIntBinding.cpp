#include "framework/binding/components/ToggleGroupIntBinding.h"

namespace UIBinding::Components {

void ToggleGroupIntBinding::Awake() {
  BindingBase::Awake();
  detail::FindOwn(*this, toggleGroup_);
}

std::vector<Platform::Ref<Platform::Toggle>> ToggleGroupIntBinding::Toggles() const {
  if (!toggleGroup_) return {};
  return toggleGroup_->GetComponentsInChildren<Platform::Toggle>();
}

void ToggleGroupIntBinding::OnEnable() {
  BindingBase::OnEnable();
  std::int32_t position = 0;
  Platform::Ref<ToggleGroupIntBinding> self(this);
  for (const Platform::Ref<Platform::Toggle>& toggle : Toggles()) {
    if (toggle->Group() != toggleGroup_) continue;
    ::Base::Delegate<void(bool)> listener = [self, position](bool isOn) {
      if (ToggleGroupIntBinding* live = self.Get()) live->MemberChanged(position, isOn);
    };
    toggle->OnValueChanged().AddListener(listener);
    callbacks_.emplace_back(toggle, std::move(listener));
    ++position;
  }
}

void ToggleGroupIntBinding::OnDisable() {
  BindingBase::OnDisable();
  for (const auto& [toggle, listener] : callbacks_) {
    if (Platform::Toggle* live = toggle.Get()) live->OnValueChanged().RemoveListener(listener);
  }
  callbacks_.clear();
}

void ToggleGroupIntBinding::OnUpdateValue() {
  const std::int32_t value = Property()->Value();
  std::int32_t i = 0;
  for (const Platform::Ref<Platform::Toggle>& toggle : Toggles()) {
    if (toggle->Group() == toggleGroup_) toggle->SetIsOn(i == value);
    ++i;
  }
}

void ToggleGroupIntBinding::MemberChanged(std::int32_t position, bool isOn) {
  Base::Property<std::int32_t>* property = Property();
  if (!isOn || property == nullptr) return;
  property->SetValue(position);
  onToggleChanged_.Invoke(true);
}

}  // namespace UIBinding::Components
