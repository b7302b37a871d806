#pragma once
// The app's side of the flight: the root UI controller and the running rocket game's
// configuration. Each step does nothing (or gives none) when its service is missing; the fades
// then call back at once, so that a flight without the root UI still runs on. The one file of
// the flight that reaches the shell's singletons; made at start-up into the Permanent layer
// (its StartAttribute) under IZorbitFlightNeighbours.

#include "framework/core/services/ServiceBase.h"
#include "games/rocket/flight/IZorbitFlightNeighbours.h"

namespace Velmoor::App::Zorbit {

class ZorbitFlightNeighbours final : public Quarn::Service::ServiceBase,
                                     public IZorbitFlightNeighbours {
 public:
  ZorbitFlightNeighbours() = default;

  Platform::Ref<ZorbitFlightViewInformer> FlightViewTemplate() override;
  Platform::Ref<ZorbitFlightViewInformer> CreateFlightView(
      const Platform::Ref<ZorbitFlightViewInformer>& viewTemplate) override;
  void FadeInAll(Base::Action<> onFaded) override;
  void FadeOutAll(Base::Action<> onClear) override;
  void SetFadeImageActive(bool active) override;
  Platform::Ref<Platform::Camera> UICamera() override;
};

}  // namespace Velmoor::App::Zorbit
