#pragma once
// The app's side of the flight: the root UI controller. Each step does nothing (or gives none)
// when the root UI is missing; the fades then call back at once, so that a flight without it
// still runs on. The one file of the flight that reaches the shell's singletons; made at
// start-up into the Permanent layer (its StartAttribute) under IZorbitFlightNeighbours.

#include "framework/core/services/ServiceBase.h"
#include "games/rocket/flight/IZorbitFlightNeighbours.h"

namespace Velmoor::App::Zorbit {

class ZorbitFlightNeighbours final : public Quarn::Service::ServiceBase,
                                     public IZorbitFlightNeighbours {
 public:
  ZorbitFlightNeighbours() = default;

  Platform::Ref<ZorbitFlightViewInformer> CreateFlightView(
      const Platform::Ref<Platform::GameObject>& viewTemplate) override;
  void FadeInAll(Base::Action<> onFaded) override;
  void FadeOutAll(Base::Action<> onClear) override;
  void SetFadeImageActive(bool active) override;
  Platform::Ref<Platform::Camera> UICamera() override;
};

}  // namespace Velmoor::App::Zorbit
