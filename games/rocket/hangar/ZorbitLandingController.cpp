/*
 * Joins the landing's scene object to its window. Init hands the level to the scene object and
 * InitView binds the window; when the landing line ends, the scene object calls CommandShowReward,
 * which looks up the reward, starts the close timer and has the reward box filled. The timer and
 * the window's callback hold weak pointers to this controller, so neither keeps it alive. A click
 * on close drops the window's controller and passes the event on.
 */
#include "games/rocket/hangar/ZorbitLandingController.h"

#include <utility>

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/TweenUtil.h"
#include "games/rocket/ZorbitConfig.h"
#include "games/rocket/ZorbitSelectableLevel.h"
#include "games/rocket/flow/ZorbitController.h"
#include "games/rocket/hangar/IZorbitHangarNeighbours.h"
#include "games/rocket/hangar/ZorbitLandingInformer.h"
#include "games/rocket/hangar/ZorbitLandingViewController.h"
#include "games/rocket/hangar/ZorbitLandingViewInformer.h"
#include "platform/tween/Tweens.h"
#include "shell/app/ui/ControllerFactory.h"

namespace Velmoor::App::Zorbit {

ZorbitLandingController::ZorbitLandingController(Platform::Ref<ZorbitLandingInformer> informer)
    : ZorbitScreenController(std::move(informer)) {}

ZorbitLandingController::~ZorbitLandingController() {
  Quarn::Engine::TweenUtil::KillAndClear(_closeTimer);
}

void ZorbitLandingController::Init(ZorbitController& mainController) {
  // The flow is kept as a plain pointer and not owned, so it must outlive later GetReward calls.
  _mainController = &mainController;
  Init(mainController.Level());
}

void ZorbitLandingController::Init(Platform::Ref<ZorbitSelectableLevel> level) {
  _levelData = std::move(level);
  if (informer_) informer_->Init(_levelData);
}

void ZorbitLandingController::InitView(::Base::Action<> onComplete) {
  const auto neighbours = HangarNeighbours();
  const auto config = neighbours ? neighbours->RunningConfig() : Platform::Ref<ZorbitConfig>{};
  Platform::Ref<ZorbitLandingViewInformer> view;
  if (config && config->LandingView())
    if (const auto made = neighbours->CreateForegroundForm(config->LandingView()))
      view = made->GetComponent<ZorbitLandingViewInformer>();
  if (!view && informer_)
    Quarn::LogUtil::LogError(*informer_, "The landing window could not be made");
  InitView(std::move(onComplete), view);
}

void ZorbitLandingController::InitView(
    ::Base::Action<> onComplete, const Platform::Ref<ZorbitLandingViewInformer>& viewInformer) {
  if (viewInformer) InitViewController(viewInformer);
  // Runs with or without a window, so a window that could not be made does not hold up the caller.
  if (onComplete) onComplete();
}

void ZorbitLandingController::InitViewController(
    const Platform::Ref<ZorbitLandingViewInformer>& viewInformer) {
  _viewController = ControllerFactory::Create<ZorbitLandingViewController>(viewInformer);
  _viewController->Initialize();
  const std::weak_ptr<ZorbitLandingController> weak =
      std::dynamic_pointer_cast<ZorbitLandingController>(shared_from_this());
  _viewController->OnCloseClickedAction = [weak] {
    const auto self = weak.lock();
    if (!self) return;
    // The window closes itself after this callback, so the pointer is dropped here and a later
    // Destroy does not close it a second time.
    self->_viewController = nullptr;
    if (self->OnCloseClickedAction) self->OnCloseClickedAction();
  };
}

Platform::Ref<ZorbitRocketItemConfig> ZorbitLandingController::GetReward() const {
  if (_mainController) return _mainController->GetLevelReward();
  // The empty test guards front(), which is undefined on an empty list.
  if (!_levelData || _levelData->Missions().empty()) return {};
  return _levelData->Missions().front().Reward;
}

void ZorbitLandingController::CommandShowReward() {
  const auto reward = GetReward();
  if (!reward) {
    ShowCloseBtn(kCloseDelay);
    return;
  }
  ShowCloseBtn(kCloseDelayWithReward);
  if (informer_) informer_->ShowRewardBox(reward);
}

void ZorbitLandingController::ShowCloseBtn(float delay) {
  // A repeated call restarts the wait, so at most one timer is pending.
  Quarn::Engine::TweenUtil::KillAndClear(_closeTimer);
  const std::weak_ptr<ZorbitLandingController> weak =
      std::dynamic_pointer_cast<ZorbitLandingController>(shared_from_this());
  _closeTimer = Platform::Tweens::DelayedCall(delay, [weak] {
    const auto self = weak.lock();
    if (!self) return;
    self->_closeTimer = nullptr;
    // The window may have been closed during the wait, or never made.
    if (!self->_viewController) return;
    self->_viewController->ShowCloseBtn();
    Quarn::LogUtil::Log("[ZorbitLanding] Close button shown");
  });
}

void ZorbitLandingController::Destroy() {
  Quarn::Engine::TweenUtil::KillAndClear(_closeTimer);
  // The member is cleared before Close runs, so code reached during the close finds no window
  // here.
  if (const auto view = std::exchange(_viewController, nullptr)) view->Close();
  ZorbitScreenController::Destroy();
}

}  // namespace Velmoor::App::Zorbit
