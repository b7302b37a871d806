/*
 * Turns one pointer press into either a single swipe or a stream of lane changes, sent to an
 * ISwiper. Init prepares the lane borders, thresholds and target; OnPointerDown starts a press,
 * Update handles it once it outlasts SwipeDuration, and OnPointerUp ends it. Both compare the same
 * unscaled press time, so a press is never treated as a swipe after it has become a hold.
 */
#include "games/rocket/flight/ZorbitFlightSwipeComponent.h"

#include <cmath>
#include <cstddef>

#include "framework/engine/scene/PointerEventDataEngineEvent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::App::Zorbit {

// Half the gap between the first two lanes serves for all of them, so lanes must be evenly spaced.
// Positions 100, 300, 500 give borders 0, 200, 400, 600.
std::vector<float> ZorbitFlightSwipeComponent::BordersOf(const std::vector<float>& positions) {
  const std::size_t n = positions.size();
  if (n == 0) return {};
  // A single lane has no spacing to measure: its border half-width is then 0.
  const float half = n >= 2 ? (positions[1] - positions[0]) / 2.0f : 0.0f;
  std::vector<float> borders(n + 1);
  borders[0] = positions[0] - half;
  for (std::size_t i = 0; i + 1 < n; ++i) borders[i + 1] = positions[i] + half;
  borders[n] = positions[n - 1] + half;
  return borders;
}

// Borders must ascend, as the last match wins. With 0, 200, 400, 600, x 250 gives 1, x -5 gives -1
// and x 650 gives 3.
std::int32_t ZorbitFlightSwipeComponent::LineAt(const std::vector<float>& borders, float x) {
  std::int32_t line = -1;
  for (std::size_t i = 0; i < borders.size(); ++i)
    if (x >= borders[i]) line = static_cast<std::int32_t>(i);
  return line;
}

// The delta is press minus release, so signs are reversed: pressing at x 500 and releasing at 400
// gives dx 100, which is Left. A tie between the axes counts as horizontal.
SwipeDirection ZorbitFlightSwipeComponent::DirectionOf(Platform::Vector2 delta,
                                                       Platform::Vector2 thresholds) {
  const float dx = delta.x;
  const float dy = delta.y;
  if (std::abs(dy) > std::abs(dx)) {
    if (std::abs(dy) < thresholds.y) return SwipeDirection::None;
    return dy > 0 ? SwipeDirection::Down : SwipeDirection::Up;
  }
  if (std::abs(dx) < thresholds.x) return SwipeDirection::None;
  if (dx > 0) return SwipeDirection::Left;
  // With a threshold of 0, a tap without movement gets this far and must still yield None.
  if (dx < 0) return SwipeDirection::Right;
  return SwipeDirection::None;
}

void ZorbitFlightSwipeComponent::Init(const std::vector<float>& positions,
                                      const Platform::Ref<Platform::GameObject>& targetObject) {
  _screenSpaceLinesBorders = BordersOf(positions);
  // On a screen 1080 pixels wide, Sensitivity 1 gives 10.8 pixels. The size is read only here, so
  // a later resize needs another Init.
  _responsiveness = {Sensitivity * static_cast<float>(Platform::Screen::Width()) * 0.01f,
                     Sensitivity * static_cast<float>(Platform::Screen::Height()) * 0.01f};
  _target = nullptr;
  _targetComponent = {};
  if (!targetObject) return;
  for (const auto& component : targetObject->GetComponents<Platform::Component>()) {
    // The raw pointer is used for calls, while the reference kept beside it lets Target() notice
    // that the component has been destroyed.
    if (auto* swiper = dynamic_cast<ISwiper*>(component.Get())) {
      _target = swiper;
      _targetComponent = component;
      break;
    }
  }
}

void ZorbitFlightSwipeComponent::OnPointerDown(Platform::PointerEventData& eventData) {
  if (!Velmoor::Lib::Util::IsPrimaryPointer(eventData)) return;
  _pointData = Velmoor::Lib::Util::Shared(eventData);
  _pressPosition = eventData.Position();
  _currentPosition = eventData.Position();
  _pressTime = Platform::Time::UnscaledTime();
  _pressed = true;
  // LineAt never returns -2, so the first held frame always reports its lane, even -1.
  _lineIndex = -2;
}

void ZorbitFlightSwipeComponent::Update() {
  if (!_pressed) return;
  if (Platform::Time::UnscaledTime() - _pressTime <= SwipeDuration) return;
  if (_pointData) _currentPosition = _pointData->Position();
  const std::int32_t line = LineAt(_screenSpaceLinesBorders, _currentPosition.x);
  if (line == _lineIndex) return;
  _lineIndex = line;
  if (Target()) _target->OnChangeLine(line);
}

void ZorbitFlightSwipeComponent::OnPointerUp(Platform::PointerEventData& eventData) {
  if (!Velmoor::Lib::Util::IsPrimaryPointer(eventData) || !_pressed) return;
  _pressed = false;
  // Dropped with the press so that no later frame reads a finished pointer.
  _pointData.reset();
  if (Platform::Time::UnscaledTime() - _pressTime > SwipeDuration) return;
  const Platform::Vector2 release = eventData.Position();
  _direction =
      DirectionOf({_pressPosition.x - release.x, _pressPosition.y - release.y}, _responsiveness);
  if (_direction != SwipeDirection::None && Target()) _target->OnSwipe(_direction);
}

bool ZorbitFlightSwipeComponent::Target() const {
  return _target != nullptr && static_cast<bool>(_targetComponent);
}

}  // namespace Velmoor::App::Zorbit
