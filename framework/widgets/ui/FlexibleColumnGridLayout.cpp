/*
 * Picks a fixed column count from the group's width just before the base grid lays out either
 * axis, so both passes work with a freshly fitted count.
 */
#include "framework/widgets/ui/FlexibleColumnGridLayout.h"

#include <cmath>

#include "platform/engine/RectTransform.h"

namespace Velmoor::App::Components::UI {

void FlexibleColumnGridLayout::Awake() {
  GridLayoutGroup::Awake();
  // FitColumns overwrites the cell size, so the authored one is kept here as the measure for the
  // leftover width.
  cellsizeInitial = CellSize();
}

void FlexibleColumnGridLayout::FitColumns() {
  const float width = RectSize(0) - static_cast<float>(Padding().Horizontal());
  SetConstraint(Constraint::FixedColumnCount);
  const Platform::Vector2 spacing = Spacing();
  Platform::Vector2 cell = CellSize();
  SetConstraintCount(static_cast<int>(std::floor((spacing.x + width) / (spacing.x + cell.x))));
  int count = ConstraintCount();
  // With width 370, no spacing and cells of 100, three columns fit and 70 is left, more than 50,
  // so there are four columns of 92.5. At width 350 the leftover is exactly 50 and three columns
  // stay.
  if (width - cellsizeInitial.x * static_cast<float>(count) > cellsizeInitial.x * 0.5f) {
    ++count;
    cell.x = width / static_cast<float>(count);
    SetConstraintCount(count);
    SetCellSize(cell);
  }
}

void FlexibleColumnGridLayout::SetLayoutHorizontal() {
  FitColumns();
  GridLayoutGroup::SetLayoutHorizontal();
}

void FlexibleColumnGridLayout::SetLayoutVertical() {
  FitColumns();
  GridLayoutGroup::SetLayoutVertical();
}

}  // namespace Velmoor::App::Components::UI
