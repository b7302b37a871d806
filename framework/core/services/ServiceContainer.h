#pragma once
// The process-wide registry of the app's long-lived services, kept in named layers: "Permanent"
// (made at start-up, lives as long as the app), "Data" (filled during loading) and layers game
// modes make for the time they run. Services are found by type; a missing service is an error,
// not a none. Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/services/ServiceContainerLayer.h"

namespace Quarn::Service {

class ServiceContainer {
 public:
  static constexpr std::string_view PermanentLayerId = "Permanent";
  static constexpr std::string_view DataLayerId = "Data";

  // The single container, made on first use.
  static ServiceContainer& Instance();

  // The well-known layers, made when missing.
  static std::shared_ptr<ServiceContainerLayer> PermanentServices();
  static std::shared_ptr<ServiceContainerLayer> DataServices();
  // The layer with that id, made when missing.
  static std::shared_ptr<ServiceContainerLayer> GetLayerSafe(std::string_view layerId);
  // The layer with that id; a missing one is a Base::KeyNotFoundException.
  static std::shared_ptr<ServiceContainerLayer> GetLayer(std::string_view layerId);
  static bool HasLayer(std::string_view layerId);

  template <class T>
  static std::shared_ptr<T> Add(std::string_view layerId, std::shared_ptr<T> service) {
    return GetLayerSafe(layerId)->template Add<T>(std::move(service));
  }
  template <class T>
  static std::shared_ptr<T> GetService(std::string_view layerId) {
    return GetLayer(layerId)->template GetService<T>();
  }

  // Logs "[ServiceContainer] InitializeLayer <id>", then initialises the layer (a missing layer
  // is a Base::KeyNotFoundException after the line).
  static void InitializeLayer(std::string_view layerId);
  // Disposes the layer and removes it; a later use of the id makes a new, empty layer. A missing
  // layer is a logged error and nothing else.
  static void Dispose(std::string_view layerId);
  // Reset on every resettable service of every layer, once per key it is registered under.
  static void ResetServices();

  ServiceContainer(const ServiceContainer&) = delete;
  ServiceContainer& operator=(const ServiceContainer&) = delete;

 private:
  ServiceContainer() = default;
  std::shared_ptr<ServiceContainerLayer> Find(std::string_view layerId) const;

  // In the order the layers were made.
  std::vector<std::shared_ptr<ServiceContainerLayer>> layers_;
};

}  // namespace Quarn::Service
