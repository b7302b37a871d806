#pragma once
// The base of the multi-bindings that test the numbers of all their properties (of any type)
// against one number condition; read-only, attached while their object is inactive.

#include "framework/binding/CompareNumberValues.h"
#include "framework/binding/MultiBinding.h"
#include "framework/binding/components/ComponentTypes.h"
#include "framework/binding/components/detail/BindingParts.h"

namespace UIBinding::Components {

class NumberMultiBinding : public detail::AttachedReadOnly<Base::MultiBinding> {
 public:
  const Base::CompareNumberValues& CompareValues() const noexcept { return compareValues_; }
  void SetCompareValues(Base::CompareNumberValues values) { compareValues_ = std::move(values); }
  // The condition over every slot's numeric reading (an empty slot is skipped).
  bool Passes() const { return compareValues_.Check(Properties()); }

 protected:
  NumberMultiBinding() = default;

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  Base::CompareNumberValues compareValues_;
};

}  // namespace UIBinding::Components
