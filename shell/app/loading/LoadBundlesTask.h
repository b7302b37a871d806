#pragma once
// Loading task "LoadBundlesTask" (weight 3): the bundles that must be on the device before the
// menu. Skipped when an earlier network task failed and the app may start offline. Otherwise it
// starts the bundle manager's downloads and waits until none is left and no error is recorded; a
// failed download shows the trouble window (code 0) and the next all-done event recounts and
// restarts the downloads. No bad-connection timer.

#include <functional>
#include <memory>
#include <vector>

#include "base/Event.h"
#include "shell/app/loading/LoadingRemoteDataTask.h"
#include "shell/content/bundles/AssetsManager.h"

namespace Velmoor::App {

class LoadBundlesTask final : public LoadingRemoteDataTask {
 public:
  LoadBundlesTask(std::shared_ptr<App::NetworkTaskContext> networkTaskContext,
                  std::function<bool()> allowStartOffline);
  ~LoadBundlesTask() override;

  bool IsCheckingBadConnectionTimeOuts() const override { return false; }
  int BundlesRequiredCount() const noexcept { return _bundlesRequiredCount; }

  void LoadBundlesIfNeeded(bool forceRefresh);
  void HandleBundleDownloadCompleted(const Brisola::Funvale::AssetBundles::AssetsManager::Ptr& entry);
  void OnBundleLoadingError(const Brisola::Funvale::AssetBundles::AssetsManager::Ptr& entry);
  void AssetsManagerOnAllLoadingCompleted();

 private:
  Platform::Routine Run(RunContext context);
  void Detach();

  std::shared_ptr<Brisola::Funvale::AssetBundles::AssetsManager> _assetsManager;
  bool _completedAttached = false;
  int _bundlesRequiredCount = 0;
  RunContext _loadingRemoteDataContext;
  Brisola::Funvale::AssetBundles::AssetsManager::LoadingErrorCallback _onError;
  std::vector<Base::Subscription> subscriptions_;
};

}  // namespace Velmoor::App
