#pragma once
// The controller of the star map's touch window: the window's gestures become its events, which
// the map controller routes to the camera and to its tap handling. Each command raises its event
// (drag positions as (x, y, 0) screen pixels). Closing the window (its close button) raises
// OnCloseClicked first, then closes it.

#include "base/Event.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "shell/app/ui/WindowController.h"

namespace Velmoor::App {
struct ControllerFactory;
}

namespace Velmoor::App::Zorbit {

class ZorbitMapViewInformer;

class ZorbitMapViewController final
    : public WindowController<ZorbitMapViewInformer, ZorbitMapViewController> {
 public:
  ~ZorbitMapViewController() override = default;

  Base::Event<Platform::Vector3> OnDragStarted;
  Base::Event<Platform::Vector3> OnDrag;
  Base::Event<Platform::Vector3> OnDragFinished;
  Base::Event<> OnZoomStarted;
  Base::Event<float> OnZoom;
  Base::Event<> OnZoomFinished;
  Base::Event<Platform::Vector2> OnClicked;
  Base::Event<> OnCloseClicked;

  void CommandDragStarted(const Platform::Vector2& screenPosition);
  void CommandDrag(const Platform::Vector2& screenPosition);
  void CommandDragFinished(const Platform::Vector2& screenPosition);
  void CommandZoomStarted();
  void CommandZoom(float ratio);
  void CommandZoomFinished();
  void CommandClick(const Platform::Vector2& screenPosition);
  // Only logs: no gesture sends it.
  void CommandLongClick(const Platform::Vector2& screenPosition);
  void CommandClose() override;

 private:
  friend struct App::ControllerFactory;
  explicit ZorbitMapViewController(Platform::Ref<ZorbitMapViewInformer> informer);
};

}  // namespace Velmoor::App::Zorbit
