#pragma once
// Whether the main menu offers the login on its own: never while signed in or once shown in this
// run; else by the account's "ShowAccountLoginInMainMenu" option, whose settings part reads
// "{Show:true;StartSession:3;EachSession:2}": shown at the StartSession-th session and then
// every EachSession sessions (the remainder taken with the sign of the difference, so a
// session before StartSession at a whole multiple qualifies too; EachSession 0 shows only at
// StartSession).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Velmoor::Rarerar::Account {

class AccountBase;
class AuthInfoProvider;

class LoginViewInMainMenuAbTest final {
 public:
  static constexpr const char* AbTestSetName = "ShowAccountLoginInMainMenu";

  struct AbTestSettings {
    bool Show = false;
    std::int32_t StartSession = 0;
    std::int32_t EachSession = 0;

    bool operator==(const AbTestSettings&) const = default;
  };

  LoginViewInMainMenuAbTest(std::shared_ptr<AuthInfoProvider> authInfo,
                            std::shared_ptr<AccountBase> account);

  bool IsNeedToShow() const;
  void ReportShown() noexcept { _shownThisSession = true; }

  // The settings of an option text; unreadable numbers are logged once Show is true.
  static AbTestSettings ParseSettings(const std::optional<std::string>& option);

 private:
  std::shared_ptr<AuthInfoProvider> authInfo_;
  std::shared_ptr<AccountBase> account_;
  bool _shownThisSession = false;
};

}  // namespace Velmoor::Rarerar::Account
