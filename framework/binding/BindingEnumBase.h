#pragma once
// A binding that accepts only a property whose value is an enumeration.

#include "framework/binding/Binding.h"

namespace UIBinding::Base {

class BindingEnumBase : public Binding {
 public:
  bool CanBindToProperty(const PropertyPtr& property, int index) const override;

 protected:
  BindingEnumBase() = default;
};

}  // namespace UIBinding::Base
