#pragma once
// GridShape: a closed outline on the tile grid, stored as the ordered list of its vertices.
// A vertex is a tile position T standing for the corner T + (0.5, 0.5) + 0.5 × n, n being the
// vertex normal (GetLinePointNormal); consecutive equal vertices turn around several corners of
// the same tile. Outlines made by the island finder run counter-clockwise (the island's tiles on
// the left of travel), holes clockwise. Shapes are pooled: Dispose gives one back to the pool it
// came from and empties it; Clone gives a copy that belongs to no pool. Main thread only.

#include <cstdint>
#include <memory>

#include "framework/collections/Array.h"
#include "framework/core/pools/Pool.h"
#include "framework/core/pools/Pooled.h"
#include "framework/math/Integer2.h"
#include "framework/math/Side.h"

namespace Quarn::Grid {

class IGridShape {
 public:
  virtual ~IGridShape() = default;
  virtual std::int32_t PointCount() const = 0;
  virtual Integer2 GetPoint(std::int32_t index) const = 0;
  virtual std::shared_ptr<IGridShape> Clone() = 0;
};

// Adds cloning through a pool to a pooled object.
template <class T>
class CloneBase : public Pooling::Pooled {
 public:
  virtual std::shared_ptr<T> GetNew() = 0;
  virtual void CopyTo(const std::shared_ptr<T>& clone) = 0;
  // GetNew() after CopyTo into it.
  std::shared_ptr<T> CloneFromPool() {
    std::shared_ptr<T> clone = GetNew();
    CopyTo(clone);
    return clone;
  }
};

class GridShape : public CloneBase<IGridShape>, public IGridShape {
 public:
  GridShape() = default;

  Collections::Array<Integer2>& Points() { return points; }
  const Collections::Array<Integer2>& Points() const { return points; }
  std::int32_t PointCount() const override { return points.Count; }
  // The index is not compared with the count (only with the storage).
  Integer2 GetPoint(std::int32_t index) const override { return points[index]; }
  void AddPoint(Integer2 point);

  bool IsClockwise() const { return _isClockWise; }
  // Setting a different value reverses the vertices.
  void SetIsClockwise(bool value);
  // The outline of a single tile (all vertices equal, or only the last two differ).
  bool IsUnitShape();

  // The direction of travel from vertex index to the next (toPoint) and from the previous
  // vertex to this one (fromPoint); None twice for a unit shape.
  void GetPointDirections(std::int32_t index, Side& toPoint, Side& fromPoint);
  // Each component -1, 0 or 1: the right-hand side of travel, which points out of a
  // counter-clockwise outline; (0, 0) for a unit shape.
  Integer2 GetLinePointNormal(std::int32_t index);
  // GetLinePointNormal, negated for a clockwise shape.
  Integer2 GetLineNormal(std::int32_t index);
  // Vertex index, the next vertex (vertex 0 after the last) and the direction between them.
  void GetSide(std::int32_t index, Integer2& start, Integer2& end, Side& direction);
  // Moves every vertex by minus its GetLineNormal (all normals taken before the first move).
  void Shrink();
  // Whether the tile lies inside the outline: its centre tested against the outline's corner
  // polygon (even-odd). The corners follow the island finder's convention (the island on the
  // left of travel), as GetLinePointNormal does; an outline reversed by SetIsClockwise no longer
  // follows it. A unit shape holds its own tile.
  bool IsInside(Integer2 point);
  // IsInside for every tile of [min, max]; true for an empty rectangle.
  bool IsRectangleInside(Integer2 min, Integer2 max);

  // Empties the vertices (directions become stale); the flags stay.
  virtual void Clear();
  void OnDisposed() override { Clear(); }
  // A new empty shape of this kind that belongs to no pool.
  virtual std::shared_ptr<IGridShape> New();
  std::shared_ptr<IGridShape> Clone() override;
  // Into a GridShape target (another kind raises Base::InvalidCastException): the vertices, the
  // flags and, when up to date, the directions.
  void CopyTo(const std::shared_ptr<IGridShape>& target) override;
  // A plain GridShape from the process-wide clone pool.
  std::shared_ptr<IGridShape> GetNew() override;

 protected:
  void CopyShapeTo(GridShape& target) const;

 private:
  void EnsureDirections();
  void GeneratePointDirections();

  Collections::Array<Integer2> points{16};
  bool _directionsUpdated = false;
  Collections::Array<Side> pointNextDirections{16};
  bool _isUnitShape = false;
  bool _isClockWise = false;
};

}  // namespace Quarn::Grid
