#pragma once
// Velmoor::Marwen::Core::AssetBundlesPack: the same pack contract as the app's
// Velmoor::FV::Marwen::AssetBundlesPack, over the framework's bundle manager
// (Velmoor::Rarerar::AssetBundles::AssetsManager) and its bundle file handlers. The app makes its
// packs with the app's manager; this one serves a host that runs on the framework's.
//
//   Download  takes a handler per name (in name order), refreshes each one's cache state and
//             caches those not there; Downloaded once every handler is cached (at once when
//             all are). A handler's network error reports DownloadError.
//   Load      starts every handler (each released at disposal); Loaded once all are ready (at
//             once without names).
//   LoadAsset walks the handlers' loaded bundles by index (only the named ones when names are
//             given); nothing is found while the manager emulates bundle loading.
// Each event fires at most once per subscription: its subscribers are taken off before they are
// called. A name the manager's manifest lacks is logged and reported as a download error. Main
// thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "edition/core/data/IResourcePack.h"
#include "framework/core/disposables/DisposableBase.h"

namespace Velmoor::Rarerar::AssetBundles {
class AssetsManager;
}
namespace Velmoor::Rarerar::Files {
class IAssetBundleFileHandler;
}

namespace Velmoor::Marwen::Core {

class AssetBundlesPack final : public Quarn::Disposable::DisposableBase, public IResourcePack {
 public:
  using Handler = Velmoor::Rarerar::Files::IAssetBundleFileHandler;

  // The framework manager of the "Permanent" layer.
  explicit AssetBundlesPack(std::vector<std::string> bundleNames);
  AssetBundlesPack(std::shared_ptr<Velmoor::Rarerar::AssetBundles::AssetsManager> assetsManager,
                   std::vector<std::string> bundleNames);
  ~AssetBundlesPack() override;

  Base::Event<>& Downloaded() override { return downloaded_; }
  Base::Event<>& Loaded() override { return loaded_; }
  Base::Event<>& DownloadError() override { return downloadError_; }

  void Download() override;
  void Load() override;

  Platform::Ref<Platform::Object> LoadAssetObject(std::string_view path,
                                                  const Base::Reflection::Type* type,
                                                  const BundleNames& bundleNames) override;
  bool TryLoadAssetObject(std::string_view path, const Base::Reflection::Type* type,
                          Platform::Ref<Platform::Object>& asset) override;

  // The first handler whose bundle holds an asset at the path; none when none does.
  std::shared_ptr<Handler> GetBundleWithAsset(std::string_view path) const;

  void Dispose() override { DisposableBase::Dispose(); }

 private:
  // False (logged, DownloadError reported) when a name is not in the manifest.
  bool BuildHandlers();
  bool EmulatesLoading() const;
  void HandleCached();
  void HandleReady();

  Base::Event<> downloaded_;
  Base::Event<> loaded_;
  Base::Event<> downloadError_;
  std::shared_ptr<Velmoor::Rarerar::AssetBundles::AssetsManager> _assetsManager;
  std::vector<std::string> _bundleNames;
  std::vector<std::shared_ptr<Handler>> _bundles;
  bool built_ = false;
  std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace Velmoor::Marwen::Core
