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
#include "framework/binding/components/detail/BindingParts.h"
#include "framework/binding/detail/PropertyValue.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/ui/controls/Toggle.h"

namespace UIBinding::Components {

class ToggleBinding : public detail::OwnComponent<Base::BindingBase<bool>, Platform::Toggle> {
 public:
  using ToggleEvent = Platform::InspectorEvent<bool>;

  ToggleBinding() = default;

  Base::BindingMode DefaultMode() const override { return Base::BindingMode::TwoWay; }
  ToggleEvent& OnToggleChanged() noexcept { return onToggleChanged_; }
  void OnUpdateValue() override {
    if (component_) component_->SetIsOn(Property()->Value());
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  void ToggleChanged(bool value);

  ToggleEvent onToggleChanged_;
  detail::WidgetListener<Platform::Toggle, bool> listener_;
};

template <class T>
class ToggleValueBinding : public detail::OwnComponent<Base::BindingBase<T>, Platform::Toggle> {
 public:
  using ToggleEvent = Platform::InspectorEvent<bool>;

  ToggleValueBinding() = default;

  const T& Value() const noexcept { return value_; }
  void SetValue(T value) { value_ = std::move(value); }
  ToggleEvent& OnToggleChanged() noexcept { return onToggleChanged_; }
  void OnUpdateValue() override {
    if (this->component_) {
      this->component_->SetIsOn(Base::detail::EqualValue(this->Property()->Value(), value_));
    }
  }

 protected:
  // Listens from the first enabling on, once for the component's life.
  void OnEnable() override {
    Base::BindingBase<T>::OnEnable();
    if (listening_) return;
    listening_ = true;
    listener_.Listen(this->component_, &Platform::Toggle::OnValueChanged, this,
                     &ToggleValueBinding::ToggleChanged);
  }
  void OnDestroy() override {
    listener_.Stop();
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
  ToggleEvent onToggleChanged_;
  bool listening_ = false;
  detail::WidgetListener<Platform::Toggle, bool> listener_;
};

class ToggleIntBinding : public ToggleValueBinding<std::int32_t> {
 public:
  ToggleIntBinding() = default;
};

}  // namespace UIBinding::Components
