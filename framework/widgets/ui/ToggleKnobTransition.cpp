/*
 * Turns a toggle state into tweens for the knob and the images. OnEnable and the toggle's event
 * both end in OnToggled, so enabling also animates to the current state instead of jumping there.
 * The knob and the background are optional and handled independently of each other.
 */
#include "framework/widgets/ui/ToggleKnobTransition.h"

#include "framework/core/utilities/ColorUtils.h"
#include "framework/engine/TweenUtil.h"
#include "platform/engine/RectTransform.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/graphics/Image.h"

namespace Quarn::Engine::UI {

namespace {
Platform::Tween ColorTo(const Platform::Ref<Platform::Image>& image, const Platform::Color& color,
                        float duration) {
  return Platform::Tweens::ToTarget(
      image, [image] { return image->Color(); }, [image](Platform::Color c) { image->SetColor(c); },
      color, duration);
}
}  // namespace

void ToggleKnobTransition::OnEnable() {
  if (const Platform::Ref<Platform::Toggle> toggle = GetComponent<Platform::Toggle>())
    OnToggled(toggle->IsOn());
}

void ToggleKnobTransition::OnToggled(bool isToggled) {
  // Stopped before new ones start, so that two tweens never pull the knob or the background toward
  // different targets.
  TweenUtil::TryKill(_moveTransition);
  TweenUtil::TryKill(_colorTransition);
  if (_knob) {
    if (isToggled) {
      // The on position is local to the knob's parent, while the off position is local to this
      // object and converted to world space; the two spaces match when the knob is a direct child.
      _moveTransition = Platform::Tweens::LocalMove(
          _knob, {_toggledPosition.x, _toggledPosition.y, 0.0f}, _transitionTime);
    } else {
      _moveTransition = Platform::Tweens::Move(
          _knob, Transform()->TransformPoint({_unToggledPosition.x, _unToggledPosition.y, 0.0f}),
          _transitionTime);
    }
  }
  if (!_image) return;
  _colorTransition = ColorTo(_image, isToggled ? _toggledColor : _unToggledColor, _transitionTime);
  if (_turnOnImage)
    ColorTo(_turnOnImage, ColorUtils::WithAlpha(_turnOnImage->Color(), isToggled ? 1.0f : 0.0f),
            _transitionTime);
  if (_turnOffImage)
    ColorTo(_turnOffImage, ColorUtils::WithAlpha(_turnOffImage->Color(), isToggled ? 0.0f : 1.0f),
            _transitionTime);
}

}  // namespace Quarn::Engine::UI
