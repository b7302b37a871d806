/*
 * Cleans and checks an address, sends it to the remote service and finishes the work in the
 * service's callback. ShareEmail returns before the outcome is known, so its result only tells the
 * caller whether to go on; acceptance shows in the stored address and in `onComplete`. ShowMessage
 * serves both the wrong-address and the success message.
 */
#include "shell/backend/accountwindow/EmailSharingUtil.h"

#include <vector>

#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "framework/core/text/TextUtil.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/app/ui/windows/ConfirmWindow.h"
#include "shell/backend/account/AccountBase.h"
#include "shell/backend/remote/RemoteService.h"

namespace Velmoor::Rarerar::Account {

namespace {

// The message with Close and Ok; `onConfirm` runs before it closes.
void ShowMessage(const std::string& title, const std::string& message,
                 std::function<void()> onConfirm) {
  const auto ui = App::AppContext::UI();
  if (!ui) {
    // Without a UI nobody could confirm, so the message counts as confirmed and the caller's
    // follow-up still runs.
    if (onConfirm) onConfirm();
    return;
  }
  const std::vector<App::ConfirmWindowButton> buttons = {App::ConfirmWindowButton::Close,
                                                         App::ConfirmWindowButton::Ok};
  ui->BeginShowModal(
      title, message, &buttons,
      [onConfirm](std::shared_ptr<App::ConfirmWindowController> window) {
        if (!window) return;
        window->Confirmed().Subscribe([onConfirm](App::ConfirmWindowController& shown) {
          if (onConfirm) onConfirm();
          shown.Close();
        });
        // Cancelling only closes the window; `onConfirm` is not run.
        window->Cancelled().Subscribe([](App::ConfirmWindowController& shown) { shown.Close(); });
      },
      std::nullopt, App::WindowIconType::None, nullptr);
}

}  // namespace

std::string EmailSharingUtil::Clean(const std::string& email) {
  std::string cleaned;
  static const std::string zeroWidthSpace = "\xE2\x80\x8B";
  for (std::size_t at = 0; at < email.size();) {
    // Near the end compare() takes just the bytes that are left, so a shorter rest cannot match
    // and nothing is read past the end.
    if (email.compare(at, zeroWidthSpace.size(), zeroWidthSpace) == 0) {
      at += zeroWidthSpace.size();
      continue;
    }
    cleaned += email[at++];
  }
  const auto first = cleaned.find_first_not_of(" \t\r\n\f\v");
  if (first == std::string::npos) return {};
  const auto last = cleaned.find_last_not_of(" \t\r\n\f\v");
  return cleaned.substr(first, last - first + 1);
}

bool EmailSharingUtil::ShareEmail(const std::string& email, const std::string& windowId,
                                  std::function<void()> onComplete, bool showSuccessView,
                                  bool emailRequired) {
  const std::string cleaned = Clean(email);
  if (!Quarn::Text::TextUtil::IsValidEmail(cleaned)) {
    if (!emailRequired) return true;
    ShowMessage("Settings_WrongEMailTitle", "Settings_WrongEMailMessage", {});
    return false;
  }
  const auto remote = Quarn::Service::IService::GetOrNull<Remote::RemoteService>();
  if (!remote) {
    Quarn::LogUtil::LogError("[EmailSharing] no remote service: the address is not sent");
    return true;
  }
  // The callback captures copies, as it may run after ShareEmail has returned.
  remote->SendSubscribeEmail(cleaned, windowId, [cleaned, onComplete, showSuccessView](bool done) {
    if (!done) return;
    // A missing account skips only the storing; the completion below still follows.
    if (auto account = Quarn::Service::IService::GetOrNull<AccountBase>())
      account->SetEmail(cleaned);
    if (showSuccessView)
      ShowMessage("Settings_SubscriptionSuccessTitle", "Settings_SubscriptionSuccessMessage",
                  onComplete);
    else if (onComplete)
      onComplete();
  });
  return true;
}

}  // namespace Velmoor::Rarerar::Account
