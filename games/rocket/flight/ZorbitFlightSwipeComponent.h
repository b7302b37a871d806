#pragma once
// The flight window's input surface. A press released within SwipeDuration seconds is a swipe:
// its direction goes to the target when it passes the thresholds (Sensitivity hundredths of the
// screen's width and height) and is mostly horizontal. A press held longer follows the finger
// instead: every frame, the lane under its x (−1 left of the first border, the lane count right
// of the last) goes to the target whenever it changes, the first time at once. Only the
// primary pointer counts. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "games/rocket/flight/ISwiper.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Platform {
class GameObject;
}

namespace Velmoor::App::Zorbit {

class ZorbitFlightSwipeComponent final : public Platform::MonoBehaviour,
                                         public Platform::IPointerDownHandler,
                                         public Platform::IPointerUpHandler {
 public:
  ZorbitFlightSwipeComponent() = default;

  // positions: the lanes' screen x, left to right (at least two). The target is the ISwiper
  // component on targetObject.
  void Init(const std::vector<float>& positions,
            const Platform::Ref<Platform::GameObject>& targetObject);
  // With n positions: n + 1 borders, half a lane spacing outside each lane.
  static std::vector<float> BordersOf(const std::vector<float>& positions);
  // The greatest i with x ≥ borders[i]; −1 left of the first.
  static std::int32_t LineAt(const std::vector<float>& borders, float x);
  // The direction of a release, from (press − release) in pixels.
  static SwipeDirection DirectionOf(Platform::Vector2 delta, Platform::Vector2 thresholds);

  void OnPointerDown(Platform::PointerEventData& eventData) override;
  void OnPointerUp(Platform::PointerEventData& eventData) override;
  void Update() override;

  SwipeDirection LastDirection() const noexcept { return _direction; }
  bool IsPressed() const noexcept { return _pressed; }
  const std::vector<float>& Borders() const noexcept { return _screenSpaceLinesBorders; }
  Platform::Vector2 Responsiveness() const noexcept { return _responsiveness; }

  // Serialized fields.
  float Sensitivity = 1.0f;
  float SwipeDuration = 0.5f;

 private:
  // The target is alive (it is a component of the window).
  bool Target() const;

  Platform::Vector2 _responsiveness;
  ISwiper* _target = nullptr;
  Platform::Ref<Platform::Component> _targetComponent;
  // The press's event data keeps following the pointer while it is down.
  std::shared_ptr<Platform::PointerEventData> _pointData;
  Platform::Vector2 _pressPosition;
  Platform::Vector2 _currentPosition;
  SwipeDirection _direction = SwipeDirection::None;
  float _pressTime = 0.0f;
  bool _pressed = false;
  std::int32_t _lineIndex = -2;
  std::vector<float> _screenSpaceLinesBorders;
};

}  // namespace Velmoor::App::Zorbit
