#pragma once
// A rotating handle: a knob (a DraggableObject) that the child drags around a centre, and a
// transform that turns after it. Each physics step the turn eases (smooth damp over _smoothTime)
// towards the knob's angle by the shortest way, so a knob carried across 180 degrees turns on
// forward instead of back; TotalRotation adds up every degree turned, signed (counter-clockwise
// positive), over any number of turns. When the knob is let go it goes back onto its circle at
// the turned angle. Main thread only.

#include "base/Event.h"
#include "platform/engine/MonoBehaviour.h"

namespace Platform {
class Transform;
}
namespace Velmoor::Lib::Util {
class DraggableObject;
}

namespace Velmoor::App::Chemistry {

class RotatorHandlerUI final : public Platform::MonoBehaviour {
 public:
  RotatorHandlerUI() = default;

  // The counter-clockwise angle in degrees, in (−180, 180], of the knob around the centre from
  // the +x axis; 0 when the knob sits on the centre.
  float GetAngleToHandler() const;
  bool IsHavingInput() const noexcept { return _isHavingInput; }
  float CurrentAngle() const noexcept { return _currentAngle; }

  // The document's fields.
  Platform::Ref<Platform::Transform> _rotationCenter;
  Platform::Ref<Velmoor::Lib::Util::DraggableObject> _dragger;
  Platform::Ref<Platform::Transform> _rotator;
  float _smoothTime = 0.1f;
  float _rotationInitialAngle = 0.0f;
  // Degrees turned in total, signed.
  float TotalRotation = 0.0f;

 protected:
  void Awake() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  void PutKnobOnCircle();

  bool _isHavingInput = false;
  float _draggerInitialRadius = 0.0f;
  float _currentAngle = 0.0f;
  float _targetAngle = 0.0f;
  float _angleVelocity = 0.0f;
  bool _isMoving = false;
  Base::Subscription _beginDrag, _endDrag;
};

}  // namespace Velmoor::App::Chemistry
