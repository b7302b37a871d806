#pragma once
// Closed outlines given as paths of points in the collider's local plane (plus `Offset`). Each
// path is a solid polygon of its own, concave or convex, in either winding; it is split into
// convex pieces for the physics world. Paths that cross themselves are not supported: their
// pieces may be incomplete. Holes (a path inside another) are not cut out.

#include <vector>

#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/PhysicsTypes.h"

namespace Platform {

class PolygonCollider2D : public Collider2D {
 public:
  // A fresh collider has one empty path (no shape).
  PolygonCollider2D() = default;

  // The first path.
  std::vector<Vector2> Points() const;
  void SetPoints(std::vector<Vector2> points);
  int PathCount() const noexcept { return static_cast<int>(paths_.size()); }
  // Adds empty paths or drops the last ones (ArgumentOutOfRangeException when negative).
  void SetPathCount(int count);
  // ArgumentOutOfRangeException outside 0 .. PathCount() - 1 (SetPath also accepts PathCount()).
  std::vector<Vector2> GetPath(int index) const;
  void SetPath(int index, std::vector<Vector2> points);
  int GetTotalPointCount() const;
  const std::vector<std::vector<Vector2>>& Paths() const noexcept { return paths_; }
  void SetPaths(std::vector<std::vector<Vector2>> paths);

 protected:
  void AppendShapes(std::vector<detail::Primitive2D>& out) const override;

 private:
  friend void RegisterPhysicsTypes(Base::Reflection::Registry& registry);
  std::vector<std::vector<Vector2>> paths_ = {{}};
  // Convex pieces of each path, made on demand.
  mutable std::vector<std::vector<Vector2>> pieces_;
  mutable bool piecesValid_ = false;
};

}  // namespace Platform
