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
  // gives "" for an empty path.
  std::string GetResourceRelativePath() const {
    return EngineEditorOnly::ProjectUtil::LocalPathToResourcePath(_path);
  }

 protected:
  // The resolved asset; runtime only.
  Platform::Ref<Platform::Object> _cachedObject;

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

  // Done at once with the cached asset; otherwise done on the main thread when the engine's
  // asynchronous resource load finishes (none when the asset is no T). With an empty path the
  // future never completes (after the warning), so callers do not ask for an empty reference.
  Base::Future<Platform::Ref<T>> LoadFromResourcesAsync() const {
    if (_cachedObject) {
      return Base::Future<Platform::Ref<T>>::FromResult(_cachedObject.template As<T>());
    }
    Base::Promise<Platform::Ref<T>> promise;
    const std::string path = GetResourceRelativePath();
    if (path.empty()) return promise.GetFuture();
    std::shared_ptr<Platform::ResourceRequest> request = Platform::Resources::LoadAsync<T>(path);
    request->Completed().Subscribe([promise](Platform::AssetAsyncOperation& operation) mutable {
      promise.TrySetResult(
          static_cast<Platform::ResourceRequest&>(operation).Asset().template As<T>());
    });
    return promise.GetFuture();
  }
};

}  // namespace Quarn::Engine
