/*
 * Fetches, loads and searches a group of named bundles through the app's shared bundle manager.
 * Download queues what is missing and leaves a polling coroutine to report completion, while Load
 * fills _entries, which the look-ups then walk. The manager's callback and the coroutine can
 * outlive the pack, so both hold a weak reference to lifetime_ and check it before touching the
 * pack.
 */
#include "edition/core/data/AssetBundlesPack.h"

#include <utility>

#include "base/Errors.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/engine/MonoBehaviour.h"
#include "shell/content/bundles/AssetBundleStorageDataEntry.h"
#include "shell/content/bundles/AssetBundleStorageDataEntryUtil.h"
#include "shell/content/bundles/AssetsManager.h"

namespace Velmoor::FV::Marwen {

namespace {

using Brisola::Funvale::AssetBundles::AssetBundleCacheState;
using Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntryUtil;
using Brisola::Funvale::AssetBundles::AssetsManager;
using Quarn::LogUtil;

// Raises the event once: its subscribers are taken off first, so one added while it fires
// waits for the next time.
void RaiseOnce(Base::Event<>& event) {
  const Base::Event<> fired = std::exchange(event, Base::Event<>());
  fired.Raise();
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  for (const std::string& each : names)
    if (each == name) return true;
  return false;
}

}  // namespace

AssetBundlesPack::AssetBundlesPack(std::vector<std::string> bundleNames)
    : _assetsManager(AssetsManager::Instance()), _bundleNames(std::move(bundleNames)) {
  // Disposal detaches the pack from the manager and stops the wait. Resetting lifetime_, the sole
  // strong owner of the token, expires the weak copies, so a callback or routine that still runs
  // afterwards does nothing.
  AddDisposable([this] {
    if (_assetsManager && onLoadingError_) _assetsManager->UnsubscribeLoadingError(onLoadingError_);
    if (waitRoutine_ && _assetsManager)
      if (const auto host = _assetsManager->Host()) host->StopCoroutine(waitRoutine_);
    lifetime_.reset();
  });
}

AssetBundlesPack::~AssetBundlesPack() {
  if (!IsDisposed()) Dispose();
}

// An empty name list counts as cached, but without a manager the answer is false.
bool AssetBundlesPack::AllCached() const {
  if (!_assetsManager) return false;
  for (const std::string& name : _bundleNames)
    if (_assetsManager->GetBundleState(name).State != AssetBundleCacheState::Cached) return false;
  return true;
}

void AssetBundlesPack::Download() {
  if (IsDisposed()) return;
  if (!_assetsManager) {
    LogUtil::LogError("[AssetBundlesPack] No bundle manager: the bundles cannot be fetched");
    downloadError_.Raise();
    return;
  }
  bool queued = false;
  bool unknown = false;
  for (const std::string& name : _bundleNames) {
    if (_assetsManager->GetBundleState(name).State == AssetBundleCacheState::Cached) continue;
    if (!_assetsManager->GetEntry(name)) {
      // Not in the catalogue: it never arrives, so waiting for it would hold the screen forever.
      LogUtil::LogError("[AssetBundlesPack] No bundle \"" + name + "\" in the catalogue");
      unknown = true;
      continue;
    }
    _assetsManager->ForceDownloadBundle(std::string_view(name), {});
    queued = true;
  }
  // One unknown name fails the whole request. With names a, b and c all absent from the device and
  // b not in the catalogue, a and c are queued, the error is raised once, and neither the loading
  // loop nor the wait starts.
  if (unknown) {
    downloadError_.Raise();
    return;
  }
  if (!queued) {
    RaiseOnce(downloaded_);
    return;
  }
  // The delegate is created once and kept, because disposal must hand the manager the same one to
  // unsubscribe it.
  if (!onLoadingError_) {
    const std::weak_ptr<int> alive = lifetime_;
    onLoadingError_ = [this, alive](const EntryPtr&) {
      if (!alive.expired() && !IsDisposed()) downloadError_.Raise();
    };
  }
  _assetsManager->BeginBundleLoading(onLoadingError_);
  // A repeated Download during the wait relies on the routine already running, so one completion
  // is not reported by two routines.
  if (waitRoutine_.IsRunning()) return;
  if (const auto host = _assetsManager->Host())
    waitRoutine_ = host->StartCoroutine(WaitForDownload(this, lifetime_));
}

Platform::Routine AssetBundlesPack::WaitForDownload(AssetBundlesPack* pack,
                                                    std::weak_ptr<int> alive) {
  while (true) {
    // The token is tested before pack is dereferenced, since the pack may already be destroyed
    // when the routine resumes.
    if (alive.expired()) co_return;
    // The state is read before the pause and acted on after it. If the last bundle arrives at 0.25
    // s, the check near 0.3 s sees it and Downloaded is raised near 0.4 s.
    const bool cached = pack->AllCached();
    co_await Platform::WaitSeconds{0.1f};
    if (alive.expired() || pack->IsDisposed()) co_return;
    if (cached) {
      pack->RaiseDownloaded();
      co_return;
    }
  }
}

void AssetBundlesPack::RaiseDownloaded() { RaiseOnce(downloaded_); }

void AssetBundlesPack::Load() {
  if (IsDisposed()) return;
  // A name without an entry is skipped, so positions in _entries need not match those in
  // _bundleNames.
  _entries.clear();
  if (_assetsManager)
    for (const std::string& name : _bundleNames)
      if (EntryPtr entry = _assetsManager->GetLastCachedBundleAndLoadIfNeeded(name, false))
        _entries.push_back(std::move(entry));
  // The lambda owns a copy of the list, so disposal unloads what this call took even if a later
  // Load has refilled _entries.
  AddDisposable([entries = _entries] {
    for (const EntryPtr& entry : entries) AssetBundleStorageDataEntryUtil::Unload(entry, false);
  });
  RaiseOnce(loaded_);
}

AssetBundlesPack::EntryPtr AssetBundlesPack::GetFirstBundle() const {
  return _entries.empty() ? nullptr : _entries.front();
}

AssetBundlesPack::EntryPtr AssetBundlesPack::GetBundleWithAsset(std::string_view path) const {
  for (const EntryPtr& entry : _entries)
    if (entry && entry->ContainsAssetWithName(path)) return entry;
  return nullptr;
}

Platform::Ref<Platform::Object> AssetBundlesPack::LoadAssetObject(
    std::string_view path, const Base::Reflection::Type* type, const BundleNames& bundleNames) {
  // Collects just the bundles that were really searched: with entries a and b and the filter b,
  // the exception lists b alone.
  std::string searched;
  for (const EntryPtr& entry : _entries) {
    if (!entry) continue;
    if (bundleNames && !Contains(*bundleNames, entry->BundleName())) continue;
    searched += "\n" + entry->BundleName();
    if (Platform::Ref<Platform::Object> asset = entry->LoadAsset(path, type, true, true, false))
      return asset;
  }
  throw Base::ArgumentOutOfRangeException(
      {}, "Asset at path " + std::string(path) + " not found in bundles:" + searched);
}

bool AssetBundlesPack::TryLoadAssetObject(std::string_view path, const Base::Reflection::Type* type,
                                          Platform::Ref<Platform::Object>& asset) {
  for (const EntryPtr& entry : _entries) {
    if (!entry) continue;
    Platform::Ref<Platform::Object> found;
    // A successful answer with an empty asset is treated as a miss, and the search goes on to the
    // next bundle.
    if (entry->TryLoadAsset(path, type, found).Successful && found) {
      asset = std::move(found);
      return true;
    }
  }
  // Clears the output so that a caller's earlier asset does not survive a failed search.
  asset = nullptr;
  return false;
}

}  // namespace Velmoor::FV::Marwen
