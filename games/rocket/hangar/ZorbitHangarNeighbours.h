#pragma once
// The app's side of the hangar, launch and landing screens: the running rocket game's
// configuration and the root UI controller. The one file of these screens that reaches the
// shell's singletons; made at start-up into the Permanent layer under IZorbitHangarNeighbours.

#include "framework/core/services/ServiceBase.h"
#include "games/rocket/hangar/IZorbitHangarNeighbours.h"

namespace Velmoor::App::Zorbit {

class ZorbitHangarNeighbours final : public Quarn::Service::ServiceBase,
                                     public IZorbitHangarNeighbours {
 public:
  ZorbitHangarNeighbours() = default;

  Platform::Ref<ZorbitConfig> RunningConfig() override;
  Platform::Ref<Platform::GameObject> CreateForegroundForm(
      const Platform::Ref<Platform::GameObject>& formTemplate) override;
};

}  // namespace Velmoor::App::Zorbit
