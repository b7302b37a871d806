#pragma once
// The landing window's controller: its close button raises OnCloseClickedAction, then closes.

#include <functional>

#include "shell/app/ui/WindowController.h"

namespace Velmoor::App::Zorbit {

class ZorbitLandingViewInformer;

class ZorbitLandingViewController final
    : public WindowController<ZorbitLandingViewInformer, ZorbitLandingViewController> {
 public:
  explicit ZorbitLandingViewController(Platform::Ref<ZorbitLandingViewInformer> informer);

  std::function<void()> OnCloseClickedAction;

  void ShowCloseBtn();
  void CommandClose() override;
};

}  // namespace Velmoor::App::Zorbit
