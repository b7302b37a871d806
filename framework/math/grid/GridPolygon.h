#pragma once
// GridPolygon: a grid outline with hole outlines. Its holes are released with it: disposing or
// clearing the polygon disposes every hole (each goes back to its own pool, if it has one).

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/math/grid/GridShape.h"

namespace Quarn::Grid {

class GridPolygon final : public GridShape {
 public:
  GridPolygon() = default;

  // The hole list, or nullptr before the first AddHole.
  const std::vector<std::shared_ptr<IGridShape>>* Holes() const {
    return _holes ? &*_holes : nullptr;
  }
  std::int32_t HolesCount() const { return _holes ? static_cast<std::int32_t>(_holes->size()) : 0; }
  // An index outside [0, HolesCount) raises Base::ArgumentOutOfRangeException.
  const std::shared_ptr<IGridShape>& GetHole(std::int32_t index) const;
  void AddHole(std::shared_ptr<IGridShape> poly);

  // Disposes the holes in order, empties the hole list, then the vertices.
  void Clear() override;
  std::shared_ptr<IGridShape> New() override;
  // Into a GridPolygon target (another kind raises Base::InvalidCastException): the shape, then
  // a Clone of every hole appended to the target's holes.
  void CopyTo(const std::shared_ptr<IGridShape>& target) override;

 private:
  friend class GridShapePool;
  std::optional<std::vector<std::shared_ptr<IGridShape>>> _holes;
};

}  // namespace Quarn::Grid
