/*
 * Turns calls on tween handles into changes of the tween state they refer to. A handle method
 * resolves its index and generation through Core(), does nothing when that gives null, and
 * otherwise writes an option directly or passes the core to TweenOps. The control operations there
 * refuse nested tweens, stop a tween whose target is gone, and leave the actual movement to
 * detail::MoveTo. Sequence methods work out a place on the timeline from two running values,
 * duration and lastInsert, and hand it to the building operations. Building and the options that
 * shape the timeline are open until the core is locked, so they have to come before the first
 * move.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "base/Errors.h"
#include "platform/engine/Debug.h"
#include "platform/tween/detail/TweenCore.h"
#include "platform/tween/detail/TweenOps.h"

namespace Platform {

using detail::MoveMode;
using detail::TweenCore;
using detail::TweenOps;

// ---- control operations ---------------------------------------------------------------------

double TweenOps::CheckedTime(float value, const char* name) {
  // NaN and infinity are rejected before the clamp, since either would spoil the timeline sums
  // later. Negative times are accepted as 0, so -2 gives 0.
  if (!std::isfinite(value)) {
    throw Base::ArgumentOutOfRangeException(name, "A tween time must be finite.");
  }
  return std::max(0.0f, value);
}

void TweenOps::Warn(std::string_view message) { Debug::LogWarning(message); }

// Warns and returns false for a nested tween. Its position belongs to the parent sequence, and
// moving it separately would put the two out of step.
bool TweenOps::Controllable(const TweenCore& core, std::string_view operation) {
  if (!core.nested) return true;
  Warn(std::string(operation) + ": this tween is nested in a sequence, which controls it.");
  return false;
}

// A dead target ends the tween with Kill(core, false), which runs no callbacks, even when
// completion was asked for.
void TweenOps::KillTween(TweenCore& core, bool complete) {
  if (!Controllable(core, "Kill")) return;
  Scope scope(*core.manager);
  if (core.TargetDead()) {
    Kill(core, false);
    return;
  }
  if (complete) {
    Complete(core, false);
    // Complete may already have killed the tween through auto kill, and a second Kill must not
    // follow. An endless tween comes through Complete unchanged and is killed below.
    if (!core.active) return;
  }
  Kill(core, true);
}

void TweenOps::Complete(TweenCore& core, bool withCallbacks) {
  if (!Controllable(core, "Complete")) return;
  Scope scope(*core.manager);
  if (core.TargetDead()) {
    Kill(core, false);
    return;
  }
  // A tween that is already complete is left alone too, so a second call does not run the
  // completion callbacks again.
  if (core.loops < 0 || core.complete) return;  // endless loops have no end
  core.locked = true;
  // Marks the delay as used up, so a tween still waiting jumps straight to its end.
  core.delayComplete = true;
  core.elapsedDelay = core.delay;
  // MoveTo can run user callbacks, and these may kill or rewind this tween. The saved generation
  // and the test of complete make sure that the steps after the move apply to the same tween,
  // still at its end.
  const std::uint32_t gen = core.generation;
  detail::MoveTo(core, detail::EndProgress(core), {MoveMode::Complete, withCallbacks});
  if (core.Alive(gen) && core.complete) {
    core.playing = false;
    if (core.autoKill) Kill(core, true);
  }
}

void TweenOps::Pause(TweenCore& core) {
  if (!Controllable(core, "Pause")) return;
  core.playing = false;
}

void TweenOps::Play(TweenCore& core) {
  if (!Controllable(core, "Play")) return;
  if (core.playing) return;
  // Forward play needs a tween that is not complete; backward play needs something to go back
  // over. completedLoops is tested as well because a tween of zero duration can have finished
  // loops while elapsed is still 0.
  const bool canMove =
      core.backwards ? (core.elapsed > 0 || core.completedLoops > 0) : !core.complete;
  if (!canMove) return;
  Scope scope(*core.manager);
  core.playing = true;
  // OnPlay is fired here only when resuming a tween that has played before and is past its delay.
  // A first start, or a resume during the delay, does not report it from here.
  if (core.playedOnce && core.delayComplete) detail::Fire(core, &TweenCore::onPlay);
}

void TweenOps::SetDirection(TweenCore& core, bool backwards) {
  if (!Controllable(core, backwards ? "PlayBackwards" : "PlayForward")) return;
  // The direction is set before Play, which reads it to decide whether the tween can move. A tween
  // completed at 2 s and kept alive is refused going forward but accepted going backwards. One
  // that is already playing simply turns round.
  core.backwards = backwards;
  Play(core);
}

namespace {

// Shared by Restart and Rewind: pauses the tween, resets the delay and moves to the start. The
// move may run callbacks, so a caller that goes on using the core has to check that it is still
// alive.
void RewindNow(TweenCore& core, bool includeDelay) {
  core.playing = false;
  // Without a delay delayComplete is left as it is; clearing it would make the tween wait for
  // nothing.
  if (core.delay > 0) {
    core.elapsedDelay = includeDelay ? 0.0 : core.delay;
    core.delayComplete = !includeDelay;
  }
  // A started tween that already stands at its start is not moved again. One that has not started
  // up yet still goes through MoveTo.
  if (core.elapsed > 0 || core.completedLoops > 0 || !core.startupDone) {
    detail::MoveTo(core, {}, {MoveMode::Goto, false});
  }
}

}  // namespace

void TweenOps::Restart(TweenCore& core, bool includeDelay) {
  if (!Controllable(core, "Restart")) return;
  Scope scope(*core.manager);
  if (core.TargetDead()) {
    Kill(core, false);
    return;
  }
  // Read before RewindNow, which clears playing. It keeps OnPlay from firing again for a tween
  // that was running when restarted.
  const bool wasPaused = !core.playing;
  const std::uint32_t gen = core.generation;
  core.backwards = false;
  RewindNow(core, includeDelay);
  if (!core.Alive(gen)) return;
  core.playing = true;
  // When a delay is to run again, delayComplete is false here and OnPlay is not fired at this
  // point.
  if (wasPaused && core.playedOnce && core.delayComplete) detail::Fire(core, &TweenCore::onPlay);
}

void TweenOps::Rewind(TweenCore& core, bool includeDelay) {
  if (!Controllable(core, "Rewind")) return;
  Scope scope(*core.manager);
  if (core.TargetDead()) {
    Kill(core, false);
    return;
  }
  RewindNow(core, includeDelay);
}

void TweenOps::Goto(TweenCore& core, double to, bool andPlay) {
  if (!Controllable(core, "Goto")) return;
  Scope scope(*core.manager);
  if (core.TargetDead()) {
    Kill(core, false);
    return;
  }
  core.locked = true;
  // Set before the move, so a callback run by MoveTo sees the new state and its own Pause or Play
  // is not overwritten afterwards.
  core.playing = andPlay;
  core.delayComplete = true;
  core.elapsedDelay = core.delay;
  const std::uint32_t gen = core.generation;
  detail::MoveTo(core, detail::ProgressAt(core, std::max(0.0, to)), {MoveMode::Goto, false});
  if (core.Alive(gen) && core.complete && core.autoKill) Kill(core, true);
}

// ---- timeline building ----------------------------------------------------------------------

namespace {

// Guards all timeline building. Locked covers nesting as well as a jump by Complete or Goto, after
// which a changed layout would no longer match the progress made.
bool Open(const TweenCore& sequence) {
  if (!sequence.locked && !sequence.startupDone) return true;
  TweenOps::Warn("Sequence: it has started (or is nested) and takes nothing more.");
  return false;
}

// Moves the items and the total length by the same amount, so lengths and gaps stay as they were.
// lastInsert is not moved; both callers set it afterwards.
void Shift(TweenCore& sequence, double by) {
  for (detail::SequenceItem& item : sequence.items) {
    item.start += by;
    item.end += by;
  }
  sequence.duration += by;
}

}  // namespace

// Places a tween on the timeline and hands its control to the sequence. The checks come before the
// changes, so a refused tween leaves both cores untouched.
void TweenOps::Insert(TweenCore& sequence, double atPosition, TweenCore* tween, bool prepend) {
  if (!Open(sequence)) return;
  if (tween == nullptr) {
    Warn("Sequence: the tween to add is null or was killed.");
    return;
  }
  if (tween == &sequence || tween->nested || tween->locked || tween->manager != sequence.manager) {
    Warn("Sequence: a tween joins one sequence only, and only before it first moves.");
    return;
  }
  // Must come before FullDuration, which is infinite for endless loops and would make the
  // sequence's length infinite.
  if (tween->loops < 0) {
    tween->loops = 1;
    Warn("Sequence: endless loops are not allowed inside a sequence; the tween plays once.");
  }
  const double full = tween->FullDuration();
  if (prepend) {
    // Makes room for the delay as well as the loops. Prepending a tween with delay 0.5 and length
    // 2 to a 3 s sequence shifts the old items by 2.5, puts the tween at 0.5 to 2.5 and makes the
    // total 5.5.
    Shift(sequence, tween->delay + full);
    atPosition = 0;
  }
  // The delay becomes part of the position and is then cleared, so that it is not waited for
  // twice.
  const double position = atPosition + tween->delay;
  tween->delay = 0;
  tween->elapsedDelay = 0;
  tween->delayComplete = true;
  // A nested tween has to outlive its own completion, because the sequence may loop or be rewound
  // over it.
  tween->autoKill = false;
  tween->nested = true;
  tween->locked = true;
  tween->playing = false;
  tween->parent = &sequence;
  // Items are stored in the order they were added, which need not be their order in time.
  sequence.items.push_back({tween, {}, position, position + full});
  sequence.lastInsert = position;
  // A tween inserted inside the existing timeline does not shorten it. Appending a 2 s tween with
  // delay 0.5 to a 3 s sequence gives an item from 3.5 to 5.5, lastInsert 3.5 and duration 5.5.
  sequence.duration = std::max(sequence.duration, position + full);
  sequence.manager->needsCompaction_ = true;
}

// A callback is an item without a tween whose start and end coincide. Placed past the end it
// lengthens the sequence: at 4 in a 3 s sequence, the duration becomes 4. An empty callback is
// dropped without a warning.
void TweenOps::InsertCallback(TweenCore& sequence, double atPosition, Base::Action<> callback) {
  if (!Open(sequence) || !callback) return;
  sequence.items.push_back({nullptr, std::move(callback), atPosition, atPosition});
  sequence.lastInsert = atPosition;
  sequence.duration = std::max(sequence.duration, atPosition);
}

// An interval adds no item; it is just a change of the times.
void TweenOps::AddInterval(TweenCore& sequence, double interval, bool prepend) {
  if (!Open(sequence)) return;
  if (prepend) {
    Shift(sequence, interval);
    sequence.lastInsert = 0;
  } else {
    // Taken before duration grows, so it marks the interval's start. After appending 1 s to a 3 s
    // sequence, Join places a tween at 3 and Append at 4.
    sequence.lastInsert = sequence.duration;
    sequence.duration += interval;
  }
}

// Returns a separate list, so a caller can kill tweens while walking it without disturbing the
// walk. Nested tweens are left out because control calls on them would just warn.
std::vector<TweenCore*> TweenOps::TopLevel(const TweenManager& manager) {
  std::vector<TweenCore*> result;
  result.reserve(manager.active_.size());
  for (TweenCore* core : manager.active_) {
    if (core->active && !core->nested) result.push_back(core);
  }
  return result;
}

// ---- handles --------------------------------------------------------------------------------

TweenCore* Tween::Core() const noexcept {
  // The generation tells this tween from a later one in the same slot. The pointer is looked up
  // again on each call and is not kept in the handle.
  return detail::TweenSlots::Instance().Resolve(index_, generation_);
}

Tween Tween::SetEase(Ease ease) const {
  return SetEase(ease, kDefaultEaseOvershoot, kDefaultEasePeriod);
}

Tween Tween::SetEase(Ease ease, float overshootOrAmplitude) const {
  return SetEase(ease, overshootOrAmplitude, kDefaultEasePeriod);
}

Tween Tween::SetEase(Ease ease, float amplitude, float period) const {
  if (TweenCore* core = Core()) {
    core->ease = ease;
    core->overshoot = amplitude;
    core->period = period;
    // Drops a curve set earlier, so that the named ease takes effect.
    core->customEase = nullptr;
  }
  return *this;
}

Tween Tween::SetEase(EaseFunction curve) const {
  if (TweenCore* core = Core()) core->customEase = std::move(curve);
  return *this;
}

Tween Tween::SetLoops(int loops, LoopType loopType) const {
  if (TweenCore* core = Core(); core != nullptr && !core->locked) {
    // Negative counts are stored as -1 and 0 becomes 1: -5 gives -1, 0 gives 1, 3 stays 3. On a
    // locked tween the call is ignored without a warning.
    core->loops = loops < 0 ? -1 : std::max(loops, 1);
    core->loopType = loopType;
  }
  return *this;
}

Tween Tween::SetDelay(float delay) const {
  // Checked before the handle is resolved, so a time that is not finite throws even on an inert
  // handle.
  const double checked = TweenOps::CheckedTime(delay, "delay");
  if (TweenCore* core = Core(); core != nullptr && !core->locked) {
    core->delay = static_cast<float>(checked);
    core->elapsedDelay = 0;
    // With a delay of 0 the wait counts as over from the outset.
    core->delayComplete = !(checked > 0);
  }
  return *this;
}

Tween Tween::SetRelative(bool relative) const {
  if (TweenCore* core = Core(); core != nullptr && !core->locked && !core->isSequence) {
    core->relative = relative;
  }
  return *this;
}

Tween Tween::SetId(int id) const {
  if (TweenCore* core = Core()) core->id = id;
  return *this;
}

Tween Tween::SetId(std::string id) const {
  // Both overloads write the same field, so a later id replaces an earlier one of either type.
  if (TweenCore* core = Core()) core->id = std::move(id);
  return *this;
}

Tween Tween::SetTarget(Ref<Object> target) const {
  if (TweenCore* core = Core()) {
    core->hasTarget = static_cast<bool>(target);
    core->target = target;
  }
  return *this;
}

Tween Tween::SetUpdate(bool isIndependentUpdate) const {
  if (TweenCore* core = Core(); core != nullptr && !core->nested) {
    core->independent = isIndependentUpdate;
  }
  return *this;
}

Tween Tween::SetUpdate(UpdateType updateType, bool isIndependentUpdate) const {
  if (TweenCore* core = Core(); core != nullptr && !core->nested) {
    core->updateType = updateType;
    // Written even when the caller leaves the flag out, so choosing an update type resets an
    // earlier SetUpdate(true) to scaled time.
    core->independent = isIndependentUpdate;
  }
  return *this;
}

Tween Tween::SetTimeScale(float timeScale) const {
  // Unlike the times above, a negative scale is refused rather than clamped. NaN needs the
  // isfinite test, since it compares false with 0.
  if (!std::isfinite(timeScale) || timeScale < 0.0f) {
    throw Base::ArgumentOutOfRangeException("timeScale",
                                            "A tween's time scale must be finite and >= 0.");
  }
  if (TweenCore* core = Core()) core->timeScale = timeScale;
  return *this;
}

Tween Tween::SetAutoKill(bool autoKill) const {
  // Nested tweens are skipped because Insert turned their auto kill off and it has to stay off.
  if (TweenCore* core = Core(); core != nullptr && !core->nested) core->autoKill = autoKill;
  return *this;
}

namespace {
// Common part of both From overloads; a null `value` means that none was given. The Scope is
// needed because the target jumps during this call rather than at the next update.
void StartFrom(TweenCore* core, const TweenValue* value) {
  if (core == nullptr) return;
  if (core->locked || core->startupDone || core->isSequence) {
    TweenOps::Warn("From: only a tweener that has not moved yet can tween from a value.");
    return;
  }
  TweenOps::Scope scope(*core->manager);
  if (!detail::ApplyFrom(*core, value)) {
    TweenOps::Warn("From: the value does not fit this tween.");
  }
}
}  // namespace

Tween Tween::From() const {
  StartFrom(Core(), nullptr);
  return *this;
}

Tween Tween::From(const TweenValue& value) const {
  StartFrom(Core(), &value);
  return *this;
}

// The callback setters do not test locked or nested, so callbacks can also be replaced while the
// tween runs or is part of a sequence.
Tween Tween::OnStart(Base::Action<> callback) const {
  if (TweenCore* core = Core()) core->onStart = std::move(callback);
  return *this;
}
Tween Tween::OnPlay(Base::Action<> callback) const {
  if (TweenCore* core = Core()) core->onPlay = std::move(callback);
  return *this;
}
Tween Tween::OnUpdate(Base::Action<> callback) const {
  if (TweenCore* core = Core()) core->onUpdate = std::move(callback);
  return *this;
}
Tween Tween::OnStepComplete(Base::Action<> callback) const {
  if (TweenCore* core = Core()) core->onStepComplete = std::move(callback);
  return *this;
}
Tween Tween::OnComplete(Base::Action<> callback) const {
  if (TweenCore* core = Core()) core->onComplete = std::move(callback);
  return *this;
}
Tween Tween::OnKill(Base::Action<> callback) const {
  if (TweenCore* core = Core()) core->onKill = std::move(callback);
  return *this;
}
Tween Tween::OnRewind(Base::Action<> callback) const {
  if (TweenCore* core = Core()) core->onRewind = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) const {
  if (TweenCore* core = Core()) TweenOps::KillTween(*core, complete);
}
void Tween::Complete(bool withCallbacks) const {
  if (TweenCore* core = Core()) TweenOps::Complete(*core, withCallbacks);
}
void Tween::Pause() const {
  if (TweenCore* core = Core()) TweenOps::Pause(*core);
}
void Tween::Play() const {
  if (TweenCore* core = Core()) TweenOps::Play(*core);
}
void Tween::PlayForward() const {
  if (TweenCore* core = Core()) TweenOps::SetDirection(*core, false);
}
void Tween::PlayBackwards() const {
  if (TweenCore* core = Core()) TweenOps::SetDirection(*core, true);
}
// Goes through Pause and Play, so their refusals hold: toggling a tween that completed going
// forward leaves it paused.
void Tween::TogglePause() const {
  if (TweenCore* core = Core()) {
    if (core->playing) {
      TweenOps::Pause(*core);
    } else {
      TweenOps::Play(*core);
    }
  }
}
void Tween::Restart(bool includeDelay) const {
  if (TweenCore* core = Core()) TweenOps::Restart(*core, includeDelay);
}
void Tween::Rewind(bool includeDelay) const {
  if (TweenCore* core = Core()) TweenOps::Rewind(*core, includeDelay);
}
void Tween::Goto(float to, bool andPlay) const {
  const double checked = TweenOps::CheckedTime(to, "to");
  if (TweenCore* core = Core()) TweenOps::Goto(*core, checked, andPlay);
}

bool Tween::IsActive() const { return Core() != nullptr; }

bool Tween::IsPlaying() const {
  const TweenCore* core = Core();
  return core != nullptr && core->playing;
}

// With auto kill on, a finished tween has been killed and this answers false; it stays true only
// for a completed tween that is kept alive.
bool Tween::IsComplete() const {
  const TweenCore* core = Core();
  return core != nullptr && core->complete;
}

bool Tween::IsBackwards() const {
  const TweenCore* core = Core();
  return core != nullptr && core->backwards;
}

float Tween::Elapsed(bool includeLoops) const {
  const TweenCore* core = Core();
  if (core == nullptr) return 0.0f;
  return static_cast<float>(includeLoops ? core->elapsed : detail::LoopPosition(*core));
}

float Tween::Duration(bool includeLoops) const {
  const TweenCore* core = Core();
  if (core == nullptr) return 0.0f;
  return static_cast<float>(includeLoops ? core->FullDuration() : core->duration);
}

float Tween::ElapsedPercentage(bool includeLoops) const {
  const TweenCore* core = Core();
  if (core == nullptr) return 0.0f;
  // A zero duration would divide 0 by 0, so progress is judged by whether a loop has finished.
  if (!(core->duration > 0)) return core->completedLoops > 0 ? 1.0f : 0.0f;
  if (includeLoops) {
    if (core->loops < 0) return 0.0f;
    // For three loops of 2 s with 4.5 s played, this gives 4.5 / 6 = 0.75, while the current loop
    // alone gives 0.5 / 2 = 0.25.
    return static_cast<float>(core->elapsed / core->FullDuration());
  }
  return static_cast<float>(detail::LoopPosition(*core) / core->duration);
}

int Tween::CompletedLoops() const {
  const TweenCore* core = Core();
  return core != nullptr ? core->completedLoops : 0;
}

// Gives 0 for a nested tween, whose delay was moved into its place on the timeline.
float Tween::Delay() const {
  const TweenCore* core = Core();
  return core != nullptr ? core->delay : 0.0f;
}

float Tween::TimeScale() const {
  const TweenCore* core = Core();
  return core != nullptr ? static_cast<float>(core->timeScale) : 1.0f;
}

// ---- sequences ------------------------------------------------------------------------------

Sequence Sequence::Append(const Tween& tween) const {
  // An inert `tween` resolves to null, which Insert reports with a warning.
  if (TweenCore* core = Core()) TweenOps::Insert(*core, core->duration, tween.Core(), false);
  return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
  // lastInsert already includes the previous tween's delay. After a tween placed at 3.5, one
  // joined with a delay of 1 starts at 4.5.
  if (TweenCore* core = Core()) TweenOps::Insert(*core, core->lastInsert, tween.Core(), false);
  return *this;
}

Sequence Sequence::Insert(float atPosition, const Tween& tween) const {
  const double at = TweenOps::CheckedTime(atPosition, "atPosition");
  if (TweenCore* core = Core()) TweenOps::Insert(*core, at, tween.Core(), false);
  return *this;
}

Sequence Sequence::Prepend(const Tween& tween) const {
  if (TweenCore* core = Core()) TweenOps::Insert(*core, 0, tween.Core(), true);
  return *this;
}

Sequence Sequence::AppendInterval(float interval) const {
  const double checked = TweenOps::CheckedTime(interval, "interval");
  if (TweenCore* core = Core()) TweenOps::AddInterval(*core, checked, false);
  return *this;
}

Sequence Sequence::PrependInterval(float interval) const {
  const double checked = TweenOps::CheckedTime(interval, "interval");
  if (TweenCore* core = Core()) TweenOps::AddInterval(*core, checked, true);
  return *this;
}

// The callback takes no time, so a tween appended or joined right after it starts at the same
// moment, plus its own delay.
Sequence Sequence::AppendCallback(Base::Action<> callback) const {
  if (TweenCore* core = Core())
    TweenOps::InsertCallback(*core, core->duration, std::move(callback));
  return *this;
}

Sequence Sequence::InsertCallback(float atPosition, Base::Action<> callback) const {
  const double at = TweenOps::CheckedTime(atPosition, "atPosition");
  if (TweenCore* core = Core()) TweenOps::InsertCallback(*core, at, std::move(callback));
  return *this;
}

Sequence Sequence::PrependCallback(Base::Action<> callback) const {
  // Nothing needs to shift for an item without length. lastInsert becomes 0, so a following Join
  // goes to the start.
  if (TweenCore* core = Core()) TweenOps::InsertCallback(*core, 0, std::move(callback));
  return *this;
}

}  // namespace Platform
