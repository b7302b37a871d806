/*
 * Keeps a line of points and hands it to the physics shapes as separate two-point edges; the
 * setters check new values before marking the shapes for a rebuild.
 */
#include "platform/physics/2d/EdgeCollider2D.h"

#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/physics/detail/Finite.h"

namespace Platform {

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
  // Non-finite points are dropped before the count: three points with one NaN still make a line,
  // with two NaN they are refused.
  std::erase_if(points, [](const Vector2& p) { return !detail::IsFinite(p); });
  if (points.size() < 2) {
    Debug::LogError("EdgeCollider2D needs at least two points.", this);
    return;
  }
  points_ = std::move(points);
  MarkShapesDirty();
}

void EdgeCollider2D::SetEdgeRadius(float value) {
  if (!std::isfinite(value) || value < 0) {
    Debug::LogError("EdgeCollider2D edge radius must be finite and >= 0.", this);
    return;
  }
  edgeRadius_ = value;
  MarkShapesDirty();
}

void EdgeCollider2D::AppendShapes(std::vector<detail::Primitive2D>& out) const {
  Vector2 offset = Offset();
  // Writing i + 1 < size() keeps an empty list from wrapping the unsigned size() - 1.
  for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
    detail::Primitive2D& edge = out.emplace_back();
    edge.kind = detail::Primitive2D::Kind::Edge;
    edge.points[0] = points_[i] + offset;
    edge.points[1] = points_[i + 1] + offset;
    edge.count = 2;
    edge.radius = edgeRadius_;
  }
}

}  // namespace Platform
