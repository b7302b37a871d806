/*
 * Looks up the asset provider service and hands untyped references to it.
 */
#include "framework/engine/assets/AssetProvider.h"

namespace Quarn::Engine {

std::shared_ptr<IAssetProviderService> AssetProvider::Service() {
  // The weak pointer does not keep the service alive; an expired one leads to a new lookup.
  std::shared_ptr<IAssetProviderService> service = _assetProviderService.lock();
  if (!service) {
    service = Quarn::Service::IService::Get<IAssetProviderService>();
    _assetProviderService = service;
  }
  return service;
}

Platform::Ref<Platform::Object> AssetProvider::Get(const AssetReference<>& reference) {
  if (reference.Path().empty()) return nullptr;
  return Service()->Get(reference);
}

}  // namespace Quarn::Engine
