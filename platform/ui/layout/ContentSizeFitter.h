#pragma once
// Sizes its own rect to its layout sizes (LayoutUtility): per axis unconstrained, min or
// preferred. The size is set with the current anchors, in the layout pass.

#include "platform/ui/layout/ILayoutElement.h"
#include "platform/ui/UIBehaviour.h"

namespace Base::Reflection {
class Registry;
}

namespace Platform {

class ContentSizeFitter final : public UIBehaviour, public ILayoutSelfController {
 public:
  enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

  ContentSizeFitter() = default;

  FitMode HorizontalFit() const noexcept { return horizontalFit_; }
  void SetHorizontalFit(FitMode mode);
  FitMode VerticalFit() const noexcept { return verticalFit_; }
  void SetVerticalFit(FitMode mode);

  void SetLayoutHorizontal() override { HandleSelfFittingAlongAxis(0); }
  void SetLayoutVertical() override { HandleSelfFittingAlongAxis(1); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override { SetDirty(); }

 private:
  friend void RegisterUiTypes(Base::Reflection::Registry& registry);
  void HandleSelfFittingAlongAxis(int axis);
  void SetDirty();

  FitMode horizontalFit_ = FitMode::Unconstrained;
  FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace Platform
