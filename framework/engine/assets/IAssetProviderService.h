#pragma once
// IAssetProviderService: resolves asset references from the content bundles; content delivery
// implements it. Get<T> and GetOrNull<T> go through the reference's own cache (a reference loads
// at most once while its asset lives); Get does not use the cache; GetFromPath tries the
// registered bundles in order. A missing bundle makes Get log an error and GetOrNull stay silent;
// both give none. Main thread only.

#include <string_view>

#include "base/reflection/TypeOf.h"
#include "framework/core/services/IService.h"
#include "framework/engine/assets/AssetReference.h"

namespace Quarn::Engine {

class IAssetProviderService : public virtual Service::IService {
 public:
  template <class T>
  Platform::Ref<T> Get(AssetReference<T>& assetReference) {
    return GetAsset(assetReference, Base::Reflection::TypeOf<T>()).template As<T>();
  }
  template <class T>
  Platform::Ref<T> GetOrNull(AssetReference<T>& assetReference) {
    return GetAssetOrNull(assetReference, Base::Reflection::TypeOf<T>()).template As<T>();
  }
  template <class T>
  Platform::Ref<T> GetFromPath(std::string_view path) {
    return GetFromPath(path, Base::Reflection::TypeOf<T>()).template As<T>();
  }

  // The asset of the reference's bundle, without the reference's cache.
  virtual Platform::Ref<Platform::Object> Get(const AssetReference<>& assetReference) = 0;
  // The typed operations' work: an asset of kind `type` (or none).
  virtual Platform::Ref<Platform::Object> GetAsset(AssetReference<>& assetReference,
                                                   const Base::Reflection::Type* type) = 0;
  virtual Platform::Ref<Platform::Object> GetAssetOrNull(AssetReference<>& assetReference,
                                                         const Base::Reflection::Type* type) = 0;
  virtual Platform::Ref<Platform::Object> GetFromPath(std::string_view path,
                                                      const Base::Reflection::Type* type) = 0;
};

}  // namespace Quarn::Engine
