#pragma once
// Progress bars that size a mask by FillAmount (set by their owner) every frame.
// ProgressBarVertical: the mask's height goes from _fillAmountStart (at 0) to the bar's own
// height recorded when created (at 1). ProgressBarWithAnimatedTexture: the mask's width is
// FillAmount of the bar's own width recorded when created, and the raw image's texture scrolls
// by _speed per second.

#include "framework/widgets/WidgetsTypes.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector2.h"

namespace Platform {
class RawImage;
class RectTransform;
}  // namespace Platform

namespace Quarn::Engine::UI {

class ProgressBarVertical : public Platform::MonoBehaviour {
 public:
  ProgressBarVertical() = default;

  float FillAmount = 0.0f;
  // Takes the full height from the bar's own rect again.
  void UpdateMaskHeightFromCurrent();

 protected:
  void Awake() override;
  void Update() override;

 private:
  friend void Quarn::RegisterWidgetsTypes(Base::Reflection::Registry& registry);

  Platform::Ref<Platform::RectTransform> _barMaskTransform;
  float _fillAmountStart = 0.0f;
  float _maskHeight = 0.0f;
};

class ProgressBarWithAnimatedTexture : public Platform::MonoBehaviour {
 public:
  ProgressBarWithAnimatedTexture() = default;

  float FillAmount = 0.0f;

 protected:
  void Awake() override;
  void Update() override;

 private:
  friend void Quarn::RegisterWidgetsTypes(Base::Reflection::Registry& registry);

  Platform::Vector2 _speed;
  Platform::Ref<Platform::RawImage> _animatedImage;
  Platform::Ref<Platform::RectTransform> _barMaskTransform;
  float _barMaskWidth = 0.0f;
};

}  // namespace Quarn::Engine::UI
