/*
 * Shows the text of the shared editing base in a Label, and refreshes a newly assigned one at
 * once.
 */
#include "platform/ui/controls/InputField.h"

#include "platform/ui/text/Label.h"

namespace Platform {

void InputField::SetTextComponent(Ref<Label> label) {
  textComponent_ = label;
  UpdateLabel();
}

void InputField::SetLabelText(const std::string& text) {
  if (Label* label = textComponent_.Get()) label->SetText(text);
}

}  // namespace Platform
