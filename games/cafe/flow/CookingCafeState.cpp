/*
 * Runs a cooking turn from a cloned view and a controller made for it. Starting binds the two to
 * the running cafe and passes on the turn's settings; stopping destroys the controller before the
 * base silences the state's sounds.
 */
#include "games/cafe/flow/CookingCafeState.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "games/cafe/flow/CafeController.h"
#include "games/cafe/flow/CookingMiniGameCafeController.h"

namespace Velmoor::Cafe {

void CookingCafeState::OnStart() {
  CafeState::OnStart();
  const std::shared_ptr<CafeController> controller = Controller();
  const Platform::Ref<CookingMiniGameCafeInformer> viewTemplate =
      _cookingView ? _cookingView->GetComponent<CookingMiniGameCafeInformer>()
                   : Platform::Ref<CookingMiniGameCafeInformer>();
  // On this path _view and _controller stay null, which OnStop accepts.
  if (!controller || !controller->Informer() || !viewTemplate) {
    Quarn::LogUtil::LogError("[CookingCafeState] No cooking view template or no running cafe");
    return;
  }
  _view = Quarn::Engine::EngineUtil::Clone(viewTemplate, controller->Informer()->Transform());
  _controller = std::make_shared<CookingMiniGameCafeController>(_view);
  // Must come before Initialize, because OnInitialized reaches the screen's Cook event through the
  // cafe controller.
  _controller->SetCafeController(controller);
  // The local copy keeps the controller alive through the calls below, even if one of them leads
  // to OnStop and empties the member.
  const std::shared_ptr<CookingMiniGameCafeController> viewController = _controller;
  viewController->Initialize();
  viewController->CreateTimeOfDay(TimeOfDay);
  viewController->StartCookingGame(GiveNewIngredient, GiveNewMeal);
}

void CookingCafeState::OnStop() {
  if (const auto controller = std::exchange(_controller, nullptr)) controller->Destroy();
  _view = {};
  CafeState::OnStop();
}

}  // namespace Velmoor::Cafe
