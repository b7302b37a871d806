#pragma once
// Content bundles: zip archives of assets made by tools/bundle_pack. An archive holds
// "AssetBundle.json" ({"name": "menu"}) and the assets under their project paths
// ("Assets/AssetBundle/Menu/Confirm.prefab.json" is the asset
// "Assets/AssetBundle/Menu/Confirm.prefab"; sidecars such as "Bell.sprite.json" are not assets).
// Assets are decoded by the loaders of AssetLoaders.h when first asked for and kept until the
// bundle is unloaded.
//
// Names: GetAllAssetNames() lists full paths in lower case; lookups take a full path or a short
// name (the file name without extension), both without regard to case.
//
// Archives are outside input: an unreadable or damaged archive, an entry with an unsafe name
// ("../x", absolute), absurd sizes, or a second bundle of a name already loaded log an error and
// load nothing. Nothing is ever written to disk.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/reflection/TypeOf.h"
#include "platform/assets/AssetRequest.h"
#include "platform/engine/Object.h"

namespace Platform {

namespace detail {
struct BundleArchive;
}

class AssetBundle final : public Object {
 public:
  // Archives larger than this are refused; so are entries that unpack to more.
  static constexpr std::uint64_t kMaxArchiveSize = 1ull << 30;
  static constexpr std::uint64_t kMaxEntrySize = 256ull << 20;
  static constexpr std::uint64_t kMaxEntries = 100000;

  static Ref<AssetBundle> LoadFromFile(const std::filesystem::path& path);
  static Ref<AssetBundle> LoadFromMemory(std::span<const std::uint8_t> bytes);
  // Load in a later frame; the request then holds the bundle (none on failure).
  static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(std::filesystem::path path);
  static std::shared_ptr<AssetBundleCreateRequest> LoadFromMemoryAsync(
      std::vector<std::uint8_t> bytes);
  static std::vector<Ref<AssetBundle>> GetAllLoadedAssetBundles();
  // A name a bundle may have where names become file names and addresses: letters, digits, ".",
  // "_" and "-", neither empty nor "." and without "..".
  static bool IsValidBundleName(std::string_view name);

  ~AssetBundle() override;

  // Full asset paths in lower case, in archive order.
  std::vector<std::string> GetAllAssetNames() const;
  // The same paths as authored.
  std::vector<std::string> GetAllAssetPaths() const;
  bool Contains(std::string_view name) const;
  // Whether a load found the asset to be a configuration asset of a type no module registered
  // (DocumentLoader.h): it loads as none.
  bool HoldsUnregisteredType(std::string_view name) const;

  Ref<Object> LoadAsset(std::string_view name, const Base::Reflection::Type* type);
  template <class T>
  Ref<T> LoadAsset(std::string_view name) {
    return LoadAsset(name, Base::Reflection::TypeOf<T>()).template As<T>();
  }
  // The asset and its sub-assets (a texture's sprites) of that type.
  std::vector<Ref<Object>> LoadAssetWithSubAssets(std::string_view name,
                                                  const Base::Reflection::Type* type);
  template <class T>
  std::vector<Ref<T>> LoadAssetWithSubAssets(std::string_view name) {
    return Typed<T>(LoadAssetWithSubAssets(name, Base::Reflection::TypeOf<T>()));
  }
  std::vector<Ref<Object>> LoadAllAssets(const Base::Reflection::Type* type);
  template <class T>
  std::vector<Ref<T>> LoadAllAssets() {
    return Typed<T>(LoadAllAssets(Base::Reflection::TypeOf<T>()));
  }
  std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view name,
                                                     const Base::Reflection::Type* type);
  template <class T>
  std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view name) {
    return LoadAssetAsync(name, Base::Reflection::TypeOf<T>());
  }

  // Releases the archive. With `unloadAllLoadedObjects` the assets loaded from it are destroyed
  // too; otherwise they stay alive on their own. The bundle handle dies either way.
  void Unload(bool unloadAllLoadedObjects);

 private:
  AssetBundle();
  template <class T>
  static std::vector<Ref<T>> Typed(const std::vector<Ref<Object>>& assets) {
    std::vector<Ref<T>> result;
    for (const Ref<Object>& a : assets)
      if (Ref<T> t = a.template As<T>()) result.push_back(t);
    return result;
  }
  static Ref<AssetBundle> Open(std::vector<std::uint8_t> bytes, const std::string& label);
  // Index of the asset of that full path or short name, or -1.
  int Find(std::string_view name) const;
  // What the asset gives as `type`: through the first loader that gives something, or (`all`)
  // through every loader of its kind.
  std::vector<Ref<Object>> LoadEntry(int asset, const Base::Reflection::Type* type, bool all);

  std::unique_ptr<detail::BundleArchive> archive_;
};

}  // namespace Platform
