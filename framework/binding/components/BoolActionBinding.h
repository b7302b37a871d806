#pragma once
// Event bindings. BoolActionBinding invokes _propertyChanged on every update in which the value
// XOR _invert is true, including the one made when it binds. EngineEventBindingBase<T> invokes
// its event with the value on every update.

#include "framework/binding/Binding.h"
#include "framework/binding/components/ComponentTypes.h"
#include "platform/assets/InspectorEvent.h"

namespace UIBinding::Components {

class BoolActionBinding : public Base::BindingBase<bool> {
 public:
  BoolActionBinding() = default;

  Platform::InspectorEvent<>& PropertyChanged() noexcept { return propertyChanged_; }
  void SetInvert(bool value) noexcept { invert_ = value; }
  void OnUpdateValue() override {
    if (Property()->Value() != invert_) propertyChanged_.Invoke();
  }

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  Platform::InspectorEvent<> propertyChanged_;
  bool invert_ = false;
};

template <class T>
class EngineEventBindingBase : public Base::BindingBase<T> {
 public:
  Platform::InspectorEvent<T>& Event() noexcept { return event_; }
  void OnUpdateValue() override { event_.Invoke(this->Property()->Value()); }

 protected:
  EngineEventBindingBase() = default;

  Platform::InspectorEvent<T> event_;
};

}  // namespace UIBinding::Components
