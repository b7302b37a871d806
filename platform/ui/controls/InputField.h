#pragma once
// The engine's plain input field: edits text shown in a Label (see InputFieldBase).

#include "platform/ui/controls/InputFieldBase.h"

namespace Platform {

class Label;

class InputField : public InputFieldBase {
 public:
  InputField() = default;

  Ref<Label> TextComponent() const noexcept { return textComponent_; }
  void SetTextComponent(Ref<Label> label);

 protected:
  bool HasTextComponent() const override { return static_cast<bool>(textComponent_); }
  void SetLabelText(const std::string& text) override;

 private:
  friend void RegisterControlTypes(Base::Reflection::Registry& registry);
  Ref<Label> textComponent_;
};

}  // namespace Platform
