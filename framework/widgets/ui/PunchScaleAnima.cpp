/*
 * Plays a scale punch whose completion is passed on through InvokeOnCompleted.
 */
#include "framework/widgets/ui/PunchScaleAnima.h"

#include "framework/engine/TweenUtil.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenShortcuts.h"

namespace Quarn::Engine::UI {

void PunchScaleAnima::Invoke() {
  // Stops the earlier punch first, so that two tweens do not drive the same scale.
  TweenUtil::TryKill(_tween);
  _tween = Platform::Tweens::PunchScale(Transform(), {_scale, _scale, _scale}, _time, 10, 1.0f)
               .OnComplete([this] { InvokeOnCompleted(); });
  if (_delay > 0.0f) _tween.SetDelay(_delay);
}

}  // namespace Quarn::Engine::UI
