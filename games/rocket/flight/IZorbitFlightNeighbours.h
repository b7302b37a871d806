#pragma once
// What the flight asks of the rest of the app: the root UI (the flight window in the foreground
// panel, the full-screen fade, its fade image, the UI camera) and the running game's flight
// window template. The flight finds it in the service container's Permanent layer, where the
// start-up puts the app's, ZorbitFlightNeighbours; without it the window is not made and the
// fades call back at once.

#include <memory>

#include "base/Delegate.h"
#include "framework/core/services/IService.h"
#include "platform/engine/Object.h"

namespace Platform {
class Camera;
}

namespace Velmoor::App::Zorbit {

class ZorbitFlightViewInformer;

class IZorbitFlightNeighbours : public virtual Quarn::Service::IService {
 public:
  ~IZorbitFlightNeighbours() override = default;

  // The running game's flight window template; none outside the game.
  virtual Platform::Ref<ZorbitFlightViewInformer> FlightViewTemplate() = 0;
  // A copy of the template in the root UI's foreground panel; none without the root UI.
  virtual Platform::Ref<ZorbitFlightViewInformer> CreateFlightView(
      const Platform::Ref<ZorbitFlightViewInformer>& viewTemplate) = 0;
  // Covers the screen, then calls back (at once when already covered or without the root UI).
  virtual void FadeInAll(Base::Action<> onFaded) = 0;
  // Uncovers the screen, then calls back.
  virtual void FadeOutAll(Base::Action<> onClear) = 0;
  // Shows or hides the root UI's full-screen fade image.
  virtual void SetFadeImageActive(bool active) = 0;
  virtual Platform::Ref<Platform::Camera> UICamera() = 0;
};

// The flight's neighbours as the Permanent layer has them; none when absent.
std::shared_ptr<IZorbitFlightNeighbours> FlightNeighbours();

}  // namespace Velmoor::App::Zorbit
