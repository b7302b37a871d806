/*
 * Classifies each press by the distance between pointer down and pointer up. The result stays in
 * _direction, which the click handler reads, so a press ends either as a swipe for the target or
 * as a click handed to an object underneath. Thresholds and receiver are resolved once in Start;
 * later changes to Sensitivity, Target or the screen size do not reach them.
 */
#include "shell/app/widgets/carousel/SwipeController.h"

#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/ExecuteEvents.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/events/RaycastResult.h"

namespace Velmoor::App {

void SwipeController::Start() {
  // On a 1920 x 1080 screen with Sensitivity 1 the thresholds are 19.2 pixels across and 10.8
  // pixels up or down.
  _responsiveness = Platform::Vector2{static_cast<float>(Platform::Screen::Width()) * 0.01f,
                                      static_cast<float>(Platform::Screen::Height()) * 0.01f} *
                    Sensitivity;
  _target = Target ? Target->GetComponent<ISwiper>() : nullptr;
}

void SwipeController::OnPointerDown(Platform::PointerEventData& eventData) {
  _startPoint = eventData.Position();
}

void SwipeController::OnPointerUp(Platform::PointerEventData& eventData) {
  _direction = GetSwipeDirection(_startPoint - eventData.Position());
  if (_direction != Direction::None && _target) _target->OnSwipe(_direction);
}

SwipeController::Direction SwipeController::GetSwipeDirection(const Platform::Vector2& d) const {
  // Equal lengths on both axes count as horizontal. Because d is start minus end, a press from y
  // 500 to y 300 gives 200, which is Down.
  if (std::abs(d.y) > std::abs(d.x)) {
    if (std::abs(d.y) < _responsiveness.y) return Direction::None;
    if (d.y > 0.0f) return Direction::Down;
    if (d.y < 0.0f) return Direction::Up;
    return Direction::None;
  }
  if (std::abs(d.x) < _responsiveness.x) return Direction::None;
  if (d.x > 0.0f) return Direction::Left;
  if (d.x < 0.0f) return Direction::Right;
  return Direction::None;
}

void SwipeController::OnPointerClick(Platform::PointerEventData& eventData) {
  // Relies on OnPointerUp having already stored this press's result.
  if (_direction != Direction::None) return;
  const auto eventSystem = Platform::EventSystem::Current();
  if (!eventSystem) return;
  std::vector<Platform::RaycastResult> hits;
  eventSystem->RaycastAll(eventData, hits);
  // The first hit is the swipe surface itself.
  for (std::size_t i = 1; i < hits.size(); ++i) {
    const auto handler = Platform::ExecuteEvents::GetEventHandler<Platform::IPointerClickHandler>(
        hits[i].gameObject);
    // A hit may resolve to this very object; executing the click there would call this method
    // again.
    if (!handler || handler == GameObject()) continue;
    Platform::ExecuteEvents::Execute(handler, eventData,
                                     Platform::ExecuteEvents::PointerClickHandler);
    return;
  }
}

}  // namespace Velmoor::App
