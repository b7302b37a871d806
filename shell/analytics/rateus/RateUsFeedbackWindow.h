#pragma once
// The comment window of the feedback mode: the submit button is pressable exactly while the typed
// text is not empty and not only white space, and raises the controller's Submitted with the
// text. Fields are set in the view's template.

#include <string>

#include "base/Event.h"
#include "shell/app/ui/WindowController.h"
#include "shell/app/ui/WindowInformer.h"

class AdvancedButton;

namespace Platform {
class RichTextInputField;
}

namespace Velmoor::App {
struct ControllerFactory;
}

namespace Velmoor::Rarerar::RateUs {

class RateUsFeedbackWindowController;

class RateUsFeedbackWindowInformer final
    : public App::WindowInformer<RateUsFeedbackWindowController> {
 public:
  RateUsFeedbackWindowInformer() = default;

  void Initialize(std::shared_ptr<RateUsFeedbackWindowController> controller) override;

  Platform::Ref<AdvancedButton> _submitButton;
  Platform::Ref<Platform::RichTextInputField> _inputField;

 private:
  void Refresh(const std::string& text);
};

class RateUsFeedbackWindowController final
    : public App::WindowController<RateUsFeedbackWindowInformer, RateUsFeedbackWindowController> {
 public:
  Base::Event<const std::string&>& Submitted() { return submitted_; }

 private:
  friend struct App::ControllerFactory;
  explicit RateUsFeedbackWindowController(Platform::Ref<RateUsFeedbackWindowInformer> informer)
      : WindowController(std::move(informer)) {}

  Base::Event<const std::string&> submitted_;
};

// The main menu's help-us popup: its go button raises GoClicked.
class HelpUsWindowInformer final : public App::MonoInformerBase {
 public:
  HelpUsWindowInformer() = default;

  Base::Event<>& GoClicked() { return goClicked_; }
  // Bound to the go button in the template.
  void OnGoClicked() { goClicked_.Raise(); }

 private:
  Base::Event<> goClicked_;
};

}  // namespace Velmoor::Rarerar::RateUs
