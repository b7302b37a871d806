/*
 * Turns pointer input and calls from code into a handle position and a reported value. PointerTo
 * and Move set _targetPositionX and _isMoving; Update then carries the handle there over the
 * following frames and reports along the way. SetValue skips the glide and clears that state at
 * once. CalculateValue and CalculatePositionX translate between world x and value.
 */
#include "classroom/activities/kit/HorizontalSlider2D.h"

#include <cmath>

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/sound/Sound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::App::Classroom {

void HorizontalSlider2D::SetMinMaxValue(float min, float max) {
  _minValue = min > max ? max : min;
  _maxValue = max;
}

// With handle positions -4 to 4 and values 0 to 10, x = 1 gives t = 0.625 and so 6.25, or 6 with
// whole numbers. A handle range of zero width takes t = 0 instead of dividing by zero.
float HorizontalSlider2D::CalculateValue(float x) const {
  const float span = _maxHandlePositionX - _minHandlePositionX;
  const float t = span == 0.0f ? 0.0f : Platform::Mathf::Clamp01((x - _minHandlePositionX) / span);
  const float value = _minValue + t * (_maxValue - _minValue);
  return _wholeNumbers ? Platform::Mathf::Round(value) : value;
}

float HorizontalSlider2D::CalculatePositionX(float value) const {
  const float range = _maxValue - _minValue;
  const float t = range == 0.0f ? 0.0f : Platform::Mathf::Clamp01((value - _minValue) / range);
  return _minHandlePositionX + t * (_maxHandlePositionX - _minHandlePositionX);
}

Platform::Vector3 HorizontalSlider2D::HandlePosition() const {
  return _handle ? _handle->Position() : Platform::Vector3::Zero();
}

void HorizontalSlider2D::SetValue(float value) {
  if (!_handle) {
    Quarn::LogUtil::LogError(*this, "SetValue: no handle");
    return;
  }
  Platform::Vector3 position = _handle->Position();
  position.x = CalculatePositionX(value);
  _handle->SetPosition(position);
  // A later Move to the old target must not be taken for "already there".
  _targetPositionX = position.x;
  // The glide state is cleared before the listeners run, so a Move or SetValue made by one of them
  // is not undone here.
  _isMoving = false;
  _currentVelocity = 0.0f;
  StopMovingSound();
  _onValueChanged.Invoke(value);
  Moved.Raise(*this, position.x);
}

void HorizontalSlider2D::Move(float posX) {
  if (posX == _targetPositionX) return;
  _targetPositionX = posX;
  _isMoving = true;
}

void HorizontalSlider2D::OnPointerDown(Platform::PointerEventData& eventData) {
  PointerTo(eventData);
}

void HorizontalSlider2D::OnDrag(Platform::PointerEventData& eventData) { PointerTo(eventData); }

void HorizontalSlider2D::PointerTo(Platform::PointerEventData& eventData) {
  if (!_eventCamera) _eventCamera = eventData.PressEventCamera();
  if (!_eventCamera || !_handle) return;
  const Platform::Vector2 screen = eventData.Position();
  // ScreenToWorldPoint needs a distance from the camera; the handle's own puts the touch at the
  // handle's depth.
  const float depth = _eventCamera->WorldToScreenPoint(_handle->Position()).z;
  const Platform::Vector3 world = _eventCamera->ScreenToWorldPoint({screen.x, screen.y, depth});
  _targetPositionX = Platform::Mathf::Clamp(world.x, _minHandlePositionX, _maxHandlePositionX);
  // A glide under way just gets the new target: it keeps its velocity and no second sound starts.
  if (_isMoving) return;
  _isMoving = true;
  if (_sliderMoveSound) _sliderMoveSoundInfo = Quarn::Sound::SoundUtil::PlayInstance(_sliderMoveSound);
}

void HorizontalSlider2D::OnPointerUp(Platform::PointerEventData&) {
  if (!_wholeNumbers) return;
  // With values 0 to 10 over x from -5 to 5, a target of 1.3 means 6.3, which rounds to 6 and
  // moves the target to x = 1.
  _targetPositionX = CalculatePositionX(CalculateValue(_targetPositionX));
  // A finger held still lets the handle arrive and rest before the release: it must still go on
  // to the whole value.
  if (_handle && std::fabs(_handle->Position().x - _targetPositionX) >= _epsilon) _isMoving = true;
}

void HorizontalSlider2D::Update() {
  if (!_isMoving || !_handle) return;
  Platform::Vector3 position = _handle->Position();
  // The handle rests where it is, less than _epsilon from the target, and this frame raises no
  // value.
  if (std::fabs(position.x - _targetPositionX) < _epsilon) {
    _isMoving = false;
    _currentVelocity = 0.0f;
    StopMovingSound();
    Quarn::LogUtil::Log(*this, "Stopped");
    return;
  }
  // SmoothDamp updates _currentVelocity, which has to carry over between frames for the glide to
  // stay smooth.
  position.x = Platform::Mathf::SmoothDamp(position.x, _targetPositionX, _currentVelocity,
                                           _smoothTime, _maxSpeed, Platform::Time::DeltaTime());
  _handle->SetPosition(position);
  // Whole numbers are rounded during the glide too, so listeners can get the same value on many
  // frames in a row.
  _onValueChanged.Invoke(CalculateValue(position.x));
  Moved.Raise(*this, position.x);
}

void HorizontalSlider2D::StopMovingSound() {
  _sliderMoveSoundInfo.Stop();
  _sliderMoveSoundInfo = {};
}

}  // namespace Velmoor::App::Classroom
