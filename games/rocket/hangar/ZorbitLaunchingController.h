#pragma once
// The launch screen: the assembled rocket on the pad, a countdown of "3", "2", "1" (each growing
// from nothing to double size over 2 s), then the launch animation, whose end (or the skip
// button at any moment) raises OnCloseClickedAction, which the game flow answers with the
// flight. Closing the window early kills the countdown.
//
// The pair: ZorbitLaunchingController drives the pad's scene object (ZorbitLaunchingInformer)
// and holds the countdown window's controller (ZorbitLaunchingViewController, view
// ZorbitLaunchingViewInformer).

#include <functional>
#include <memory>
#include <vector>

#include "shell/app/ui/ControllerBase.h"

namespace Velmoor::App::Zorbit {

class ZorbitConfig;
class ZorbitLaunchingInformer;
class ZorbitLaunchingViewController;
class ZorbitLaunchingViewInformer;
class ZorbitRocketItemConfig;

class ZorbitLaunchingController final
    : public ControllerInformerBase<ZorbitLaunchingInformer, ZorbitLaunchingController> {
 public:
  using PartConfigs = std::vector<Platform::Ref<ZorbitRocketItemConfig>>;

  explicit ZorbitLaunchingController(Platform::Ref<ZorbitLaunchingInformer> informer);
  ~ZorbitLaunchingController() override;

  // Builds the rocket on the pad from the parts, top first.
  void Init(const PartConfigs& parts);
  // Without a view: the root UI creates the countdown window from the configuration's
  // LaunchingViewInformer (Foreground); with one, it is bound at once. Then onComplete.
  void InitView(std::function<void()> onComplete,
                Platform::Ref<ZorbitLaunchingViewInformer> viewInformer = {});
  void InitViewController(const Platform::Ref<ZorbitLaunchingViewInformer>& viewInformer);
  void CommandLaunchCompleted();
  void Destroy() override;

  // The configuration the window template comes from (the running game's).
  void SetConfig(Platform::Ref<ZorbitConfig> config) { _config = std::move(config); }
  const std::shared_ptr<ZorbitLaunchingViewController>& ViewController() const noexcept {
    return _viewController;
  }

  std::function<void()> OnCloseClickedAction;

 private:
  void RaiseClose();

  Platform::Ref<ZorbitConfig> _config;
  std::shared_ptr<ZorbitLaunchingViewController> _viewController;
};

}  // namespace Velmoor::App::Zorbit
