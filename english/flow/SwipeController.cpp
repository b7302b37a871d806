/*
 * Lies over other UI and sorts touches into swipes and taps. The press stores the start point, and
 * release and click measure the distance from it: a swipe goes to the ISwiper found on Target,
 * while anything shorter is handed to the objects underneath through PassOn. Start must run before
 * the first touch, since it sets the thresholds and finds the swiper.
 */
#include "english/flow/SwipeController.h"

#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/ExecuteEvents.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/events/RaycastResult.h"

namespace Velmoor::App::Wordvale {

// The threshold on each axis is a percentage of the screen: at 1920 x 1080 with a Sensitivity of
// 5, a swipe needs 96 pixels across or 54 vertically.
void SwipeController::Start() {
  _responsiveness = Platform::Vector2{static_cast<float>(Platform::Screen::Width()) * 0.01f,
                                      static_cast<float>(Platform::Screen::Height()) * 0.01f} *
                    Sensitivity;
  _target = Target ? Target->GetComponent<ISwiper>() : Platform::Ref<ISwiper>();
}

// Takes start minus end, so a positive x means the pointer moved left. Only the longer axis is
// tested, and a tie counts as horizontal. With thresholds 96 and 54, (90, 80) gives None: x is
// longer but below 96, and y is not tried. A distance equal to the threshold is a swipe, so
// thresholds must stay above zero or an unmoved touch would give Right.
SwipeController::Direction SwipeController::GetSwipeDirection(const Platform::Vector2& d) const {
  if (std::abs(d.y) > std::abs(d.x)) {
    if (std::abs(d.y) < _responsiveness.y) return Direction::None;
    return d.y > 0.0f ? Direction::Down : Direction::Up;
  }
  if (std::abs(d.x) < _responsiveness.x) return Direction::None;
  return d.x > 0.0f ? Direction::Left : Direction::Right;
}

void SwipeController::OnPointerDown(Platform::PointerEventData& eventData) {
  _startPoint = eventData.Position();
  // The press is passed on at once, since it is not yet known whether a swipe will follow.
  PassOn<Platform::IPointerDownHandler>(eventData, Platform::ExecuteEvents::PointerDownHandler);
}

void SwipeController::OnPointerUp(Platform::PointerEventData& eventData) {
  _direction = GetSwipeDirection(_startPoint - eventData.Position());
  // A swipe ends here even when no swiper was found; the release is not passed on.
  if (_direction != Direction::None) {
    if (_target) _target->OnSwipe(_direction);
    return;
  }
  PassOn<Platform::IPointerUpHandler>(eventData, Platform::ExecuteEvents::PointerUpHandler);
}

void SwipeController::OnPointerClick(Platform::PointerEventData& eventData) {
  // Measured afresh from the click's own position, so a swipe that ends over a button does not
  // click it.
  if (GetSwipeDirection(_startPoint - eventData.Position()) != Direction::None) return;
  PassOn<Platform::IPointerClickHandler>(eventData, Platform::ExecuteEvents::PointerClickHandler);
}

// The template is defined in this .cpp because its callers are here; a use from another file would
// need an explicit instantiation.
template <class H>
void SwipeController::PassOn(Platform::PointerEventData& eventData,
                             void (*functor)(H&, Platform::BaseEventData&)) {
  const auto eventSystem = Platform::EventSystem::Current();
  if (!eventSystem) return;
  std::vector<Platform::RaycastResult> hits;
  eventSystem->RaycastAll(eventData, hits);
  // The first hit is this surface itself.
  for (std::size_t i = 1; i < hits.size(); ++i) {
    const auto& object = hits[i].gameObject;
    // Looks past objects that cannot handle this event, so a plain image above a button does not
    // block it. The first object that can handle it gets the event, and the search stops there.
    if (!object || object == GameObject() || !Platform::ExecuteEvents::CanHandleEvent<H>(object))
      continue;
    Platform::ExecuteEvents::Execute<H>(object, eventData, functor);
    return;
  }
}

}  // namespace Velmoor::App::Wordvale
