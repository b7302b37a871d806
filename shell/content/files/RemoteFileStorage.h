#pragma once
// One cache folder of files that live on a server, and one shared handler per URL (and hash):
//
//   RemoteFileStorage pictures(Application::PersistentDataPath() / "News");
//   auto handler = pictures.GetFile<SpriteFileHandler>(url);   // the same object every time
//
// The handler's cached file is named after the URL's file name, with "_" + hash before the
// extension when a hash is given ("pic.png", "h" -> "pic_h.png"); a URL without a usable file
// name gets a name made from its digest, so no name leaves the folder. Handlers stay for the life
// of the storage. Main thread.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/content/files/FileHandler.h"

namespace Velmoor::Rarerar::Files {

class RemoteFileStorage {
 public:
  // Creates the folder when it is missing.
  explicit RemoteFileStorage(std::filesystem::path cacheDirectory);
  virtual ~RemoteFileStorage();
  RemoteFileStorage(const RemoteFileStorage&) = delete;
  RemoteFileStorage& operator=(const RemoteFileStorage&) = delete;

  // The handler of the key url + hash (url alone without a hash): made and initialised at the
  // first request; none when the key already holds a handler of another kind.
  template <class T>
  std::shared_ptr<T> GetFile(const std::string& url,
                             const std::optional<std::string>& hash = std::nullopt) {
    static_assert(std::is_base_of_v<FileHandler, T>);
    const std::string key = hash ? url + *hash : url;
    if (const std::shared_ptr<FileHandler>* found = Find(key))
      return std::dynamic_pointer_cast<T>(*found);
    auto handler = std::make_shared<T>();
    Add(key, handler, url, hash);
    return handler;
  }

  // Deletes every file directly in the folder; the handlers keep their stages.
  void ClearLocalStorage();

  const std::filesystem::path& CacheDirectory() const noexcept { return cacheDirectory_; }
  // In insertion order.
  const std::vector<std::pair<std::string, std::shared_ptr<FileHandler>>>& Handlers() const {
    return handlers_;
  }
  // Failed downloads in a row before a handler stops (FileHandler::SetMaxDownloadAttempts), for
  // the handlers made afterwards.
  void SetMaxDownloadAttempts(int attempts) { maxDownloadAttempts_ = attempts; }

 private:
  const std::shared_ptr<FileHandler>* Find(const std::string& key) const;
  void Add(const std::string& key, const std::shared_ptr<FileHandler>& handler,
           const std::string& url, const std::optional<std::string>& hash);

  std::filesystem::path cacheDirectory_;
  std::vector<std::pair<std::string, std::shared_ptr<FileHandler>>> handlers_;
  int maxDownloadAttempts_ = FileHandler::kDefaultMaxDownloadAttempts;
};

// The framework asset manager's storage: bundles, and assets found in the loaded ones.
class RemoteBundleStorage final : public RemoteFileStorage {
 public:
  using RemoteFileStorage::RemoteFileStorage;

  // The first asset of that path in a loaded bundle, in handler order; none when none has it.
  Platform::Ref<Platform::Object> LoadAsset(std::string_view path,
                                            const Base::Reflection::Type* type) const;
  template <class T>
  Platform::Ref<T> LoadAsset(std::string_view path) const {
    return LoadAsset(path, Base::Reflection::TypeOf<T>()).template As<T>();
  }
};

}  // namespace Velmoor::Rarerar::Files
