/*
 * Downloads the required bundles and holds up loading until they are there. Run starts the
 * downloads and then polls, frame by frame, the count and the error that the asset manager's
 * events change. The all-completed handler recounts what is missing and either starts another
 * round or clears the error, which is what lets Run finish.
 */
#include "shell/app/loading/LoadBundlesTask.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"

namespace Velmoor::App {

using Rarerar::Remote::RemoteCommandErrorResult;

LoadBundlesTask::LoadBundlesTask(std::shared_ptr<App::NetworkTaskContext> networkTaskContext,
                                 std::function<bool()> allowStartOffline)
    : LoadingRemoteDataTask("LoadBundlesTask", 3.0f),
      _assetsManager(Quarn::Service::IService::GetOrNull<Brisola::Funvale::AssetBundles::AssetsManager>()) {
  auto context = std::make_shared<LoadingRemoteDataTaskContext>();
  context->Body = [this](RunContext run) { return Run(std::move(run)); };
  context->NetworkTaskContext = std::move(networkTaskContext);
  context->AllowStartOffline = std::move(allowStartOffline);
  SetContext(std::move(context));
  // Kept as a member because the same callback object is passed to BeginBundleLoading and later to
  // UnsubscribeLoadingError.
  _onError = Brisola::Funvale::AssetBundles::AssetsManager::LoadingErrorCallback::Bind(
      this, &LoadBundlesTask::OnBundleLoadingError);
}

// The handlers capture this task, so they must be gone from the manager before the task is.
LoadBundlesTask::~LoadBundlesTask() {
  Detach();
  if (_assetsManager) _assetsManager->UnsubscribeLoadingError(_onError);
}

void LoadBundlesTask::Detach() {
  for (auto& subscription : subscriptions_) subscription.Dispose();
  subscriptions_.clear();
}

// Sets the count that Run waits on; without a manager it is 0 and nothing is waited for.
void LoadBundlesTask::LoadBundlesIfNeeded(bool forceRefresh) {
  if (!_assetsManager) {
    _bundlesRequiredCount = 0;
    return;
  }
  _bundlesRequiredCount = _assetsManager->GetBundlesTotalCountToDownload(forceRefresh);
  if (_bundlesRequiredCount <= 0) return;
  // The all-completed handler calls this method again for another round, and the flag keeps that
  // from adding a second pair of handlers.
  if (!_completedAttached) {
    _completedAttached = true;
    subscriptions_.push_back(_assetsManager->OnBundleDownloadCompleted().Subscribe(
        [this](const Brisola::Funvale::AssetBundles::AssetsManager::Ptr& entry) {
          HandleBundleDownloadCompleted(entry);
        }));
    subscriptions_.push_back(_assetsManager->OnAllLoadingCompleted().Subscribe(
        [this] { AssetsManagerOnAllLoadingCompleted(); }));
  }
  _assetsManager->BeginBundleLoading(_onError);
}

void LoadBundlesTask::HandleBundleDownloadCompleted(
    const Brisola::Funvale::AssetBundles::AssetsManager::Ptr&) {
  // This guard also keeps the division below from a zero total.
  if (_bundlesRequiredCount <= 0 || !_assetsManager) return;
  const int left = _assetsManager->GetBundlesTotalCountToDownload(false);
  // With 8 bundles required and 2 left, progress is 1 - 2/8 = 0.75. After a recount the fraction
  // refers to the new total.
  ChangeProgress(1.0f - static_cast<float>(left) / static_cast<float>(_bundlesRequiredCount));
}

void LoadBundlesTask::OnBundleLoadingError(const Brisola::Funvale::AssetBundles::AssetsManager::Ptr&) {
  if (!_loadingRemoteDataContext) return;
  _loadingRemoteDataContext->CommandErrorResult = RemoteCommandErrorResult{true, 0, "BundleLoadError"};
  _loadingRemoteDataContext->ConnectionError(0);
}

void LoadBundlesTask::AssetsManagerOnAllLoadingCompleted() {
  // Bundles that failed are still counted as missing, so this call starts them again while the
  // recorded error stays.
  LoadBundlesIfNeeded(true);
  if (_bundlesRequiredCount == 0) {
    if (_loadingRemoteDataContext) _loadingRemoteDataContext->CommandErrorResult.reset();
    Detach();
  }
}

Platform::Routine LoadBundlesTask::Run(RunContext context) {
  const bool allow = context->AllowContinueAfterError();
  if (allow && context->HasConnectionError()) co_return;
  // Stored before the downloads start, because OnBundleLoadingError ignores errors while there is
  // no context.
  _loadingRemoteDataContext = context;
  LoadBundlesIfNeeded(false);
  if (_bundlesRequiredCount <= 0) Quarn::LogUtil::Log(*this, "All bundles are already loaded!");
  while (_bundlesRequiredCount > 0) co_await Platform::NextFrame{};
  while (context->HasConnectionError()) co_await Platform::NextFrame{};
  if (_assetsManager) _assetsManager->UnsubscribeLoadingError(_onError);
  context->HideConnectionError();
}

}  // namespace Velmoor::App
