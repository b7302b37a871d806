#pragma once
// The standard loading overlay window, shown in front of everything while content downloads
// outside the start-up, optionally with a close button. ShowLoadingView makes it on first use (or
// again once the kept window was closed) into the caller's variable and shows it.

#include <memory>

#include "shell/app/ui/WindowController.h"
#include "shell/app/ui/WindowInformer.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App {

void RegisterAppTypes(Base::Reflection::ModuleBuilder& m);

class StandardLoadingViewController;

class StandardLoadingViewInformer final : public WindowInformer<StandardLoadingViewController> {
 public:
  StandardLoadingViewInformer() = default;

  bool IsCloseable = false;
  // Shown; the close button (when there is one) exactly while IsCloseable.
  void Show() override;

 private:
  friend void RegisterAppTypes(Base::Reflection::ModuleBuilder& m);
  Platform::Ref<Platform::GameObject> _closeButton;
};

class StandardLoadingViewController final
    : public WindowController<StandardLoadingViewInformer, StandardLoadingViewController> {
 public:
  void Show() { informer_->Show(); }
  void Hide() { informer_->Hide(); }

  // Made within the call (the template is a resource), kept in `controller`, then shown.
  static void ShowLoadingView(std::shared_ptr<StandardLoadingViewController>& controller,
                              bool isCloseable);

 private:
  friend struct ControllerFactory;
  explicit StandardLoadingViewController(Platform::Ref<StandardLoadingViewInformer> informer)
      : WindowController(std::move(informer)) {}
};

}  // namespace Velmoor::App
