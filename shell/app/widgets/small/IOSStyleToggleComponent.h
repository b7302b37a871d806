#pragma once
// IOSStyleToggleComponent: a switch drawn as a background with a sliding knob and an optional
// label; the active or inactive style gives the background's colour, the knob's x and the
// label's colour, at once. Init follows the toggle's value changes.

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/math/Color.h"

namespace Platform {
class Image;
class RichTextUI;
class Toggle;
}  // namespace Platform

namespace Velmoor::App {

class IOSStyleToggleComponent : public Platform::MonoBehaviour {
 public:
  struct ToggleStyle {
    Platform::Color TextColor = Platform::Color::White();
    Platform::Color Color = Platform::Color::White();
    float PosX = 0.0f;
  };

  IOSStyleToggleComponent() = default;

  void Init();
  // As a value change, without touching the toggle.
  void ChangeState(bool on) { HandleToggleValueChanged(on); }
  void HandleToggleValueChanged(bool on);

  Platform::Ref<Platform::Toggle> Toggle;
  Platform::Ref<Platform::RichTextUI> ToggleText;
  Platform::Ref<Platform::Image> ToggleBackground;
  Platform::Ref<Platform::RectTransform> ToggleItem;
  ToggleStyle ToggleActiveStyle;
  ToggleStyle ToggleInactiveStyle;
};

}  // namespace Velmoor::App
