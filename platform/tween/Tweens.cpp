/*
 * Makes tweens and acts on groups of them through the current TweenManager. The makers check their
 * arguments, take a record from TweenOps::Create, fill it in and return a handle; no getter or
 * setter runs here, as start values are read at the tween's first move. The operations by key
 * share ForEach, which walks the top-level records, tests key and state, and counts the records
 * its action reports as handled. IsTweening walks the same list without changing it, and the
 * remaining functions forward to the manager.
 */
#include "platform/tween/Tweens.h"

#include "base/Errors.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/detail/TweenCore.h"
#include "platform/tween/detail/TweenOps.h"

namespace Platform {

using detail::TweenCore;
using detail::TweenOps;

namespace {

// A target key is compared with the target, an int or string key with the id. The id must hold the
// same type as the key, so id 5 does not match key "5", and a tween without an id matches no id
// key.
bool Matches(const TweenCore& core, const TweenKey& key) {
  return std::visit(
      [&](const auto& k) {
        using K = std::decay_t<decltype(k)>;
        if constexpr (std::is_same_v<K, Ref<Object>>) {
          // Without hasTarget, a key holding an empty reference could match tweens that were given
          // no target.
          return core.hasTarget && core.target == k;
        } else {
          const K* id = std::get_if<K>(&core.id);
          return id != nullptr && *id == k;
        }
      },
      key.Value());
}

// Runs `action` on each matching top-level tween still alive when its turn comes (callbacks of
// one may kill another); returns how many it acted on.
template <class Filter, class Action>
int ForEach(Filter&& filter, Action&& action) {
  TweenManager& manager = TweenManager::Current();
  TweenOps::Scope scope(manager);
  int count = 0;
  for (TweenCore* core : TweenOps::TopLevel(manager)) {
    // The filter runs here, not in a pass beforehand, so it sees what earlier actions and their
    // callbacks changed.
    if (core->active && filter(*core) && action(*core)) ++count;
  }
  return count;
}

}  // namespace

namespace detail {

template <class T>
Tween MakeTweener(Base::Func<T> getter, Base::Action<T> setter, const T& end, float duration) {
  // Arguments are checked before Create, so a throw leaves no half-filled record with the manager.
  const double checked = TweenOps::CheckedTime(duration, "duration");
  if (!getter) throw Base::ArgumentNullException("getter");
  if (!setter) throw Base::ArgumentNullException("setter");
  TweenCore& core = TweenOps::Create(TweenManager::Current(), false);
  core.duration = checked;
  // The start and change stay blank until StartupTweener fills them.
  core.track = ValueTrack<T>{std::move(getter), std::move(setter), T{}, end, T{}};
  return core.Handle();
}

// Pairs with the extern declarations in Tweens.h. A new value type needs both of these, a place in
// kTweenable and a ValueTrack alternative in Track.
template Tween MakeTweener<float>(Base::Func<float>, Base::Action<float>, const float&, float);
template Tween MakeTweener<double>(Base::Func<double>, Base::Action<double>, const double&, float);
template Tween MakeTweener<int>(Base::Func<int>, Base::Action<int>, const int&, float);
template Tween MakeTweener<Vector2>(Base::Func<Vector2>, Base::Action<Vector2>, const Vector2&,
                                    float);
template Tween MakeTweener<Vector3>(Base::Func<Vector3>, Base::Action<Vector3>, const Vector3&,
                                    float);
template Tween MakeTweener<Vector4>(Base::Func<Vector4>, Base::Action<Vector4>, const Vector4&,
                                    float);
template Tween MakeTweener<Color>(Base::Func<Color>, Base::Action<Color>, const Color&, float);

}  // namespace detail

namespace Tweens {

Tween To(Base::Action<float> setter, float startValue, float endValue, float duration) {
  const double checked = TweenOps::CheckedTime(duration, "duration");
  if (!setter) throw Base::ArgumentNullException("setter");
  TweenCore& core = TweenOps::Create(TweenManager::Current(), false);
  core.duration = checked;
  // There is no getter to read, so startValue stands as the start.
  core.givenStart = true;
  core.track = detail::ValueTrack<float>{nullptr, std::move(setter), startValue, endValue, 0.0f};
  return core.Handle();
}

Platform::Sequence Sequence() {
  return TweenOps::Create(TweenManager::Current(), true).SequenceHandle();
}

Tween DelayedCall(float delay, Base::Action<> callback, bool ignoreTimeScale) {
  const double checked = TweenOps::CheckedTime(delay, "delay");
  TweenCore& core = TweenOps::Create(TweenManager::Current(), true);
  core.duration = checked;  // one interval
  core.independent = ignoreTimeScale;
  // The sequence has no items: finishing its interval is a completed loop, and MoveTo fires
  // OnStepComplete for that. A delay of 2 with three loops calls back at 2, 4 and 6 seconds.
  core.onStepComplete = std::move(callback);
  return core.Handle();
}

int Kill(const TweenKey& key, bool complete) {
  return ForEach([&](const TweenCore& core) { return Matches(core, key); },
                 [&](TweenCore& core) {
                   TweenOps::KillTween(core, complete);
                   return true;
                 });
}

int Complete(const TweenKey& key, bool withCallbacks) {
  return ForEach(
      [&](const TweenCore& core) {
        // Endless tweens have no end to go to and are left out, as are those already complete.
        return Matches(core, key) && core.loops >= 0 && !core.complete;
      },
      [&](TweenCore& core) {
        TweenOps::Complete(core, withCallbacks);
        return true;
      });
}

int Pause(const TweenKey& key) {
  return ForEach([&](const TweenCore& core) { return Matches(core, key) && core.playing; },
                 [&](TweenCore& core) {
                   TweenOps::Pause(core);
                   return true;
                 });
}

int Play(const TweenKey& key) {
  return ForEach([&](const TweenCore& core) { return Matches(core, key) && !core.playing; },
                 [&](TweenCore& core) {
                   TweenOps::Play(core);
                   // Read after the call, so a tween that Play left stopped or dead is not
                   // counted.
                   return core.active && core.playing;
                 });
}

int KillAll(bool complete) {
  return ForEach([](const TweenCore&) { return true; },
                 [&](TweenCore& core) {
                   TweenOps::KillTween(core, complete);
                   return true;
                 });
}

bool IsTweening(const TweenKey& key, bool alsoCheckIfIsPlaying) {
  for (const TweenCore* core : TweenOps::TopLevel(TweenManager::Current())) {
    // A tween whose target was destroyed stays active until its next move notices, so it is ruled
    // out here.
    if (Matches(*core, key) && !core->TargetDead() && (!alsoCheckIfIsPlaying || core->playing)) {
      return true;
    }
  }
  return false;
}

int TotalActiveTweens() { return TweenManager::Current().TotalActiveTweens(); }
int TotalPlayingTweens() { return TweenManager::Current().TotalPlayingTweens(); }

void SetTweensCapacity(int tweeners, int sequences) {
  TweenManager::Current().SetTweensCapacity(tweeners, sequences);
}
Ease DefaultEase() { return TweenManager::Current().DefaultEase(); }
void SetDefaultEase(Ease ease) { TweenManager::Current().SetDefaultEase(ease); }
bool DefaultAutoKill() { return TweenManager::Current().DefaultAutoKill(); }
void SetDefaultAutoKill(bool autoKill) { TweenManager::Current().SetDefaultAutoKill(autoKill); }
float TimeScale() { return TweenManager::Current().TimeScale(); }
void SetTimeScale(float timeScale) { TweenManager::Current().SetTimeScale(timeScale); }

}  // namespace Tweens
}  // namespace Platform
