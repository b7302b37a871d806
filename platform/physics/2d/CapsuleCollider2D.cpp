/*
 * Describes a capsule by its centre, full size and axis. A size with a NaN or infinite part is
 * logged and dropped; a negative one loses its sign.
 */
#include "platform/physics/2d/CapsuleCollider2D.h"

#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/physics/detail/Finite.h"

namespace Platform {

void CapsuleCollider2D::SetSize(const Vector2& value) {
  if (!detail::IsFinite(value)) {
    Debug::LogError("CapsuleCollider2D size must be finite.", this);
    return;
  }
  size_ = {std::abs(value.x), std::abs(value.y)};
  MarkShapesDirty();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D value) {
  direction_ = value;
  MarkShapesDirty();
}

void CapsuleCollider2D::AppendShapes(std::vector<detail::Primitive2D>& out) const {
  detail::Primitive2D& capsule = out.emplace_back();
  capsule.kind = detail::Primitive2D::Kind::Capsule;
  capsule.points[0] = Offset();
  capsule.count = 1;
  capsule.size = size_;
  // Any direction value other than Vertical counts as horizontal, since SetDirection stores what
  // it gets unchecked.
  capsule.vertical = direction_ == CapsuleDirection2D::Vertical;
}

}  // namespace Platform
