/*
 * Holds a centre and radius that stay as they were, with a logged error, when a setter gets a bad
 * value, and turns them into a zero-length capsule in world space.
 */
#include "platform/physics/3d/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/physics/detail/Finite.h"

namespace Platform {

void SphereCollider::SetCenter(const Vector3& value) {
  if (!detail::IsFinite(value)) {
    Debug::LogError("SphereCollider center must be finite.", this);
    return;
  }
  center_ = value;
}

void SphereCollider::SetRadius(float value) {
  if (!std::isfinite(value) || value < 0) {
    Debug::LogError("SphereCollider radius must be finite and >= 0.", this);
    return;
  }
  radius_ = value;
}

detail::Shape3D SphereCollider::WorldShape() {
  Ref<Platform::Transform> t = Transform();
  Vector3 scale = t->LossyScale();
  detail::Shape3D shape;
  shape.kind = detail::Shape3D::Kind::Capsule;
  shape.a = shape.b = t->TransformPoint(center_);
  // Absolute values let mirrored axes count: scale (1, -3, 2) with radius 0.5 gives 1.5.
  shape.radius = radius_ * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
  // Finite fields can still overflow under a huge scale; None makes ray casts and contact tests
  // skip the shape.
  if (!detail::IsFinite(shape.a) || !std::isfinite(shape.radius))
    shape.kind = detail::Shape3D::Kind::None;
  return shape;
}

}  // namespace Platform
