/*
 * Raises the replace events around a wait, calling back within the same call when there is no
 * wait.
 */
#include "games/river_boat/rewards/ReplaceableRewardInformer.h"

#include "platform/tween/Tweens.h"

namespace Velmoor::App::Bamboo {

void ReplaceableRewardInformer::BeginReplacing(Base::Action<> onEnd) {
  _replaceStarted.Invoke();
  if (_replaceDuration <= 0.0f) {
    _replaceEnded.Invoke();
    if (onEnd) onEnd();
    return;
  }
  // The wait can outlast the view, so the callback tests it first: once destroyed, neither the
  // ended event nor onEnd runs.
  const Platform::Ref<ReplaceableRewardInformer> self(this);
  // Real time: unscaled.
  Platform::Tweens::DelayedCall(_replaceDuration, [self, onEnd] {
    if (!self) return;
    self->_replaceEnded.Invoke();
    if (onEnd) onEnd();
  });
}

}  // namespace Velmoor::App::Bamboo
