/*
 * Passes the text produced by the shared editing base to a rich-text label; without a label
 * nothing is shown.
 */
#include "platform/ui/controls/RichTextInputField.h"

#include "platform/ui/text/RichTextUI.h"

namespace Platform {

void RichTextInputField::SetTextComponent(Ref<RichTextUI> label) {
  textComponent_ = label;
  UpdateLabel();
}

void RichTextInputField::SetLabelText(const std::string& text) {
  if (RichTextUI* ui = textComponent_.Get()) ui->SetText(text);
}

}  // namespace Platform
