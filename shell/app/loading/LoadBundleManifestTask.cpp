/*
 * Passes the bundles address from the stored server settings to the asset manager and asks for a
 * manifest check. The routine has no wait of its own: the check reports failures through a
 * callback that may fire after the routine has ended. The address remembered by the account
 * decides whether an update is forced.
 */
#include "shell/app/loading/LoadBundleManifestTask.h"

#include "framework/core/services/IService.h"
#include "shell/app/states/LoadingState.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/account/ServerSettings.h"
#include "shell/content/bundles/AssetsManager.h"

namespace Velmoor::App {

using Rarerar::Remote::RemoteCommandErrorResult;

LoadBundleManifestTask::LoadBundleManifestTask(
    std::shared_ptr<App::NetworkTaskContext> networkTaskContext,
    std::function<bool()> allowStartOffline)
    : LoadingRemoteDataTask("LoadBundleManifestTask", 3.0f) {
  auto context = std::make_shared<LoadingRemoteDataTaskContext>();
  context->Body = [this](RunContext run) { return Run(std::move(run)); };
  context->NetworkTaskContext = std::move(networkTaskContext);
  context->AllowStartOffline = std::move(allowStartOffline);
  SetContext(std::move(context));
}

Platform::Routine LoadBundleManifestTask::Run(RunContext context) {
  const bool allow = context->AllowContinueAfterError();
  const auto account = Quarn::Service::IService::Get<FunvaleAccount>();
  const auto assets = Quarn::Service::IService::GetOrNull<Brisola::Funvale::AssetBundles::AssetsManager>();
  const auto settings = account->StoredServerSettings();
  // Stays empty when there are no settings or they have no update section; the manager then
  // receives an empty string.
  const std::optional<std::string> updateUrl =
      settings && settings->UpdateSettings ? std::optional(settings->UpdateSettings->UpdateURL)
                                           : std::nullopt;
  if (assets) {
    // Two empty optionals compare equal, so a missing address on both sides does not force an
    // update by itself.
    if (account->RemoteBundlesUri().Value() != updateUrl || LoadingState::IsFirstRunOrAfterUpdate)
      assets->NeedToUpdateBundleManifest = true;
    assets->SetServerConfigRemoteBundlesUri(updateUrl.value_or(""));
    // A failure may come after the task completed; it still reaches this run's context.
    assets->CheckIfNeedToUpdateManifest(
        [account, run = context](std::int32_t code, const std::string& message) {
          // An empty value differs from a real address, so the comparison above forces an update
          // on the next run.
          account->RemoteBundlesUri().SetValue(std::nullopt);
          run->CommandErrorResult = RemoteCommandErrorResult{true, code, message};
          run->ConnectionError(code);
        });
  }
  // The check has been requested by now even if an earlier task failed; that error stays recorded
  // for the next task.
  if (allow && context->HasConnectionError()) co_return;
  context->HideConnectionError();
}

}  // namespace Velmoor::App
