#pragma once
// Children in cells of cellSize with spacing, filled from startCorner along startAxis. The
// column count is fixed (FixedColumnCount), follows from a fixed row count (FixedRowCount), or
// is as many as fit the width (Flexible). The block of used cells is aligned by childAlignment.
// Children are sized to the cell; their own layout sizes are not read.

#include "platform/engine/math/Vector2.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace Platform {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

  GridLayoutGroup() = default;

  Corner StartCorner() const noexcept { return startCorner_; }
  void SetStartCorner(Corner corner) { SetProperty(startCorner_, corner); }
  Axis StartAxis() const noexcept { return startAxis_; }
  void SetStartAxis(Axis axis) { SetProperty(startAxis_, axis); }
  Vector2 CellSize() const noexcept { return cellSize_; }
  void SetCellSize(const Vector2& size) { SetProperty(cellSize_, size); }
  Vector2 Spacing() const noexcept { return spacing_; }
  void SetSpacing(const Vector2& spacing) { SetProperty(spacing_, spacing); }
  Platform::GridLayoutGroup::Constraint GetConstraint() const noexcept { return constraint_; }
  void SetConstraint(Constraint constraint) { SetProperty(constraint_, constraint); }
  int ConstraintCount() const noexcept { return constraintCount_; }
  // At least 1.
  void SetConstraintCount(int count);

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 protected:
  Corner startCorner_ = Corner::UpperLeft;
  Axis startAxis_ = Axis::Horizontal;
  Vector2 cellSize_{100.0f, 100.0f};
  Vector2 spacing_;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;

 private:
  friend void RegisterUiTypes(Base::Reflection::Registry& registry);
  void SetCellsAlongAxis(int axis);
};

}  // namespace Platform
