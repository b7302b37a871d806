#pragma once
// Side panels sized against their parent every frame (sizes kept on the other axis).
// LeftPanelFillAreaFitter: square (as wide as it is high) while the parent leaves MinWidth
// beside it, otherwise the parent's width less MinWidth. RightPanelMinSizedFitter: the parent's
// width less its height (the room a square left panel leaves), at least MinWidth. Together the
// left panel stays square and the right one fills the rest until it would get narrower than its
// minimum. MaxWidthFitter keeps its rect and does nothing with MaxWidth.

#include "platform/ui/UIBehaviour.h"

namespace Platform {
class RectTransform;
}

namespace Velmoor::App::Components::UI {

class LeftPanelFillAreaFitter : public Platform::UIBehaviour {
 public:
  LeftPanelFillAreaFitter() = default;
  float MinWidth = 0.0f;

 protected:
  void Update() override;
};

class RightPanelMinSizedFitter : public Platform::UIBehaviour {
 public:
  RightPanelMinSizedFitter() = default;
  float MinWidth = 0.0f;

 protected:
  void Update() override;
};

class MaxWidthFitter : public Platform::UIBehaviour {
 public:
  MaxWidthFitter() = default;
  float MaxWidth = 0.0f;

 protected:
  void Awake() override;
  void OnRectTransformDimensionsChange() override {}

 private:
  Platform::Ref<Platform::RectTransform> _rectTransform;
};

}  // namespace Velmoor::App::Components::UI
