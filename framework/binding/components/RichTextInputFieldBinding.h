#pragma once
// Bindings of the rich-text input field on their own object.
//
// RichTextInputFieldBinding (two-way by default) shows the property's text in the field and lets
// the property parse what the user types; a text that does not parse logs "Can not convert to
// property <value> type! Error" with the error's full stack trace and leaves the property as it
// was. RichTextInputFieldCharacterLimitBinding sets the field's character limit;
// RichTextInputFieldReadonlyBinding makes it read-only when the bool XOR _invert holds.

#include <cstdint>
#include <string>

#include "framework/binding/Binding.h"
#include "framework/binding/components/ComponentTypes.h"
#include "framework/binding/components/detail/BindingParts.h"
#include "platform/ui/controls/RichTextInputField.h"

namespace UIBinding::Components {

class RichTextInputFieldBinding
    : public detail::OwnComponent<Base::Binding, Platform::RichTextInputField> {
 public:
  RichTextInputFieldBinding() = default;

  Base::BindingMode DefaultMode() const override { return Base::BindingMode::TwoWay; }
  void OnUpdateValue() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  void FieldChanged(std::string text);

  bool skipUpdatingValue_ = false;
  detail::WidgetListener<Platform::RichTextInputField, std::string> listener_;
};

class RichTextInputFieldCharacterLimitBinding : public Base::BindingBase<std::int32_t> {
 public:
  RichTextInputFieldCharacterLimitBinding() = default;

  Base::BindingMode DefaultMode() const override { return Base::BindingMode::TwoWay; }
  void OnUpdateValue() override {
    detail::FindOwn(*this, inputField_);
    if (inputField_) inputField_->SetCharacterLimit(Property()->Value());
  }

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  Platform::Ref<Platform::RichTextInputField> inputField_;
};

class RichTextInputFieldReadonlyBinding : public Base::BindingBase<bool> {
 public:
  RichTextInputFieldReadonlyBinding() = default;

  Base::BindingMode DefaultMode() const override { return Base::BindingMode::TwoWay; }
  void SetInvert(bool value) noexcept { invert_ = value; }
  void OnUpdateValue() override {
    detail::FindOwn(*this, inputField_);
    if (inputField_) inputField_->SetReadOnly(Property()->Value() != invert_);
  }

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  bool invert_ = false;
  Platform::Ref<Platform::RichTextInputField> inputField_;
};

}  // namespace UIBinding::Components
