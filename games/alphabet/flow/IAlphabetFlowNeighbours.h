#pragma once
// What the level flow asks of the app: the camera the UI is seen through (the help hand's
// measure) and lifting the full-screen fade when tracing starts. The controller finds it in the
// service container's Permanent layer, where the start-up puts the app's, AlphabetFlowNeighbours;
// without it the game camera measures and no fade is lifted.

#include "base/Delegate.h"
#include "framework/core/services/IService.h"
#include "platform/engine/Object.h"

namespace Platform {
class Camera;
}

namespace Velmoor::App::Alphabet {

class IAlphabetFlowNeighbours : public virtual Quarn::Service::IService {
 public:
  ~IAlphabetFlowNeighbours() override = default;

  // None without the root UI.
  virtual Platform::Ref<Platform::Camera> UICamera() = 0;
  // Uncovers the screen; `done` at the end.
  virtual void FadeOutAll(Base::Action<> done) = 0;
};

}  // namespace Velmoor::App::Alphabet
