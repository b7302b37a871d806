#pragma once
// HorizontalSlider2D: a handle that the child drags along x between two world positions, mapped
// to a value range. The handle never jumps under the finger: the pointer sets a target and the
// handle glides there (a critically damped spring with a speed limit), raising the value on each
// step; with whole numbers a release snaps the target to the nearest whole value (halves go to
// the even neighbour). Touches are mapped into the world with the event camera, taken from the
// first pointer event when none is set; without one they are ignored.

#include "base/Event.h"
#include "framework/engine/sound/AudioInfo.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Platform {
class Camera;
class Transform;
}  // namespace Platform

namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::App::Classroom {

class HorizontalSlider2D : public Platform::MonoBehaviour,
                           public Platform::IPointerDownHandler,
                           public Platform::IDragHandler,
                           public Platform::IPointerUpHandler {
 public:
  HorizontalSlider2D() = default;

  void OnPointerDown(Platform::PointerEventData& eventData) override;
  void OnDrag(Platform::PointerEventData& eventData) override;
  void OnPointerUp(Platform::PointerEventData& eventData) override;

  // The range; a min above max is lowered to max.
  void SetMinMaxValue(float min, float max);
  // Puts the handle at once where the value belongs (clamped into the handle range), ends a
  // glide and reports the value as given.
  void SetValue(float value);
  // Glides the handle to the world x (no sound, no clamping).
  void Move(float posX);

  Platform::Vector3 HandlePosition() const;
  float MaxHandlePositionX() const noexcept { return _maxHandlePositionX; }
  float CalculateValue(float x) const;
  float CalculatePositionX(float value) const;
  bool IsMoving() const noexcept { return _isMoving; }
  float TargetPositionX() const noexcept { return _targetPositionX; }

  Platform::InspectorEvent<float>& OnValueChanged() noexcept { return _onValueChanged; }
  // (slider, handle world x).
  Base::Event<HorizontalSlider2D&, float> Moved;

  Platform::Ref<Platform::Transform> _handle;
  float _minHandlePositionX = 0.0f;
  float _maxHandlePositionX = 0.0f;
  float _minValue = 0.0f;
  float _maxValue = 0.0f;
  bool _wholeNumbers = false;
  Platform::InspectorEvent<float> _onValueChanged;
  Platform::Ref<Quarn::Sound::Sound> _sliderMoveSound;
  Platform::Ref<Platform::Camera> _eventCamera;

  float _smoothTime = 0.1f;
  float _maxSpeed = 30.0f;
  float _epsilon = 0.002f;

 protected:
  void Update() override;

 private:
  void PointerTo(Platform::PointerEventData& eventData);
  void StopMovingSound();

  bool _isMoving = false;
  float _targetPositionX = 0.0f;
  float _currentVelocity = 0.0f;
  Quarn::Sound::AudioInfo _sliderMoveSoundInfo;
};

}  // namespace Velmoor::App::Classroom
