#pragma once
// What the hangar, launch and landing screens ask of the rest of the app: the running game's
// configuration (the window templates come from it) and the root UI, which makes their windows
// in its foreground panel. The screens find it in the service container's Permanent layer, where
// the start-up puts the app's, ZorbitHangarNeighbours; without it no window is made.

#include <memory>

#include "framework/core/services/IService.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App::Zorbit {

class ZorbitConfig;

class IZorbitHangarNeighbours : public virtual Quarn::Service::IService {
 public:
  ~IZorbitHangarNeighbours() override = default;

  // The running game's configuration; none outside the game.
  virtual Platform::Ref<ZorbitConfig> RunningConfig() = 0;
  // A copy of the window template in the root UI's foreground panel; none without the root UI
  // or the template.
  virtual Platform::Ref<Platform::GameObject> CreateForegroundForm(
      const Platform::Ref<Platform::GameObject>& formTemplate) = 0;
};

// The screens' neighbours as the Permanent layer has them; none when absent.
std::shared_ptr<IZorbitHangarNeighbours> HangarNeighbours();

}  // namespace Velmoor::App::Zorbit
