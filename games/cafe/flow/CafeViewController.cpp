/*
 * Connects the cafe's window to its game: the Cook command goes out as an event to its current
 * subscribers, while a back press goes to the cafe controller, held weakly and skipped once it is
 * gone.
 */
#include "games/cafe/flow/CafeViewController.h"

#include "games/cafe/flow/CafeController.h"

namespace Velmoor::Cafe {

CafeViewController::CafeViewController(Platform::Ref<CafeViewInformer> view,
                                       const std::shared_ptr<CafeController>& gameController)
    : WindowController(std::move(view)), _gameController(gameController) {}

void CafeViewController::CommandCook() { _cook.Raise(*this); }

void CafeViewController::OnBackButtonPressed() {
  if (const auto controller = GameController()) controller->CommandBack();
}

void CafeViewController::SetBackButtonEnabled(bool enabled) {
  if (Informer()) Informer()->SetBackButtonEnabled(enabled);
}

}  // namespace Velmoor::Cafe
