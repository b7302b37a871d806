/*
 * Eases an object toward a target's x and y using a velocity kept between frames. LateUpdate
 * advances position and velocity together. SnapToTarget and unsmoothed following jump straight to
 * the goal and zero the velocity, so old speed does not leak into later smoothing.
 */
#include "platform/render/CameraFollow2D.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace Platform {

void CameraFollow2D::SnapToTarget() {
  if (!target_) return;
  const Vector3 goal = target_->Position();
  const Vector3 own = Transform()->Position();
  Transform()->SetPosition({goal.x + offset_.x, goal.y + offset_.y, own.z});
  velocity_ = Vector2::Zero();
}

void CameraFollow2D::LateUpdate() {
  if (!target_ || !target_->GameObject()->ActiveInHierarchy()) return;
  const float dt = Time::DeltaTime();
  const Vector3 goal3 = target_->Position();
  const Vector2 goal{goal3.x + offset_.x, goal3.y + offset_.y};
  const Vector3 own = Transform()->Position();
  // Tested before the time step, so unsmoothed following also works in a frame where no time has
  // passed.
  if (smoothTime_ <= 0.0f || !std::isfinite(smoothTime_)) {
    Transform()->SetPosition({goal.x, goal.y, own.z});
    velocity_ = Vector2::Zero();
    return;
  }
  if (dt <= 0.0f) return;
  // A critically damped spring (the usual smooth-damp): no overshoot, about smoothTime to settle.
  const float omega = 2.0f / smoothTime_;
  const float x = omega * dt;
  // Approximates exp(-x). With smoothTime 0.3 and dt 0.02, x is about 0.133 and decay about 0.875,
  // so from rest at 0 toward 10 the first step reaches about 0.08.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  auto step = [&](float current, float target, float& velocity) {
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float next = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0.0f) == (next > target)) {
      next = target;
      velocity = 0.0f;
    }
    return next;
  };
  const float nx = step(own.x, goal.x, velocity_.x);
  const float ny = step(own.y, goal.y, velocity_.y);
  Transform()->SetPosition({nx, ny, own.z});
}

}  // namespace Platform
