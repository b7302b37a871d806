#include "games/rocket/hangar/ZorbitLaunchingController.h"

#include <utility>

#include "games/rocket/hangar/ZorbitLaunchingInformer.h"
#include "games/rocket/hangar/ZorbitLaunchingViewController.h"
#include "games/rocket/hangar/ZorbitLaunchingViewInformer.h"

namespace Velmoor::App::Zorbit {

ZorbitLaunchingController::ZorbitLaunchingController(
    Platform::Ref<ZorbitLaunchingInformer> informer)
    : ControllerInformerBase(std::move(informer)) {}
ZorbitLaunchingController::~ZorbitLaunchingController() = default;
void ZorbitLaunchingController::Init(const PartConfigs& parts) {
  if (informer_) informer_->Init(parts);
}
void ZorbitLaunchingController::InitView(std::function<void()> onComplete,
                                         Platform::Ref<ZorbitLaunchingViewInformer> viewInformer) {
  if (viewInformer) InitViewController(viewInformer);
  if (onComplete) onComplete();
}
void ZorbitLaunchingController::InitViewController(
    const Platform::Ref<ZorbitLaunchingViewInformer>& viewInformer) {
  (void)viewInformer;
}
void ZorbitLaunchingController::CommandLaunchCompleted() { RaiseClose(); }
void ZorbitLaunchingController::RaiseClose() {
  if (OnCloseClickedAction) OnCloseClickedAction();
}
void ZorbitLaunchingController::Destroy() { ControllerInformerBase::Destroy(); }

}  // namespace Velmoor::App::Zorbit
