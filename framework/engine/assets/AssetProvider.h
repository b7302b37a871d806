#pragma once
// AssetProvider: the static front that resolves asset references through the registered asset
// provider service (looked up on first use and kept while it lives). References that name no
// asset give none without asking. A missing service fails as the service container does. Main
// thread only.

#include <memory>

#include "framework/engine/assets/AssetReference.h"
#include "framework/engine/assets/IAssetProviderService.h"

namespace Quarn::Engine {

struct AssetProvider {
  template <class T>
  static Platform::Ref<T> Get(AssetReference<T>& reference) {
    if (reference.IsNull()) return nullptr;
    return Service()->Get(reference);
  }
  // Without the error line for a missing bundle.
  template <class T>
  static Platform::Ref<T> GetOrNull(AssetReference<T>& reference) {
    if (reference.IsNull()) return nullptr;
    return Service()->GetOrNull(reference);
  }
  // Without the reference's cache.
  static Platform::Ref<Platform::Object> Get(const AssetReference<>& reference);

  static std::shared_ptr<IAssetProviderService> Service();

 private:
  static inline std::weak_ptr<IAssetProviderService> _assetProviderService;
};

}  // namespace Quarn::Engine
