/*
 * Keeps a polygon's holes in a list that exists only after the first AddHole and shares the
 * polygon's life: clearing disposes the holes, copying clones them.
 */
#include "framework/math/grid/GridPolygon.h"

#include "base/Errors.h"

namespace Quarn::Grid {

const std::shared_ptr<IGridShape>& GridPolygon::GetHole(std::int32_t index) const {
  // HolesCount is 0 while no list exists, so this check also keeps the line below from
  // dereferencing an empty optional.
  if (index < 0 || index >= HolesCount()) throw Base::ArgumentOutOfRangeException("index");
  return (*_holes)[static_cast<std::size_t>(index)];
}

void GridPolygon::AddHole(std::shared_ptr<IGridShape> poly) {
  if (!_holes) _holes.emplace();
  _holes->push_back(std::move(poly));
}

void GridPolygon::Clear() {
  if (_holes) {
    // Taken out first: a hole's Dispose must not see the list it is being removed from.
    std::vector<std::shared_ptr<IGridShape>> holes;
    // The emptied list itself stays, so Holes() returns a non-null pointer after a Clear.
    holes.swap(*_holes);
    for (const std::shared_ptr<IGridShape>& hole : holes) {
      if (auto* pooled = dynamic_cast<Pooling::Pooled*>(hole.get())) pooled->Dispose();
    }
  }
  GridShape::Clear();
}

std::shared_ptr<IGridShape> GridPolygon::New() { return std::make_shared<GridPolygon>(); }

void GridPolygon::CopyTo(const std::shared_ptr<IGridShape>& target) {
  auto* polygon = dynamic_cast<GridPolygon*>(target.get());
  if (polygon == nullptr) throw Base::InvalidCastException();
  CopyShapeTo(*polygon);
  if (!_holes) return;
  for (const std::shared_ptr<IGridShape>& hole : *_holes) polygon->AddHole(hole->Clone());
}

}  // namespace Quarn::Grid
