/*
 * Forwards each layout pass to the base class's shared axis routines, axis 0 horizontal and 1
 * vertical; the horizontal input pass first runs LayoutGroup's.
 */
#include "platform/ui/layout/VerticalLayoutGroup.h"

namespace Platform {

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, true);
}

void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }

void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }

void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

}  // namespace Platform
