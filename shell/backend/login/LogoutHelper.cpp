/*
 * Asks the user to confirm in one of two windows and, once confirmed, runs SignOut, which logs the
 * account service out. Nothing is kept between calls: each opening subscribes its own handlers to
 * its own window. Both the confirm and the cancel handler end the window by calling Close on the
 * controller they are handed.
 */
#include "shell/backend/login/LogoutHelper.h"

#include "framework/core/services/IService.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/app/ui/windows/ConfirmWindow.h"
#include "shell/backend/account/AccountV3.h"
#include "shell/backend/gate/ParentsWindows.h"

namespace Velmoor::Rarerar::Account {

void LogoutHelper::SignOut() {
  // The service is looked up when the answer comes, not when the window opens. With none
  // registered the lookup gives null and nothing is logged out.
  if (auto account = Quarn::Service::IService::GetOrNull<AccountV3>()) account->Logout();
}

void LogoutHelper::Logout() {
  const std::vector<App::ConfirmWindowButton> buttons{App::ConfirmWindowButton::Ok,
                                                      App::ConfirmWindowButton::Cancel};
  App::AppContext::UI()->BeginShowModal(
      "", Account_Logout_Confirm_Message_Tid, &buttons,
      [](const std::shared_ptr<App::ConfirmWindowController>& window) {
        window->Confirmed().Subscribe([](App::ConfirmWindowController& confirmed) {
          SignOut();
          confirmed.Close();
        });
        window->Cancelled().Subscribe(
            [](App::ConfirmWindowController& cancelled) { cancelled.Close(); });
      },
      std::nullopt, App::WindowIconType::None, nullptr);
}

void LogoutHelper::LogoutV2() {
  auto window =
      CallParents::ParentsWindows::OpenConfirmWindow(LogoutViewPath, App::FormShowMode::Front);
  window->Cancelled().Subscribe([](App::ConfirmWindowController& cancelled) { cancelled.Close(); });
  window->Confirmed().Subscribe([](App::ConfirmWindowController& confirmed) {
    confirmed.Close();
    SignOut();
  });
}

}  // namespace Velmoor::Rarerar::Account
