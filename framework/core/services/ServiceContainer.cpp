/*
 * Static calls go through one process-wide object, which keeps its layers in a vector searched by
 * id. What a miss means depends on the call: GetLayerSafe appends a new layer, GetLayer throws,
 * HasLayer and Dispose report it. Layers are handed out as shared pointers, so a caller may still
 * hold one after Dispose has unlisted it. Services go into a layer before InitializeLayer, because
 * an initialised layer refuses additions.
 */
#include "framework/core/services/ServiceContainer.h"

#include "base/Errors.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"

namespace Quarn::Service {

ServiceContainer& ServiceContainer::Instance() {
  static ServiceContainer container;
  return container;
}

std::shared_ptr<ServiceContainerLayer> ServiceContainer::Find(std::string_view layerId) const {
  for (const auto& layer : layers_) {
    // The match is exact, case included: "data" does not find "Data".
    if (layer->LayerId() == layerId) return layer;
  }
  return nullptr;
}

std::shared_ptr<ServiceContainerLayer> ServiceContainer::PermanentServices() {
  return GetLayerSafe(PermanentLayerId);
}

std::shared_ptr<ServiceContainerLayer> ServiceContainer::DataServices() {
  return GetLayerSafe(DataLayerId);
}

std::shared_ptr<ServiceContainerLayer> ServiceContainer::GetLayerSafe(std::string_view layerId) {
  ServiceContainer& container = Instance();
  // Searching before appending keeps ids unique, which Find relies on because it returns the first
  // match.
  if (auto layer = container.Find(layerId)) return layer;
  auto layer = std::make_shared<ServiceContainerLayer>(std::string(layerId));
  container.layers_.push_back(layer);
  return layer;
}

std::shared_ptr<ServiceContainerLayer> ServiceContainer::GetLayer(std::string_view layerId) {
  if (auto layer = Instance().Find(layerId)) return layer;
  throw Base::KeyNotFoundException("The given key '" + std::string(layerId) +
                                   "' was not present in the dictionary.");
}

bool ServiceContainer::HasLayer(std::string_view layerId) {
  return Instance().Find(layerId) != nullptr;
}

void ServiceContainer::InitializeLayer(std::string_view layerId) {
  LogUtil::LogPrefix("ServiceContainer", "InitializeLayer " + std::string(layerId),
                     Platform::Color(0.0f, 1.0f, 0.0f, 1.0f));
  GetLayer(layerId)->Initialize();
}

void ServiceContainer::Dispose(std::string_view layerId) {
  ServiceContainer& container = Instance();
  std::shared_ptr<ServiceContainerLayer> layer = container.Find(layerId);
  if (!layer) {
    LogUtil::LogErrorPrefix("ServiceContainer",
                            "Can not dispose layer '" + std::string(layerId) + "': no such layer");
    return;
  }
  // The layer stays listed while its services are disposed, so they can still reach it by id; if
  // one throws, the erase is skipped. Erasing by value stays correct even when that disposal
  // changed the list.
  layer->Dispose();
  std::erase(container.layers_, layer);
}

void ServiceContainer::ResetServices() {
  // A snapshot: a reset may make or dispose layers.
  const std::vector<std::shared_ptr<ServiceContainerLayer>> layers = Instance().layers_;
  for (const auto& layer : layers) {
    // Copied as well, so a Reset that registers services or disposes this layer cannot invalidate
    // the loop.
    const auto services = layer->Services();
    for (const auto& [key, service] : services) {
      if (auto* resettable = dynamic_cast<IResettableService*>(service.get())) resettable->Reset();
    }
  }
}

}  // namespace Quarn::Service
