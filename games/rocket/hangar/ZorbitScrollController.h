#pragma once
// A touch area of the hangar view that turns drags into scroll deltas in density-independent
// units (dp = pixels / (dpi / 160)) times DragSensitivity, adds a fading fling after a quick
// swipe, and tells taps (released within 20 dp and 0.2 s of the press) from drags. It calls back
// the IZorbitScrollController found on Target, passing its Action so that one receiver can serve
// several areas: one turns the rocket, one spins the ring of parts.
//
// A swipe shorter than 0.5 s whose length d (dp × sensitivity) exceeds 2 flings at
// min(d / duration × IntertiaSpeedModifier, MaxInertiaSpeed); the fling's factor fades from 1
// toward 0.2 over InertiaFadeTime, each frame scrolling by velocity × factor × frame time, and
// ends the scroll when done. A tap during a fling stops it (and ends the scroll) instead of
// clicking. Only the primary pointer counts.

#include <cstdint>

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/tween/Tween.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Velmoor::App::Zorbit {

class IZorbitScrollController;

class ZorbitScrollController final : public Platform::MonoBehaviour,
                                     public Platform::IPointerDownHandler,
                                     public Platform::IPointerUpHandler,
                                     public Platform::IBeginDragHandler,
                                     public Platform::IDragHandler,
                                     public Platform::IEndDragHandler {
 public:
  enum class ActionType : std::int32_t { RocketRotation = 0, PartsChange = 1 };

  static constexpr float kTapDistanceDp = 20.0f;
  static constexpr float kTapSeconds = 0.2f;
  static constexpr float kFlingMaxSeconds = 0.5f;
  static constexpr float kFlingMinDistance = 2.0f;

  ZorbitScrollController() = default;

  void OnPointerDown(Platform::PointerEventData& eventData) override;
  void OnPointerUp(Platform::PointerEventData& eventData) override;
  void OnBeginDrag(Platform::PointerEventData& eventData) override;
  void OnDrag(Platform::PointerEventData& eventData) override;
  void OnEndDrag(Platform::PointerEventData& eventData) override;

  bool IsDragging() const noexcept { return _isDragging; }
  bool IsFlinging() const noexcept { return _moveInertiaFactor > 0.0f; }
  Platform::Vector2 FlingVelocity() const noexcept { return _maxMoveInertia; }
  float FlingFactor() const noexcept { return _moveInertiaFactor; }
  // The receiver; found on Target at start, and looked up again when it was not yet.
  IZorbitScrollController* Receiver();

  // pixels / (dpi / 160); the pixels themselves when the screen reports no density.
  static float PixelsToDp(float pixels);

  // The template's fields.
  Platform::Ref<Platform::GameObject> Target;
  ActionType Action = ActionType::RocketRotation;
  float MaxInertiaSpeed = 15.0f;
  float IntertiaSpeedModifier = 1.0f;
  float InertiaFadeTime = 1.0f;
  float DragSensitivity = 0.01f;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void StopFling();

  IZorbitScrollController* _target = nullptr;
  bool _isDragging = false;
  Platform::Vector2 _dragStartPos;
  Platform::Vector2 _pressPos;
  float _dragStartTime = 0.0f;
  float _pointPressTime = 0.0f;
  Platform::Vector2 _delta;
  Platform::Vector2 _maxMoveInertia;
  float _moveInertiaFactor = 0.0f;
  Platform::Tween _moveInertiaTweener;
};

// What a scroll area calls back.
class IZorbitScrollController {
 public:
  using ActionType = ZorbitScrollController::ActionType;

  virtual ~IZorbitScrollController() = default;
  virtual void ScrollingStarted(ActionType action) = 0;
  virtual void Scrolling(ActionType action, float delta) = 0;
  virtual void ScrollingEnded(ActionType action) = 0;
  virtual void Click(Platform::PointerEventData& eventData) = 0;
};

}  // namespace Velmoor::App::Zorbit
