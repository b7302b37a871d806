#pragma once
// TransformSmoothTask: glides a transform to a target rotation, position and local scale with
// critically damped smoothing of its progress (about SmoothTime seconds); it lands exactly on the
// targets and stops once the smoothing velocity falls below 0.00001. Rotation and position are
// the parent-relative ones when IsLocal, the world ones otherwise; scale is always local. Only
// the parts switched on by ApplyPosition / ApplyRotation / ApplyScale are driven.

#include "base/Any.h"
#include "framework/core/types/RuntimeTypes.h"
#include "framework/core/tasks/Task.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace Reo {

class TransformSmoothTask : public Task, public ITransformTask, public ITargetableTask {
 public:
  TransformSmoothTask() = default;

  bool ApplyPosition() const noexcept { return _applyPosition; }
  void SetApplyPosition(bool value) noexcept { _applyPosition = value; }
  bool ApplyRotation() const noexcept { return _applyRotation; }
  void SetApplyRotation(bool value) noexcept { _applyRotation = value; }
  bool ApplyScale() const noexcept { return _applyScale; }
  void SetApplyScale(bool value) noexcept { _applyScale = value; }
  float SmoothTime() const noexcept { return _smoothTime; }
  void SetSmoothTime(float value) noexcept { _smoothTime = value; }
  const Platform::Quaternion& TargetRotation() const noexcept { return _endRotation; }
  void SetTargetRotation(const Platform::Quaternion& value) noexcept { _endRotation = value; }
  const Platform::Vector3& TargetPosition() const noexcept { return _targetPosition; }
  void SetTargetPosition(const Platform::Vector3& value) noexcept { _targetPosition = value; }
  const Platform::Vector3& TargetScale() const noexcept { return _targetScale; }
  void SetTargetScale(const Platform::Vector3& value) noexcept { _targetScale = value; }
  bool IsLocal() const noexcept { return _isLocal; }
  void SetIsLocal(bool value) noexcept { _isLocal = value; }

  Platform::Ref<Platform::Transform> Transform() const override { return _transform; }
  void SetTransform(Platform::Ref<Platform::Transform> transform) override {
    _transform = std::move(transform);
  }
  Platform::Ref<TransformSmoothTask> With(Platform::Ref<Platform::Transform> transform) {
    _transform = std::move(transform);
    return Platform::Ref<TransformSmoothTask>(this);
  }
  // The transform (as a Platform::Ref<Platform::Transform>).
  Base::Any TaskTarget() const override { return Base::Any::From(_transform); }

  void Update() override;

  // One step of the critically damped smoothing from `current` (with `velocity`, updated) towards
  // `target` over `smoothTime` with frame time `deltaTime`, without a speed limit.
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                          float deltaTime);

 protected:
  void _onStart() override;

 private:
  friend void Quarn::RegisterRuntimeTypes(Base::Reflection::Registry& registry);

  float _velocity = 0.0f;
  Platform::Ref<Platform::Transform> _transform;
  Platform::Quaternion _startRotation = Platform::Quaternion::Identity();
  Platform::Quaternion _endRotation = Platform::Quaternion::Identity();
  Platform::Vector3 _startPosition;
  Platform::Vector3 _targetPosition;
  Platform::Vector3 _startScale;
  Platform::Vector3 _targetScale = Platform::Vector3::One();
  bool _applyPosition = false;
  bool _applyRotation = false;
  bool _applyScale = false;
  float _smoothTime = 0.0f;
  bool _isLocal = false;
  float _current = 0.0f;
};

}  // namespace Reo
