#pragma once
// The input field of the rich-text labels: edits text shown in a RichTextUI (see
// InputFieldBase).

#include "platform/ui/controls/InputFieldBase.h"

namespace Platform {

class RichTextUI;

class RichTextInputField : public InputFieldBase {
 public:
  RichTextInputField() = default;

  Ref<RichTextUI> TextComponent() const noexcept { return textComponent_; }
  void SetTextComponent(Ref<RichTextUI> label);

 protected:
  bool HasTextComponent() const override { return static_cast<bool>(textComponent_); }
  void SetLabelText(const std::string& text) override;

 private:
  friend void RegisterControlTypes(Base::Reflection::Registry& registry);
  Ref<RichTextUI> textComponent_;
};

}  // namespace Platform
