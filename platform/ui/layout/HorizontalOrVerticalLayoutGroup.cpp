/*
 * Sizes and places children in a row or a column. CalcAlongAxis combines the children's sizes into
 * totals for one axis, and SetChildrenAlongAxis reads those totals back to share out the rect's
 * real size, so the calculation must come first. Both passes get child sizes from GetChildSizes
 * and so work from the same rules. isVertical gives the stacking direction and axis the one being
 * handled; together they decide whether sizes add up or overlap.
 */
#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/engine/RectTransform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/ui/layout/LayoutUtility.h"

namespace Platform {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(Platform::RectTransform* child, int axis,
                                                    bool controlSize, bool childForceExpand,
                                                    float& min, float& preferred,
                                                    float& flexible) const {
  // A child whose size is not controlled reports its current size delta as both minimum and
  // preferred, so it takes no part in shrinking.
  if (!controlSize) {
    min = child->SizeDelta()[axis];
    preferred = min;
    flexible = 0.0f;
  } else {
    LayoutUtility::GetSizes(child, axis, min, preferred, flexible);
  }
  // Forced expansion gives a weight of at least 1; a larger weight of the child's own is kept.
  if (childForceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  const float combinedPadding =
      static_cast<float>(axis == 0 ? padding_.Horizontal() : padding_.Vertical());
  const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
  const bool useScale = axis == 0 ? childScaleWidth_ : childScaleHeight_;
  const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
  float totalMin = combinedPadding;
  float totalPreferred = combinedPadding;
  float totalFlexible = 0.0f;
  // True on the axis across the stacking direction: height for a row, width for a column.
  const bool alongOtherAxis = isVertical ^ (axis == 1);
  const auto& children = RectChildren();
  for (Platform::RectTransform* child : children) {
    float min = 0, preferred = 0, flexible = 0;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    if (useScale) {
      const float scale = child->LocalScale()[axis];
      min *= scale;
      preferred *= scale;
      flexible *= scale;
    }
    // Across the stack the largest child decides; along it the sizes add up.
    if (alongOtherAxis) {
      totalMin = std::max(min + combinedPadding, totalMin);
      totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing_;
      totalPreferred += preferred + spacing_;
      totalFlexible += flexible;
    }
  }
  // The loop added a spacing after every child, one too many: 3 children of 100 with spacing 10
  // total 330, then 320. An empty group has none to take off.
  if (!alongOtherAxis && !children.empty()) {
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  // Keeps preferred from falling below minimum, so the divisor in SetChildrenAlongAxis is not
  // negative.
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  const float size = RectSize(axis);
  const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
  const bool useScale = axis == 0 ? childScaleWidth_ : childScaleHeight_;
  const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
  const float alignment = GetAlignmentOnAxis(axis);
  const bool alongOtherAxis = isVertical ^ (axis == 1);
  const auto& children = RectChildren();
  const int count = static_cast<int>(children.size());
  // Reversal walks the list from its end, while positions still advance from the left or top.
  const int start = reverseArrangement_ ? count - 1 : 0;
  const int step = reverseArrangement_ ? -1 : 1;
  auto inRange = [&](int i) { return reverseArrangement_ ? i >= 0 : i < count; };

  if (alongOtherAxis) {
    const float innerSize =
        size - static_cast<float>(axis == 0 ? padding_.Horizontal() : padding_.Vertical());
    for (int i = start; inRange(i); i += step) {
      Platform::RectTransform* child = children[static_cast<std::size_t>(i)];
      float min = 0, preferred = 0, flexible = 0;
      GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
      const float scale = useScale ? child->LocalScale()[axis] : 1.0f;
      // With 200 inside the padding, a child with minimum 50 and preferred 120 gets 120, or the
      // full 200 if it is flexible. With only 30 inside, it keeps its minimum of 50.
      const float required = Mathf::Clamp(innerSize, min, flexible > 0.0f ? size : preferred);
      const float startOffset = GetStartOffset(axis, required * scale);
      if (controlSize) {
        SetChildAlongAxisWithScale(child, axis, startOffset, required, scale);
      } else {
        // The child keeps its own size, and alignment places it within the cell: a child of 100 in
        // a cell of 200 with alignment 0.5 moves by 50.
        const float offsetInCell = (required - child->SizeDelta()[axis]) * alignment;
        SetChildAlongAxisWithScale(child, axis, startOffset + offsetInCell, scale);
      }
    }
    return;
  }

  float pos = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
  float itemFlexibleMultiplier = 0.0f;
  const float surplus = size - GetTotalPreferredSize(axis);
  if (surplus > 0.0f) {
    // With no flexible child to take the surplus, the whole block is moved by the alignment. The
    // preferred total includes padding, which is taken off to leave the content's size.
    if (GetTotalFlexibleSize(axis) == 0.0f) {
      pos = GetStartOffset(
          axis, GetTotalPreferredSize(axis) -
                    static_cast<float>(axis == 0 ? padding_.Horizontal() : padding_.Vertical()));
    } else if (GetTotalFlexibleSize(axis) > 0.0f) {
      // The surplus is shared by weight: 90 over weights 1 and 2 gives 30 per unit, so 30 and 60.
      itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
  }
  float minMaxLerp = 0.0f;
  // Equal totals would divide by zero. Otherwise this is how far the rect reaches from minimum to
  // preferred: size 200 between 100 and 300 gives 0.5, and a child with 20 and 60 then gets 40.
  if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
    minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) /
                                (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
  }
  for (int i = start; inRange(i); i += step) {
    Platform::RectTransform* child = children[static_cast<std::size_t>(i)];
    float min = 0, preferred = 0, flexible = 0;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    const float scale = useScale ? child->LocalScale()[axis] : 1.0f;
    float childSize = Mathf::Lerp(min, preferred, minMaxLerp);
    childSize += flexible * itemFlexibleMultiplier;
    if (controlSize) {
      SetChildAlongAxisWithScale(child, axis, pos, childSize, scale);
    } else {
      const float offsetInCell = (childSize - child->SizeDelta()[axis]) * alignment;
      SetChildAlongAxisWithScale(child, axis, pos + offsetInCell, scale);
    }
    // Advances by the scaled size, matching the scaled totals that CalcAlongAxis stored.
    pos += childSize * scale + spacing_;
  }
}

}  // namespace Platform
