/*
 * Plays the grow through a tween whose end raises OnCompleted, using a default scale that is
 * recorded once and then reused as the target of every run.
 */
#include "framework/widgets/ui/BumpAppearAnima.h"

#include "framework/engine/TweenUtil.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenShortcuts.h"

namespace Quarn::Engine::UI {

void BumpAppearAnima::Awake() { _defaultScale = Transform()->LocalScale(); }

void BumpAppearAnima::OnEnable() {
  if (_onEnable) Invoke();
}

void BumpAppearAnima::OnDisable() { TweenUtil::TryKill(_tween); }

Platform::Vector3 BumpAppearAnima::DefaultScale() {
  // Fills the value on first use if Awake has not done so; later calls return the same scale even
  // while a tween is changing the transform.
  if (!_defaultScale) _defaultScale = Transform()->LocalScale();
  return *_defaultScale;
}

void BumpAppearAnima::Invoke() {
  if (_customStartScale) Transform()->SetLocalScale(_startScale);
  _onStart.Invoke();
  if (_customStartScale) {
    _tween = Platform::Tweens::Scale(Transform(), DefaultScale(), _bumpDuration).SetEase(_easing);
  } else {
    _tween = TweenUtil::BumpAppearObject(GameObject(), _bumpDuration, DefaultScale(), _easing);
  }
  _tween.OnComplete([this] { InvokeOnCompleted(); });
}

}  // namespace Quarn::Engine::UI
