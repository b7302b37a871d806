#pragma once
// The operations behind the handles and Tweens::*, with access to the manager's pool. Not for
// other modules.

#include <string_view>
#include <vector>

#include "platform/tween/TweenManager.h"
#include "platform/tween/detail/TweenCore.h"

namespace Platform::detail {

struct TweenOps {
  using Scope = TweenManager::Scope;

  static TweenCore& Create(TweenManager& manager, bool sequence) {
    return manager.Acquire(sequence);
  }
  static TweenCore* CoreOf(const Tween& tween) noexcept { return tween.Core(); }
  static void Kill(TweenCore& core, bool notify) { core.manager->Kill(core, notify); }
  // A destroyed target or a failed setter: the whole tween stops, no callback at all.
  static void Stop(TweenCore& core) { Kill(core.Root(), false); }

  // Control calls; nested tweens refuse them with a warning.
  static void KillTween(TweenCore& core, bool complete);
  static void Complete(TweenCore& core, bool withCallbacks);
  static void Pause(TweenCore& core);
  static void Play(TweenCore& core);
  static void SetDirection(TweenCore& core, bool backwards);
  static void Restart(TweenCore& core, bool includeDelay);
  static void Rewind(TweenCore& core, bool includeDelay);
  static void Goto(TweenCore& core, double to, bool andPlay);

  // Timeline building; `tween` may be null (a dead handle).
  static void Insert(TweenCore& sequence, double atPosition, TweenCore* tween, bool prepend);
  static void InsertCallback(TweenCore& sequence, double atPosition, Base::Action<> callback);
  static void AddInterval(TweenCore& sequence, double interval, bool prepend);

  // The alive top-level tweens of `manager`, in creation order.
  static std::vector<TweenCore*> TopLevel(const TweenManager& manager);

  // A time from the caller (duration, delay, position): below 0 counts as 0; a non-finite one
  // throws Base::ArgumentOutOfRangeException naming `name`.
  static double CheckedTime(float value, const char* name);

  static void Warn(std::string_view message);
  // Refuses control of a nested tween (with a warning); true when `core` may be controlled.
  static bool Controllable(const TweenCore& core, std::string_view operation);
};

}  // namespace Platform::detail
