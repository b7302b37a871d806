/*
 * Turns a transform after a dragged knob: Awake records the knob's starting angle and radius,
 * FixedUpdate eases the turn towards the knob's present angle, and the end of a drag puts the knob
 * back on its circle. The knob's position is read afresh each step, so a knob moved by other code
 * turns the rotator too. _currentAngle runs on past 180 while the knob's angle wraps there;
 * ShortestDelta bridges the two.
 */
#include "games/chemistry/lab/RotatorHandlerUI.h"

#include <cmath>

#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/math/geometry/Vector2Util.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"

namespace Velmoor::App::Chemistry {

namespace {

constexpr float kCentredKnob = 1e-5f;
constexpr float kRestingVelocity = 0.1f;

// From `current` to `target` the short way round, in (−180, 180].
float ShortestDelta(float current, float target) {
  // Repeat gives a value in [0, 360), so only the upper half needs folding. From 170 to −170 the
  // difference −340 becomes 20, a step forward.
  const float r = Platform::Mathf::Repeat(target - current, 360.0f);
  return r > 180.0f ? r - 360.0f : r;
}

}  // namespace

float RotatorHandlerUI::GetAngleToHandler() const {
  if (!_dragger || !_rotationCenter) return 0.0f;
  const Platform::Vector3 knob = _dragger->Transform()->Position();
  const Platform::Vector3 centre = _rotationCenter->Position();
  const Platform::Vector2 d(knob.x - centre.x, knob.y - centre.y);
  if (d.Magnitude() <= kCentredKnob) return 0.0f;
  return Quarn::Vector2Util::SignedAngleDeg(d.Normalized(), Platform::Vector2(1.0f, 0.0f));
}

void RotatorHandlerUI::Awake() {
  _currentAngle = GetAngleToHandler();
  _targetAngle = _currentAngle;
  if (_dragger && _rotationCenter) {
    const Platform::Vector3 knob = _dragger->Transform()->Position();
    const Platform::Vector3 centre = _rotationCenter->Position();
    _draggerInitialRadius = Platform::Vector2(knob.x - centre.x, knob.y - centre.y).Magnitude();
  }
  if (!_dragger) return;
  const Platform::Ref<RotatorHandlerUI> self(this);
  _beginDrag = _dragger->BeginDrag().Subscribe([self](Velmoor::Lib::Util::BaseDraggableObject&) {
    if (self) self->_isHavingInput = true;
  });
  _endDrag = _dragger->EndDrag().Subscribe([self](Velmoor::Lib::Util::BaseDraggableObject&) {
    if (!self) return;
    self->_isHavingInput = false;
    self->PutKnobOnCircle();
  });
}

// Places the knob by the eased angle, not by where it was dropped, so the next step finds its
// target where the turn already is. A radius of 2 at 90 degrees gives the offset (0, 2).
void RotatorHandlerUI::PutKnobOnCircle() {
  if (!_dragger || !_rotationCenter) return;
  const Platform::Vector3 offset = Platform::Quaternion::Euler(0.0f, 0.0f, _currentAngle) *
                                   Platform::Vector3(_draggerInitialRadius, 0.0f, 0.0f);
  _dragger->Transform()->SetPosition(_rotationCenter->Position() + offset);
}

void RotatorHandlerUI::FixedUpdate() {
  const float angle = GetAngleToHandler();
  if (angle != _targetAngle) {
    _targetAngle = angle;
    _isMoving = true;
  } else if (!_isMoving) {
    return;
  }
  const float delta = ShortestDelta(_currentAngle, _targetAngle);
  // The goal is the current angle plus the delta, not the knob's raw angle: at 170 with the knob
  // at −170 it is 190.
  const float turned =
      Platform::Mathf::SmoothDamp(_currentAngle, _currentAngle + delta, _angleVelocity, _smoothTime,
                                  Platform::Mathf::Infinity, Platform::Time::DeltaTime());
  TotalRotation += turned - _currentAngle;
  _currentAngle = turned;
  if (_rotator)
    _rotator->SetRotation(Platform::Quaternion::Euler(0.0f, 0.0f, turned + _rotationInitialAngle));
  if (std::abs(_angleVelocity) < kRestingVelocity) _isMoving = false;
}

void RotatorHandlerUI::OnDestroy() {
  _beginDrag.Dispose();
  _endDrag.Dispose();
}

}  // namespace Velmoor::App::Chemistry
