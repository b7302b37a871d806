/*
 * Brings the account's data up to date during loading, as the body that the base class runs.
 * Whether failures may be passed over is decided once at the start. The routine then loops over
 * synchronising and fetching, and the command callbacks record failures in the run context, which
 * the end of each pass reads to choose between retrying and finishing.
 */
#include "shell/app/loading/LoadAccountV3DataTask.h"

#include "framework/core/services/IService.h"
#include "shell/backend/account/AccountBase.h"
#include "shell/backend/account/AccountV3.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/remote/BackendAnalytics.h"
#include "shell/backend/remote/IRemoteCommand.h"
#include "shell/backend/remote/RemoteService.h"

namespace Velmoor::App {

using Quarn::Service::IService;
using Rarerar::Remote::RemoteCommandErrorResult;

LoadAccountV3DataTask::LoadAccountV3DataTask(
    std::shared_ptr<App::NetworkTaskContext> networkTaskContext)
    : LoadingRemoteDataTask("LoadAccountV3Task", 10.0f) {
  auto context = std::make_shared<LoadingRemoteDataTaskContext>();
  context->Body = [this](RunContext run) { return Run(std::move(run)); };
  context->NetworkTaskContext = std::move(networkTaskContext);
  context->AllowStartOffline = [this] { return AllowContinueAfterError(); };
  SetContext(std::move(context));
}

// True when nobody is logged in or when account data from the server are already held. A logged-in
// user without such data has to wait for them.
bool LoadAccountV3DataTask::AllowContinueAfterError() const {
  const auto auth = IService::Get<Rarerar::Account::AuthInfoProvider>();
  if (!auth->LoggedIn()) return true;
  const auto accountV3 = IService::Get<Rarerar::Account::AccountV3>();
  return accountV3->ServerData() != nullptr;
}

Platform::Routine LoadAccountV3DataTask::Run(RunContext context) {
  const auto auth = IService::Get<Rarerar::Account::AuthInfoProvider>();
  const auto remote = IService::Get<Rarerar::Remote::RemoteService>();
  const auto account = IService::Get<Rarerar::Account::AccountBase>();
  // Read once before the loop, so data arriving during a retry do not change the rule for this
  // run.
  const bool allow = context->AllowContinueAfterError();
  co_await Platform::NextFrame{};
  while (true) {
    // Drops the error inherited from an earlier task or left by the last pass, so that this pass
    // is judged on its own result. When going on is allowed the error is kept and handed on.
    if (context->HasConnectionError() && !allow) context->CommandErrorResult.reset();
    if (!auth->LoggedIn()) {
      if (auto onboarding = IService::GetOrNull<Rarerar::Remote::IOnboardingStatus>())
        onboarding->UpdateStatusAfterUserLoad(false);
    } else {
      bool syncFailed = false;
      const std::optional<std::string> accountEmail = account->AccountEmail();
      // An account without an e-mail also takes this branch, since an empty optional fails the
      // first test.
      if (!(accountEmail && accountEmail == auth->AccountEmail())) {
        co_await remote->ForceUpdateUserAndWait(
            [&context, &syncFailed](Rarerar::Remote::IRemoteCommand& command) {
              if (!command.IsError()) return;
              syncFailed = true;
              context->CommandErrorResult =
                  RemoteCommandErrorResult{false, SyncErrorCode, "Sync error!"};
            });
      }
      // After a failed synchronisation the fetch is skipped, which leaves SyncErrorCode in place
      // for the trouble window.
      if (!syncFailed) {
        co_await remote->GetAccountV3Data([&context](Rarerar::Remote::IRemoteCommand& command) {
          if (command.IsError())
            context->CommandErrorResult = RemoteCommandErrorResult{false, command.ErrorCode(), {}};
        });
      }
      if (context->HasConnectionError() && !allow) {
        context->ConnectionError(context->CommandErrorResult->ErrorCode);
        co_await Platform::WaitSeconds{0.5f};
      } else {
        context->HideConnectionError();
      }
    }
    // When going on is allowed, one pass is enough even if it failed.
    if (!context->HasConnectionError() || allow) co_return;
    co_await Platform::NextFrame{};
  }
}

}  // namespace Velmoor::App
