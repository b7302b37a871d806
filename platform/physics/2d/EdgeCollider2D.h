#pragma once
// An open line through `Points` (local plane, plus `Offset`), thickened by `EdgeRadius`. It
// stops bodies but encloses nothing: points are never inside it.

#include <vector>

#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/PhysicsTypes.h"

namespace Platform {

class EdgeCollider2D : public Collider2D {
 public:
  EdgeCollider2D() = default;

  const std::vector<Vector2>& Points() const noexcept { return points_; }
  // Fewer than two points make no line: they are refused with an error and the line stays.
  void SetPoints(std::vector<Vector2> points);
  int PointCount() const noexcept { return static_cast<int>(points_.size()); }
  int EdgeCount() const noexcept { return PointCount() - 1; }
  float EdgeRadius() const noexcept { return edgeRadius_; }
  void SetEdgeRadius(float value);

 protected:
  void AppendShapes(std::vector<detail::Primitive2D>& out) const override;

 private:
  friend void RegisterPhysicsTypes(Base::Reflection::Registry& registry);
  std::vector<Vector2> points_ = {{-0.5f, 0.0f}, {0.5f, 0.0f}};
  float edgeRadius_ = 0;
};

}  // namespace Platform
