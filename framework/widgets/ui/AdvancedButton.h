#pragma once
// AdvancedButton: the app's push button. Clicks, selection states and the colour transition of
// its own target graphic stay the button's; while pressed it adds feedback to the whole button:
// its scale is multiplied by ScaleFactor, its drop shadow is hidden, its child graphics are
// tinted with the pressed colour (with the colour-tint transition, 0.1 s of real time, alpha
// kept) and its first child (or _child) is pushed by _childOffsetOnPress. A press counts only
// from the primary pointer button on an interactable button that is not pressed already;
// anything else is not passed to the button either.

#include <vector>

#include "framework/widgets/WidgetsTypes.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ui/controls/Button.h"

namespace Platform {
class Image;
class MaskableGraphic;
class Shadow;
}  // namespace Platform

class AdvancedButton : public Platform::Button {
 public:
  AdvancedButton() = default;

  Platform::Ref<Platform::Shadow> ButtonShadow;
  float ScaleFactor = 1.0f;

  void OnPointerDown(Platform::PointerEventData& eventData) override;
  void OnPointerUp(Platform::PointerEventData& eventData) override;

 protected:
  void Start() override;

 private:
  friend void Quarn::RegisterWidgetsTypes(Base::Reflection::Registry& registry);

  bool Accepts(const Platform::PointerEventData& eventData) const;
  void Tint(const Platform::Color& color);
  bool HasChildOffset() const;

  Platform::Vector3 _childOffsetOnPress;
  Platform::Ref<Platform::Transform> _child;
  std::vector<Platform::Ref<Platform::MaskableGraphic>> _images;
  Platform::Ref<Platform::Image> _baseImage;
  Platform::Vector3 _defaultScale;
};
