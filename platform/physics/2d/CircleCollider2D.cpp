/*
 * Describes a circle as a single centre point with a radius. A negative or non-finite radius is
 * logged and the old one stays; zero is accepted.
 */
#include "platform/physics/2d/CircleCollider2D.h"

#include <cmath>

#include "platform/engine/Debug.h"

namespace Platform {

void CircleCollider2D::SetRadius(float value) {
  if (!std::isfinite(value) || value < 0) {
    Debug::LogError("CircleCollider2D radius must be finite and >= 0.", this);
    return;
  }
  radius_ = value;
  MarkShapesDirty();
}

void CircleCollider2D::AppendShapes(std::vector<detail::Primitive2D>& out) const {
  detail::Primitive2D& circle = out.emplace_back();
  circle.kind = detail::Primitive2D::Kind::Circle;
  circle.points[0] = Offset();
  circle.count = 1;
  circle.radius = radius_;
}

}  // namespace Platform
