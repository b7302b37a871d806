#pragma once
// The e-mail account service: starts the e-mail flows (sign-up of a new e-mail, sign-in of a
// known one, sign-in-or-up without a code), sends the code the backend e-mailed, and keeps the
// backend's account record in a stored setting (AppId + "_AccountV3ServerData"). The challenge
// session, the tokens and the account e-mail live in AuthInfoProvider, which the commands fill.
// Every callback runs once: (error text, HTTP status) for the first three, (error text) for
// SendAnswer; the error text is "" unless the command ended in Error, then the backend's
// "message" or "UnknownError".
//
// It owns the login window's presenter (disposed with the service) and the rule that decides when
// the main menu offers the login, both made in Initialize. Logout signs out: the credentials are
// cleared and the stored account record is forgotten.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/core/services/ServiceBase.h"
#include "framework/storage/StoredSetting.h"
#include "shell/backend/remote/IRemoteCommand.h"

namespace Velmoor::Rarerar::Remote {
class RemoteService;
}

namespace Velmoor::Rarerar::Account {

class AuthInfoProvider;
class LoginViewPresenter;
class LoginViewInMainMenuAbTest;

struct AccountV3ServerData {
  std::map<std::string, std::string> Parameters;  // "parameters"

  bool operator==(const AccountV3ServerData&) const = default;
};

class AccountV3 : public Quarn::Service::ServiceBase {
 public:
  using Completed = std::function<void(const std::string& error, int code)>;
  using AnswerCompleted = std::function<void(const std::string& error)>;

  explicit AccountV3(std::string appId);

  // Makes the presenter and the main-menu rule, takes the remote service and the credentials.
  void Initialize() override;
  // Forgets the stored account record.
  void Reset();
  void Logout();

  const std::shared_ptr<Account::LoginViewPresenter>& LoginViewPresenter() const noexcept {
    return loginViewPresenter_;
  }
  void SetLoginViewPresenter(std::shared_ptr<Account::LoginViewPresenter> presenter);
  const std::shared_ptr<Account::LoginViewInMainMenuAbTest>& LoginViewInMainMenuAbTest()
      const noexcept {
    return loginViewInMainMenuAbTest_;
  }
  void SetLoginViewInMainMenuAbTest(std::shared_ptr<Account::LoginViewInMainMenuAbTest> rule) {
    loginViewInMainMenuAbTest_ = std::move(rule);
  }

  const std::string& AppId() const noexcept { return appId_; }
  std::shared_ptr<AccountV3ServerData> ServerData() { return serverData_->Value(); }
  void SetServerData(std::shared_ptr<AccountV3ServerData> data) {
    serverData_->SetValue(std::move(data));
  }
  // Raised when the stored account record changes.
  auto& ServerDataChanged() { return serverData_->OnChanged(); }

  std::shared_ptr<Remote::IRemoteCommand> StartSignUp(const std::string& email,
                                                      Completed completed);
  std::shared_ptr<Remote::IRemoteCommand> StartSignIn(const std::string& email,
                                                      Completed completed);
  std::shared_ptr<Remote::IRemoteCommand> StartAutoSignInUp(const std::string& email,
                                                            Completed completed);
  std::shared_ptr<Remote::IRemoteCommand> SendAnswer(const std::string& answer,
                                                     AnswerCompleted completed);

  std::optional<std::string> LogName() const override;

 private:
  template <class T>
  std::shared_ptr<Remote::IRemoteCommand> Start(const char* parameter, const std::string& value,
                                                Completed completed);

  std::string appId_;
  std::shared_ptr<Quarn::Engine::Settings::StoredSetting<std::shared_ptr<AccountV3ServerData>>>
      serverData_;
  std::shared_ptr<Remote::RemoteService> remoteService_;
  std::shared_ptr<AuthInfoProvider> authInfo_;
  std::shared_ptr<Account::LoginViewPresenter> loginViewPresenter_;
  std::shared_ptr<Account::LoginViewInMainMenuAbTest> loginViewInMainMenuAbTest_;
};

}  // namespace Velmoor::Rarerar::Account
