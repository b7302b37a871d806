/*
 * Keeps a list of pressed fingers and turns it into gestures. The pointer callbacks add and remove
 * entries, while Update looks at the list each frame, switches the current action and sends the
 * commands. A drag's end and a click are decided at the moment of the lift, but a pinch's end is
 * noticed by the next Update, from the finger count. Commands are skipped when there is no
 * controller, yet the state still advances.
 */
#include "games/rocket/map/ZorbitMapViewInformer.h"

#include <algorithm>

#include "games/rocket/map/ZorbitMapCameraController.h"
#include "games/rocket/map/ZorbitMapViewController.h"
#include "platform/engine/Time.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::App::Zorbit {

void ZorbitMapViewInformer::OnPointerDown(Platform::PointerEventData& eventData) {
  const int id = eventData.PointerId();
  // A repeated press with a known id replaces the old entry instead of counting as a second
  // finger.
  std::erase_if(pointersOnMe, [id](const PointerInfo& info) { return info.Id == id; });
  if (pointersOnMe.size() >= 2) return;
  pointersOnMe.push_back(PointerInfo{.Id = id,
                                     .Data = eventData.Share<Platform::PointerEventData>(),
                                     .PressTime = Platform::Time::UnscaledTime()});
}

void ZorbitMapViewInformer::OnPointerUp(Platform::PointerEventData& eventData) {
  const int id = eventData.PointerId();
  const auto found = std::find_if(pointersOnMe.begin(), pointersOnMe.end(),
                                  [id](const PointerInfo& info) { return info.Id == id; });
  // A finger ignored at its press has no entry, so its lift does nothing.
  if (found == pointersOnMe.end()) return;
  const auto controller = Controller();
  // Copied before a command goes out, because a handler may change the list and leave `found`
  // dangling.
  const Platform::Vector2 position = found->Data->Position();
  if (currentAction == ActionType::DRAG && dragGesturePointerId == id) {
    // The drag is reset before the command, so a handler already sees no running gesture.
    dragGesturePointerId = -1;
    currentAction = ActionType::NONE;
    if (controller) controller->CommandDragFinished(position);
  } else if (currentAction == ActionType::NONE) {
    const float held = Platform::Time::UnscaledTime() - found->PressTime;
    // With the default 20 dp, a lift after 0.1 s at 15 dp is a click, and after 0.3 s it is
    // nothing. Exactly 20 dp is neither a click nor a drag, as both comparisons are strict.
    if (DistanceDp(position, found->Data->PressPosition()) < static_cast<float>(dragThresold) &&
        held < ClickMaxDuration && controller)
      controller->CommandClick(position);
  }
  // The handlers above may have changed the list (a click that closes the window).
  std::erase_if(pointersOnMe, [id](const PointerInfo& info) { return info.Id == id; });
}

void ZorbitMapViewInformer::Update() {
  const auto controller = Controller();
  switch (currentAction) {
    case ActionType::ZOOM:
      if (pointersOnMe.size() < 2) {
        currentAction = ActionType::NONE;
        if (controller) controller->CommandZoomFinished();
      } else {
        // Fingers that started 100 dp apart and are now 150 dp apart give 1.5.
        currentZoom =
            DistanceDp(pointersOnMe[0].Data->Position(), pointersOnMe[1].Data->Position()) /
            startZoomDiff;
        if (controller) controller->CommandZoom(currentZoom);
      }
      break;
    case ActionType::DRAG:
      if (pointersOnMe.size() == 1) {
        if (pointersOnMe[0].Id == dragGesturePointerId && controller)
          controller->CommandDrag(pointersOnMe[0].Data->Position());
      } else {
        // A second finger takes the drag over into a pinch: no drag finish, so no fling.
        currentAction = ActionType::NONE;
        // The action is already NONE here because StartZoom may decline; the next Update then
        // tries again.
        if (pointersOnMe.size() == 2) StartZoom();
      }
      break;
    case ActionType::NONE:
      if (pointersOnMe.size() == 2) {
        StartZoom();
      } else if (pointersOnMe.size() == 1) {
        const PointerInfo& finger = pointersOnMe[0];
        // Measured from the original press, so a finger left over from a pinch that has already
        // travelled past the threshold starts a drag without moving further.
        if (DistanceDp(finger.Data->Position(), finger.Data->PressPosition()) >
            static_cast<float>(dragThresold)) {
          currentAction = ActionType::DRAG;
          dragGesturePointerId = finger.Id;
          if (controller) controller->CommandDragStarted(finger.Data->Position());
        }
      }
      break;
  }
}

void ZorbitMapViewInformer::StartZoom() {
  startZoomDiff = DistanceDp(pointersOnMe[0].Data->Position(), pointersOnMe[1].Data->Position());
  // Two fingers on the same spot would make Update divide by zero, so the pinch waits until they
  // are apart.
  if (startZoomDiff <= 0.0f) return;
  currentZoom = 1.0f;
  currentAction = ActionType::ZOOM;
  if (const auto controller = Controller()) controller->CommandZoomStarted();
}

float ZorbitMapViewInformer::DistanceDp(const Platform::Vector2& a, const Platform::Vector2& b) {
  return ZorbitMapCameraController::PXToDP(Platform::Vector2::Distance(a, b));
}

}  // namespace Velmoor::App::Zorbit
