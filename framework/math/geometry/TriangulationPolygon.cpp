/*
 * Stores outlines, holes and triangle indices, cuts outlines into triangles and takes everything
 * apart on disposal. Outline and holes go in first; Triangulate then derives the indices, which
 * later point changes leave as they were. Disposal runs from set to polygon to hole, each level
 * emptying its own list before it disposes the children.
 */
#include "framework/math/geometry/TriangulationPolygon.h"

#include <span>
#include <string>

#include "base/Errors.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/math/geometry/HoleTriangulation.h"

namespace Quarn::Geometry {

void TriangulationShape::RemovePointLast() {
  if (!points_.empty()) points_.pop_back();
}

Platform::Vector2 TriangulationShape::GetPoint(std::int32_t index) const {
  if (index < 0 || index >= PointCount()) throw Base::ArgumentOutOfRangeException("index");
  return points_[static_cast<std::size_t>(index)];
}

const std::shared_ptr<TriangulationShape>& TriangulationPolygon::GetHole(std::int32_t index) const {
  if (index < 0 || index >= HolesCount()) throw Base::ArgumentOutOfRangeException("index");
  return holes_[static_cast<std::size_t>(index)];
}

void TriangulationPolygon::AddHole(std::shared_ptr<TriangulationShape> hole) {
  if (hole) holes_.push_back(std::move(hole));
}

std::int32_t TriangulationPolygon::HolePointCount() const {
  std::int32_t count = 0;
  for (const auto& hole : holes_) count += hole->PointCount();
  return count;
}

bool TriangulationPolygon::Triangulate() {
  std::vector<std::span<const Platform::Vector2>> holes;
  holes.reserve(holes_.size());
  // The spans view the holes' own vectors, so no hole may gain points until the call below
  // returns. Their order fixes the numbering: with 4 outline points, a first hole of 3 points owns
  // indices 4 to 6.
  for (const auto& hole : holes_) holes.emplace_back(hole->Points());
  const HoleTriangulation::Result result =
      HoleTriangulation::Triangulate(Points(), holes, triangles_);
  if (result == HoleTriangulation::Result::Complete) return true;
  LogUtil::LogError("Triangulation of a polygon of " + std::to_string(PointCount()) +
                    " points and " + std::to_string(HolesCount()) +
                    " holes is incomplete: " + std::string(HoleTriangulation::Describe(result)));
  return false;
}

void TriangulationPolygon::Clear() {
  // Moved to a local first, so that the polygon already has no holes while they are disposed and a
  // call back into it cannot disturb the loop.
  std::vector<std::shared_ptr<TriangulationShape>> holes = std::move(holes_);
  holes_.clear();
  for (const auto& hole : holes) hole->Dispose();
  triangles_.clear();
  // Qualified, because a plain Clear would call this override again without end.
  TriangulationShape::Clear();
}

void TriangulationPolygonSet::Add(std::shared_ptr<TriangulationPolygon> polygon) {
  if (polygon) polygons_.push_back(std::move(polygon));
}

void TriangulationPolygonSet::CalculatePointsAndTriangles(std::int32_t& pointCount,
                                                          std::int32_t& indexCount) const {
  pointCount = 0;
  indexCount = 0;
  for (const auto& polygon : polygons_) {
    pointCount += polygon->PointCount() + polygon->HolePointCount();
    // Counts indices, not triangles: a square cut in two adds 4 points and 6 indices.
    indexCount += static_cast<std::int32_t>(polygon->Triangles().size());
  }
}

void TriangulationPolygonSet::OnDisposed() {
  std::vector<std::shared_ptr<TriangulationPolygon>> polygons = std::move(polygons_);
  polygons_.clear();
  for (const auto& polygon : polygons) polygon->Dispose();
}

}  // namespace Quarn::Geometry
