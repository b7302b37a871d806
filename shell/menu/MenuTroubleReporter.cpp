/*
 * Turns loading errors into a retry window, remembering the last window and when it was shown, and
 * passes its confirmation on as the reporter's own event.
 */
#include "shell/menu/MenuTroubleReporter.h"

#include "framework/core/logging/LogUtil.h"
#include "platform/engine/Time.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/app/ui/windows/ConfirmWindow.h"

namespace Velmoor::App::MainMenu {

bool MenuTroubleReporter::IsShowing() const { return window_ && !window_->IsClosed(); }

void MenuTroubleReporter::ShowConnectionError(std::int32_t code, const std::string& message) {
  Quarn::LogUtil::LogError("[MenuTroubleReporter] Connection error " + std::to_string(code) + ": " +
                           message);
  if (disposed_ || IsShowing()) return;
  const double now = Platform::Time::RealtimeSinceStartup();
  // Real time keeps the wait independent of the time scale: after a window at 10 s, a report at
  // 14.9 s is dropped and one at 15 s passes.
  if (now - lastShown_ < MinSecondsBetweenWindows) return;
  const auto ui = AppContext::UI();
  if (!ui) return;
  // Noted only once the UI exists, so a report without one does not start the wait.
  lastShown_ = now;
  window_ = ui->ShowCheckConnection(
      [this](const std::shared_ptr<ConfirmWindowController>& window) {
        window->Confirmed().Subscribe(
            [this](ConfirmWindowController&) { retryButtonClicked_.Raise(); });
      },
      {});
}

void MenuTroubleReporter::HideConnectionError() {
  if (IsShowing()) window_->Close();
  window_ = nullptr;
}

void MenuTroubleReporter::Dispose() {
  HideConnectionError();
  disposed_ = true;
}

}  // namespace Velmoor::App::MainMenu
