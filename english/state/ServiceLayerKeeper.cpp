/*
 * Ties a service layer's life to a scene object: Create notes the layer by weak reference, and a
 * quit or a destroy disposes it only if the container still holds that same layer.
 */
#include "english/state/ServiceLayerKeeper.h"

#include <utility>

#include "framework/core/services/ServiceContainer.h"

namespace Velmoor::App::Wordvale {

using Quarn::Service::ServiceContainer;

Platform::Ref<Platform::GameObject> ServiceLayerKeeper::Create(const std::string& layerId) {
  auto object = Platform::GameObject::Create(layerId + "Keeper");
  const auto keeper = object->AddComponent<ServiceLayerKeeper>();
  keeper->layerId_ = layerId;
  if (ServiceContainer::HasLayer(layerId)) keeper->layer_ = ServiceContainer::GetLayer(layerId);
  return object;
}

void ServiceLayerKeeper::OnApplicationQuit() { DisposeLayer(); }

void ServiceLayerKeeper::OnDestroy() { DisposeLayer(); }

void ServiceLayerKeeper::DisposeLayer() {
  // Emptied before anything else, so the destroy that follows a quit finds nothing left to
  // dispose.
  const auto kept = std::exchange(layer_, {}).lock();
  if (kept && ServiceContainer::HasLayer(layerId_) && ServiceContainer::GetLayer(layerId_) == kept)
    ServiceContainer::Dispose(layerId_);
}

}  // namespace Velmoor::App::Wordvale
