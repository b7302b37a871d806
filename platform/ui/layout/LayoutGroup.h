#pragma once
// The base of the layout groups: it collects the active children that take part in layout
// (RectChildren(): not ignored by an ILayoutIgnorer), reports the totals of its last input pass
// as its own layout element sizes, and positions children with their anchors at the top left
// of its rect. A group re-lays out when its settings, its size (as a root group), its children
// or their sizes change; the work happens in the layout phase.

#include <cstdint>
#include <vector>

#include "platform/engine/math/RectOffset.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/layout/ILayoutElement.h"
#include "platform/ui/text/TextAnchor.h"
#include "platform/ui/UIBehaviour.h"

namespace Base::Reflection {
class Registry;
}

namespace Platform {

class RectTransform;

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
 public:
  RectOffset Padding() const noexcept { return padding_; }
  void SetPadding(const RectOffset& padding);
  TextAnchor ChildAlignment() const noexcept { return childAlignment_; }
  void SetChildAlignment(TextAnchor alignment);

  // Collects RectChildren(); derived groups then compute their axis totals.
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override = 0;
  float MinWidth() const override { return GetTotalMinSize(0); }
  float PreferredWidth() const override { return GetTotalPreferredSize(0); }
  float FlexibleWidth() const override { return GetTotalFlexibleSize(0); }
  float MinHeight() const override { return GetTotalMinSize(1); }
  float PreferredHeight() const override { return GetTotalPreferredSize(1); }
  float FlexibleHeight() const override { return GetTotalFlexibleSize(1); }
  int LayoutPriority() const override { return 0; }

  const std::vector<Platform::RectTransform*>& RectChildren() const { return rectChildren_; }
  // Whether its parent has no layout group (it then reacts to its own size changes).
  bool IsRootLayoutGroup() const;
  // Queues a rebuild (delayed to the next frame when a layout rebuild is running).
  void SetDirty();
  // Engine use: re-queues when the set of active children changed since the last look.
  void CheckChildren();

 protected:
  LayoutGroup() = default;

  float GetTotalMinSize(int axis) const { return totalMinSize_[axis]; }
  float GetTotalPreferredSize(int axis) const { return totalPreferredSize_[axis]; }
  float GetTotalFlexibleSize(int axis) const { return totalFlexibleSize_[axis]; }
  // Where content of `requiredSpaceWithoutPadding` starts along the axis: padding plus the
  // surplus space times the alignment (0, 0.5, 1).
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float GetAlignmentOnAxis(int axis) const;
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  // Positions (and sizes) a child along one axis from the top left of this rect; the child's
  // size counts times scaleFactor for its position.
  void SetChildAlongAxis(Platform::RectTransform* rect, int axis, float pos);
  void SetChildAlongAxis(Platform::RectTransform* rect, int axis, float pos, float size);
  void SetChildAlongAxisWithScale(Platform::RectTransform* rect, int axis, float pos,
                                  float scaleFactor);
  void SetChildAlongAxisWithScale(Platform::RectTransform* rect, int axis, float pos, float size,
                                  float scaleFactor);
  float RectSize(int axis) const;

  template <class T>
  void SetProperty(T& current, const T& value) {
    if (current == value) return;
    current = value;
    SetDirty();
  }

  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override;
  void OnDidApplyAnimationProperties() override { SetDirty(); }

  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;

 private:
  friend void RegisterUiTypes(Base::Reflection::Registry& registry);
  Routine DelayedSetDirty();
  std::uint64_t ChildSignature() const;

  std::vector<Platform::RectTransform*> rectChildren_;
  Vector2 totalMinSize_;
  Vector2 totalPreferredSize_;
  Vector2 totalFlexibleSize_;
  std::uint64_t childSignature_ = 0;
};

}  // namespace Platform
