/*
 * Looks the app's service up in the Permanent layer each time it is asked, giving null when either
 * the layer or the service is absent.
 */
#include "games/rocket/flight/IZorbitFlightNeighbours.h"

#include "framework/core/services/ServiceContainer.h"
#include "framework/core/services/ServiceContainerLayer.h"

namespace Velmoor::App::Zorbit {

std::shared_ptr<IZorbitFlightNeighbours> FlightNeighbours() {
  using Quarn::Service::ServiceContainer;
  const auto layer = ServiceContainer::GetLayerSafe(ServiceContainer::PermanentLayerId);
  return layer ? layer->TryGetService<IZorbitFlightNeighbours>() : nullptr;
}

}  // namespace Velmoor::App::Zorbit
