/*
 * Arranges children in equal cells. The calculate methods turn the child count and the constraint
 * into columns and rows and report the space these need; the set methods then size and place the
 * children through SetCellsAlongAxis. With a flexible constraint the row count depends on the
 * rect's current width, so the width must be settled before the vertical input is calculated.
 */
#include "platform/ui/layout/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/engine/RectTransform.h"
#include "platform/engine/math/Mathf.h"

namespace Platform {

void GridLayoutGroup::SetConstraintCount(int count) {
  // The count is used as a divisor below, so zero must not get in.
  SetProperty(constraintCount_, std::max(1, count));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const int count = static_cast<int>(RectChildren().size());
  int minColumns = 0;
  int preferredColumns = 0;
  if (constraint_ == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = constraintCount_;
  } else if (constraint_ == Constraint::FixedRowCount) {
    // Rounds up to whole columns: 7 children in 3 rows need 3. The 0.001 keeps a quotient that is
    // whole but for float error from gaining a column, so 6 in 3 rows stay at 2.
    minColumns = preferredColumns =
        Mathf::CeilToInt(static_cast<float>(count) / static_cast<float>(constraintCount_) - 0.001f);
  } else {
    minColumns = 1;
    // Prefers a roughly square block: 10 children ask for 4 columns, while the minimum stays at 1.
    preferredColumns = Mathf::CeilToInt(std::sqrt(static_cast<float>(count)));
  }
  const float horizontal = static_cast<float>(padding_.Horizontal());
  // Every column is counted with its spacing, then the one after the last column is taken off.
  // With padding 20, cells of 100 and spacing 10, 3 columns need 20 + 330 - 10 = 340.
  SetLayoutInputForAxis(
      horizontal + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
      horizontal + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x,
      -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  const int count = static_cast<int>(RectChildren().size());
  int minRows = 0;
  if (constraint_ == Constraint::FixedColumnCount) {
    minRows =
        Mathf::CeilToInt(static_cast<float>(count) / static_cast<float>(constraintCount_) - 0.001f);
  } else if (constraint_ == Constraint::FixedRowCount) {
    minRows = constraintCount_;
  } else {
    const float width = RectSize(0);
    // The last column needs no spacing after it, so one spacing is added to the width before
    // dividing. Width 320 without padding, cells of 100 and spacing 10 give 330 / 110 = 3 columns;
    // the 0.001 keeps such an exact fit from rounding down to 2.
    const int cellCountX =
        std::max(1, Mathf::FloorToInt(
                        (width - static_cast<float>(padding_.Horizontal()) + spacing_.x + 0.001f) /
                        (cellSize_.x + spacing_.x)));
    minRows = Mathf::CeilToInt(static_cast<float>(count) / static_cast<float>(cellCountX));
  }
  const float minSpace = static_cast<float>(padding_.Vertical()) +
                         (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
  // The column count is known by now, so the minimum and preferred heights are the same.
  SetLayoutInputForAxis(minSpace, minSpace, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }

void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

// Sizes are set in the horizontal pass; both positions in the vertical pass, which does not
// change any size, so the horizontal-before-vertical rule still holds.
void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  const auto& children = RectChildren();
  const int count = static_cast<int>(children.size());
  if (axis == 0) {
    for (Platform::RectTransform* rect : children) {
      // With both anchors on one point, the size delta is the size itself, so each child becomes
      // exactly cellSize.
      rect->SetAnchorMin(Vector2::Up());
      rect->SetAnchorMax(Vector2::Up());
      rect->SetSizeDelta(cellSize_);
    }
    return;
  }
  const float width = RectSize(0);
  const float height = RectSize(1);
  int cellCountX = 1;
  int cellCountY = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    cellCountX = constraintCount_;
    // Integer division rounded up: 7 children in 3 columns take 2 full rows and 1 partial row.
    if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
  } else if (constraint_ == Constraint::FixedRowCount) {
    cellCountY = constraintCount_;
    if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
  } else {
    // A cell step of zero or less would never use up the width, so the count is unbounded; this
    // also avoids dividing by zero.
    cellCountX =
        cellSize_.x + spacing_.x <= 0.0f
            ? INT_MAX
            : std::max(1, Mathf::FloorToInt((width - static_cast<float>(padding_.Horizontal()) +
                                             spacing_.x + 0.001f) /
                                            (cellSize_.x + spacing_.x)));
    cellCountY =
        cellSize_.y + spacing_.y <= 0.0f
            ? INT_MAX
            : std::max(1, Mathf::FloorToInt((height - static_cast<float>(padding_.Vertical()) +
                                             spacing_.y + 0.001f) /
                                            (cellSize_.y + spacing_.y)));
  }
  // Splits the corner's value into right (1) and lower (1) flags: LowerLeft is 2, which gives
  // cornerX 0 and cornerY 1.
  const int cornerX = static_cast<int>(startCorner_) % 2;
  const int cornerY = static_cast<int>(startCorner_) / 2;
  int cellsPerMainAxis = 0;
  int actualCellCountX = 0;
  int actualCellCountY = 0;
  if (startAxis_ == Axis::Horizontal) {
    // cellsPerMainAxis says when to wrap, whereas the actual counts measure the block to be
    // aligned: 2 children where 5 columns fit wrap at 5 but make a block 2 wide.
    cellsPerMainAxis = cellCountX;
    actualCellCountX = Mathf::Clamp(cellCountX, 1, count);
    actualCellCountY = constraint_ == Constraint::FixedRowCount
                           ? std::min(cellCountY, count)
                           : Mathf::Clamp(cellCountY, 1,
                                          Mathf::CeilToInt(static_cast<float>(count) /
                                                           static_cast<float>(cellsPerMainAxis)));
  } else {
    cellsPerMainAxis = cellCountY;
    actualCellCountY = Mathf::Clamp(cellCountY, 1, count);
    actualCellCountX = constraint_ == Constraint::FixedColumnCount
                           ? std::min(cellCountX, count)
                           : Mathf::Clamp(cellCountX, 1,
                                          Mathf::CeilToInt(static_cast<float>(count) /
                                                           static_cast<float>(cellsPerMainAxis)));
  }
  // The extent of the cells and the gaps between them, without padding: 3 columns of 100 with
  // spacing 10 make 320.
  const Vector2 required{static_cast<float>(actualCellCountX) * cellSize_.x +
                             static_cast<float>(actualCellCountX - 1) * spacing_.x,
                         static_cast<float>(actualCellCountY) * cellSize_.y +
                             static_cast<float>(actualCellCountY - 1) * spacing_.y};
  const Vector2 startOffset{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
  for (int i = 0; i < count; ++i) {
    int positionX = 0;
    int positionY = 0;
    if (startAxis_ == Axis::Horizontal) {
      // With 3 cells per row, child 4 lands in column 1 of row 1.
      positionX = i % cellsPerMainAxis;
      positionY = i / cellsPerMainAxis;
    } else {
      positionX = i / cellsPerMainAxis;
      positionY = i % cellsPerMainAxis;
    }
    // Mirrors within the used cells, not the available ones, so the block stays where the
    // alignment put it: of 3 columns, column 0 becomes 2.
    if (cornerX == 1) positionX = actualCellCountX - 1 - positionX;
    if (cornerY == 1) positionY = actualCellCountY - 1 - positionY;
    SetChildAlongAxis(children[static_cast<std::size_t>(i)], 0,
                      startOffset.x + (cellSize_.x + spacing_.x) * static_cast<float>(positionX),
                      cellSize_.x);
    SetChildAlongAxis(children[static_cast<std::size_t>(i)], 1,
                      startOffset.y + (cellSize_.y + spacing_.y) * static_cast<float>(positionY),
                      cellSize_.y);
  }
}

}  // namespace Platform
