#pragma once
// Bindings of one property. Binding finds the property of its PropertyID in its source, follows
// its change event and calls OnUpdateValue (the component's display step) on attach and on every
// change while the mode reads from the source. ApplyValueToProperty writes the widget's value back
// (OnApplyValueToProperty); the change that write causes is not shown again. BindingBase<T>
// accepts only a Property<T> (or a class derived from it) and writes GetValueToApply().
//
// A property held by a binding stays alive while bound, and a change that arrives after the
// component was destroyed is ignored.

#include <memory>

#include "base/Event.h"
#include "framework/binding/BindingBase.h"
#include "framework/binding/detail/PropertyValue.h"

namespace UIBinding::Base {

class Binding : public BindingBase<> {
 public:
  const Base::PropertyID& PropertyID() const noexcept { return propId_; }
  // The bound property, or none.
  const PropertyPtr& Property() const noexcept { return property_; }
  bool IsApplyingValueToProperty() const noexcept { return isSettingProperty_; }

  // Runs OnApplyValueToProperty as the property's writer.
  void ApplyValueToProperty();
  // Keeps `id` and looks it up (a failed lookup keeps the property); does not subscribe; true.
  bool SetProperty(const Base::PropertyID& id);
  using BindingBase<>::SetProperty;

  void Init() override;
  void Bind() override;
  void Unbind() override;
  void UpdateValue() override;
  PropertyPtr GetPropertyInternal(int index) override;
  // Keeps the property's id and the property; whether the bound property changed.
  bool SetPropertyInternal(PropertyPtr property, int index) override;

  virtual void OnValueChanged(Base::Property<>& property);
  virtual void OnApplyValueToProperty() {}
  virtual void OnUpdateValue() {}

  // When the values differ (the type's own equality), stores `newValue` and returns true.
  template <class T>
  static bool CheckIsChanged(T& current, const T& newValue) {
    if (detail::EqualValue(current, newValue)) return false;
    current = newValue;
    return true;
  }

 protected:
  Binding() = default;

  void OnEnable() override;

 private:
  friend void ::UIBinding::RegisterBindingTypes(::Base::Reflection::Registry& registry);

  Base::PropertyID propId_;
  PropertyPtr property_;
  bool isSettingProperty_ = false;
  ::Base::Subscription valueChanged_;
};

template <class T>
class BindingBase : public Binding {
 public:
  // The bound property as a Property<T>, or none.
  Base::Property<T>* Property() const noexcept {
    return dynamic_cast<Base::Property<T>*>(Binding::Property().get());
  }
  bool CanBindToProperty(const PropertyPtr& property, int index) const override {
    (void)index;
    return dynamic_cast<const Base::Property<T>*>(property.get()) != nullptr;
  }
  // The widget's value that writing back stores.
  virtual T GetValueToApply() { return T{}; }

 protected:
  BindingBase() = default;

  void OnApplyValueToProperty() override {
    if (Base::Property<T>* property = Property()) property->SetValue(GetValueToApply());
  }
};

}  // namespace UIBinding::Base
