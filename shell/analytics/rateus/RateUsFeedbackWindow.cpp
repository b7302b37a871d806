/*
 * Ties the comment window's input field to its submit button: a change of the text decides anew
 * whether the button can be pressed, and a press hands the text to the controller's event unless
 * the controller is closed.
 */
#include "shell/analytics/rateus/RateUsFeedbackWindow.h"

#include <algorithm>
#include <cctype>

#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/ui/controls/RichTextInputField.h"

namespace Velmoor::Rarerar::RateUs {

void RateUsFeedbackWindowInformer::Initialize(
    std::shared_ptr<RateUsFeedbackWindowController> controller) {
  WindowInformer::Initialize(std::move(controller));
  const Platform::Ref<RateUsFeedbackWindowInformer> self(this);
  if (_inputField) {
    _inputField->OnValueChanged().AddListener([self](const std::string& text) {
      if (self) self->Refresh(text);
    });
    // Sets the button for the text the field starts with, before any change is heard.
    Refresh(_inputField->Text());
  } else {
    Refresh({});
  }
  if (_submitButton)
    _submitButton->OnClick().AddListener([self] {
      if (!self) return;
      auto controller = self->Controller();
      if (controller && !controller->IsClosed() && self->_inputField)
        controller->Submitted().Raise(self->_inputField->Text());
    });
}

void RateUsFeedbackWindowInformer::Refresh(const std::string& text) {
  // all_of is true for an empty range, so empty text counts as blank.
  const bool blank =
      std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
  if (_submitButton) _submitButton->SetInteractable(!blank);
}

}  // namespace Velmoor::Rarerar::RateUs
