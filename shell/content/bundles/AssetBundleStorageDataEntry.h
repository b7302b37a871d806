#pragma once
// One bundle of the catalogue: the version the catalogue knows (name and hash), where its data
// is (CacheState), the bundles it needs beside it, and the run-time state the asset manager keeps
// with it: approval, load state, the bundle in memory, download progress, priority and failures,
// the resolved dependency lists and the sprite-atlas loader of its atlases. Only InstanceId,
// CacheState and Dependencies are persisted (AssetBundleStorageData). Main thread only.
//
// Asset loads take paths below "assets/assetbundle/" (isFull false) or full paths; a miss may
// search the dependency bundles through the asset manager (checkDependencies).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/reflection/TypeOf.h"
#include "platform/assets/AssetBundle.h"
#include "shell/content/bundles/BundleInstanceId.h"

namespace Brisola::Funvale::AssetBundles {

class AssetsManager;
class SpriteAtlasFromAssetBundleLoader;

// Where a bundle's data is; persisted as its number.
enum class AssetBundleCacheState : std::int32_t {
  Unknown = 0,         // not on the device, or not known to be
  Cached = 1,          // downloaded into the data folder
  CachedEmbedded = 2,  // shipped inside the app
  MarkForDeleting = 3,
};
// Load state (not persisted).
enum class AssetBundleState : std::int32_t { Unknown = 0, Loaded = 1, Applied = 2, Error = 3 };

std::string_view ToString(AssetBundleCacheState state);
std::string_view ToString(AssetBundleState state);

class AssetBundleStorageDataEntry
    : public std::enable_shared_from_this<AssetBundleStorageDataEntry> {
 public:
  using Ptr = std::shared_ptr<AssetBundleStorageDataEntry>;
  using List = std::vector<Ptr>;

  static constexpr std::string_view AssetBundleFolder = "assets/assetbundle/";

  struct LoadAssetResult {
    bool Successful = false;
    std::string ErrorMessage;
    static LoadAssetResult CreateSuccessful() { return {true, {}}; }
    static LoadAssetResult CreateError(std::string message) { return {false, std::move(message)}; }
  };

  AssetBundleStorageDataEntry() = default;
  AssetBundleStorageDataEntry(BundleInstanceId id, AssetBundleCacheState cacheState)
      : InstanceId(std::move(id)), CacheState(cacheState) {}

  // Persisted.
  BundleInstanceId InstanceId;
  AssetBundleCacheState CacheState = AssetBundleCacheState::Unknown;
  std::vector<BundleInstanceId> Dependencies;

  // Run time only.
  std::optional<bool> IsApproved;
  bool IsEmulated = false;
  AssetBundleState State = AssetBundleState::Unknown;
  Platform::Ref<Platform::AssetBundle> AssetBundle;
  float DownloadingProgress = 0.0f;
  std::int32_t Priority = 0;
  std::int32_t ErrorCount = 0;
  // Every dependency, direct and indirect, that passed a content's bundle filter.
  std::optional<List> CachedDependenciesLocalized;
  // Dependencies resolved to entries.
  std::optional<List> CachedDependencies;
  std::shared_ptr<SpriteAtlasFromAssetBundleLoader> SpriteAtlasLoader;

  const std::string& BundleName() const noexcept { return InstanceId.BundleName; }
  const Platform::Hash128& Hash() const noexcept { return InstanceId.Hash; }
  bool IsCached() const noexcept {
    return CacheState == AssetBundleCacheState::Cached ||
           CacheState == AssetBundleCacheState::CachedEmbedded;
  }
  bool IsLoaded() const { return static_cast<bool>(AssetBundle); }

  // The name without as many leading characters as "assets/assetbundle/" has.
  static std::string GetNameWithoutAssetBundleFolder(std::string_view name);
  // In the given names or in the environment's additional embedded bundles.
  static bool IsEmbedded(std::string_view bundleName,
                         const std::vector<std::string>& defaultBundleNames);

  // The resolved dependencies (kept; resolved again with refreshCache). A dependency the
  // catalogue lacks is left out.
  const List& GetCachedDependencies(AssetsManager& manager, bool refreshCache);

  // The asset at the path (below "assets/assetbundle/" unless isFull) as `type`: a sprite loads
  // as a sprite, a template as the component asked for. A miss searches the dependencies with
  // checkDependencies, else is quiet with supressWarning, else warns.
  Platform::Ref<Platform::Object> LoadAsset(std::string_view path,
                                            const Base::Reflection::Type* type, bool isFull,
                                            bool supressWarning, bool checkDependencies);
  template <class T>
  Platform::Ref<T> LoadAsset(std::string_view path, bool isFull = false,
                             bool supressWarning = false, bool checkDependencies = true) {
    return LoadAsset(path, Base::Reflection::TypeOf<T>(), isFull, supressWarning,
                     checkDependencies)
        .template As<T>();
  }
  // The path as it is, no dependency search, nothing logged: the miss is in the result.
  LoadAssetResult TryLoadAsset(std::string_view path, const Base::Reflection::Type* type,
                               Platform::Ref<Platform::Object>& asset);
  // The first asset whose path contains the lower-cased name.
  Platform::Ref<Platform::Object> FindAndLoadAssetByName(std::string_view name,
                                                         const Base::Reflection::Type* type);
  bool ContainsAssetWithName(std::string_view path) const;

  // "Bundle:{0}:{1}  Asset {2} doesn't exist. Existing assets:{3}".
  std::string MissingAssetMessage(std::string_view path) const;
};

}  // namespace Brisola::Funvale::AssetBundles
