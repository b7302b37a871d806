#pragma once
// Toggle bindings.
//
// ToggleBinding (two-way by default) shows a bool in the toggle on its own object and writes the
// user's changes back; with no bool property bound a change logs "Property <id> is not found!".
// Every change of the toggle then invokes _onToggleChanged, including one an update caused.
//
// ToggleValueBinding<T> (ToggleIntBinding for ints) switches the toggle on exactly when the
// property holds _value; the user switching it on writes _value and invokes the event with true,
// switching it off writes nothing. It starts listening at its first enabling, once for its life.

#include <cstdint>
#include <string>

#include "base/Delegate.h"
#include "framework/binding/Binding.h"
#include "framework/binding/components/ComponentTypes.h"
#include "framework/binding/components/detail/Modes.h"
#include "framework/binding/detail/PropertyValue.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/ui/controls/Toggle.h"

namespace UIBinding::Components {

class ToggleBinding : public Base::BindingBase<bool> {
 public:
  using ToggleEvent = Platform::InspectorEvent<bool>;

  ToggleBinding() = default;

  Base::BindingMode DefaultMode() const override { return Base::BindingMode::TwoWay; }
  ToggleEvent& OnToggleChanged() noexcept { return onToggleChanged_; }
  void OnUpdateValue() override {
    if (toggle_) toggle_->SetIsOn(Property()->Value());
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  void ToggleChanged(bool value);

  Platform::Ref<Platform::Toggle> toggle_;
  ToggleEvent onToggleChanged_;
  ::Base::Delegate<void(bool)> listener_;
};

template <class T>
class ToggleValueBinding : public Base::BindingBase<T> {
 public:
  using ToggleEvent = Platform::InspectorEvent<bool>;

  ToggleValueBinding() = default;

  const T& Value() const noexcept { return value_; }
  void SetValue(T value) { value_ = std::move(value); }
  ToggleEvent& OnToggleChanged() noexcept { return onToggleChanged_; }
  void OnUpdateValue() override {
    if (toggle_) toggle_->SetIsOn(Base::detail::EqualValue(this->Property()->Value(), value_));
  }

 protected:
  void Awake() override {
    Base::BindingBase<T>::Awake();
    detail::FindOwn(*this, toggle_);
  }
  void OnEnable() override {
    Base::BindingBase<T>::OnEnable();
    if (listening_ || !toggle_) return;
    listening_ = true;
    Platform::Ref<ToggleValueBinding> self(this);
    listener_ = [self](bool isOn) {
      if (ToggleValueBinding* live = self.Get()) live->ToggleChanged(isOn);
    };
    toggle_->OnValueChanged().AddListener(listener_);
  }
  void OnDestroy() override {
    if (toggle_ && listening_) toggle_->OnValueChanged().RemoveListener(listener_);
    Base::BindingBase<T>::OnDestroy();
  }

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  void ToggleChanged(bool isOn) {
    Base::Property<T>* property = this->Property();
    if (!isOn || property == nullptr) return;
    property->SetValue(value_);
    onToggleChanged_.Invoke(true);
  }

  T value_{};
  Platform::Ref<Platform::Toggle> toggle_;
  ToggleEvent onToggleChanged_;
  bool listening_ = false;
  ::Base::Delegate<void(bool)> listener_;
};

class ToggleIntBinding : public ToggleValueBinding<std::int32_t> {
 public:
  ToggleIntBinding() = default;
};

}  // namespace UIBinding::Components
