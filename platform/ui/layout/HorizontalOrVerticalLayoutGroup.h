#pragma once
// Lays children out in a row (horizontal) or column (vertical). Along the layout axis each child
// gets its min size, up to its preferred size as space allows (interpolated when between the
// totals), plus a share of the surplus by flexible size; across it a child spans the inner size
// when flexible, else its preferred size (clamped to its min). Without childControl the child's
// own size is kept and only its position set. childForceExpand makes every child's flexible
// size at least 1; childScale counts children's local scale; reverseArrangement lays them out
// from the last.

#include "platform/ui/layout/LayoutGroup.h"

namespace Platform {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const noexcept { return spacing_; }
  void SetSpacing(float spacing) { SetProperty(spacing_, spacing); }
  bool ChildForceExpandWidth() const noexcept { return childForceExpandWidth_; }
  void SetChildForceExpandWidth(bool value) { SetProperty(childForceExpandWidth_, value); }
  bool ChildForceExpandHeight() const noexcept { return childForceExpandHeight_; }
  void SetChildForceExpandHeight(bool value) { SetProperty(childForceExpandHeight_, value); }
  bool ChildControlWidth() const noexcept { return childControlWidth_; }
  void SetChildControlWidth(bool value) { SetProperty(childControlWidth_, value); }
  bool ChildControlHeight() const noexcept { return childControlHeight_; }
  void SetChildControlHeight(bool value) { SetProperty(childControlHeight_, value); }
  bool ChildScaleWidth() const noexcept { return childScaleWidth_; }
  void SetChildScaleWidth(bool value) { SetProperty(childScaleWidth_, value); }
  bool ChildScaleHeight() const noexcept { return childScaleHeight_; }
  void SetChildScaleHeight(bool value) { SetProperty(childScaleHeight_, value); }
  bool ReverseArrangement() const noexcept { return reverseArrangement_; }
  void SetReverseArrangement(bool value) { SetProperty(reverseArrangement_, value); }

 protected:
  HorizontalOrVerticalLayoutGroup() = default;
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

  float spacing_ = 0.0f;
  bool childForceExpandWidth_ = true;
  bool childForceExpandHeight_ = true;
  bool childControlWidth_ = true;
  bool childControlHeight_ = true;
  bool childScaleWidth_ = false;
  bool childScaleHeight_ = false;
  bool reverseArrangement_ = false;

 private:
  friend void RegisterUiTypes(Base::Reflection::Registry& registry);
  void GetChildSizes(Platform::RectTransform* child, int axis, bool controlSize,
                     bool childForceExpand, float& min, float& preferred, float& flexible) const;
};

}  // namespace Platform
