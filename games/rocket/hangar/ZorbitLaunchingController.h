#pragma once
// The launch screen: the assembled rocket on the pad, a countdown of "3", "2", "1" (each growing
// from nothing to double size over 2 s), then the launch animation, whose end (or the skip
// button at any moment) raises OnCloseClickedAction, which the game flow answers with the
// flight. Closing the window early kills the countdown.
//
// The pair: ZorbitLaunchingController drives the pad's scene object (ZorbitLaunchingInformer)
// and holds the countdown window's controller (ZorbitLaunchingViewController, view
// ZorbitLaunchingViewInformer).

#include <memory>

#include "games/rocket/flow/ZorbitScreens.h"

namespace Velmoor::App::Zorbit {

class ZorbitConfig;
class ZorbitLaunchingInformer;
class ZorbitLaunchingViewController;
class ZorbitLaunchingViewInformer;

// OnCloseClickedAction is the screen's.
class ZorbitLaunchingController final
    : public ZorbitScreenController<ZorbitLaunchingInformer, ZorbitLaunchingController,
                                    IZorbitLaunchingScreen> {
 public:
  using PartConfigs = ZorbitRocketParts;

  explicit ZorbitLaunchingController(Platform::Ref<ZorbitLaunchingInformer> informer);
  ~ZorbitLaunchingController() override;

  // Builds the rocket on the pad from the parts, top first.
  void Init(const PartConfigs& parts) override;
  // The root UI creates the countdown window from the running game's LaunchingViewInformer
  // (Foreground), then onComplete (not called when no window could be made).
  void InitView(::Base::Action<> onComplete) override;
  // Binds the given window, then onComplete.
  void InitView(::Base::Action<> onComplete,
                const Platform::Ref<ZorbitLaunchingViewInformer>& viewInformer);
  void InitViewController(const Platform::Ref<ZorbitLaunchingViewInformer>& viewInformer);
  void CommandLaunchCompleted();
  void Destroy() override;

  const std::shared_ptr<ZorbitLaunchingViewController>& ViewController() const noexcept {
    return _viewController;
  }

 private:
  void RaiseClose();

  std::shared_ptr<ZorbitLaunchingViewController> _viewController;
};

}  // namespace Velmoor::App::Zorbit
