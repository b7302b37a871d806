#pragma once
// A file that lives on a server and is used from a local cache (RemoteFileStorage hands them out,
// one per URL and hash). Users call Start with a ready callback and MarkUnused when done; the
// object made from the cached file (bytes, bundle, texture, sprite) lives while a user holds it.
//
//   auto handler = storage.GetFile<SpriteFileHandler>(url);
//   handler->Start([](IFileHandler& h) { ... static_cast<SpriteFileHandler&>(h).Sprite() ... });
//   ...
//   handler->MarkUnused();

#include <functional>
#include <string>
#include <string_view>

#include "base/Event.h"
#include "base/reflection/TypeOf.h"
#include "platform/engine/Object.h"

namespace Platform {
class AssetBundle;
}

namespace Velmoor::Rarerar::Files {

class IFileHandler {
 public:
  using ReadyCallback = std::function<void(IFileHandler&)>;

  virtual ~IFileHandler() = default;

  virtual float CachingProgress() const = 0;
  // (handler, progress) at every progress step, and with 1 once cached.
  virtual Base::Event<IFileHandler&, float>& CachingProgressChanged() = 0;
  // Once the file is in the cache folder.
  virtual Base::Event<IFileHandler&>& Cached() = 0;
  // (handler, error text, handled): a failed download while the handler has users. A subscriber
  // that sets handled stops the retry.
  virtual Base::Event<IFileHandler&, const std::string&, bool&>& NetworkErrorOccured() = 0;
  virtual bool IsNotStarted() const = 0;
  virtual bool IsCached() const = 0;
  virtual bool IsReady() const = 0;
  // Adds a user; `ready` runs once the object is made (at once when it already is). `tag` names
  // the callback for Unsubscribe.
  virtual void Start(ReadyCallback ready = {}, const void* tag = nullptr) = 0;
  // Downloads the file without adding a user.
  virtual void Cache() = 0;
  virtual void CancelCache() = 0;
  // Marks a handler whose file is already there as cached, without any event.
  virtual void Check() = 0;
  // Releases one user; the last one frees the object and keeps the file.
  virtual void MarkUnused() = 0;
  // Forgets the waiting callbacks given with `tag`.
  virtual void Unsubscribe(const void* tag) = 0;
  virtual void Dispose() = 0;
};

class IAssetBundleFileHandler : public virtual IFileHandler {
 public:
  // The loaded bundle, or none.
  virtual Platform::Ref<Platform::AssetBundle> AssetBundle() const = 0;
  virtual bool ContainsAssetWithName(std::string_view assetPath) const = 0;
  virtual Platform::Ref<Platform::Object> LoadAsset(std::string_view path,
                                                    const Base::Reflection::Type* type) = 0;

  template <class T>
  Platform::Ref<T> LoadAsset(std::string_view path) {
    return LoadAsset(path, Base::Reflection::TypeOf<T>()).template As<T>();
  }
};

}  // namespace Velmoor::Rarerar::Files
