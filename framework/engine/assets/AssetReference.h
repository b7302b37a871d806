#pragma once
// AssetReference<>: an authored link to an asset by its project path ("_path"), editor id
// ("_guid") and the name of the content bundle that carries it ("_bundleName"), as documents
// write it:
//   "_icon": {"_path": "Assets/Game/Resources/Sprites/Bell.png", "_guid": "3f2a…"}
// An empty path names no asset. AssetReference<T> adds the loads of a T from the app's built-in
// resources. A reference keeps the asset it resolved (through the asset provider) while that
// asset lives, shared by every holder of the same record; the resource loads read that cache
// and never fill it. Main thread only.
//
// A class with an AssetReference<T> field that documents fill registers the constructed type
// once (RegisterAssetReference<T>, AssetRegistration.h).

#include <string>
#include <utility>

#include "base/Any.h"
#include "base/Delegate.h"

#include "base/Future.h"
#include "base/reflection/Registry.h"
#include "framework/engine/assets/ProjectUtil.h"
#include "platform/assets/AssetRequest.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Object.h"

namespace Quarn {
void RegisterFrameworkTypes(Base::Reflection::Registry& registry);
}

namespace Quarn::Engine {

template <class T = void>
class AssetReference;

template <>
class AssetReference<void> {
 public:
  AssetReference() = default;
  explicit AssetReference(std::string path, std::string guid = {}, std::string bundleName = {})
      : _guid(std::move(guid)), _path(std::move(path)), _bundleName(std::move(bundleName)) {}
  virtual ~AssetReference() = default;

  const std::string& Guid() const noexcept { return _guid; }
  const std::string& Path() const noexcept { return _path; }
  const std::string& BundleName() const noexcept { return _bundleName; }
  // The path's file name without folder and extension.
  std::string Name() const;
  bool IsNull() const noexcept { return _path.empty(); }
  bool IsNotNull() const noexcept { return !_path.empty(); }

  // The same path and the same id.
  bool Equals(const AssetReference& reference) const noexcept {
    return _path == reference._path && _guid == reference._guid;
  }
  // The part of the path a resource load takes (ProjectUtil::LocalPathToResourcePath): warns and
  // gives "" for an empty path or one outside a resources folder.
  std::string GetResourceRelativePath() const {
    return EngineEditorOnly::ProjectUtil::LocalPathToResourcePath(_path);
  }

  // The loader of GetCachedOrLoad: (this reference, its stored context) → (new context, asset).
  using Loader = Base::Func<std::pair<Base::Any, Platform::Ref<Platform::Object>>, AssetReference&,
                            const Base::Any&>;
  // The cached asset while it lives; otherwise `load` runs and both parts of its result are
  // stored (a load that gives no asset still replaces the context). So a reference loads at most
  // once while its asset lives, whoever asks.
  Platform::Ref<Platform::Object> GetCachedOrLoadObject(const Loader& load) {
    if (!_cachedObject) {
      auto [context, asset] = load(*this, _contextData);
      _contextData = std::move(context);
      _cachedObject = std::move(asset);
    }
    return _cachedObject;
  }
  // What the last load returned with the asset (for the bundle service, the bundle entry it came
  // from); runtime only.
  const Base::Any& ContextData() const noexcept { return _contextData; }

 protected:
  // The resolved asset; runtime only.
  Platform::Ref<Platform::Object> _cachedObject;
  Base::Any _contextData;

 private:
  friend void Quarn::RegisterFrameworkTypes(Base::Reflection::Registry& registry);

  std::string _guid;
  std::string _path;
  std::string _bundleName;
};

template <class T>
class AssetReference : public AssetReference<> {
 public:
  using AssetReference<>::AssetReference;

  // The cached asset while it lives; otherwise the resource at GetResourceRelativePath, loaded
  // now and not cached; none (after the warning) for an empty path.
  Platform::Ref<T> LoadFromResources() const {
    if (_cachedObject) return _cachedObject.template As<T>();
    const std::string path = GetResourceRelativePath();
    if (path.empty()) return {};
    return Platform::Resources::Load<T>(path);
  }

  // The cached asset as a T (none when it is missing or no T), loaded first when needed.
  Platform::Ref<T> GetCachedOrLoad(const Loader& load) {
    return GetCachedOrLoadObject(load).template As<T>();
  }

  // Done at once with the cached asset; otherwise done on the main thread when the engine's
  // asynchronous resource load finishes (none when the asset is no T). Without a resource path
  // (after the warning) it is done at once with none, so an awaiting caller is never left
  // waiting.
  Base::Future<Platform::Ref<T>> LoadFromResourcesAsync() const {
    if (_cachedObject) {
      return Base::Future<Platform::Ref<T>>::FromResult(_cachedObject.template As<T>());
    }
    const std::string path = GetResourceRelativePath();
    if (path.empty()) return Base::Future<Platform::Ref<T>>::FromResult(nullptr);
    Base::Promise<Platform::Ref<T>> promise;
    std::shared_ptr<Platform::ResourceRequest> request = Platform::Resources::LoadAsync<T>(path);
    request->Completed().Subscribe([promise](Platform::AssetAsyncOperation& operation) mutable {
      promise.TrySetResult(
          static_cast<Platform::ResourceRequest&>(operation).Asset().template As<T>());
    });
    return promise.GetFuture();
  }
};

}  // namespace Quarn::Engine
