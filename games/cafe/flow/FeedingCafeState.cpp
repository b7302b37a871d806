/*
 * Runs a feeding from a cloned view and a controller that receives the cafe and the guest on
 * construction. The plate arrives separately through StartFeeding, which needs the view that
 * OnStart creates. Stopping destroys the controller and then lets the base silence the state's
 * sounds.
 */
#include "games/cafe/flow/FeedingCafeState.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "games/cafe/PlateOnConveyor.h"
#include "games/cafe/flow/CafeController.h"
#include "games/cafe/flow/FeedingMiniGameCafeController.h"

namespace Velmoor::Cafe {

void FeedingCafeState::OnStart() {
  CafeState::OnStart();
  const std::shared_ptr<CafeController> controller = Controller();
  const Platform::Ref<FeedingMiniGameCafeInformer> viewTemplate =
      _feedingView ? _feedingView->GetComponent<FeedingMiniGameCafeInformer>()
                   : Platform::Ref<FeedingMiniGameCafeInformer>();
  if (!controller || !controller->Informer() || !viewTemplate) {
    Quarn::LogUtil::LogError("[FeedingCafeState] No feeding view template or no running cafe");
    return;
  }
  _view = Quarn::Engine::EngineUtil::Clone(viewTemplate, controller->Informer()->Transform());
  _controller =
      std::make_shared<FeedingMiniGameCafeController>(_view, controller, CharacterDescriptor);
  // Holds the controller until Initialize returns, even if OnStop empties the member meanwhile.
  const std::shared_ptr<FeedingMiniGameCafeController> viewController = _controller;
  viewController->Initialize();
}

void FeedingCafeState::StartFeeding(const Platform::Ref<PlateOnConveyor>& plate) {
  // Before a successful start and after the stop there is no view, and the plate is ignored.
  if (_view) _view->StartFeedingMeal(plate);
}

void FeedingCafeState::OnStop() {
  // The member is already null when Destroy runs, so a nested or repeated stop does not destroy
  // the controller twice.
  if (const auto controller = std::exchange(_controller, nullptr)) controller->Destroy();
  _view = {};
  CafeState::OnStop();
}

}  // namespace Velmoor::Cafe
