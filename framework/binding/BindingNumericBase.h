#pragma once
// A binding that accepts only a property whose value has a whole-number reading.

#include "framework/binding/Binding.h"

namespace UIBinding::Base {

class BindingNumericBase : public Binding {
 public:
  bool CanBindToProperty(const PropertyPtr& property, int index) const override {
    (void)index;
    return property && property->ValueToInt().has_value();
  }

 protected:
  BindingNumericBase() = default;
};

}  // namespace UIBinding::Base
