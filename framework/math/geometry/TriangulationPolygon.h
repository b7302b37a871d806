#pragma once
// The triangulation objects that the shape utilities fill and the mesh buffers read: a point
// outline (TriangulationShape), an outline with holes and its triangle indices
// (TriangulationPolygon) and a list of polygons (TriangulationPolygonSet). Indices refer to the
// outline's points followed by each hole's points, hole by hole; Triangulate fills them,
// clockwise in the y-up frame like every generated mesh.
//
// The objects are pooled (ShapePool): each goes back to the pool it came from when disposed,
// emptied; disposing a polygon disposes its holes, disposing a set disposes its polygons. Main
// thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/pools/Pooled.h"
#include "platform/engine/math/Vector2.h"

namespace Quarn::Geometry {

class TriangulationShape : public Pooling::Pooled {
 public:
  TriangulationShape() = default;

  void AddPoint(const Platform::Vector2& point) { points_.push_back(point); }
  // Nothing on an empty shape.
  void RemovePointLast();
  std::int32_t PointCount() const { return static_cast<std::int32_t>(points_.size()); }
  // Raises Base::ArgumentOutOfRangeException outside [0, PointCount).
  Platform::Vector2 GetPoint(std::int32_t index) const;
  const std::vector<Platform::Vector2>& Points() const noexcept { return points_; }

  virtual void Clear() { points_.clear(); }
  void OnDisposed() override { Clear(); }

 private:
  std::vector<Platform::Vector2> points_;
};

class TriangulationPolygon : public TriangulationShape {
 public:
  TriangulationPolygon() = default;

  std::int32_t HolesCount() const { return static_cast<std::int32_t>(holes_.size()); }
  // Raises Base::ArgumentOutOfRangeException outside [0, HolesCount).
  const std::shared_ptr<TriangulationShape>& GetHole(std::int32_t index) const;
  // A null hole is ignored.
  void AddHole(std::shared_ptr<TriangulationShape> hole);
  // The points of every hole together.
  std::int32_t HolePointCount() const;

  // Three indices per triangle, clockwise.
  const std::vector<std::int32_t>& Triangles() const noexcept { return triangles_; }
  // Replaces the triangles by those of the outline with its holes. An outline that cannot be
  // cut whole (crossing itself, holes outside it or crossing it, non-finite points) keeps the
  // triangles found up to that point, logs one error and returns false.
  bool Triangulate();

  // Disposes the holes, then empties the triangles and the outline.
  void Clear() override;

 private:
  std::vector<std::shared_ptr<TriangulationShape>> holes_;
  std::vector<std::int32_t> triangles_;
};

class TriangulationPolygonSet : public Pooling::Pooled {
 public:
  TriangulationPolygonSet() = default;

  // A null polygon is ignored.
  void Add(std::shared_ptr<TriangulationPolygon> polygon);
  const std::vector<std::shared_ptr<TriangulationPolygon>>& Polygons() const noexcept {
    return polygons_;
  }
  // The points (outlines and holes) and triangle indices of all polygons.
  void CalculatePointsAndTriangles(std::int32_t& pointCount, std::int32_t& indexCount) const;

  // Disposes every polygon and empties the list.
  void OnDisposed() override;

 private:
  std::vector<std::shared_ptr<TriangulationPolygon>> polygons_;
};

}  // namespace Quarn::Geometry
