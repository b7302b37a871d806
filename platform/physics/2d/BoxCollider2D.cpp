/*
 * Describes a rectangle to the physics world as one four-point polygon. The setters log and ignore
 * bad input, keeping the old value, and mark the shapes dirty after a good one.
 */
#include "platform/physics/2d/BoxCollider2D.h"

#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/physics/detail/Finite.h"

namespace Platform {

void BoxCollider2D::SetSize(const Vector2& value) {
  if (!detail::IsFinite(value)) {
    Debug::LogError("BoxCollider2D size must be finite.", this);
    return;
  }
  size_ = {std::abs(value.x), std::abs(value.y)};
  MarkShapesDirty();
}

void BoxCollider2D::SetEdgeRadius(float value) {
  if (!std::isfinite(value) || value < 0) {
    Debug::LogError("BoxCollider2D edge radius must be finite and >= 0.", this);
    return;
  }
  edgeRadius_ = value;
  MarkShapesDirty();
}

void BoxCollider2D::AppendShapes(std::vector<detail::Primitive2D>& out) const {
  detail::Primitive2D& box = out.emplace_back();
  box.kind = detail::Primitive2D::Kind::Polygon;
  // Corners run counter-clockwise from the lower left: size (2, 1) at offset (1, 0) gives (0,
  // -0.5), (2, -0.5), (2, 0.5), (0, 0.5).
  Vector2 h = size_ * 0.5f, o = Offset();
  box.points[0] = {o.x - h.x, o.y - h.y};
  box.points[1] = {o.x + h.x, o.y - h.y};
  box.points[2] = {o.x + h.x, o.y + h.y};
  box.points[3] = {o.x - h.x, o.y + h.y};
  box.count = 4;
  box.radius = edgeRadius_;
}

}  // namespace Platform
