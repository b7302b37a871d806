#pragma once
// CameraFollow2D: moves its object (a 2D game camera) after a target in x and y, smoothed, and
// can snap onto it at once. It follows in LateUpdate only while the target is active in the
// hierarchy, with a critically damped spring (the usual smooth-damp: smoothTime is its time
// scale, so a still target is nearly reached after a few smoothTimes; 0 follows at once) that
// never overshoots; z is kept. It runs before other LateUpdate
// components (execution order -100), so limits applied after the frame's updates (a bounded
// camera) still have the last word.

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector2.h"

namespace Base::Reflection {
class Registry;
}

namespace Platform {

class CameraFollow2D : public MonoBehaviour {
 public:
  static constexpr int kExecutionOrder = -100;

  CameraFollow2D() = default;

  Ref<Platform::Transform> Target() const noexcept { return target_; }
  void SetTarget(Ref<Platform::Transform> target) noexcept { target_ = std::move(target); }
  // The spring's time scale in seconds; 0 or less follows at once.
  float SmoothTime() const noexcept { return smoothTime_; }
  void SetSmoothTime(float seconds) noexcept { smoothTime_ = seconds; }
  // Added to the target's position.
  const Vector2& Offset() const noexcept { return offset_; }
  void SetOffset(const Vector2& offset) noexcept { offset_ = offset; }

  // Puts the object on the target (plus offset) now, whether or not the target is active, and
  // drops the spring's speed. Nothing without a live target.
  void SnapToTarget();

 protected:
  void LateUpdate() override;

 private:
  friend void RegisterRenderTypes(Base::Reflection::Registry& registry);

  Ref<Platform::Transform> target_;
  float smoothTime_ = 0.3f;
  Vector2 offset_;
  Vector2 velocity_;
};

}  // namespace Platform
