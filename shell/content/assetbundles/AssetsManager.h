#pragma once
// The framework's own asset manager (distinct from the app's Brisola::Funvale::AssetBundles
// one): one cached-file handler per bundle from a remote bundle storage, choosing the copy in the
// streaming assets when the framework manifest there names the bundle with the same hash text,
// else the download from the current update address under the hash-qualified cache name.
//
// The host provides the current update address and manifest (SetCurrentUpdate); the streaming
// assets' manifest ("embedded_bundles.manifest.json") arrives asynchronously after Initialize.
// While bundle loading is emulated every handler is a fake. Main thread.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/services/ServiceBase.h"
#include "shell/app/EnvSpecificConfig.h"
#include "shell/content/assetbundles/AssetBundleJsonManifest.h"
#include "shell/content/files/IFileHandler.h"

namespace Velmoor::Rarerar::Files {
class RemoteBundleStorage;
}

namespace Velmoor::Rarerar::AssetBundles {

class IUpdateBundlesUrlProvider;

class AssetsManager final : public Quarn::Service::ServiceBase {
 public:
  static constexpr const char* StreamingAssetsManifestName = "embedded_bundles.manifest.json";

  // The bundle cache is <persistent data>/<cacheDirectoryName>.
  explicit AssetsManager(
      const std::string& cacheDirectoryName,
      App::BundleAssetsSourceInEditor source = App::BundleAssetsSourceInEditor::RemoteBundles);
  ~AssetsManager() override;

  bool EmulateBundleLoading() const noexcept {
    return source_ == App::BundleAssetsSourceInEditor::EngineDatabase;
  }
  bool UseLocalBundles() const noexcept {
    return source_ == App::BundleAssetsSourceInEditor::LocalBundles;
  }

  // Takes the update address provider, then starts reading the streaming assets' manifest.
  void Initialize() override;
  void SetCurrentUpdate(std::string updateUrl, AssetBundleJsonManifest manifest);

  // Base::ArgumentException "Bundle '<name>' not found in manifest" for a name the current
  // manifest lacks.
  std::shared_ptr<Files::IAssetBundleFileHandler> GetAssetBundleHandler(const std::string& name);
  std::shared_ptr<Files::IAssetBundleFileHandler> GetStreamingAssetsBundle(const std::string& name);
  Platform::Ref<Platform::Object> LoadAsset(std::string_view path,
                                            const Base::Reflection::Type* type) const;
  template <class T>
  Platform::Ref<T> LoadAsset(std::string_view path) const {
    return LoadAsset(path, Base::Reflection::TypeOf<T>()).template As<T>();
  }
  // The text between the third-last and the second-last "/", with "." and "-" made "_"
  // (".../1.2-3/Android/" gives "1_2_3"); empty for an address with fewer than three "/".
  static std::string GetHashFromUpdatePath(std::string_view updateUrl);

  const AssetBundleJsonManifest& StreamingAssetsManifest() const noexcept {
    return streamingAssetsManifest_;
  }
  std::optional<std::string> LogName() const override;

 private:
  static std::string StreamingAssetsUrl(const std::string& name);

  App::BundleAssetsSourceInEditor source_;
  std::shared_ptr<IUpdateBundlesUrlProvider> account_;
  std::string currentUpdateUrl_;
  AssetBundleJsonManifest currentManifest_;
  AssetBundleJsonManifest streamingAssetsManifest_;
  std::unique_ptr<Files::RemoteBundleStorage> remoteBundles_;
};

}  // namespace Velmoor::Rarerar::AssetBundles
