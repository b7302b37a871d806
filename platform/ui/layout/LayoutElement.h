/*
 * A component that feeds fixed numbers into the layout system and can take its object out of the
 * parent group's layout. The getters hand out the stored fields, and the setters and lifecycle
 * callbacks mark the layout for a rebuild.
 */
#pragma once
// Sizes authored on an object for the layout system, overriding what other elements on it
// report (layoutPriority 1 beats the graphics' and groups' 0). -1 leaves a size unset.

#include "platform/ui/layout/ILayoutElement.h"
#include "platform/ui/UIBehaviour.h"

namespace Base::Reflection {
class Registry;
}

namespace Platform {

class LayoutElement final : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
 public:
  LayoutElement() = default;

  bool IgnoreLayout() const override { return ignoreLayout_; }
  void SetIgnoreLayout(bool value);
  // Nothing to compute in the input passes: the sizes are stored, not derived from children.
  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float MinWidth() const override { return minWidth_; }
  void SetMinWidth(float value);
  float MinHeight() const override { return minHeight_; }
  void SetMinHeight(float value);
  float PreferredWidth() const override { return preferredWidth_; }
  void SetPreferredWidth(float value);
  float PreferredHeight() const override { return preferredHeight_; }
  void SetPreferredHeight(float value);
  float FlexibleWidth() const override { return flexibleWidth_; }
  void SetFlexibleWidth(float value);
  float FlexibleHeight() const override { return flexibleHeight_; }
  void SetFlexibleHeight(float value);
  int LayoutPriority() const override { return layoutPriority_; }
  void SetLayoutPriority(int value);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;
  void OnDidApplyAnimationProperties() override;

 private:
  friend void RegisterUiTypes(Base::Reflection::Registry& registry);
  void SetDirty();

  // LayoutGroup drops a child only if all ignorers on it return true, and it asks disabled ones
  // too.
  bool ignoreLayout_ = false;
  float minWidth_ = -1.0f;
  float minHeight_ = -1.0f;
  float preferredWidth_ = -1.0f;
  float preferredHeight_ = -1.0f;
  float flexibleWidth_ = -1.0f;
  float flexibleHeight_ = -1.0f;
  // Priority is weighed per property: with preferredWidth_ at 50, a priority 0 element reporting
  // 80 loses; with -1 here, its 80 is used.
  int layoutPriority_ = 1;
};

}  // namespace Platform
