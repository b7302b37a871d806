/*
 * Animates a sprite button from pointer events passed on by a proxy component. Start subscribes to
 * the proxy and saves the resting scale and colour; Press and Release then compute their targets
 * from those saved values and hand them to Animate. A single sequence is shared, so each new
 * animation replaces the one before.
 */
#include "english/services/AnimatedButtonComponent.h"

#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Wordvale {

void AnimatedButtonComponent::Start() {
  if (_pointerEventProxy) {
    const Platform::Ref<AnimatedButtonComponent> self(this);
    _subscriptions.push_back(
        _pointerEventProxy->PointerDown.Subscribe([self](Platform::PointerEventData&) {
          if (self) self->Press();
        }));
    _subscriptions.push_back(
        _pointerEventProxy->PointerUp.Subscribe([self](Platform::PointerEventData&) {
          if (self) self->Release();
        }));
  }
  if (_buttonRootTransform) _savedScale = _buttonRootTransform->LocalScale();
  if (_buttonIconSpriteRenderer) _savedColor = _buttonIconSpriteRenderer->Color();
}

void AnimatedButtonComponent::OnDisable() {
  if (_animationSequence.IsActive()) _animationSequence.Kill(false);
}

void AnimatedButtonComponent::OnDestroy() { _subscriptions.clear(); }

void AnimatedButtonComponent::Press() {
  // Based on the saved colour, not the current one, so quick repeated presses do not darken the
  // icon further. A red of 0.5 becomes 0.4; alpha is kept.
  const Platform::Color darker(_savedColor.r * 0.8f, _savedColor.g * 0.8f, _savedColor.b * 0.8f,
                               _savedColor.a);
  Animate(_savedScale * 0.95f, 0.1f, false, darker);
}

void AnimatedButtonComponent::Release() { Animate(_savedScale, 0.2f, true, _savedColor); }

void AnimatedButtonComponent::Animate(const Platform::Vector3& scale, float scaleSeconds,
                                      bool overshoot, const Platform::Color& colour) {
  // Killing with false does not jump to the end values, so the new tweens start from the scale and
  // colour reached so far.
  if (_animationSequence.IsActive()) _animationSequence.Kill(false);
  _animationSequence = Platform::Tweens::Sequence();
  if (_buttonRootTransform) {
    Platform::Tween scaling = Platform::Tweens::Scale(_buttonRootTransform, scale, scaleSeconds);
    if (overshoot) scaling = scaling.SetEase(Platform::Ease::OutBack);
    _animationSequence.Append(scaling);
  }
  // Join runs the colour tween alongside the scaling, where Append would make it wait. Without a
  // root transform the sequence holds the colour tween alone.
  if (const Platform::Ref<Platform::SpriteRenderer> icon = _buttonIconSpriteRenderer)
    _animationSequence.Join(Platform::Tweens::ToTarget(
        icon, [icon] { return icon->Color(); },
        [icon](Platform::Color value) { icon->SetColor(value); }, colour, 0.1f));
}

}  // namespace Velmoor::App::Wordvale
