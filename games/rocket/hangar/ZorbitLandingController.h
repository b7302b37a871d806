#pragma once
// The landing screen, after a won flight: the target planet is placed, the landing animation
// plays with its sounds and the planet's spoken landing line; when that line ends the rocket part
// won (if any) spins in its box and, 1 s later (2 s with a reward), the close button appears,
// which raises OnCloseClickedAction (the game flow answers with the star map).
//
// A level without a landing line (or one whose line cannot play) goes on at once, so that the
// close button always appears.

#include <memory>

#include "games/rocket/flow/ZorbitScreens.h"
#include "platform/tween/Tween.h"

namespace Velmoor::App::Zorbit {

class ZorbitConfig;
class ZorbitController;
class ZorbitLandingInformer;
class ZorbitLandingViewController;
class ZorbitLandingViewInformer;

// OnCloseClickedAction is the screen's.
class ZorbitLandingController final
    : public ZorbitScreenController<ZorbitLandingInformer, ZorbitLandingController,
                                    IZorbitLandingScreen> {
 public:
  static constexpr float kCloseDelay = 1.0f;
  static constexpr float kCloseDelayWithReward = 2.0f;

  explicit ZorbitLandingController(Platform::Ref<ZorbitLandingInformer> informer);
  ~ZorbitLandingController() override;

  // Keeps the flow and lands on its level.
  void Init(ZorbitController& mainController) override;
  // Without a flow (a developer's start).
  void Init(Platform::Ref<ZorbitSelectableLevel> level);
  // The root UI creates the window from the running game's LandingView (Foreground), then
  // onComplete (not called when no window could be made).
  void InitView(::Base::Action<> onComplete) override;
  // Binds the given window, then onComplete.
  void InitView(::Base::Action<> onComplete,
                const Platform::Ref<ZorbitLandingViewInformer>& viewInformer);
  void InitViewController(const Platform::Ref<ZorbitLandingViewInformer>& viewInformer);
  // The flow's reward of the run; without a flow the level's first mission's.
  Platform::Ref<ZorbitRocketItemConfig> GetReward() const;
  void CommandShowReward();
  void ShowCloseBtn(float delay);
  void Destroy() override;

  const Platform::Ref<ZorbitSelectableLevel>& Level() const noexcept { return _levelData; }
  const std::shared_ptr<ZorbitLandingViewController>& ViewController() const noexcept {
    return _viewController;
  }

 private:
  ZorbitController* _mainController = nullptr;
  Platform::Ref<ZorbitSelectableLevel> _levelData;
  std::shared_ptr<ZorbitLandingViewController> _viewController;
  Platform::Tween _closeTimer;
};

}  // namespace Velmoor::App::Zorbit
