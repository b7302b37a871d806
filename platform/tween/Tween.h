#pragma once
// Handles to tweens: `Tween` reaches one tween (a tweener, which drives one value, or a
// sequence); `Sequence` is a Tween that also lays out a timeline of nested tweens, intervals and
// callbacks. Make them with the functions in platform/tween/Tweens.h.
//
// A handle is an index and a generation into the library's slots: cheap to copy, compared by
// identity. A default handle is null. Once its tween is killed (by Kill, by completing with auto
// kill on, or because its target was destroyed) a handle stays non-null but is inert forever:
// IsActive() is false, every query answers as for nothing, every call does nothing, and it never
// reaches a tween that later reuses the storage.
//
// Life of a tween: it first moves in the tween phase of the frame it was made in (made during that
// phase, in a callback, or after it: in the next frame); its delay elapses; the start value is
// read and OnStart (once) and OnPlay run; it runs its loops, OnUpdate after every move,
// OnStepComplete after every loop, OnComplete at the end, and, with auto kill (the default), it is
// killed then: OnKill. A paused tween does not move. Setters and callbacks run inside the tween
// phase or inside the control call that moved the tween; an error thrown by a callback is logged
// and the tween goes on; an error thrown by a getter or setter stops the tween (logged, no more
// callbacks).
//
// Targets: a tween given a target (SetTarget, and every shortcut) is stopped without any callback,
// not even OnKill, as soon as that engine object is found destroyed (before the tween's next move
// or control call); a sequence stops so when a tween nested in it reaches a destroyed target.
//
// Completing: Complete() jumps to the end: the value is set, OnUpdate, OnStepComplete once and
// OnComplete run (OnStart does not, for a tween that had not started), and with auto kill the
// tween is killed.
// A sequence's internal callbacks are skipped unless Complete(true). Endless loops have no end:
// Complete() does nothing on them, and Kill(true) just kills.
//
// Nested tweens (added to a sequence) are driven by their sequence: control calls on them are
// ignored with a warning; their queries still answer. Options that shape the timeline (loops,
// delay, relative, From) are taken only before a tween first moves and before it is nested.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>

#include "base/Delegate.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"
#include "platform/tween/Ease.h"

namespace Platform {

namespace detail {
struct TweenCore;
struct TweenOps;
}  // namespace detail

enum class LoopType {
  Restart,      // each loop starts again from the start value
  Yoyo,         // every second loop plays backwards
  Incremental,  // each loop starts where the last ended (the change is added per loop)
};

// Which part of the frame moves a tween: Normal in the tween phase (after routines, before
// LateUpdate), Late after LateUpdate, Fixed in each fixed step.
enum class UpdateType { Normal, Late, Fixed };

// A value for From(value): the kind must match the tween's value (numbers convert among float,
// double and int).
using TweenValue = std::variant<float, double, int, Vector2, Vector3, Vector4, Color>;

class Tween {
 public:
  Tween() noexcept = default;
  Tween(std::nullptr_t) noexcept {}  // NOLINT: "none", as for object references

  // Not null: made by the library, whether or not still active (see IsActive).
  explicit operator bool() const noexcept { return generation_ != 0; }
  bool operator==(std::nullptr_t) const noexcept { return generation_ == 0; }
  friend bool operator==(const Tween& a, const Tween& b) noexcept {
    return a.index_ == b.index_ && a.generation_ == b.generation_;
  }
  std::size_t Hash() const noexcept {
    return std::hash<std::uint64_t>{}((std::uint64_t{index_} << 32) | generation_);
  }

  // ---- options (each returns this handle) ----
  Tween SetEase(Ease ease) const;
  // Back's overshoot or Elastic's amplitude.
  Tween SetEase(Ease ease, float overshootOrAmplitude) const;
  Tween SetEase(Ease ease, float amplitude, float period) const;
  Tween SetEase(EaseFunction curve) const;
  // `loops` -1 (or any negative) is endless; 0 counts as 1. Endless loops inside a sequence
  // become 1 (with a warning).
  Tween SetLoops(int loops, LoopType loopType = LoopType::Restart) const;
  // Seconds before the first move; negative counts as 0.
  Tween SetDelay(float delay) const;
  // The end value is an offset from the start value, read when the tween starts.
  Tween SetRelative(bool relative = true) const;
  Tween SetId(int id) const;
  Tween SetId(std::string id) const;
  // The engine object the tween animates: Tweens::Kill(target) and friends find the tween by it,
  // and its destruction stops the tween silently.
  Tween SetTarget(Ref<Object> target) const;
  // Independent tweens run on unscaled time: Time::TimeScale() does not slow or stop them.
  Tween SetUpdate(bool isIndependentUpdate) const;
  Tween SetUpdate(UpdateType updateType, bool isIndependentUpdate = false) const;
  // Multiplies the time the tween moves by in each update (on top of Time::TimeScale() for
  // tweens that are not independent): 0.5 plays at half speed, 0 holds it where it is. Takes
  // effect at the next update, also while the tween runs. A nested tween moves with its
  // sequence, whose scale counts instead. Not finite or negative: ArgumentOutOfRangeException.
  Tween SetTimeScale(float timeScale) const;
  // With auto kill off a completed tween stays alive (to be restarted or played backwards) until
  // killed.
  Tween SetAutoKill(bool autoKill = true) const;
  // Tweens from the end value to the current one: the current value becomes the end and the
  // target jumps to the end value now (relative: to current + end value). Tweeners only.
  Tween From() const;
  // Tweens from `value` to the end value; the target jumps to it now (relative: current + value).
  Tween From(const TweenValue& value) const;

  // ---- callbacks (each replaces the previous one of its kind) ----
  Tween OnStart(Base::Action<> callback) const;
  Tween OnPlay(Base::Action<> callback) const;
  Tween OnUpdate(Base::Action<> callback) const;
  Tween OnStepComplete(Base::Action<> callback) const;
  Tween OnComplete(Base::Action<> callback) const;
  Tween OnKill(Base::Action<> callback) const;
  Tween OnRewind(Base::Action<> callback) const;

  // ---- control ----
  // With `complete`, first Complete(): the completion runs before Kill returns.
  void Kill(bool complete = false) const;
  void Complete(bool withCallbacks = false) const;
  void Pause() const;
  // Resumes a paused tween (not a complete one, unless it plays backwards).
  void Play() const;
  void PlayForward() const;
  void PlayBackwards() const;
  void TogglePause() const;
  // Back to the start and playing; the delay runs again when `includeDelay`.
  void Restart(bool includeDelay = true) const;
  // Back to the start and paused.
  void Rewind(bool includeDelay = true) const;
  // Jumps to `to` seconds (loops included; the delay is skipped), paused unless `andPlay`.
  // Reaching the end completes the tween (and kills it with auto kill).
  void Goto(float to, bool andPlay = false) const;

  // ---- queries ----
  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  bool IsBackwards() const;
  // Seconds played (of all loops, or of the current loop), without the delay.
  float Elapsed(bool includeLoops = true) const;
  // One loop's seconds, or all loops' (infinity for endless loops).
  float Duration(bool includeLoops = true) const;
  // 0..1 of all loops (0 for endless loops) or of the current loop.
  float ElapsedPercentage(bool includeLoops = true) const;
  int CompletedLoops() const;
  float Delay() const;
  // 1 unless set (and for an inert handle).
  float TimeScale() const;

 protected:
  friend struct detail::TweenCore;
  friend struct detail::TweenOps;
  friend class Sequence;
  Tween(std::uint32_t index, std::uint32_t generation) noexcept
      : index_(index), generation_(generation) {}
  // The live tween, or nullptr.
  detail::TweenCore* Core() const noexcept;

 private:
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

class Sequence final : public Tween {
 public:
  Sequence() noexcept = default;
  Sequence(std::nullptr_t) noexcept {}  // NOLINT

  // Building a timeline; a sequence takes tweens that have not moved yet and are not nested
  // elsewhere, and only until it first moves itself (otherwise the call logs a warning and does
  // nothing). A nested tween's delay shifts its place on the timeline.
  // At the end of the timeline.
  Sequence Append(const Tween& tween) const;
  // At the place of the last tween, interval or callback added (of the last appended interval:
  // its start).
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float atPosition, const Tween& tween) const;
  // At the start; everything else moves later by the tween's length.
  Sequence Prepend(const Tween& tween) const;
  Sequence AppendInterval(float interval) const;
  Sequence PrependInterval(float interval) const;
  Sequence AppendCallback(Base::Action<> callback) const;
  Sequence InsertCallback(float atPosition, Base::Action<> callback) const;
  Sequence PrependCallback(Base::Action<> callback) const;

  // The options again, returning the sequence so that building can go on.
  Sequence SetEase(Ease ease) const { return Same(Tween::SetEase(ease)); }
  Sequence SetEase(Ease ease, float overshootOrAmplitude) const {
    return Same(Tween::SetEase(ease, overshootOrAmplitude));
  }
  Sequence SetEase(Ease ease, float amplitude, float period) const {
    return Same(Tween::SetEase(ease, amplitude, period));
  }
  Sequence SetEase(EaseFunction curve) const { return Same(Tween::SetEase(std::move(curve))); }
  Sequence SetLoops(int loops, LoopType loopType = LoopType::Restart) const {
    return Same(Tween::SetLoops(loops, loopType));
  }
  Sequence SetDelay(float delay) const { return Same(Tween::SetDelay(delay)); }
  Sequence SetId(int id) const { return Same(Tween::SetId(id)); }
  Sequence SetId(std::string id) const { return Same(Tween::SetId(std::move(id))); }
  Sequence SetTarget(Ref<Object> target) const { return Same(Tween::SetTarget(std::move(target))); }
  Sequence SetUpdate(bool isIndependentUpdate) const {
    return Same(Tween::SetUpdate(isIndependentUpdate));
  }
  Sequence SetUpdate(UpdateType updateType, bool isIndependentUpdate = false) const {
    return Same(Tween::SetUpdate(updateType, isIndependentUpdate));
  }
  Sequence SetAutoKill(bool autoKill = true) const { return Same(Tween::SetAutoKill(autoKill)); }
  Sequence SetTimeScale(float timeScale) const { return Same(Tween::SetTimeScale(timeScale)); }
  Sequence OnStart(Base::Action<> callback) const {
    return Same(Tween::OnStart(std::move(callback)));
  }
  Sequence OnPlay(Base::Action<> callback) const {
    return Same(Tween::OnPlay(std::move(callback)));
  }
  Sequence OnUpdate(Base::Action<> callback) const {
    return Same(Tween::OnUpdate(std::move(callback)));
  }
  Sequence OnStepComplete(Base::Action<> callback) const {
    return Same(Tween::OnStepComplete(std::move(callback)));
  }
  Sequence OnComplete(Base::Action<> callback) const {
    return Same(Tween::OnComplete(std::move(callback)));
  }
  Sequence OnKill(Base::Action<> callback) const {
    return Same(Tween::OnKill(std::move(callback)));
  }
  Sequence OnRewind(Base::Action<> callback) const {
    return Same(Tween::OnRewind(std::move(callback)));
  }

 private:
  friend struct detail::TweenCore;
  explicit Sequence(const Tween& tween) noexcept : Tween(tween) {}
  Sequence Same(const Tween&) const { return *this; }
};

}  // namespace Platform

template <>
struct std::hash<Platform::Tween> {
  std::size_t operator()(const Platform::Tween& tween) const noexcept { return tween.Hash(); }
};
