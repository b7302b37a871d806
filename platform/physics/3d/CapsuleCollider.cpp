/*
 * Builds a world capsule as two end-sphere centres and a radius. The setters guard the stored
 * values, while WorldShape repairs the axis index, takes scale from the transform and discards a
 * result that is not finite.
 */
#include "platform/physics/3d/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "base/Errors.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/physics/detail/Finite.h"

namespace Platform {

void CapsuleCollider::SetCenter(const Vector3& value) {
  if (!detail::IsFinite(value)) {
    Debug::LogError("CapsuleCollider center must be finite.", this);
    return;
  }
  center_ = value;
}

void CapsuleCollider::SetRadius(float value) {
  if (!std::isfinite(value) || value < 0) {
    Debug::LogError("CapsuleCollider radius must be finite and >= 0.", this);
    return;
  }
  radius_ = value;
}

void CapsuleCollider::SetHeight(float value) {
  if (!std::isfinite(value) || value < 0) {
    Debug::LogError("CapsuleCollider height must be finite and >= 0.", this);
    return;
  }
  height_ = value;
}

void CapsuleCollider::SetDirection(int axis) {
  if (axis < 0 || axis > 2)
    throw Base::ArgumentOutOfRangeException("axis", "The capsule direction must be 0, 1 or 2.");
  direction_ = axis;
}

detail::Shape3D CapsuleCollider::WorldShape() {
  Ref<Platform::Transform> t = Transform();
  // Must run before the index is used below, since s and local have just three components.
  if (direction_ < 0 || direction_ > 2) direction_ = 1;  // serialized values arrive unchecked
  Vector3 scale = t->LossyScale();
  float s[3] = {std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)};
  // The radius follows the larger scale across the axis: scale (2, 1, 3) along y gives 3.
  float across = 0;
  for (int i = 0; i < 3; ++i)
    if (i != direction_) across = std::max(across, s[i]);
  Vector3 local;
  local[direction_] = 1;
  Vector3 axis = (t->Rotation() * local).Normalized();
  detail::Shape3D shape;
  shape.kind = detail::Shape3D::Kind::Capsule;
  shape.radius = radius_ * across;
  // Distance from the centre to each end sphere. Height 2 and radius 0.5 at unit scale give 0.5;
  // height 0.5 would give -0.25, so it is clamped to 0 and the capsule becomes a sphere.
  float half = std::max(height_ * s[direction_] * 0.5f - shape.radius, 0.0f);
  Vector3 centre = t->TransformPoint(center_);
  shape.a = centre + axis * half;
  shape.b = centre - axis * half;
  if (!detail::IsFinite(shape.a) || !detail::IsFinite(shape.b) || !std::isfinite(shape.radius))
    shape.kind = detail::Shape3D::Kind::None;
  return shape;
}

}  // namespace Platform
