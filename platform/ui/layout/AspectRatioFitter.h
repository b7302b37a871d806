#pragma once
// Keeps its rect at aspectRatio (width / height): one side follows the other, or the rect fits
// inside (FitInParent) or covers (EnvelopeParent) its parent's rect, centred by stretching
// anchors. It updates at once when enabled, when a setting changes and when its or its parent's
// size changes.

#include "platform/ui/layout/ILayoutElement.h"
#include "platform/ui/UIBehaviour.h"

namespace Base::Reflection {
class Registry;
}

namespace Platform {

class AspectRatioFitter final : public UIBehaviour, public ILayoutSelfController {
 public:
  enum class AspectMode {
    None = 0,
    WidthControlsHeight = 1,
    HeightControlsWidth = 2,
    FitInParent = 3,
    EnvelopeParent = 4
  };

  AspectRatioFitter() = default;

  Platform::AspectRatioFitter::AspectMode GetAspectMode() const noexcept { return aspectMode_; }
  void SetAspectMode(AspectMode mode);
  float AspectRatio() const noexcept { return aspectRatio_; }
  // Kept above 0.001 so that WidthControlsHeight never divides by zero.
  void SetAspectRatio(float ratio);

  void SetLayoutHorizontal() override {}
  void SetLayoutVertical() override {}

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override { UpdateRect(); }
  void OnTransformParentChanged() override { UpdateRect(); }

 private:
  friend void RegisterUiTypes(Base::Reflection::Registry& registry);
  void UpdateRect();
  float GetSizeDeltaToProduceSize(float size, int axis) const;
  Vector2 GetParentSize() const;

  AspectMode aspectMode_ = AspectMode::None;
  float aspectRatio_ = 1.0f;
  bool updating_ = false;
};

}  // namespace Platform
