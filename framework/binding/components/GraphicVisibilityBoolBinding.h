#pragma once
// Bindings that enable or disable a graphic of their own object (by a bool XOR m_invert, or by a
// number condition); the object and its children stay active.

#include "framework/binding/Binding.h"
#include "framework/binding/BindingNumericBase.h"
#include "framework/binding/CompareNumberValues.h"
#include "framework/binding/components/ComponentTypes.h"
#include "framework/binding/components/detail/BindingParts.h"
#include "platform/ui/graphics/Graphic.h"

namespace UIBinding::Components {

class GraphicVisibilityBoolBinding
    : public detail::OwnComponent<Base::BindingBase<bool>, Platform::Graphic> {
 public:
  GraphicVisibilityBoolBinding() = default;

  void SetInvert(bool value) noexcept { invert_ = value; }
  void OnUpdateValue() override {
    if (component_) component_->SetEnabled(Property()->Value() != invert_);
  }

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  bool invert_ = false;
};

class GraphicVisibilityIntBinding
    : public detail::OwnComponent<Base::BindingNumericBase, Platform::Graphic> {
 public:
  GraphicVisibilityIntBinding() = default;

  void SetCompareValues(Base::CompareNumberValues values) { compareValues_ = std::move(values); }
  void OnUpdateValue() override {
    if (component_) component_->SetEnabled(compareValues_.Check(Property()->ValueToFloat()));
  }

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  Base::CompareNumberValues compareValues_;
};

}  // namespace UIBinding::Components
