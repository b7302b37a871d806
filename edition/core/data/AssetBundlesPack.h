#pragma once
// The app's resource pack: a group of named bundles of the app's bundle manager
// (Brisola::Funvale::AssetBundles::AssetsManager, fetched at creation).
//
//   Download  queues every bundle that is not on the device (shipped bundles count as on it)
//             and starts the manager's download loop with this pack's error handler; a wait
//             routine then checks every 0.1 s and raises Downloaded once all are there (at least
//             0.1 s after the last arrived). With nothing to fetch, Downloaded comes at once.
//   Load      takes each bundle's catalogue entry, loaded into memory (a bundle not on the
//             device gives none: the manager logs it), then raises Loaded. Disposal unloads them.
//   LoadAsset walks the entries in name order (only the named ones when names are given).
//
// Downloaded and Loaded are one-shot: their subscribers are cleared after they fire, so a later
// subscriber hears only a later Download or Load. DownloadError keeps its subscribers and fires
// for every failed bundle. After disposal nothing is raised. Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Delegate.h"
#include "edition/core/data/IResourcePack.h"
#include "framework/core/disposables/DisposableBase.h"
#include "platform/engine/Routine.h"

namespace Brisola::Funvale::AssetBundles {
class AssetsManager;
class AssetBundleStorageDataEntry;
}  // namespace Brisola::Funvale::AssetBundles

namespace Velmoor::FV::Marwen {

class AssetBundlesPack final : public Quarn::Disposable::DisposableBase,
                               public Velmoor::Marwen::Core::IResourcePack {
 public:
  using Entry = Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntry;
  using EntryPtr = std::shared_ptr<Entry>;

  explicit AssetBundlesPack(std::vector<std::string> bundleNames);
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

  // The first loaded entry; none before Load or without entries.
  EntryPtr GetFirstBundle() const;
  // The first loaded entry whose bundle holds an asset at the path; none when none does.
  EntryPtr GetBundleWithAsset(std::string_view path) const;

  const std::vector<std::string>& GetBundleNames() const noexcept { return _bundleNames; }
  const std::vector<EntryPtr>& Entries() const noexcept { return _entries; }

  void Dispose() override { DisposableBase::Dispose(); }

 private:
  bool AllCached() const;
  // The wait routine; it ends quietly once `alive` has expired (the pack was disposed).
  static Platform::Routine WaitForDownload(AssetBundlesPack* pack, std::weak_ptr<int> alive);
  void RaiseDownloaded();

  Base::Event<> downloaded_;
  Base::Event<> loaded_;
  Base::Event<> downloadError_;
  std::shared_ptr<Brisola::Funvale::AssetBundles::AssetsManager> _assetsManager;
  std::vector<std::string> _bundleNames;
  std::vector<EntryPtr> _entries;
  Platform::Coroutine waitRoutine_;
  // The manager holds one loading-error callback; this pack's, cleared again at disposal.
  Base::Delegate<void(const EntryPtr&)> onLoadingError_;
  std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace Velmoor::FV::Marwen
