#pragma once
// What the login window's panes share: the sign method and e-mail of the running flow, the
// services they call and the place the window was opened from (it goes with every analytics
// event of the window).

#include <cstdint>
#include <memory>
#include <string>

namespace Velmoor::App {
class UiNotificationService;
}

namespace Velmoor::Rarerar::Account {

class AccountV3;
class AuthInfoProvider;

enum class SignMethodType : std::int32_t { SignUp = 0, SignIn = 1, SignUpIn = 2, AutoSignUpIn = 3 };

struct LoginAccountV3WindowContext {
  SignMethodType SignMethod = SignMethodType::SignUp;
  std::string EMail;
  std::shared_ptr<Account::AccountV3> AccountV3;
  std::shared_ptr<AuthInfoProvider> AuthInfo;
  std::shared_ptr<App::UiNotificationService> UiNotificationService;
  std::string Reference;

  // The analytics "ActionType" of the method.
  std::string GetAnalyticActionType() const;
  // "SignUp", "SignIn", "SignUpIn", "AutoSignUpIn".
  static std::string MethodName(SignMethodType method);
};

}  // namespace Velmoor::Rarerar::Account
