/*
 * Scale tweens are computed from _initialScale, which stays unset until Awake; before that, the
 * methods that change the scale do nothing. Begin, End and Rollback share _tween and kill the
 * running one before starting another.
 */
#include "framework/widgets/ui/ScaleAnima.h"

#include "framework/engine/TweenUtil.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenShortcuts.h"

namespace Quarn::Engine::UI {

using Platform::Vector3;

void ScaleAnima::Awake() {
  _initialScale = Transform()->LocalScale();
  if (_onEnable) Begin();
}

void ScaleAnima::Begin() {
  if (!_initialScale) return;
  if (_customStartScale) Transform()->SetLocalScale(_startScale);
  // The factor multiplies the initial scale per axis: 1.2 on (2, 2, 1) gives (2.4, 2.4, 1.2).
  const Vector3 factor = _scale == 0.0f ? _customScale : Vector3(_scale, _scale, _scale);
  TweenUtil::TryKill(_tween);
  _tween = Platform::Tweens::Scale(Transform(), Vector3::Scale(factor, *_initialScale), _time)
               .OnComplete([this] { InvokeOnCompleted(); });
  if (_ease) _tween.SetEase(*_ease);
  if (_delay > 0.0f) _tween.SetDelay(_delay);
}

void ScaleAnima::End() {
  if (!_initialScale) return;
  const Vector3 target = _customStartScale ? _startScale : *_initialScale;
  TweenUtil::TryKill(_tween);
  // The limit is on the squared distance, so differences below about 0.00001 count as already
  // there. The kill comes first, so a running tween stops even when no new one is needed.
  if ((Transform()->LocalScale() - target).SqrMagnitude() < 1e-10f) return;
  _tween = Platform::Tweens::Scale(Transform(), target, _time).OnComplete([this] {
    InvokeOnCompleted();
  });
  if (_delay > 0.0f) _tween.SetDelay(_delay);
}

void ScaleAnima::Rollback() {
  if (!_initialScale) return;
  TweenUtil::TryKill(_tween);
  _tween = Platform::Tweens::Scale(Transform(), *_initialScale, _time);
}

void ScaleAnima::Reset() {
  if (_initialScale) Transform()->SetLocalScale(*_initialScale);
}

}  // namespace Quarn::Engine::UI
