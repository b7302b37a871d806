// How tweens move: start values, progress over loops, values at a point of a loop, and the walk
// along a sequence's timeline that positions nested tweens and fires callbacks in time order.

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>
#include <type_traits>

#include "base/Errors.h"
#include "platform/engine/Debug.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/detail/TweenCore.h"
#include "platform/tween/detail/TweenOps.h"

namespace Platform::detail {

// ---- records and slots ----------------------------------------------------------------------

double TweenCore::FullDuration() const {
  // Lets callers compare times with the full length without a special case for endless tweens.
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return duration * loops;
}

void TweenCore::Reset() {
  // The blank assignment would throw away the vector's buffer, so it is moved out and put back;
  // clear() destroys the old callbacks but keeps the capacity. The slot index and generation are
  // wiped too, so whoever releases the slot needs the index before this.
  std::vector<SequenceItem> keep = std::move(items);
  keep.clear();
  *this = TweenCore{};
  items = std::move(keep);
}

TweenSlots& TweenSlots::Instance() {
  static TweenSlots* slots = new TweenSlots;  // outlives every handle, even static ones
  return *slots;
}

void TweenSlots::Acquire(TweenCore& core) {
  std::uint32_t index;
  // Released slots are reused first, the latest one first. The table grows only when none is free,
  // and records keep an index, not a pointer, because growing moves the entries.
  if (freeHead_ != kNoSlot) {
    index = freeHead_;
    freeHead_ = slots_[index].nextFree;
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back({});
  }
  slots_[index].core = &core;
  core.slot = index;
  core.generation = slots_[index].generation;
}

// Call once per Acquire: a second release in a row would link the slot to itself and hand it to
// two tweens. The new generation cuts off old handles at once: after slot 4 goes from generation 7
// to 8, the handle (4, 7) resolves to null even when the slot is in use again.
void TweenSlots::Release(std::uint32_t index) {
  Slot& slot = slots_[index];
  slot.core = nullptr;
  if (++slot.generation == 0) slot.generation = 1;  // 0 is the null handle's
  slot.nextFree = freeHead_;
  freeHead_ = index;
}

// ---- callbacks ------------------------------------------------------------------------------

void Invoke(const Base::Action<>& callback) {
  if (!callback) return;
  // Caught here so that a throwing callback cannot unwind through a move or timeline walk and
  // leave it half done.
  try {
    callback();
  } catch (...) {
    Debug::LogException(std::current_exception());
  }
}

void Fire(TweenCore& core, Base::Action<> TweenCore::*callback) {
  if (!(core.*callback)) return;
  // Run a moved-out copy: the callback may replace itself or kill the tween.
  Base::Action<> running = std::move(core.*callback);
  // A moved-from callback need not be empty, and the test below takes empty to mean "not
  // replaced". While the callback runs the member stays empty, so a move it starts on the same
  // tween does not enter it again.
  core.*callback = nullptr;
  const std::uint32_t gen = core.generation;
  Invoke(running);
  // Restored only to the same living tween: the record may have been reset or reused meanwhile,
  // and a callback set during the run wins over the old one.
  if (core.Alive(gen) && !(core.*callback)) core.*callback = std::move(running);
}

// ---- progress -------------------------------------------------------------------------------

Progress EndProgress(const TweenCore& core) {
  // A zero-length tween ends at 0 seconds even when endless, where FullDuration would give
  // infinity.
  return {core.duration > 0 ? core.FullDuration() : 0.0, core.loops};
}

Progress ProgressAt(const TweenCore& core, double elapsed) {
  // Written as a negation so that NaN counts as the start, along with zero and negative times.
  if (!(elapsed > 0)) return {};
  if (!(core.duration > 0)) return core.loops < 0 ? Progress{0, 1} : EndProgress(core);
  const double full = core.FullDuration();
  // Close to the end counts as the end: with three loops of 1 second, 2.9999995 gives exactly 3
  // seconds and 3 loops.
  if (core.loops >= 0 && elapsed >= full - kTimeEpsilon) return EndProgress(core);
  // With loops of 0.5 seconds, 1.2 gives floor(2.4) = 2 finished loops. The epsilon lets a time
  // just short of a boundary count as having reached it; PointOf then rests it on the loop's end.
  const double done = std::floor((elapsed + kTimeEpsilon) / core.duration);
  // Capped before the cast, since converting a double beyond the int range is undefined.
  const int loops = done >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                            : static_cast<int>(done);
  return {elapsed, loops};
}

Progress ProgressAfter(const TweenCore& core, double dt) {
  // Without length, dt has no effect: backward play goes straight to the start, an endless tween
  // finishes one loop per call, and a finite one ends at once.
  if (!(core.duration > 0)) {
    if (core.backwards) return {};
    if (core.loops < 0) return {0, core.completedLoops + 1};
    return EndProgress(core);
  }
  return ProgressAt(core, core.backwards ? core.elapsed - dt : core.elapsed + dt);
}

namespace {

// A point inside one loop: which loop (from 0) and how far into it. A tween resting on a loop
// boundary is at the end of the loop it finished. Zero-length tweens use a span of 1.
struct LoopPoint {
  int loop = 0;
  double position = 0;
  double span = 1;
};

LoopPoint PointOf(const TweenCore& core, const Progress& progress) {
  if (!(core.duration > 0)) {
    // The made-up span of 1 lets the easing code give the start value at 0 and the end value at 1
    // without dividing by zero.
    return {std::max(progress.loops - 1, 0), progress.loops > 0 ? 1.0 : 0.0, 1.0};
  }
  const double d = core.duration;
  const double rest = progress.elapsed - static_cast<double>(progress.loops) * d;
  // With loops of 2 seconds, 4 seconds and 2 finished loops is the end of loop 1, while 5 seconds
  // is 1 second into loop 2. With no loop finished, a rest of 0 is the true start.
  if (progress.loops > 0 && rest <= kTimeEpsilon) return {progress.loops - 1, d, d};
  return {progress.loops, std::clamp(rest, 0.0, d), d};
}

}  // namespace

// The factor of 0 drops PointOf's made-up span, which is not in seconds.
double LoopPosition(const TweenCore& core) {
  return PointOf(core, {core.elapsed, core.completedLoops}).position *
         (core.duration > 0 ? 1.0 : 0.0);
}

namespace {

// Loops count from 0, so the second, fourth and so on run backward.
bool Inverse(const TweenCore& core, int loop) {
  return core.loopType == LoopType::Yoyo && loop % 2 != 0;
}

float EasedAt(const TweenCore& core, double time, double span) {
  if (core.customEase) {
    // The ends are fixed at 1 and 0 without asking the custom function, so the tween starts and
    // lands exactly whatever it returns there. In between its result is not clamped and may
    // overshoot.
    if (time >= span) return 1.0f;
    if (!(time > 0)) return 0.0f;
    return core.customEase(static_cast<float>(time / span));
  }
  return EaseEvaluate(core.ease, static_cast<float>(time), static_cast<float>(span), core.overshoot,
                      core.period);
}

// ---- value arithmetic ----

float Snap(float v) { return std::round(v); }
double Snap(double v) { return std::round(v); }
Vector2 Snap(const Vector2& v) { return {std::round(v.x), std::round(v.y)}; }
Vector3 Snap(const Vector3& v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }
Vector4 Snap(const Vector4& v) {
  return {std::round(v.x), std::round(v.y), std::round(v.z), std::round(v.w)};
}
// Colours ignore snapping; this overload lets ValueAt treat them like the other types.
Color Snap(const Color& v) { return v; }

// Doubles keep their full precision; the other types are scaled by a float.
template <class T>
T Scaled(const T& value, double factor) {
  if constexpr (std::is_same_v<T, double>) {
    return value * factor;
  } else {
    return value * static_cast<float>(factor);
  }
}

template <class T>
T ValueAt(const TweenCore& core, const ValueTrack<T>& track, float eased, int offsetLoops) {
  if constexpr (std::is_same_v<T, int>) {
    // The offset and eased part are combined in double and rounded once. From 0 with a change of
    // 5, half way gives 2.5, which becomes 2.
    const double v = static_cast<double>(track.start) +
                     static_cast<double>(track.change) * (offsetLoops + static_cast<double>(eased));
    return static_cast<int>(std::nearbyint(v));  // halves to even
  } else {
    T value;
    // Limited to offset 0 because track.end is the end of the first loop, not of later incremental
    // ones.
    if (offsetLoops == 0 && eased == 1.0f) {
      value = track.end;  // exactly, whatever float rounding start + change would give
    } else {
      // An incremental loop starts where the last one ended: from 10 with a change of 5, half way
      // through loop 2 is 10 + 10 + 2.5 = 22.5.
      const T base =
          offsetLoops == 0 ? track.start : track.start + Scaled(track.change, offsetLoops);
      value = eased == 0.0f ? base : base + Scaled(track.change, eased);
    }
    return core.snapping ? Snap(value) : value;
  }
}

// Finds the segment that holds `time` and eases from the previous offset to its own. With Linear
// ease, durations 0.1 and 0.2 and x offsets 2 and 0, a time of 0.15 is a quarter into the second
// segment: start + 1.5.
Vector3 PathValueAt(const TweenCore& core, const PathTrack& track, double time) {
  const std::size_t count = track.offsets.size();
  if (count == 0) return track.start;
  double segmentStart = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double length = track.durations[i];
    // The last segment takes whatever time is left, so rounding in the summed durations cannot run
    // past the list.
    if (time <= segmentStart + length + kTimeEpsilon || i + 1 == count) {
      // A segment without length jumps straight to its offset.
      const float eased = length > 0 ? EasedAt(core, time - segmentStart, length) : 1.0f;
      const Vector3 from = i == 0 ? Vector3::Zero() : track.offsets[i - 1];
      const Vector3 offset =
          eased == 1.0f ? track.offsets[i] : from + (track.offsets[i] - from) * eased;
      const Vector3 value = track.start + offset;
      return core.snapping ? Snap(value) : value;
    }
    segmentStart += length;
  }
  return track.start;
}

// Loops of the enclosing incremental sequence add to a nested tweener's start.
int OffsetLoops(const TweenCore& core, int loop) {
  // An incremental tweener of 2 loops moves on by 2 changes per pass of its incremental sequence,
  // so in pass 3 it starts 6 changes further, plus its own loop. A tweener of another loop type
  // adds one change per pass.
  int offset = core.loopType == LoopType::Incremental ? loop : 0;
  if (core.parent != nullptr && core.parent->loopType == LoopType::Incremental) {
    offset += core.parent->walkLoop * (core.loopType == LoopType::Incremental ? core.loops : 1);
  }
  return offset;
}

void StopAfterFailure(TweenCore& core, const char* what, const std::exception_ptr& error) {
  Debug::LogWarning(std::string("Tween stopped: its ") + what +
                    " failed: " + Base::DescribeException(error));
  TweenOps::Stop(core);
}

// Sets the value for the tweener's current progress; false when a setter failed and the tween
// was stopped.
bool ApplyTweener(TweenCore& core) {
  // Reads the progress stored in the record, so MoveTo has to store the new one first.
  const LoopPoint point = PointOf(core, {core.elapsed, core.completedLoops});
  // Yoyo mirrors the time, not the eased value, so the way back retraces the same curve: 0.5
  // seconds into the return of a 2-second loop shows the value at 1.5.
  const double time = Inverse(core, point.loop) ? point.span - point.position : point.position;
  const int offset = OffsetLoops(core, point.loop);
  try {
    std::visit(
        [&](auto& track) {
          using Track = std::decay_t<decltype(track)>;
          if constexpr (std::is_same_v<Track, std::monostate>) {
            return;
          } else if constexpr (std::is_same_v<Track, PathTrack>) {
            // Gets the plain time because every segment applies the ease itself.
            track.setter(PathValueAt(core, track, time));
          } else if constexpr (std::is_same_v<Track, EulerTrack>) {
            const float eased = EasedAt(core, time, point.span);
            // Built from the change, not from track.end, since in Fast mode start + change may be
            // a different angle for the same rotation.
            const Vector3 euler = track.start + track.change * (static_cast<float>(offset) + eased);
            track.setter(Quaternion::Euler(euler));
          } else {
            track.setter(ValueAt(core, track, EasedAt(core, time, point.span), offset));
          }
        },
        core.track);
  } catch (...) {
    StopAfterFailure(core, "setter", std::current_exception());
    return false;
  }
  return true;
}

// ---- start values ----

Vector3 ShortestChange(Vector3 end, const Vector3& start) {
  // Works per axis on Euler angles. From 350 to 10 the difference is -340, more than half a turn,
  // so it becomes 360 - 340 = +20. An end of 720 wraps to 0, which from 0 means no turn at all.
  auto axis = [](float endValue, float startValue) {
    if (endValue > 360.0f) endValue = std::fmod(endValue, 360.0f);
    float change = endValue - startValue;
    const float size = std::fabs(change);
    // A difference of exactly 180 keeps its direction.
    if (size > 180.0f) change = change > 0 ? -(360.0f - size) : 360.0f - size;
    return change;
  };
  return {axis(end.x, start.x), axis(end.y, start.y), axis(end.z, start.z)};
}

bool StartupTweener(TweenCore& core) {
  try {
    std::visit(
        [&](auto& track) {
          using Track = std::decay_t<decltype(track)>;
          if constexpr (std::is_same_v<Track, std::monostate>) {
            return;
          } else if constexpr (std::is_same_v<Track, PathTrack>) {
            // Read even when a start is marked as given, as ApplyFrom refuses paths and so cannot
            // have set one.
            track.start = track.getter();
          } else if constexpr (std::is_same_v<Track, EulerTrack>) {
            if (!core.givenStart) track.start = track.getter().EulerAngles();
            if (core.relative) {
              // A relative rotation keeps its full amount in either mode: (0, 0, 720) turns twice.
              track.change = track.end;
              track.end = track.start + track.end;
            } else if (track.mode == RotateMode::Fast) {
              track.change = ShortestChange(track.end, track.start);
            } else {
              track.change = track.end - track.start;
            }
          } else {
            if (!core.givenStart && track.getter) track.start = track.getter();
            // Turns the offset into an absolute end and must happen once, before the change is
            // derived; startupDone in Startup sees to that.
            if (core.relative) track.end = track.start + track.end;
            track.change = track.end - track.start;
          }
        },
        core.track);
  } catch (...) {
    StopAfterFailure(core, "getter", std::current_exception());
    return false;
  }
  return true;
}

// ---- sequences ----

double TimelineAt(const TweenCore& core, double position) {
  // Returns the position untouched, without the trip through float that easing makes.
  if (!core.customEase && core.ease == Ease::Linear) return position;
  // The ease bends the playhead's pace over the whole loop: an OutQuad sequence of 4 seconds has
  // its playhead at 4 * 0.75 = 3 after 2 seconds.
  return core.duration * EasedAt(core, position, core.duration);
}

// Moves the timeline from `s0` to `s1` (eased seconds; may pass the ends with overshooting eases)
// in order: forward by start time, backward in reverse. A callback fires when the playhead
// passes it (at the start only while the timeline is fresh, so it fires once); a nested tween
// is sent to the matching point of its own time, or to its end once the playhead passed it.
bool WalkTimeline(TweenCore& core, double s0, double s1, MoveContext context) {
  const std::uint32_t gen = core.generation;
  const std::uint32_t serial = core.moveSerial;
  // Callbacks and nested moves run user code that may kill this sequence or move it again. Either
  // changes what is tested here, and the walk then has to stop before touching `items` again.
  auto ours = [&] { return core.Alive(gen) && core.moveSerial == serial; };
  const bool fire = context.sequenceCallbacks;
  // Nested tweens jump when the sequence completes, so their own OnStepComplete stays silent.
  const MoveContext nested{context.mode == MoveMode::Complete ? MoveMode::Goto : context.mode,
                           context.sequenceCallbacks};
  const std::size_t count = core.items.size();
  if (s1 >= s0) {
    const bool fresh = core.fresh;
    // Cleared before any callback runs, so that the start counts as passed for later walks.
    core.fresh = false;
    for (std::size_t i = 0; i < count; ++i) {
      const SequenceItem& item = core.items[i];
      if (item.start > s1 + kTimeEpsilon) break;  // sorted by start
      if (item.tween == nullptr) {
        // The range leaves out s0 and includes s1, so walks that meet at a callback fire it once:
        // one at 1.0 fires on 0.5 to 1.0, not on 1.0 to 1.5. A fresh walk includes s0 as well.
        const bool due = fresh ? item.start >= s0 - kTimeEpsilon : item.start > s0 + kTimeEpsilon;
        if (fire && due) {
          Invoke(item.callback);
          if (!ours()) return false;
        }
        continue;
      }
      // Tweens that ended by s0 were already sent to their ends. A fresh walk still takes one
      // ending right at s0, such as a zero-length tween at time 0.
      if (fresh ? item.end < s0 - kTimeEpsilon : item.end <= s0 + kTimeEpsilon) continue;
      TweenCore& tween = *item.tween;
      const Progress to =
          s1 >= item.end - kTimeEpsilon ? EndProgress(tween) : ProgressAt(tween, s1 - item.start);
      // Set before the move because MoveTo uses the direction to decide whether the tween stops
      // playing.
      tween.backwards = false;
      // The result is ignored: a nested tween that stops does not end the walk as long as the
      // sequence is still ours.
      MoveTo(tween, to, nested);
      if (!ours()) return false;
    }
  } else {
    // In reverse, so that where several tweens drive the same property the earliest is applied
    // last and its value stays.
    for (std::size_t i = count; i-- > 0;) {
      const SequenceItem& item = core.items[i];
      if (item.start > s0 + kTimeEpsilon) continue;
      if (item.tween == nullptr) {
        // Mirrors the forward rule: s0 is left out and s1 included.
        if (fire && item.start < s0 - kTimeEpsilon && item.start >= s1 - kTimeEpsilon) {
          Invoke(item.callback);
          if (!ours()) return false;
        }
        continue;
      }
      TweenCore& tween = *item.tween;
      // A tween that has not started has no start value to return to, and moving it would read one
      // now. Tweens that ended before s1 keep their end values.
      if (!tween.startupDone || item.end < s1 - kTimeEpsilon) continue;
      tween.backwards = true;
      MoveTo(tween, ProgressAt(tween, s1 - item.start), nested);
      if (!ours()) return false;
    }
  }
  return true;
}

bool WalkLoop(TweenCore& core, int loop, double from, double to, MoveContext context) {
  // Set before the walk because OffsetLoops reads it while nested tweeners apply their values.
  core.walkLoop = loop;
  const double d = core.duration;
  // In an inverse loop the playhead runs down as loop time goes up: with 4 seconds, 0 to 1 walks
  // from 4 to 3.
  const bool inverse = Inverse(core, loop);
  return WalkTimeline(core, TimelineAt(core, inverse ? d - from : from),
                      TimelineAt(core, inverse ? d - to : to), context);
}

// Entering the next loop: a restarting sequence first sends its tweens back to their starts.
bool BeginLoop(TweenCore& core, int loop) {
  core.walkLoop = loop;
  if (core.loopType == LoopType::Restart) {
    core.fresh = false;
    // The walk goes backward only if its target is below its start, so a zero-length timeline aims
    // below 0; ProgressAt turns the negative times into the start.
    const bool zero = !(core.duration > 0);
    if (!WalkTimeline(core, zero ? 0.0 : core.duration, zero ? -1.0 : 0.0,
                      {MoveMode::Goto, false})) {
      return false;
    }
  }
  // Restart and Incremental loops fire their callbacks at time 0 again on every pass.
  core.fresh = core.loopType != LoopType::Yoyo;  // a yoyo's turn fired its start already
  return true;
}

bool WalkSequence(TweenCore& core, const Progress& from, const Progress& to, MoveContext context) {
  if (!(core.duration > 0)) {
    // Everything sits at time 0: one walk per loop completed.
    if (to.loops < from.loops) return WalkTimeline(core, 0.0, -1.0, context);
    for (int loop = from.loops; loop < to.loops; ++loop) {
      if (loop > 0 && !BeginLoop(core, loop)) return false;
      core.walkLoop = loop;
      if (!WalkTimeline(core, 0.0, 0.0, context)) return false;
    }
    return true;
  }
  const LoopPoint a = PointOf(core, from);
  const LoopPoint b = PointOf(core, to);
  const double d = core.duration;
  if (to.elapsed >= from.elapsed) {
    // Walks through every loop in between, so a long frame skips no callbacks: with 2-second
    // loops, 1.5 to 4.5 walks 1.5 to 2, then 0 to 2, then 0 to 0.5. From a rest at 2 the first
    // walk covers nothing and BeginLoop opens the next loop.
    for (int loop = a.loop; loop <= b.loop; ++loop) {
      if (loop != a.loop && !BeginLoop(core, loop)) return false;
      const double x0 = loop == a.loop ? a.position : 0.0;
      const double x1 = loop == b.loop ? b.position : d;
      if (!WalkLoop(core, loop, x0, x1, context)) return false;
    }
  } else {
    // The same in reverse: 4.5 to 1.5 walks 0.5 to 0, 2 to 0, then 2 to 1.5.
    for (int loop = a.loop; loop >= b.loop; --loop) {
      if (loop != a.loop && core.loopType == LoopType::Restart) {
        // Back into the previous loop of a restarting sequence: its tweens stood at their ends.
        if (!WalkLoop(core, loop, 0.0, d, {MoveMode::Goto, false})) return false;
      }
      const double x0 = loop == a.loop ? a.position : d;
      const double x1 = loop == b.loop ? b.position : 0.0;
      if (!WalkLoop(core, loop, x0, x1, context)) return false;
    }
  }
  return true;
}

}  // namespace

// ---- startup and moves ----------------------------------------------------------------------

bool Startup(TweenCore& core) {
  if (core.startupDone) return true;
  // Set before any getter runs, so a failed or re-entered startup does not apply a relative end
  // twice.
  core.startupDone = true;
  if (core.isSequence) {
    // WalkTimeline stops at the first item past the playhead, so it needs this order. The stable
    // sort keeps items with equal times in the order they were added.
    std::stable_sort(
        core.items.begin(), core.items.end(),
        [](const SequenceItem& a, const SequenceItem& b) { return a.start < b.start; });
    core.fresh = true;
    return true;
  }
  return StartupTweener(core);
}

bool MoveTo(TweenCore& core, Progress to, MoveContext context) {
  const std::uint32_t gen = core.generation;
  // Raising the serial tells any move of this tween still on the stack that it was overtaken; its
  // next ours() fails and it returns.
  const std::uint32_t serial = ++core.moveSerial;
  auto ours = [&] { return core.Alive(gen) && core.moveSerial == serial; };
  // Checked before startup, so no getter or setter runs for a destroyed target.
  if (core.TargetDead()) {
    TweenOps::Stop(core);
    return false;
  }
  core.locked = true;
  if (!Startup(core)) return false;
  // Runs after the start values are read and before the first new value is set. A jump leaves
  // playedOnce unset, so OnStart waits for the first regular update.
  if (context.mode == MoveMode::Update && !core.playedOnce) {
    core.playedOnce = true;
    Fire(core, &TweenCore::onStart);
    if (!ours()) return false;
    Fire(core, &TweenCore::onPlay);
    if (!ours()) return false;
  }

  const Progress from{core.elapsed, core.completedLoops};
  const bool wasComplete = core.complete;
  // Stored before values are applied: ApplyTweener reads it, and callbacks see the new state.
  core.elapsed = to.elapsed;
  core.completedLoops = to.loops;
  core.complete = core.loops >= 0 && to.loops >= core.loops;
  // Stops at the end that lies in the direction of play. Done before the callbacks, so one that
  // sets the tween playing again is not overruled.
  if (core.playing) {
    if (!core.backwards && core.complete) {
      core.playing = false;
    } else if (core.backwards && to.elapsed <= 0 && to.loops == 0) {
      core.playing = false;
    }
  }

  const bool applied = core.isSequence ? WalkSequence(core, from, to, context) : ApplyTweener(core);
  if (!applied || !ours()) return false;
  // Back at the start, callbacks at time 0 are due again. This follows the walk because a forward
  // walk clears the flag.
  if (core.isSequence && to.elapsed <= 0 && to.loops == 0) core.fresh = true;

  Fire(core, &TweenCore::onUpdate);
  if (!ours()) return false;
  // Fires on arriving at the start, not on a move that was there already.
  if (to.elapsed <= 0 && to.loops == 0 && (from.elapsed > 0 || from.loops > 0)) {
    Fire(core, &TweenCore::onRewind);
    if (!ours()) return false;
  }
  int steps = 0;
  if (context.mode == MoveMode::Update) {
    // An update from 1 to 4 finished loops fires OnStepComplete three times, and going back over
    // them does too. Completing from loop 1 of 5 fires it once.
    steps = std::abs(to.loops - from.loops);
  } else if (context.mode == MoveMode::Complete && to.loops != from.loops) {
    steps = 1;
  }
  for (int i = 0; i < steps; ++i) {
    Fire(core, &TweenCore::onStepComplete);
    if (!ours()) return false;
  }
  // Comes after the step callbacks, and only when this move is the one that completed the tween; a
  // jump to the end counts too.
  if (core.complete && !wasComplete) {
    Fire(core, &TweenCore::onComplete);
    if (!ours()) return false;
  }
  return true;
}

// ---- From -----------------------------------------------------------------------------------

namespace {

template <class T>
bool Convert(const TweenValue& value, T& out) {
  // Numbers convert to each other, with 2.7 cut to 2 for an int. Other types have to match
  // exactly.
  if constexpr (std::is_arithmetic_v<T>) {
    return std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_arithmetic_v<V>) {
            out = static_cast<T>(v);
            return true;
          } else {
            return false;
          }
        },
        value);
  } else {
    if (const T* v = std::get_if<T>(&value)) {
      out = *v;
      return true;
    }
    return false;
  }
}

// The start and end values after From: the given value (or the end value) becomes the start,
// offset from the current one when relative; without a given value the current one becomes the
// end.
template <class T>
void SwapForFrom(TweenCore& core, T& start, T& end, const T& current, const T* given) {
  // With a current value of 5 and an end of 8, From() runs from 8 to 5; a relative end of 3 gives
  // the same. A given value of 2 starts at 2, or at 7 when relative, and leaves the end as it is.
  if (given != nullptr) {
    start = core.relative ? current + *given : *given;
  } else {
    start = core.relative ? current + end : end;
    end = current;
  }
  // The offset is already worked in; left set, startup would add the start to the end again.
  // givenStart keeps startup from replacing the start with the value just set.
  core.relative = false;
  core.givenStart = true;
}

}  // namespace

bool ApplyFrom(TweenCore& core, const TweenValue* value) {
  // Stays false for sequences, for paths and for a given value of the wrong type.
  bool ok = false;
  try {
    std::visit(
        [&](auto& track) {
          using Track = std::decay_t<decltype(track)>;
          if constexpr (std::is_same_v<Track, std::monostate> || std::is_same_v<Track, PathTrack>) {
            return;
          } else if constexpr (std::is_same_v<Track, EulerTrack>) {
            Vector3 given;
            // Tested before anything is read or written, so a refused value leaves the tween as it
            // was.
            if (value != nullptr && !Convert(*value, given)) return;
            const Vector3 current = track.getter().EulerAngles();
            SwapForFrom(core, track.start, track.end, current, value != nullptr ? &given : nullptr);
            track.setter(Quaternion::Euler(track.start));
            ok = true;
          } else {
            using T = decltype(track.start);
            T given{};
            if (value != nullptr && !Convert(*value, given)) return;
            // A virtual tween has no getter; its given start counts as the current value.
            const T current = track.getter ? track.getter() : track.start;
            SwapForFrom(core, track.start, track.end, current, value != nullptr ? &given : nullptr);
            // Shows the start value right away, without waiting for the tween's first move.
            track.setter(track.start);
            ok = true;
          }
        },
        core.track);
  } catch (...) {
    StopAfterFailure(core, "getter or setter", std::current_exception());
    return true;  // handled: the tween is gone
  }
  return ok;
}

}  // namespace Platform::detail
