#pragma once
// A binding that accepts any property (it shows the property's text).

#include "framework/binding/Binding.h"

namespace UIBinding::Base {

class BindingStringBase : public Binding {
 public:
  bool CanBindToProperty(const PropertyPtr& property, int index) const override {
    (void)index;
    return property != nullptr;
  }

 protected:
  BindingStringBase() = default;
};

}  // namespace UIBinding::Base
