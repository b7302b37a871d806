#pragma once
// What the flight asks of the rest of the app: the root UI (the flight window in the foreground
// panel, the full-screen fade, its fade image, the UI camera). The flight finds it in the service
// container's Permanent layer, where the start-up puts the app's, ZorbitFlightNeighbours; without
// it the window is not made and the fades call back at once.

#include <memory>

#include "base/Delegate.h"
#include "framework/core/services/IService.h"
#include "platform/engine/Object.h"

namespace Platform {
class Camera;
class GameObject;
}  // namespace Platform

namespace Velmoor::App::Zorbit {

class ZorbitFlightViewInformer;

class IZorbitFlightNeighbours : public virtual Quarn::Service::IService {
 public:
  ~IZorbitFlightNeighbours() override = default;

  // A copy of the window template in the root UI's foreground panel; none without the root UI
  // or when the template holds no flight window.
  virtual Platform::Ref<ZorbitFlightViewInformer> CreateFlightView(
      const Platform::Ref<Platform::GameObject>& viewTemplate) = 0;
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
