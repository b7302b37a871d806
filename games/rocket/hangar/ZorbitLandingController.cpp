#include "games/rocket/hangar/ZorbitLandingController.h"

#include <utility>

#include "games/rocket/hangar/ZorbitLandingInformer.h"
#include "games/rocket/hangar/ZorbitLandingViewController.h"
#include "games/rocket/hangar/ZorbitLandingViewInformer.h"

namespace Velmoor::App::Zorbit {

ZorbitLandingController::ZorbitLandingController(Platform::Ref<ZorbitLandingInformer> informer)
    : ControllerInformerBase(std::move(informer)) {}
ZorbitLandingController::~ZorbitLandingController() = default;
void ZorbitLandingController::Init(ZorbitController* mainController) {
  _mainController = mainController;
}
void ZorbitLandingController::Init(Platform::Ref<ZorbitSelectableLevel> level) {
  _levelData = std::move(level);
}
void ZorbitLandingController::InitView(std::function<void()> onComplete,
                                       Platform::Ref<ZorbitLandingViewInformer> viewInformer) {
  if (viewInformer) InitViewController(viewInformer);
  if (onComplete) onComplete();
}
void ZorbitLandingController::InitViewController(
    const Platform::Ref<ZorbitLandingViewInformer>& viewInformer) {
  (void)viewInformer;
}
Platform::Ref<ZorbitRocketItemConfig> ZorbitLandingController::GetReward() const { return {}; }
void ZorbitLandingController::CommandShowReward() {}
void ZorbitLandingController::ShowCloseBtn(float delay) { (void)delay; }
void ZorbitLandingController::Destroy() { ControllerInformerBase::Destroy(); }

}  // namespace Velmoor::App::Zorbit
