/*
 * Switches a referenced behaviour on or off each time a bound value updates. The classes get the
 * bool in different ways: from a bool property, from one number tested by a condition, or from
 * several numbers judged by the base class. The behaviour comes from SetComponent or from the
 * registered _component field, and an update does nothing while that reference is empty.
 */
#pragma once
// Bindings that enable or disable a behaviour chosen in the view (by a bool XOR _invert, by a
// number condition, or by a condition over several numbers). They stay attached while their
// object is inactive.

#include "framework/binding/Binding.h"
#include "framework/binding/BindingNumericBase.h"
#include "framework/binding/CompareNumberValues.h"
#include "framework/binding/components/NumberMultiBinding.h"
#include "platform/engine/Behaviour.h"

namespace UIBinding::Components {

class ComponentEnabledBinding : public Base::BindingBase<bool> {
 public:
  ComponentEnabledBinding() = default;

  bool AttachedWhenDisabled() const override { return true; }
  // Only stores the reference; the new behaviour gets its state at the next update.
  void SetComponent(Platform::Ref<Platform::Behaviour> component) {
    component_ = std::move(component);
  }
  void SetInvert(bool value) noexcept { invert_ = value; }
  void OnUpdateValue() override {
    // Inequality of two bools is XOR: with invert_ set, a bound true gives true != true, so the
    // behaviour is disabled.
    if (component_) component_->SetEnabled(Property()->Value() != invert_);
  }

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  Platform::Ref<Platform::Behaviour> component_;
  bool invert_ = false;
};

class ComponentIntBinding : public Base::BindingNumericBase {
 public:
  ComponentIntBinding() = default;

  bool AttachedWhenDisabled() const override { return true; }
  void SetComponent(Platform::Ref<Platform::Behaviour> component) {
    component_ = std::move(component);
  }
  void SetCompareValues(Base::CompareNumberValues values) { compareValues_ = std::move(values); }
  void OnUpdateValue() override {
    // A property without a numeric reading still reaches Check, as an empty optional, so the
    // condition decides that case too.
    if (component_) component_->SetEnabled(compareValues_.Check(Property()->ValueToFloat()));
  }

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  Platform::Ref<Platform::Behaviour> component_;
  Base::CompareNumberValues compareValues_;
};

class ComponentIntMultiBinding : public NumberMultiBinding {
 public:
  ComponentIntMultiBinding() = default;

  void SetComponent(Platform::Ref<Platform::Behaviour> component) {
    component_ = std::move(component);
  }
  void OnUpdateValue() override {
    if (component_) component_->SetEnabled(Passes());
  }

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  Platform::Ref<Platform::Behaviour> component_;
};

}  // namespace UIBinding::Components
