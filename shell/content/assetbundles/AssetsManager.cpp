/*
 * Chooses where each bundle comes from and hands out a file handler for it. Initialize starts an
 * asynchronous read of the shipped manifest, SetCurrentUpdate supplies the current one, and
 * GetAssetBundleHandler compares the two hashes to pick the shipped copy or the download. Real
 * handlers come from the one remote storage, which LoadAsset also asks. When loading is emulated,
 * fakes are returned and no manifest is consulted.
 */
#include "shell/content/assetbundles/AssetsManager.h"

#include <algorithm>
#include <vector>

#include "base/Errors.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "framework/storage/serialization/Loader.h"
#include "platform/engine/Application.h"
#include "shell/content/assetbundles/IUpdateBundlesUrlProvider.h"
#include "shell/content/files/AssetBundleFileHandler.h"
#include "shell/content/files/BinaryFileHandler.h"
#include "shell/content/files/FakeAssetBundleFileHandler.h"
#include "shell/content/files/RemoteFileStorage.h"

namespace Velmoor::Rarerar::AssetBundles {

using Quarn::LogUtil;

AssetsManager::AssetsManager(const std::string& cacheDirectoryName,
                             App::BundleAssetsSourceInEditor source)
    : source_(source),
      remoteBundles_(std::make_unique<Files::RemoteBundleStorage>(
          Platform::Application::PersistentDataPath() / cacheDirectoryName)) {}

// Defined here because the header only forward-declares RemoteBundleStorage, and the unique_ptr
// needs the complete type to delete it.
AssetsManager::~AssetsManager() = default;

std::optional<std::string> AssetsManager::LogName() const {
  return LogUtil::CreateLogPrefix("AssetsManager");
}

std::string AssetsManager::StreamingAssetsUrl(const std::string& name) {
  return "file://" + Quarn::Serialization::Loader::CreateStreamingAssetsUri(name);
}

void AssetsManager::Initialize() {
  account_ = Quarn::Service::IService::GetOrNull<IUpdateBundlesUrlProvider>();
  if (EmulateBundleLoading()) return;
  auto handler = remoteBundles_->GetFile<Files::BinaryFileHandler>(
      StreamingAssetsUrl(StreamingAssetsManifestName));
  // The callback belongs to the handler itself, so a strong pointer captured in it could keep the
  // handler alive through its own callback.
  std::weak_ptr<Files::BinaryFileHandler> weak = handler;
  handler->Start([this, weak](Files::IFileHandler&) {
    auto manifestFile = weak.lock();
    if (!manifestFile) return;
    std::string text(manifestFile->Data().begin(), manifestFile->Data().end());
    // Leading byte-order marks (U+FEFF in UTF-8) go.
    while (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    // The text is already copied out, so the handler's data is no longer needed from here on.
    manifestFile->MarkUnused();
    // If parsing fails, the shipped manifest stays as it was, initially empty, and bundles are
    // then taken from the update address.
    if (std::optional<AssetBundleJsonManifest> manifest = AssetBundleJsonManifest::Parse(text)) {
      streamingAssetsManifest_ = std::move(*manifest);
      LogUtil::Log(*this, "Streaming assets manifest loaded");
    }
  });
}

// Address and manifest are replaced together, since the names and hashes looked up in the manifest
// are requested under that address.
void AssetsManager::SetCurrentUpdate(std::string updateUrl, AssetBundleJsonManifest manifest) {
  currentUpdateUrl_ = std::move(updateUrl);
  currentManifest_ = std::move(manifest);
}

std::shared_ptr<Files::IAssetBundleFileHandler> AssetsManager::GetAssetBundleHandler(
    const std::string& name) {
  // Comes before the lookup, so under emulation even an unknown name gets a fake instead of the
  // exception.
  if (EmulateBundleLoading()) return std::make_shared<Files::FakeAssetBundleFileHandler>();
  const AssetBundleJsonManifestItem* item = currentManifest_.Find(name);
  if (item == nullptr) throw Base::ArgumentException("Bundle '" + name + "' not found in manifest");
  // Until the shipped manifest has arrived this finds nothing, so an early request goes to the
  // download even for a bundle that is shipped. The hashes are compared as text, so a difference
  // in letter case counts as a different bundle.
  if (const AssetBundleJsonManifestItem* shipped = streamingAssetsManifest_.Find(name);
      shipped != nullptr && shipped->Description.Hash128 == item->Description.Hash128)
    return GetStreamingAssetsBundle(name);
  std::string url = currentUpdateUrl_;
  // "cdn/u" and "cdn/u/" both lead to "cdn/u/menu" for the bundle "menu".
  if (!url.empty() && url.back() != '/') url += '/';
  return remoteBundles_->GetFile<Files::AssetBundleFileHandler>(url + name,
                                                                item->Description.Hash128);
}

std::shared_ptr<Files::IAssetBundleFileHandler> AssetsManager::GetStreamingAssetsBundle(
    const std::string& name) {
  if (EmulateBundleLoading()) return std::make_shared<Files::FakeAssetBundleFileHandler>();
  // The shipped file carries the ".bundle" extension, which the download address does not add, and
  // is requested without a hash.
  return remoteBundles_->GetFile<Files::AssetBundleFileHandler>(
      StreamingAssetsUrl(name + ".bundle"));
}

Platform::Ref<Platform::Object> AssetsManager::LoadAsset(std::string_view path,
                                                         const Base::Reflection::Type* type) const {
  return remoteBundles_->LoadAsset(path, type);
}

// For "x/1.2-3/Android/" the slashes are at 1, 7 and 15, so characters 2 to 6, "1.2-3", are taken
// and become "1_2_3". The closing "/" matters: "a/x/1.2-3/Android" gives "x".
std::string AssetsManager::GetHashFromUpdatePath(std::string_view updateUrl) {
  std::vector<std::size_t> slashes;
  for (std::size_t i = 0; i < updateUrl.size(); ++i)
    if (updateUrl[i] == '/') slashes.push_back(i);
  if (slashes.size() < 3) return {};
  const std::size_t from = slashes[slashes.size() - 3] + 1;
  const std::size_t to = slashes[slashes.size() - 2];
  std::string hash(updateUrl.substr(from, to - from));
  std::replace(hash.begin(), hash.end(), '.', '_');
  std::replace(hash.begin(), hash.end(), '-', '_');
  return hash;
}

}  // namespace Velmoor::Rarerar::AssetBundles
