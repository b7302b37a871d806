#pragma once
// Font style bindings of a plain text label on their own object: one configured style when the
// bool (or a number condition) holds, the other when not; bold and normal by default.

#include "framework/binding/Binding.h"
#include "framework/binding/CompareNumberValues.h"
#include "framework/binding/components/ComponentTypes.h"
#include "framework/binding/components/detail/BindingParts.h"
#include "platform/ui/text/Label.h"

namespace UIBinding::Components {

namespace detail {
template <class B>
class LabelStyling : public OwnComponent<B, Platform::Label> {
 protected:
  LabelStyling() = default;

  void Style(bool normal) {
    if (this->component_) this->component_->SetFontStyle(normal ? normalStyle_ : invertStyle_);
  }

  Platform::FontStyle normalStyle_ = Platform::FontStyle::Bold;
  Platform::FontStyle invertStyle_ = Platform::FontStyle::Normal;
};
}  // namespace detail

class FontStyleBoolBinding : public detail::LabelStyling<Base::BindingBase<bool>> {
 public:
  FontStyleBoolBinding() = default;

  void OnUpdateValue() override { Style(Property()->Value()); }

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);
};

class FontStyleIntBinding : public detail::LabelStyling<Base::BindingBase<std::int32_t>> {
 public:
  FontStyleIntBinding() = default;

  void SetCompareValues(Base::CompareNumberValues values) { compareValues_ = std::move(values); }
  void OnUpdateValue() override { Style(compareValues_.Check(Property()->ValueToFloat())); }

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  Base::CompareNumberValues compareValues_;
};

}  // namespace UIBinding::Components
