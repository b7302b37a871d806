#pragma once
// ToggleKnobTransition: animates a switch-style toggle over _transitionTime: the knob slides to
// its on or off position, the background takes its on or off colour, and the on and off images
// fade in and out (only with a background image). Enabling shows the toggle's current state;
// OnToggled is for the toggle's value-changed event. A new transition replaces a running one.

#include "framework/widgets/WidgetsTypes.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Image;
class RectTransform;
}  // namespace Platform

namespace Quarn::Engine::UI {

class ToggleKnobTransition : public Platform::MonoBehaviour {
 public:
  ToggleKnobTransition() = default;

  void OnToggled(bool isToggled);

 protected:
  void OnEnable() override;

 private:
  friend void Quarn::RegisterWidgetsTypes(Base::Reflection::Registry& registry);

  Platform::Vector2 _toggledPosition;
  Platform::Vector2 _unToggledPosition;
  Platform::Color _toggledColor = Platform::Color::White();
  Platform::Color _unToggledColor = Platform::Color::White();
  float _transitionTime = 0.3f;
  Platform::Ref<Platform::RectTransform> _knob;
  Platform::Ref<Platform::Image> _image;
  Platform::Ref<Platform::Image> _turnOnImage;
  Platform::Ref<Platform::Image> _turnOffImage;
  Platform::Tween _moveTransition;
  Platform::Tween _colorTransition;
};

}  // namespace Quarn::Engine::UI
