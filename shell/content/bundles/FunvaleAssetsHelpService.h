#pragma once
// The app's asset helper over the asset manager: a bundle counts as cached when it is downloaded
// or shipped (its dependencies are not looked at); downloads go through the manager's forced
// download; the bundles it loaded are kept by name until it unloads them.

#include <map>
#include <string>

#include "shell/content/bundles/AssetBundleStorageDataEntry.h"
#include "shell/content/bundles/AssetsHelpService.h"

namespace Brisola::Funvale::AssetBundles {

class FunvaleAssetsHelpService final : public Velmoor::Rarerar::AssetBundles::AssetsHelpService {
 public:
  AssetCacheState GetBundleState(std::string_view bundleName) override;
  void DownloadBundle(std::string_view bundleName) override;
  // Nothing for a bundle it holds; otherwise the manager's cached entry, kept when there is one.
  void LoadBundle(std::string_view bundleName) override;
  void UnloadBundle(std::string_view bundleName) override;
  Platform::Ref<Platform::Object> LoadAsset(std::string_view bundleName, std::string_view path,
                                            bool isFull, const Base::Reflection::Type* type) override;
  using AssetsHelpService::LoadAsset;

  bool HoldsBundle(std::string_view bundleName) const {
    return _loadedBundles.find(std::string(bundleName)) != _loadedBundles.end();
  }

 private:
  std::map<std::string, AssetBundleStorageDataEntry::Ptr, std::less<>> _loadedBundles;
};

}  // namespace Brisola::Funvale::AssetBundles
