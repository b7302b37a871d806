/*
 * Carries the launch from the countdown window to the pad's animation and out to the flow.
 * InitView binds the window and starts the count; the count's end calls StartLaunching on the
 * scene object, whose animation reports back through CommandLaunchCompleted. The skip button takes
 * the short way, straight to RaiseClose. The window's callbacks hold weak pointers, because this
 * controller owns the window's controller and strong ones would form a cycle.
 */
#include "games/rocket/hangar/ZorbitLaunchingController.h"

#include <utility>

#include "framework/core/logging/LogUtil.h"
#include "games/rocket/ZorbitConfig.h"
#include "games/rocket/hangar/IZorbitHangarNeighbours.h"
#include "games/rocket/hangar/ZorbitLaunchingInformer.h"
#include "games/rocket/hangar/ZorbitLaunchingViewController.h"
#include "games/rocket/hangar/ZorbitLaunchingViewInformer.h"
#include "shell/app/ui/ControllerFactory.h"

namespace Velmoor::App::Zorbit {

ZorbitLaunchingController::ZorbitLaunchingController(
    Platform::Ref<ZorbitLaunchingInformer> informer)
    : ZorbitScreenController(std::move(informer)) {}

ZorbitLaunchingController::~ZorbitLaunchingController() = default;

void ZorbitLaunchingController::Init(const PartConfigs& parts) {
  if (informer_) informer_->Init(parts);
}

void ZorbitLaunchingController::InitView(::Base::Action<> onComplete) {
  const auto neighbours = HangarNeighbours();
  const auto config = neighbours ? neighbours->RunningConfig() : Platform::Ref<ZorbitConfig>{};
  Platform::Ref<ZorbitLaunchingViewInformer> view;
  if (config && config->LaunchingViewInformer())
    if (const auto made = neighbours->CreateForegroundForm(config->LaunchingViewInformer()))
      view = made->GetComponent<ZorbitLaunchingViewInformer>();
  if (!view) {
    // Without the countdown the launch animation still ends the screen.
    if (informer_) {
      Quarn::LogUtil::LogError(*informer_, "The launch window could not be made");
      informer_->StartLaunching();
    }
    // The caller is told here too, just as when a window was made.
    if (onComplete) onComplete();
    return;
  }
  InitView(std::move(onComplete), view);
}

void ZorbitLaunchingController::InitView(
    ::Base::Action<> onComplete, const Platform::Ref<ZorbitLaunchingViewInformer>& viewInformer) {
  // With a null window no count starts, so nothing here triggers the animation; onComplete still
  // runs.
  if (viewInformer) InitViewController(viewInformer);
  if (onComplete) onComplete();
}

void ZorbitLaunchingController::InitViewController(
    const Platform::Ref<ZorbitLaunchingViewInformer>& viewInformer) {
  _viewController = ControllerFactory::Create<ZorbitLaunchingViewController>(viewInformer);
  _viewController->Initialize();
  const std::weak_ptr<ZorbitLaunchingController> weak =
      std::dynamic_pointer_cast<ZorbitLaunchingController>(shared_from_this());
  _viewController->OnCompleteCountingAction = [weak] {
    if (const auto self = weak.lock(); self && self->informer_) self->informer_->StartLaunching();
  };
  _viewController->OnNextAction = [weak] {
    if (const auto self = weak.lock()) self->RaiseClose();
  };
  // Comes last, so both callbacks are in place before the count runs.
  _viewController->StartCounting();
}

void ZorbitLaunchingController::CommandLaunchCompleted() { RaiseClose(); }

// Both the skip button and the animation's end arrive here.
void ZorbitLaunchingController::RaiseClose() {
  if (OnCloseClickedAction) OnCloseClickedAction();
}

void ZorbitLaunchingController::Destroy() {
  // Close also stops the countdown, so the count cannot start the animation once the screen is
  // being destroyed.
  if (const auto view = std::exchange(_viewController, nullptr)) view->Close();
  ZorbitScreenController::Destroy();
}

}  // namespace Velmoor::App::Zorbit
