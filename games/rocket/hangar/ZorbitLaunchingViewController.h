#pragma once
// The countdown window's controller.

#include <functional>

#include "shell/app/ui/WindowController.h"

namespace Velmoor::App::Zorbit {

class ZorbitLaunchingViewInformer;

class ZorbitLaunchingViewController final
    : public WindowController<ZorbitLaunchingViewInformer, ZorbitLaunchingViewController> {
 public:
  explicit ZorbitLaunchingViewController(Platform::Ref<ZorbitLaunchingViewInformer> informer);

  std::function<void()> OnNextAction;
  std::function<void()> OnCompleteCountingAction;

  void StartCounting();
  void CommandNext();
  void CommandCompleteCounting();
  // Kills the countdown, then closes as every window does.
  void Close() override;
};

}  // namespace Velmoor::App::Zorbit
