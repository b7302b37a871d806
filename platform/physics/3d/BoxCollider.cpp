/*
 * Turns a centre and a size in local space into an oriented world box. The setters reject
 * non-finite input and keep the old value, and WorldShape rebuilds the shape from the current
 * transform at each call.
 */
#include "platform/physics/3d/BoxCollider.h"

#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/physics/detail/Finite.h"

namespace Platform {

void BoxCollider::SetCenter(const Vector3& value) {
  if (!detail::IsFinite(value)) {
    Debug::LogError("BoxCollider center must be finite.", this);
    return;
  }
  center_ = value;
}

void BoxCollider::SetSize(const Vector3& value) {
  if (!detail::IsFinite(value)) {
    Debug::LogError("BoxCollider size must be finite.", this);
    return;
  }
  size_ = {std::abs(value.x), std::abs(value.y), std::abs(value.z)};
}

detail::Shape3D BoxCollider::WorldShape() {
  Ref<Platform::Transform> t = Transform();
  detail::Shape3D shape;
  shape.kind = detail::Shape3D::Kind::Box;
  Quaternion rotation = t->Rotation();
  Vector3 scale = t->LossyScale();
  shape.center = t->TransformPoint(center_);
  shape.axes = {rotation * Vector3::Right(), rotation * Vector3::Up(),
                rotation * Vector3::Forward()};
  // Absolute values keep the extents positive under mirrored scale: size 2 with scale -3 gives a
  // half extent of 3.
  shape.half = {std::abs(size_.x * scale.x) * 0.5f, std::abs(size_.y * scale.y) * 0.5f,
                std::abs(size_.z * scale.z) * 0.5f};
  // Finite fields can still overflow once scaled, so the result is checked again and dropped as
  // None.
  if (!detail::IsFinite(shape.center) || !detail::IsFinite(shape.half))
    shape.kind = detail::Shape3D::Kind::None;
  return shape;
}

}  // namespace Platform
