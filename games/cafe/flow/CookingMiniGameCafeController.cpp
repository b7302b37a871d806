/*
 * Links a cooking view to the cafe's screen: initialization subscribes the view to the Cook event,
 * and the turn's settings are passed straight on to the view, or dropped when there is none.
 * SetCafeController has to run before initialization.
 */
#include "games/cafe/flow/CookingMiniGameCafeController.h"

#include "games/cafe/CafeGameState.h"
#include "games/cafe/flow/CafeController.h"
#include "games/cafe/flow/CafeViewController.h"

namespace Velmoor::Cafe {

CookingMiniGameCafeController::CookingMiniGameCafeController(
    Platform::Ref<CookingMiniGameCafeInformer> view)
    : ControllerInformerBase(std::move(view)) {}

CookingMiniGameCafeController::~CookingMiniGameCafeController() = default;

void CookingMiniGameCafeController::OnInitialized() {
  const auto controller = CafeController();
  const auto game = controller ? controller->GameState() : nullptr;
  const auto screen = game ? game->ViewController() : nullptr;
  // Without a cafe controller, a game or a screen, no subscription is made and Cook commands do
  // not reach the view.
  if (!screen) return;
  // The handler captures the view rather than this controller, so it does not depend on the
  // controller's lifetime.
  const Platform::Ref<CookingMiniGameCafeInformer> view = Informer();
  _cook = screen->Cook().Subscribe([view](CafeViewController&) {
    if (view) view->CommandCook();
  });
}

void CookingMiniGameCafeController::StartCookingGame(bool giveNewIngredient, bool giveNewMeal) {
  if (Informer()) Informer()->StartCookingGame(giveNewIngredient, giveNewMeal);
}

void CookingMiniGameCafeController::CreateTimeOfDay(const std::string& name) {
  if (Informer()) Informer()->CreateTimeOfDay(name);
}

void CookingMiniGameCafeController::Destroy() {
  // Unsubscribing first keeps a Cook command from reaching the view while the base destroys it.
  _cook.Dispose();
  ControllerInformerBase::Destroy();
}

}  // namespace Velmoor::Cafe
