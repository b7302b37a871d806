/*
 * Keeps the handlers of one cache folder in a vector that Find searches from the front and Add
 * extends. GetFile joins the two, so a key is added only after a search has missed.
 * RemoteBundleStorage walks the same vector to find assets.
 */
#include "shell/content/files/RemoteFileStorage.h"

#include <system_error>

#include "framework/core/logging/LogUtil.h"
#include "shell/content/files/AssetBundleFileHandler.h"

namespace Velmoor::Rarerar::Files {

namespace fs = std::filesystem;

RemoteFileStorage::RemoteFileStorage(fs::path cacheDirectory)
    : cacheDirectory_(std::move(cacheDirectory)) {
  std::error_code error;
  // A missing folder is no error for exists, so the code tested below tells of a real failure.
  if (!fs::exists(cacheDirectory_, error)) fs::create_directories(cacheDirectory_, error);
  if (error)
    Quarn::LogUtil::LogError("Cannot create the cache folder '" + cacheDirectory_.string() +
                             "': " + error.message());
}

RemoteFileStorage::~RemoteFileStorage() {
  // Stops running downloads; users may still hold the handlers afterwards.
  for (auto& [key, handler] : handlers_) handler->Dispose();
}

// The result points into handlers_ and is valid only until the next Add, which may move the
// entries.
const std::shared_ptr<FileHandler>* RemoteFileStorage::Find(const std::string& key) const {
  for (const auto& entry : handlers_)
    if (entry.first == key) return &entry.second;
  return nullptr;
}

void RemoteFileStorage::Add(const std::string& key, const std::shared_ptr<FileHandler>& handler,
                            const std::string& url, const std::optional<std::string>& hash) {
  handler->Init(url, cacheDirectory_.string(), hash);
  handler->SetMaxDownloadAttempts(maxDownloadAttempts_);
  handlers_.emplace_back(key, handler);
}

void RemoteFileStorage::ClearLocalStorage() {
  std::error_code error;
  if (!fs::is_directory(cacheDirectory_, error)) return;
  // Subfolders and their contents are left alone.
  for (const fs::directory_entry& entry : fs::directory_iterator(cacheDirectory_, error))
    if (entry.is_regular_file(error)) fs::remove(entry.path(), error);
}

Platform::Ref<Platform::Object> RemoteBundleStorage::LoadAsset(
    std::string_view path, const Base::Reflection::Type* type) const {
  for (const auto& [key, handler] : Handlers()) {
    auto bundle = std::dynamic_pointer_cast<AssetBundleFileHandler>(handler);
    // Handlers of other kinds and bundles not loaded at present are passed over; nothing is loaded
    // for the search.
    if (!bundle || !bundle->AssetBundle()) continue;
    if (Platform::Ref<Platform::Object> asset = bundle->LoadAsset(path, type)) return asset;
  }
  return nullptr;
}

}  // namespace Velmoor::Rarerar::Files
