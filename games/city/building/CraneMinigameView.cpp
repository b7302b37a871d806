/*
 * Carries a click from the window to its controller and on to the crane game, and shows or hides
 * the two buttons. Each step checks its target first, so a click after the game has ended does
 * nothing.
 */
#include "games/city/building/CraneMinigameView.h"

#include "games/city/building/CraneCitylifeMinigameController.h"

namespace Velmoor::App::Citylife {

// Reads the button's own active flag, not whether its parents are visible. A missing button counts
// as disabled.
bool CraneMinigameViewInformer::IsBackEnabled() const {
  return _backButton && _backButton->ActiveSelf();
}

void CraneMinigameViewInformer::SetIsBackEnabled(bool enabled) {
  if (_backButton) _backButton->SetActive(enabled);
}

bool CraneMinigameViewInformer::IsForwardEnabled() const {
  return _forwardButton && _forwardButton->ActiveSelf();
}

void CraneMinigameViewInformer::SetIsForwardEnabled(bool enabled) {
  if (_forwardButton) _forwardButton->SetActive(enabled);
}

void CraneMinigameViewInformer::OnMinigameBackClicked() {
  if (auto controller = Controller()) controller->CommandMinigameBack();
}

void CraneMinigameViewInformer::OnMinigameForwardClicked() {
  if (auto controller = Controller()) controller->CommandMinigameForward();
}

// The locked pointer keeps the game alive until the command returns.
void CraneMinigameViewController::CommandMinigameBack() {
  if (auto game = MinigameController.lock()) game->CommandMinigameBack();
}

void CraneMinigameViewController::CommandMinigameForward() {
  if (auto game = MinigameController.lock()) game->CommandMinigameForward();
}

}  // namespace Velmoor::App::Citylife
