#pragma once
// The framework's asset helper: a bundle's state, download, load and unload by bundle name, and
// assets from a bundle it loaded. The app supplies the implementation (FunvaleAssetsHelpService);
// modules look the service up.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/reflection/TypeOf.h"
#include "framework/core/services/ServiceBase.h"
#include "platform/engine/Object.h"

namespace Velmoor::Rarerar::AssetBundles {

class AssetsHelpService : public Quarn::Service::ServiceBase {
 public:
  enum class AssetCacheState : std::int32_t { Unknown = 0, Cached = 1 };

  virtual AssetCacheState GetBundleState(std::string_view bundleName) = 0;
  virtual void DownloadBundle(std::string_view bundleName) = 0;
  virtual void LoadBundle(std::string_view bundleName) = 0;
  virtual void UnloadBundle(std::string_view bundleName) = 0;
  virtual Platform::Ref<Platform::Object> LoadAsset(std::string_view bundleName, std::string_view path,
                                                    bool isFull, const Base::Reflection::Type* type) = 0;
  template <class T>
  Platform::Ref<T> LoadAsset(std::string_view bundleName, std::string_view path, bool isFull) {
    return LoadAsset(bundleName, path, isFull, Base::Reflection::TypeOf<T>()).template As<T>();
  }
};

}  // namespace Velmoor::Rarerar::AssetBundles
