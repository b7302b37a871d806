/*
 * Switches the exit button and its glow on or off and passes the button's click to the controller,
 * which raises ExitClicked; an unset object or a missing controller turns the call into a no-op.
 */
#include "shell/app/ui/windows/SimpleExitButtonView.h"

#include "platform/engine/GameObject.h"

namespace Velmoor::App {

void SimpleExitButtonViewInformer::SetExitGlowEnabled(bool enabled) {
  if (_glowObject) _glowObject->SetActive(enabled);
}

void SimpleExitButtonViewInformer::SetExitButtonVisible(bool visible) {
  if (_exitButton) _exitButton->SetActive(visible);
}

void SimpleExitButtonViewInformer::OnBackButtonClicked() {
  if (auto controller = Controller()) controller->CommandExit();
}

}  // namespace Velmoor::App
