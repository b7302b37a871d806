#include "shell/backend/account/AccountV3.h"

#include "framework/core/logging/LogUtil.h"
#include "shell/analytics/NewBrisolaAnalyticTracker.h"
#include "shell/backend/account/AccountBase.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/commands/AnswerEmailChallengeRemoteCommandV3.h"
#include "shell/backend/commands/EmailSignUpRemoteCommandV3.h"
#include "shell/backend/login/LoginViewInMainMenuAbTest.h"
#include "shell/backend/login/LoginViewPresenter.h"
#include "shell/backend/remote/RemoteService.h"

namespace Velmoor::Rarerar::Account {

namespace {
std::string ErrorText(const Remote::IRemoteCommand& command) {
  if (!command.IsError()) return {};
  const std::string message = command.ServerErrorMessage();
  return message.empty() ? "UnknownError" : message;
}
}  // namespace

AccountV3::AccountV3(std::string appId)
    : appId_(std::move(appId)),
      serverData_(std::make_shared<
                  Quarn::Engine::Settings::StoredSetting<std::shared_ptr<AccountV3ServerData>>>(
          appId_ + "_AccountV3ServerData")) {}

std::optional<std::string> AccountV3::LogName() const {
  static const std::string name = Quarn::LogUtil::CreateLogPrefix("AccountV3");
  return name;
}

void AccountV3::Initialize() {
  SetLoginViewPresenter(std::make_shared<Account::LoginViewPresenter>());
  loginViewInMainMenuAbTest_ = std::make_shared<Account::LoginViewInMainMenuAbTest>(
      GetOrNull<AuthInfoProvider>(), GetOrNull<AccountBase>());
  remoteService_ = Get<Remote::RemoteService>();
  authInfo_ = Get<AuthInfoProvider>();
}

void AccountV3::SetLoginViewPresenter(std::shared_ptr<Account::LoginViewPresenter> presenter) {
  loginViewPresenter_ = std::move(presenter);
  if (loginViewPresenter_) AddDisposable(loginViewPresenter_);
}

void AccountV3::Reset() { serverData_->Reset(); }

void AccountV3::Logout() {
  if (auto auth = authInfo_ ? authInfo_ : GetOrNull<AuthInfoProvider>())
    auth->ResetAccountAuthInfo();
  serverData_->Reset();
  Brisola::Analytics::NewBrisolaAnalyticTracker::UpdateAccountV3Data();
}

template <class T>
std::shared_ptr<Remote::IRemoteCommand> AccountV3::Start(const char* parameter,
                                                         const std::string& value,
                                                         Completed completed) {
  Remote::CommandParameters parameters;
  parameters.emplace(parameter, Base::Any::From(value));
  return remoteService_->CreateAndStartRemoteCommand<T>(
      std::move(parameters), [completed = std::move(completed)](Remote::IRemoteCommand& command) {
        if (completed) completed(ErrorText(command), command.ErrorCode());
      });
}

std::shared_ptr<Remote::IRemoteCommand> AccountV3::StartSignUp(const std::string& email,
                                                               Completed completed) {
  return Start<Remote::EmailSignUpRemoteCommandV3>(
      Remote::EmailSignUpRemoteCommandV3::EmailParameter, email, std::move(completed));
}

std::shared_ptr<Remote::IRemoteCommand> AccountV3::StartSignIn(const std::string& email,
                                                               Completed completed) {
  return Start<Remote::EmailSignInRemoteCommandV3>(
      Remote::EmailSignUpRemoteCommandV3::EmailParameter, email, std::move(completed));
}

std::shared_ptr<Remote::IRemoteCommand> AccountV3::StartAutoSignInUp(const std::string& email,
                                                                     Completed completed) {
  return Start<Remote::EmailSignInUpWithoutCodeRemoteCommandV3>(
      Remote::EmailSignInUpWithoutCodeRemoteCommandV3::EmailParameter, email, std::move(completed));
}

std::shared_ptr<Remote::IRemoteCommand> AccountV3::SendAnswer(const std::string& answer,
                                                              AnswerCompleted completed) {
  return Start<Remote::AnswerEmailChallengeRemoteCommandV3>(
      Remote::AnswerEmailChallengeRemoteCommandV3::AnswerParameter, answer,
      [completed = std::move(completed)](const std::string& error, int) {
        if (completed) completed(error);
      });
}

}  // namespace Velmoor::Rarerar::Account
