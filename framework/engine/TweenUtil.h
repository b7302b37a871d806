#pragma once
// Kill helpers over the tweening library: tweens are the app's timers, and these are how every
// module cancels them. A null, finished or already killed tween is ignored. With `complete` the
// tween first jumps to its end and its completion runs before the call returns; without it the
// tween stops where it is and its completion never runs. Main thread only.

#include "platform/tween/Tween.h"

namespace Quarn::Engine {

struct TweenUtil {
  static void TryKill(const Platform::Tween& tween, bool complete = false);
  static void KillIfActive(const Platform::Tween& tween, bool complete = false);
  // TryKill, then the caller's variable becomes null whether or not anything was killed.
  template <class T>
  static void KillAndClear(T& tween, bool complete = false) {
    TryKill(tween, complete);
    tween = nullptr;
  }
};

}  // namespace Quarn::Engine
