/*
 * Provides the resource pack contract on top of the framework's bundle file handlers.
 * BuildHandlers turns the names into handlers on first use, and both Download and Load go through
 * it, so Load also works without an earlier Download. Handler callbacks lead to HandleCached and
 * HandleReady, which raise the pack's event when the whole group has arrived. Those callbacks hold
 * a weak lifetime_ token, which disposal expires.
 */
#include "edition/core/data/FrameworkAssetBundlesPack.h"

#include <exception>
#include <utility>

#include "base/Errors.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "shell/content/assetbundles/AssetsManager.h"
#include "shell/content/files/IFileHandler.h"

namespace Velmoor::Marwen::Core {

namespace {

using Quarn::LogUtil;

// Empties the event before raising it, so a handler that subscribes again during the call is kept
// for the next raise instead of being wiped afterwards.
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
    : AssetBundlesPack(
          Quarn::Service::IService::GetOrNull<Velmoor::Rarerar::AssetBundles::AssetsManager>(),
          std::move(bundleNames)) {}

AssetBundlesPack::AssetBundlesPack(
    std::shared_ptr<Velmoor::Rarerar::AssetBundles::AssetsManager> assetsManager,
    std::vector<std::string> bundleNames)
    : _assetsManager(std::move(assetsManager)), _bundleNames(std::move(bundleNames)) {
  AddDisposable([this] { lifetime_.reset(); });
}

AssetBundlesPack::~AssetBundlesPack() {
  if (!IsDisposed()) Dispose();
}

bool AssetBundlesPack::EmulatesLoading() const {
  return _assetsManager && _assetsManager->EmulateBundleLoading();
}

// Works all or nothing: _bundles is assigned after every name has resolved, so _bundles[i] belongs
// to _bundleNames[i]. After a failure built_ stays false and the next Download or Load tries
// again. An empty name list succeeds even without a manager.
bool AssetBundlesPack::BuildHandlers() {
  if (built_) return true;
  if (!_assetsManager && !_bundleNames.empty()) {
    LogUtil::LogError("[AssetBundlesPack] No framework bundle manager");
    downloadError_.Raise();
    return false;
  }
  std::vector<std::shared_ptr<Handler>> handlers;
  for (const std::string& name : _bundleNames) {
    try {
      handlers.push_back(_assetsManager->GetAssetBundleHandler(name));
    } catch (const std::exception& error) {
      LogUtil::LogError(std::string("[AssetBundlesPack] ") + error.what());
      downloadError_.Raise();
      return false;
    }
  }
  _bundles = std::move(handlers);
  built_ = true;
  return true;
}

void AssetBundlesPack::Download() {
  if (IsDisposed() || !BuildHandlers()) return;
  bool allCached = true;
  const std::weak_ptr<int> alive = lifetime_;
  for (const std::shared_ptr<Handler>& handler : _bundles) {
    // The cache state is refreshed first, because IsCached on the next line decides whether this
    // handler needs waiting for.
    handler->Check();
    if (handler->IsCached()) continue;
    allCached = false;
    AddDisposable(
        handler->Cached().Subscribe([this, alive](Velmoor::Rarerar::Files::IFileHandler&) {
          if (!alive.expired()) HandleCached();
        }));
    AddDisposable(handler->NetworkErrorOccured().Subscribe(
        [this, alive](Velmoor::Rarerar::Files::IFileHandler&, const std::string&, bool&) {
          // The first failure takes the subscribers off: if two of three handlers fail, a listener
          // that does not subscribe again hears one error.
          if (!alive.expired() && !IsDisposed()) RaiseOnce(downloadError_);
        }));
  }
  if (allCached) {
    RaiseOnce(downloaded_);
    return;
  }
  // Caching starts in a second pass, when the subscriptions are all in place, so a handler that
  // finishes inside Cache is still heard.
  for (const std::shared_ptr<Handler>& handler : _bundles) handler->Cache();
}

// Runs for each handler that arrives. With three missing bundles the first two calls normally
// return in the loop and the third raises Downloaded.
void AssetBundlesPack::HandleCached() {
  if (IsDisposed()) return;
  for (const std::shared_ptr<Handler>& handler : _bundles)
    if (!handler->IsCached()) return;
  RaiseOnce(downloaded_);
}

void AssetBundlesPack::Load() {
  if (IsDisposed() || !BuildHandlers()) return;
  // With no handlers nothing would ever call HandleReady, so Loaded has to be raised here.
  if (_bundles.empty()) {
    RaiseOnce(loaded_);
    return;
  }
  const std::weak_ptr<int> alive = lifetime_;
  const std::vector<std::shared_ptr<Handler>> handlers = _bundles;
  for (const std::shared_ptr<Handler>& handler : handlers) {
    // A handler that reports inside Start can lead a subscriber to dispose the pack; the remaining
    // handlers must then not be started.
    if (IsDisposed()) return;
    // The release is registered before Start, so disposal during that call still covers this
    // handler.
    AddDisposable([handler] { handler->MarkUnused(); });
    handler->Start([this, alive](Velmoor::Rarerar::Files::IFileHandler&) {
      if (!alive.expired()) HandleReady();
    });
  }
}

// Each ready handler triggers a check of the whole group, so the order in which they finish does
// not matter.
void AssetBundlesPack::HandleReady() {
  if (IsDisposed()) return;
  for (const std::shared_ptr<Handler>& handler : _bundles)
    if (!handler->IsReady()) return;
  RaiseOnce(loaded_);
}

std::shared_ptr<AssetBundlesPack::Handler> AssetBundlesPack::GetBundleWithAsset(
    std::string_view path) const {
  for (const std::shared_ptr<Handler>& handler : _bundles)
    if (handler && handler->ContainsAssetWithName(path)) return handler;
  return nullptr;
}

Platform::Ref<Platform::Object> AssetBundlesPack::LoadAssetObject(
    std::string_view path, const Base::Reflection::Type* type, const BundleNames& bundleNames) {
  std::string considered;
  for (std::size_t i = 0; i < _bundleNames.size(); ++i) {
    if (bundleNames && !Contains(*bundleNames, _bundleNames[i])) continue;
    // The name is noted before the handler is checked. A search made before the handlers are
    // built, or while loading is emulated, therefore throws with the requested names listed
    // although no bundle was opened.
    considered += "\n" + _bundleNames[i];
    if (EmulatesLoading() || i >= _bundles.size() || !_bundles[i]) continue;
    if (Platform::Ref<Platform::Object> asset = _bundles[i]->LoadAsset(path, type)) return asset;
  }
  throw Base::ArgumentOutOfRangeException(
      {}, "Asset at path " + std::string(path) + " not found in bundles:" + considered);
}

bool AssetBundlesPack::TryLoadAssetObject(std::string_view path, const Base::Reflection::Type* type,
                                          Platform::Ref<Platform::Object>& asset) {
  // Cleared first, so the early return also leaves the caller with an empty reference.
  asset = nullptr;
  if (EmulatesLoading() || !_assetsManager) return false;
  for (std::size_t i = 0; i < _bundles.size() && !asset; ++i)
    asset = _assetsManager->LoadAsset(path, type);
  return static_cast<bool>(asset);
}

}  // namespace Velmoor::Marwen::Core
