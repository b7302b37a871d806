#pragma once
// FlexibleColumnGridLayout: a grid whose column count follows the available width. Before each
// layout pass it fits as many columns of the current cell width as the width allows; when more
// than half an initial cell is left over, it adds a column and widens the cells to share the
// width (cell height kept, spacing not deducted). Later passes start from the changed width.

#include "platform/engine/math/Vector2.h"
#include "platform/ui/layout/GridLayoutGroup.h"

namespace Velmoor::App::Components::UI {

class FlexibleColumnGridLayout : public Platform::GridLayoutGroup {
 public:
  FlexibleColumnGridLayout() = default;

  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 protected:
  void Awake() override;

 private:
  void FitColumns();

  Platform::Vector2 cellsizeInitial;
};

}  // namespace Velmoor::App::Components::UI
