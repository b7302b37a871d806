/*
 * Applies the shared row-or-column layout to a row by passing isVertical as false; only the
 * horizontal calculation runs the LayoutGroup version first.
 */
#include "platform/ui/layout/HorizontalLayoutGroup.h"

namespace Platform {

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, false);
}

void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }

void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }

void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

}  // namespace Platform
