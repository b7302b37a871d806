#pragma once
// A binding that accepts any property (it shows the property's text). Its ValueChoice pairs a text
// condition with a value, for the bindings that pick a value by the property's text.

#include <utility>

#include "framework/binding/Binding.h"
#include "framework/binding/CompareStringValues.h"
#include "framework/binding/components/ComponentTypes.h"

namespace UIBinding::Base {

class BindingStringBase : public Binding {
 public:
  template <class T>
  class ValueChoice {
   public:
    ValueChoice() = default;
    ValueChoice(CompareStringValues choice, T value)
        : choice_(std::move(choice)), value_(std::move(value)) {}

    const CompareStringValues& Choice() const noexcept { return choice_; }
    const T& Value() const noexcept { return value_; }

   private:
    friend void ::UIBinding::Components::RegisterComponentTypes(
        ::Base::Reflection::ModuleBuilder& m);

    CompareStringValues choice_;
    T value_{};
  };

  bool CanBindToProperty(const PropertyPtr& property, int index) const override {
    (void)index;
    return property != nullptr;
  }

 protected:
  BindingStringBase() = default;
};

}  // namespace UIBinding::Base
