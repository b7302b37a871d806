/*
 * Smooths a single progress number from 0 to 1 and interpolates rotation, position and scale with
 * it, so the parts that are switched on arrive together. _onStart resets the progress and captures
 * the start pose, which Update then reads on every step until it sets the exact targets and stops.
 */
#include "framework/core/tasks/TransformSmoothTask.h"

#include <algorithm>

#include "platform/engine/Time.h"

namespace Reo {

float TransformSmoothTask::SmoothDamp(float current, float target, float& velocity,
                                      float smoothTime, float deltaTime) {
  // The floor keeps the division below finite; the default smooth time of 0 gives an omega of
  // 20000.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Approximates exp(-x) with a polynomial; x = 1 gives 1 / 2.715, about 0.368.
  const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * k;
  float value = target + (change + temp) * k;
  // A step that passes the target, such as 0.9 to 1.02 with target 1, snaps to it; the zeroed
  // velocity then meets the stop test in Update.
  if ((target - current > 0.0f) == (value > target)) {
    value = target;
    velocity = 0.0f;
  }
  return value;
}

void TransformSmoothTask::_onStart() {
  Task::_onStart();
  _velocity = 0.0f;
  _current = 0.0f;
  if (!_transform) return;
  _startRotation = _isLocal ? _transform->LocalRotation() : _transform->Rotation();
  _startPosition = _isLocal ? _transform->LocalPosition() : _transform->Position();
  _startScale = _transform->LocalScale();
}

void TransformSmoothTask::Update() {
  _current = SmoothDamp(_current, 1.0f, _velocity, _smoothTime, Platform::Time::DeltaTime());
  Platform::Transform& transform = *_transform;
  if (_velocity < 0.00001f) {
    if (_applyRotation) {
      _isLocal ? transform.SetLocalRotation(_endRotation) : transform.SetRotation(_endRotation);
    }
    if (_applyPosition) {
      _isLocal ? transform.SetLocalPosition(_targetPosition)
               : transform.SetPosition(_targetPosition);
    }
    if (_applyScale) transform.SetLocalScale(_targetScale);
    Stop(false);
    return;
  }
  const float p = std::clamp(_current, 0.0f, 1.0f);
  if (_applyRotation) {
    const Platform::Quaternion rotation =
        Platform::Quaternion::Lerp(_startRotation, _endRotation, p);
    _isLocal ? transform.SetLocalRotation(rotation) : transform.SetRotation(rotation);
  }
  if (_applyPosition) {
    const Platform::Vector3 position = _startPosition + (_targetPosition - _startPosition) * p;
    _isLocal ? transform.SetLocalPosition(position) : transform.SetPosition(position);
  }
  if (_applyScale) transform.SetLocalScale(_startScale + (_targetScale - _startScale) * p);
}

}  // namespace Reo
