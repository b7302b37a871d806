#include "framework/engine/TweenUtil.h"

namespace Quarn::Engine {

void TweenUtil::TryKill(const Platform::Tween& tween, bool complete) {
  if (tween != nullptr && tween.IsActive()) tween.Kill(complete);
}

void TweenUtil::KillIfActive(const Platform::Tween& tween, bool complete) {
  if (tween.IsActive()) tween.Kill(complete);
}

}  // namespace Quarn::Engine
