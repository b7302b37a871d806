/*
 * Starts two tweens of equal length each time the object is enabled, one on its local height and
 * one on the text's alpha, and keeps both in fields so that OnDestroy can reach them.
 */
#include "framework/core/utilities/FlyUpTextComponent.h"

#include "framework/core/utilities/ColorUtils.h"
#include "framework/engine/TweenUtil.h"
#include "framework/widgets/effects/VisualEffect.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"

namespace Reo {

void FlyUpTextComponent::Awake() { _visualEffect = GetComponent<Quarn::VisualEffect>(); }

void FlyUpTextComponent::OnEnable() {
  // The target is taken from the height at the moment of enabling: from 2 with a distance of 3 it
  // is 5.
  _moveTween = Platform::Tweens::LocalMoveY(Transform(), Transform()->LocalPosition().y + _distance,
                                            _duration);
  if (_stopEffect) {
    Platform::Ref<Quarn::VisualEffect> effect = _visualEffect;
    _moveTween.OnComplete([effect] {
      if (effect) effect->Stop(false);
    });
  }
  if (!_textMesh) return;
  // Full alpha comes back first, since a finished earlier fade leaves the text at 0.
  _textMesh->SetColor(Quarn::ColorUtils::WithAlpha(_textMesh->Color(), 1.0f));
  Platform::Ref<Platform::TextMesh> text = _textMesh;
  _colorTween = Platform::Tweens::To(
      [text](float alpha) {
        if (text) text->SetColor(Quarn::ColorUtils::WithAlpha(text->Color(), alpha));
      },
      1.0f, 0.0f, _duration);
}

void FlyUpTextComponent::Update() {
  if (Platform::Ref<Platform::Camera> camera = Platform::Camera::Main()) {
    Transform()->LookAt(camera->Transform()->Position());
  }
}

void FlyUpTextComponent::OnDestroy() {
  Quarn::Engine::TweenUtil::TryKill(_moveTween, false);
  Quarn::Engine::TweenUtil::TryKill(_colorTween, false);
}

}  // namespace Reo
