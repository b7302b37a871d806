#pragma once
// Bindings that show or hide their own scene object: by a bool (XOR _invert), by a number
// condition, by a condition over several bools or over several numbers. They stay attached while
// the object is inactive, so the value that allows it switches the object on again.

#include "framework/binding/Binding.h"
#include "framework/binding/BindingNumericBase.h"
#include "framework/binding/CompareBoolValues.h"
#include "framework/binding/CompareNumberValues.h"
#include "framework/binding/MultiBinding.h"
#include "framework/binding/components/NumberMultiBinding.h"

namespace UIBinding::Components {

class VisibilityBoolBinding : public detail::AttachedReadOnly<Base::BindingBase<bool>> {
 public:
  VisibilityBoolBinding() = default;

  bool Invert() const noexcept { return invert_; }
  void SetInvert(bool value) noexcept { invert_ = value; }
  void OnUpdateValue() override { GameObject()->SetActive(Property()->Value() != invert_); }

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  bool invert_ = false;
};

class VisibilityIntBinding : public detail::AttachedReadOnly<Base::BindingNumericBase> {
 public:
  VisibilityIntBinding() = default;

  void SetCompareValues(Base::CompareNumberValues values) { compareValues_ = std::move(values); }
  void OnUpdateValue() override {
    GameObject()->SetActive(compareValues_.Check(Property()->ValueToFloat()));
  }

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  Base::CompareNumberValues compareValues_;
};

class VisibilityBoolMultiBinding : public detail::AttachedReadOnly<Base::MultiBindingBase<bool>> {
 public:
  VisibilityBoolMultiBinding() = default;

  void SetCompareValues(Base::CompareBoolValues values) { compareValues_ = std::move(values); }
  void OnUpdateValue() override { GameObject()->SetActive(compareValues_.Check(GetProperties())); }

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  Base::CompareBoolValues compareValues_;
};

class VisibilityIntMultiBinding : public NumberMultiBinding {
 public:
  VisibilityIntMultiBinding() = default;

  void OnUpdateValue() override { GameObject()->SetActive(Passes()); }
};

}  // namespace UIBinding::Components
