/*
 * Derives directions of travel from an outline's vertices, and from those the normals, corners and
 * inside tests. The editing methods mark the directions stale and the next query rebuilds them, so
 * code here must call EnsureDirections before it reads pointNextDirections or the unit flag. Unit
 * shapes keep no directions and need their own branch. Clone goes through the virtual New and
 * CopyTo, so a GridPolygon is cloned with its holes.
 */
#include "framework/math/grid/GridShape.h"

#include <vector>

#include "base/Errors.h"

namespace Quarn::Grid {

namespace {

Integer2 NormalOf(Side side) {
  switch (side) {
    case Side::Top:
      return {1, 0};
    case Side::Right:
      return {0, -1};
    case Side::Bottom:
      return {-1, 0};
    case Side::Left:
      return {0, 1};
    default:
      return {};
  }
}

// Plain shapes handed out by GetNew.
Pooling::Pool<GridShape>& ClonePool() {
  static const std::shared_ptr<Pooling::Pool<GridShape>> pool = Pooling::Pool<GridShape>::Create(
      [](Pooling::Pool<GridShape>&) { return std::make_shared<GridShape>(); }, 4, 0);
  return *pool;
}

}  // namespace

void GridShape::AddPoint(Integer2 point) {
  points.Add(point);
  _directionsUpdated = false;
}

void GridShape::SetIsClockwise(bool value) {
  if (value == _isClockWise) return;
  _isClockWise = value;
  // Reversing changes which vertex follows which, so the stored directions no longer apply.
  points.Reverse();
  _directionsUpdated = false;
}

bool GridShape::IsUnitShape() {
  EnsureDirections();
  return _isUnitShape;
}

void GridShape::EnsureDirections() {
  if (!_directionsUpdated) GeneratePointDirections();
}

// An equal vertex takes its direction from the one before it, so the walk starts at the first real
// step. A row of two tiles has (0,0), (0,0), (1,0), (1,0): first is 1, slot 1 gets Right, slot 2
// Top, slot 3 Left and, after wrapping, slot 0 Bottom.
void GridShape::GeneratePointDirections() {
  _isUnitShape = false;
  const std::int32_t count = points.Count;
  pointNextDirections.Increase(count);
  pointNextDirections.Count = count;
  std::int32_t first = 0;
  while (first + 1 < count && points[first + 1] == points[first]) ++first;
  // Zero or one vertex ends up here too.
  if (first + 1 >= count || first == count - 2) {
    // A unit shape: no directions, and they stay stale so every query looks again.
    _isUnitShape = true;
    pointNextDirections.Clear();
    return;
  }
  pointNextDirections[first] = (points[first + 1] - points[first]).DirectionOrtho();
  Integer2 prev = points[first + 1];
  Side prevDir = pointNextDirections[first];
  std::int32_t prevIndex = first + 1;
  const auto visit = [&](std::int32_t index) {
    const Integer2 delta = points[index] - prev;
    // An equal vertex turns left around the same tile.
    const Side dir =
        delta.IsZero() ? SideUtil::RotateCounterClockWise(prevDir) : delta.DirectionOrtho();
    pointNextDirections[prevIndex] = dir;
    prev = points[index];
    prevDir = dir;
    prevIndex = index;
  };
  for (std::int32_t index = first + 2; index < count; ++index) visit(index);
  // Closes the ring: index 0 fills the last vertex's slot, the others fill the leading equal
  // vertices skipped above.
  for (std::int32_t index = 0; index <= first; ++index) visit(index);
  _directionsUpdated = true;
}

void GridShape::GetPointDirections(std::int32_t index, Side& toPoint, Side& fromPoint) {
  EnsureDirections();
  if (_isUnitShape) {
    toPoint = Side::None;
    fromPoint = Side::None;
    return;
  }
  toPoint = pointNextDirections[index];
  fromPoint = pointNextDirections[index == 0 ? points.Count - 1 : index - 1];
}

// At a corner one direction sets X and the other Y: arriving Bottom and leaving Right gives (-1,
// -1), the lower-left corner. On a straight run both set the same component and the other stays 0.
Integer2 GridShape::GetLinePointNormal(std::int32_t index) {
  Side toPoint = Side::None, fromPoint = Side::None;
  GetPointDirections(index, toPoint, fromPoint);
  Integer2 n = NormalOf(toPoint);
  switch (fromPoint) {
    case Side::Top:
      n.X = 1;
      break;
    case Side::Right:
      n.Y = -1;
      break;
    case Side::Bottom:
      n.X = -1;
      break;
    case Side::Left:
      n.Y = 1;
      break;
    default:
      break;
  }
  return n;
}

Integer2 GridShape::GetLineNormal(std::int32_t index) {
  const Integer2 n = GetLinePointNormal(index);
  return _isClockWise ? -n : n;
}

void GridShape::GetSide(std::int32_t index, Integer2& start, Integer2& end, Side& direction) {
  EnsureDirections();
  start = points[index];
  end = points[index + 1 < points.Count ? index + 1 : 0];
  direction = _isUnitShape ? Side::None : pointNextDirections[index];
}

// A square with vertices (0,2), (0,0), (2,0), (2,2) has normals (-1,1), (-1,-1), (1,-1), (1,1), so
// every vertex lands on (1,1) and it becomes a unit shape. A unit shape has zero normals and stays
// put.
void GridShape::Shrink() {
  std::vector<Integer2> normals(static_cast<std::size_t>(points.Count));
  for (std::int32_t i = 0; i < points.Count; ++i)
    normals[static_cast<std::size_t>(i)] = GetLineNormal(i);
  for (std::int32_t i = 0; i < points.Count; ++i)
    points[i] = points[i] - normals[static_cast<std::size_t>(i)];
  _directionsUpdated = false;
}

bool GridShape::IsInside(Integer2 point) {
  // An empty outline also counts as a unit shape, so without this check the next line would read a
  // missing vertex.
  if (points.Count == 0) return false;
  if (IsUnitShape()) return point == points[0];
  // Corners are whole numbers and tile centres halves, so a centre never lies on an edge.
  const double px = point.X + 0.5, py = point.Y + 0.5;
  const auto corner = [this](std::int32_t i) {
    const Integer2 n = GetLinePointNormal(i);
    const Integer2 p = points[i];
    return std::pair<double, double>(p.X + 0.5 + 0.5 * n.X, p.Y + 0.5 + 0.5 * n.Y);
  };
  bool inside = false;
  std::pair<double, double> a = corner(points.Count - 1);
  for (std::int32_t i = 0; i < points.Count; ++i) {
    const std::pair<double, double> b = corner(i);
    // Horizontal edges fail this test, so the divisor below is never zero. For the row of two
    // tiles, tile (1,0) has its centre at (1.5, 0.5); only the edge at x = 2 is crossed to its
    // right, so one flip leaves it inside.
    if ((a.second > py) != (b.second > py)) {
      const double x = a.first + (py - a.second) * (b.first - a.first) / (b.second - a.second);
      if (px < x) inside = !inside;
    }
    a = b;
  }
  return inside;
}

bool GridShape::IsRectangleInside(Integer2 min, Integer2 max) {
  for (std::int32_t y = min.Y; y <= max.Y; ++y) {
    for (std::int32_t x = min.X; x <= max.X; ++x) {
      if (!IsInside(Integer2(x, y))) return false;
    }
  }
  return true;
}

void GridShape::Clear() {
  points.Clear();
  _directionsUpdated = false;
}

std::shared_ptr<IGridShape> GridShape::New() { return std::make_shared<GridShape>(); }

std::shared_ptr<IGridShape> GridShape::Clone() {
  std::shared_ptr<IGridShape> clone = New();
  CopyTo(clone);
  return clone;
}

void GridShape::CopyShapeTo(GridShape& target) const {
  points.CopyTo(target.points);
  target._directionsUpdated = _directionsUpdated;
  target._isUnitShape = _isUnitShape;
  target._isClockWise = _isClockWise;
  // Stale directions are not copied; the target is marked stale too and rebuilds them when
  // queried.
  if (_directionsUpdated) {
    target.pointNextDirections.Increase(pointNextDirections.Count);
    pointNextDirections.CopyTo(target.pointNextDirections);
  }
}

void GridShape::CopyTo(const std::shared_ptr<IGridShape>& target) {
  auto* shape = dynamic_cast<GridShape*>(target.get());
  if (shape == nullptr) throw Base::InvalidCastException();
  CopyShapeTo(*shape);
}

std::shared_ptr<IGridShape> GridShape::GetNew() { return ClonePool().Get(); }

}  // namespace Quarn::Grid
