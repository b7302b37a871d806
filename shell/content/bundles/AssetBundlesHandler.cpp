/*
 * Runs a callback once its query of bundle names is fully downloaded. The download event and
 * OnCompleted both test the query, so a download that ends before a callback is set is picked up
 * by OnCompleted, which then calls back before it returns.
 */
#include "shell/content/bundles/AssetBundlesHandler.h"

#include "shell/content/bundles/AssetsManager.h"

namespace Brisola::Funvale::AssetBundles {

AssetBundlesHandler::AssetBundlesHandler(const std::vector<std::string>& bundleNames) {
  auto manager = AssetsManager::Instance();
  if (!manager) return;
  query_ = manager->GetBundlesQuery(bundleNames);
  completed_ = manager->OnBundleDownloadCompleted().Subscribe([this](const AssetsManager::Ptr&) {
    query_ = query_.GetUpdated();
    if (query_.IsDownloaded()) Finish();
  });
  // A failed download leaves the query pending.
  failed_ = manager->OnLoadingError().Subscribe([](const AssetsManager::Ptr&) {});
}

void AssetBundlesHandler::OnCompleted(std::function<void()> callback) {
  callback_ = std::move(callback);
  if (query_.IsDownloaded()) Finish();
}

void AssetBundlesHandler::Finish() {
  Dispose();
  // Moved out and cleared before the call, so the callback can register another.
  if (auto callback = std::move(callback_)) {
    callback_ = nullptr;
    callback();
  }
}

void AssetBundlesHandler::Dispose() {
  completed_.Dispose();
  failed_.Dispose();
}

}  // namespace Brisola::Funvale::AssetBundles
