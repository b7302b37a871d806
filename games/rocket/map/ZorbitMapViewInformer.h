#pragma once
// The star map's full-screen touch window: it turns the fingers pressed on it into gestures for
// its controller. At most two fingers count (a third press is ignored). One finger that moves
// more than `dragThresold` dp from its press starts a drag there (so those first dp do not move
// the map); a finger lifted within 0.2 s (unscaled) and below the threshold is a click; a second
// finger turns a drag into a pinch without a drag finish; lifting one of two fingers ends the
// pinch. A click is only recognised while no gesture runs.
//
//   NONE -> DRAG (one finger past the threshold) -> NONE (drag finger lifted, or a second finger,
//   which goes on to ZOOM); NONE -> ZOOM (two fingers) -> NONE (a finger lifted).

#include <memory>
#include <vector>

#include "games/rocket/detail/ZorbitTypeParts.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/events/EventInterfaces.h"
#include "shell/app/ui/WindowInformer.h"

namespace Platform {
class PointerEventData;
}

namespace Velmoor::App::Zorbit {

class ZorbitMapViewController;

class ZorbitMapViewInformer : public WindowInformer<ZorbitMapViewController>,
                              public Platform::IPointerDownHandler,
                              public Platform::IPointerUpHandler {
 public:
  static constexpr float ClickMaxDuration = 0.2f;

  enum class ActionType { NONE = 0, DRAG = 1, ZOOM = 2 };

  // One pressed finger; its data is the event system's, updated as the finger moves.
  struct PointerInfo {
    int Id = 0;
    std::shared_ptr<Platform::PointerEventData> Data;
    float PressTime = 0.0f;
  };

  ZorbitMapViewInformer() = default;

  void OnPointerDown(Platform::PointerEventData& eventData) override;
  void OnPointerUp(Platform::PointerEventData& eventData) override;

  ActionType CurrentAction() const noexcept { return currentAction; }
  const std::vector<PointerInfo>& PointersOnMe() const noexcept { return pointersOnMe; }
  int DragGesturePointerId() const noexcept { return dragGesturePointerId; }
  float CurrentZoom() const noexcept { return currentZoom; }

  // The document's fields.
  int dragThresold = 20;
  float longClickLength = 1.0f;

 protected:
  void Update() override;

 private:
  friend void detail::RegisterZorbitMapTypes(Base::Reflection::ModuleBuilder& module);

  void StartZoom();
  static float DistanceDp(const Platform::Vector2& a, const Platform::Vector2& b);

  int dragGesturePointerId = -1;
  float startZoomDiff = 0.0f;
  float currentZoom = 0.0f;
  ActionType currentAction = ActionType::NONE;
  std::vector<PointerInfo> pointersOnMe;
};

}  // namespace Velmoor::App::Zorbit
