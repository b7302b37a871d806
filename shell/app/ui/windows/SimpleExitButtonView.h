#pragma once
// The exit button overlay a game puts over its screen: the button raises ExitClicked (the game
// decides what leaving means) and a glow around it can be switched on to draw the child's eye.
// It lives as long as its game; switching the glow after the view is gone does nothing.

#include <memory>

#include "base/Event.h"
#include "shell/app/ui/WindowController.h"
#include "shell/app/ui/WindowInformer.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App {

void RegisterAppTypes(Base::Reflection::ModuleBuilder& m);

class SimpleExitButtonViewController;

class SimpleExitButtonViewInformer final : public WindowInformer<SimpleExitButtonViewController> {
 public:
  SimpleExitButtonViewInformer() = default;

  void SetExitGlowEnabled(bool enabled);
  void SetExitButtonVisible(bool visible);
  // The exit button's target.
  void OnBackButtonClicked();

 private:
  friend void RegisterAppTypes(Base::Reflection::ModuleBuilder& m);

  Platform::Ref<Platform::GameObject> _glowObject;
  Platform::Ref<Platform::GameObject> _exitButton;
};

class SimpleExitButtonViewController final
    : public WindowController<SimpleExitButtonViewInformer, SimpleExitButtonViewController> {
 public:
  Base::Event<SimpleExitButtonViewController&>& ExitClicked() { return exitClicked_; }
  void CommandExit() { exitClicked_.Raise(*this); }
  void SetExitGlowEnabled(bool enabled) {
    if (informer_) informer_->SetExitGlowEnabled(enabled);
  }

 private:
  friend struct ControllerFactory;
  explicit SimpleExitButtonViewController(Platform::Ref<SimpleExitButtonViewInformer> informer)
      : WindowController(std::move(informer)) {}

  Base::Event<SimpleExitButtonViewController&> exitClicked_;
};

}  // namespace Velmoor::App
