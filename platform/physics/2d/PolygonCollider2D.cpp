/*
 * Stores polygon outlines and hands them out as convex primitives. An edit marks the cached pieces
 * stale and the shapes dirty; AppendShapes then decomposes the paths again only if the cache is
 * stale. The pieces are cached without the offset.
 */
#include "platform/physics/2d/PolygonCollider2D.h"

#include <cmath>

#include "base/Errors.h"
#include "platform/physics/2d/detail/ConvexDecomposition.h"
#include "platform/physics/detail/Finite.h"

namespace Platform {

namespace {
// Removing a point joins its neighbours directly, so the outline stays closed but loses that
// corner.
void DropNonFinite(std::vector<Vector2>& points) {
  std::erase_if(points, [](const Vector2& p) { return !detail::IsFinite(p); });
}
}  // namespace

std::vector<Vector2> PolygonCollider2D::Points() const {
  return paths_.empty() ? std::vector<Vector2>{} : paths_.front();
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
  DropNonFinite(points);
  // SetPathCount(0) or SetPaths with an empty list leaves no first path for front() to refer to.
  if (paths_.empty()) paths_.emplace_back();
  paths_.front() = std::move(points);
  piecesValid_ = false;
  MarkShapesDirty();
}

void PolygonCollider2D::SetPathCount(int count) {
  if (count < 0) throw Base::ArgumentOutOfRangeException("count", "The path count must be >= 0.");
  paths_.resize(static_cast<std::size_t>(count));
  piecesValid_ = false;
  MarkShapesDirty();
}

std::vector<Vector2> PolygonCollider2D::GetPath(int index) const {
  if (index < 0 || index >= PathCount())
    throw Base::ArgumentOutOfRangeException("index", "Path index is out of range.");
  return paths_[static_cast<std::size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
  // With two paths, index 2 appends a third and index 3 throws, so paths can't leave gaps.
  if (index < 0 || index > PathCount())
    throw Base::ArgumentOutOfRangeException("index", "Path index is out of range.");
  DropNonFinite(points);
  if (index == PathCount()) paths_.emplace_back();
  paths_[static_cast<std::size_t>(index)] = std::move(points);
  piecesValid_ = false;
  MarkShapesDirty();
}

int PolygonCollider2D::GetTotalPointCount() const {
  int count = 0;
  for (const auto& path : paths_) count += static_cast<int>(path.size());
  return count;
}

void PolygonCollider2D::SetPaths(std::vector<std::vector<Vector2>> paths) {
  for (auto& path : paths) DropNonFinite(path);
  paths_ = std::move(paths);
  piecesValid_ = false;
  MarkShapesDirty();
}

void PolygonCollider2D::AppendShapes(std::vector<detail::Primitive2D>& out) const {
  // A path with fewer than three usable corners yields no piece, so it adds no shape.
  if (!piecesValid_) {
    pieces_.clear();
    for (const auto& path : paths_)
      for (auto& piece : detail::DecomposeConvex(path)) pieces_.push_back(std::move(piece));
    piecesValid_ = true;
  }
  // Adding the offset to the copies lets it change without a new decomposition.
  Vector2 offset = Offset();
  for (const auto& piece : pieces_) {
    detail::Primitive2D& polygon = out.emplace_back();
    polygon.kind = detail::Primitive2D::Kind::Polygon;
    polygon.count = static_cast<int>(piece.size());
    for (std::size_t i = 0; i < piece.size(); ++i) polygon.points[i] = piece[i] + offset;
  }
}

}  // namespace Platform
