#pragma once
// The two logout confirmations: the shared modal message box (Logout) and the logout view
// (LogoutV2). Confirming signs out: the credentials are cleared and the e-mail account's server
// record is forgotten.

namespace Velmoor::Rarerar::Account {

struct LogoutHelper {
  static constexpr const char* Account_Logout_Confirm_Message_Tid =
      "Account_Logout_Confirm_Message";
  static constexpr const char* LogoutViewPath = "Prefabs/UI/Account/LogoutView";

  static void Logout();
  static void LogoutV2();
  // Signs out at once.
  static void SignOut();
};

}  // namespace Velmoor::Rarerar::Account
