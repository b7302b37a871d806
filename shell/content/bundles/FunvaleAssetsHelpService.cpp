/*
 * Status, download and load calls look the asset manager up each time; without one they answer
 * Unknown or do nothing. Loaded entries sit in one map keyed by bundle name: LoadBundle fills it,
 * LoadAsset reads it and fills it on demand, and UnloadBundle takes entries out.
 */
#include "shell/content/bundles/FunvaleAssetsHelpService.h"

#include "shell/content/bundles/AssetBundleStorageDataEntryUtil.h"
#include "shell/content/bundles/AssetsManager.h"

namespace Brisola::Funvale::AssetBundles {

FunvaleAssetsHelpService::AssetCacheState FunvaleAssetsHelpService::GetBundleState(
    std::string_view bundleName) {
  auto manager = AssetsManager::Instance();
  if (!manager) return AssetCacheState::Unknown;
  // Every state but Cached is folded into Unknown, the same answer as when there is no manager.
  return manager->GetBundleState(bundleName).State == AssetBundleCacheState::Cached
             ? AssetCacheState::Cached
             : AssetCacheState::Unknown;
}

void FunvaleAssetsHelpService::DownloadBundle(std::string_view bundleName) {
  if (auto manager = AssetsManager::Instance()) manager->ForceDownloadBundle(bundleName, {});
}

void FunvaleAssetsHelpService::LoadBundle(std::string_view bundleName) {
  if (HoldsBundle(bundleName)) return;
  auto manager = AssetsManager::Instance();
  if (!manager) return;
  if (auto entry = manager->GetLastCachedBundleAndLoadIfNeeded(bundleName, false))
    _loadedBundles.emplace(std::string(bundleName), entry);
}

void FunvaleAssetsHelpService::UnloadBundle(std::string_view bundleName) {
  auto found = _loadedBundles.find(bundleName);
  if (found == _loadedBundles.end()) return;
  // The entry is reached through the map node, so it is unloaded before erase makes the iterator
  // invalid.
  AssetBundleStorageDataEntryUtil::Unload(found->second, false);
  _loadedBundles.erase(found);
}

Platform::Ref<Platform::Object> FunvaleAssetsHelpService::LoadAsset(std::string_view bundleName,
                                                                    std::string_view path, bool isFull,
                                                                    const Base::Reflection::Type* type) {
  // LoadBundle reports no result, so the map is searched again afterwards; a name still missing
  // there means the load gave no entry, and the asset is null.
  if (!HoldsBundle(bundleName)) LoadBundle(bundleName);
  auto found = _loadedBundles.find(bundleName);
  if (found == _loadedBundles.end()) return nullptr;
  return found->second->LoadAsset(path, type, isFull, false, false);
}

}  // namespace Brisola::Funvale::AssetBundles
