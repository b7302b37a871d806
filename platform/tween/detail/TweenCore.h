#pragma once
// The tweening library's internals: one pooled record per tween (tweener or sequence), the
// process-wide slot table that handles resolve through, and the motion functions. Not for other
// modules.
//
// Time model: `elapsed` counts seconds over all loops (delay excluded) and `completedLoops` the
// loops finished. A tween resting exactly on a loop boundary shows the end of the loop it just
// finished, so the last update of a finite tween lands on its end value.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "base/Delegate.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Platform {

class TweenManager;
enum class RotateMode;

namespace detail {

// Positions closer than this (seconds) count as equal, so float frame times that add up to a
// duration reach it.
inline constexpr double kTimeEpsilon = 1e-6;

template <class T>
struct ValueTrack {
  Base::Func<T> getter;  // empty for virtual tweens: the start value is given
  Base::Action<T> setter;
  T start{};
  T end{};
  T change{};
};

// Rotations tween Euler angles (degrees) and set quaternions.
struct EulerTrack {
  Base::Func<Quaternion> getter;
  Base::Action<Quaternion> setter;
  Vector3 start, end, change;
  RotateMode mode{};
};

// Punch and shake: offsets from the start value visited in turn, each over its own duration
// with the tween's ease; the last offset is zero, so the value settles back on the start.
struct PathTrack {
  Base::Func<Vector3> getter;
  Base::Action<Vector3> setter;
  Vector3 start;
  std::vector<Vector3> offsets;
  std::vector<float> durations;
};

using Track = std::variant<std::monostate, ValueTrack<float>, ValueTrack<double>, ValueTrack<int>,
                           ValueTrack<Vector2>, ValueTrack<Vector3>, ValueTrack<Vector4>,
                           ValueTrack<Color>, EulerTrack, PathTrack>;

struct TweenCore;

// One entry of a sequence's timeline: a nested tween or a callback.
struct SequenceItem {
  TweenCore* tween = nullptr;
  Base::Action<> callback;
  double start = 0;
  double end = 0;
};

using TweenId = std::variant<std::monostate, int, std::string>;

struct Progress {
  double elapsed = 0;
  int loops = 0;
};

enum class MoveMode : std::uint8_t {
  Update,    // a frame's advance: every callback
  Goto,      // a jump (Goto, Rewind, Restart): no OnStart, no OnStepComplete
  Complete,  // Complete(): as Goto, plus OnStepComplete once for the loop cut short
};

struct MoveContext {
  MoveMode mode = MoveMode::Update;
  bool sequenceCallbacks = true;  // a sequence's internal callbacks fire on this move
};

struct TweenCore {
  // ---- identity ----
  TweenManager* manager = nullptr;
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  // of the slot while active
  bool isSequence = false;

  // ---- state ----
  bool active = false;
  bool playing = true;
  bool backwards = false;
  bool complete = false;
  bool startupDone = false;
  bool playedOnce = false;
  bool delayComplete = true;
  bool locked = false;  // has moved (or is nested): the timeline options are fixed
  bool nested = false;
  bool fresh = true;  // a sequence at its start: callbacks at time 0 are still due
  std::uint32_t moveSerial = 0;

  // ---- options ----
  bool autoKill = true;
  bool relative = false;
  bool givenStart = false;  // the start value is known (virtual tween or From): not read
  bool snapping = false;
  bool independent = false;
  double timeScale = 1;  // the tween's own, times the manager's (and the game's unless independent)
  UpdateType updateType = UpdateType::Normal;
  double duration = 0;  // one loop
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  float delay = 0;
  double elapsedDelay = 0;
  Ease ease = Ease::OutQuad;
  float overshoot = kDefaultEaseOvershoot;
  float period = kDefaultEasePeriod;
  EaseFunction customEase;
  Ref<Object> target;
  bool hasTarget = false;
  TweenId id;

  // ---- progress ----
  double elapsed = 0;
  int completedLoops = 0;

  // ---- callbacks ----
  Base::Action<> onStart, onPlay, onUpdate, onStepComplete, onComplete, onKill, onRewind;

  // ---- tweener ----
  Track track;

  // ---- sequence ----
  TweenCore* parent = nullptr;
  std::vector<SequenceItem> items;
  double lastInsert = 0;
  int walkLoop = 0;  // the loop the timeline walk is in (incremental offsets of nested tweeners)

  bool Alive(std::uint32_t gen) const noexcept { return active && generation == gen; }
  // Seconds of all loops; infinity for endless loops.
  double FullDuration() const;
  bool TargetDead() const { return hasTarget && !target; }
  TweenCore& Root() noexcept {
    TweenCore* core = this;
    while (core->parent != nullptr) core = core->parent;
    return *core;
  }
  Tween Handle() const noexcept { return Tween(slot, generation); }
  Sequence SequenceHandle() const noexcept { return Sequence(Handle()); }
  // Back to a blank record; keeps the timeline's storage for the next sequence.
  void Reset();
};

// Every handle resolves through this table: a slot's generation changes when its tween dies, so
// old handles never reach a later tween. Process-wide (never freed) so that handles stay safe
// after their manager is gone.
class TweenSlots {
 public:
  static TweenSlots& Instance();
  // A slot for `core`; sets core.slot and core.generation.
  void Acquire(TweenCore& core);
  void Release(std::uint32_t index);
  TweenCore* Resolve(std::uint32_t index, std::uint32_t generation) const noexcept {
    if (generation == 0 || index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[index];
    return slot.generation == generation ? slot.core : nullptr;
  }

 private:
  struct Slot {
    TweenCore* core = nullptr;
    std::uint32_t generation = 1;
    std::uint32_t nextFree = 0;
  };
  static constexpr std::uint32_t kNoSlot = 0xFFFFFFFFu;
  std::vector<Slot> slots_;
  std::uint32_t freeHead_ = kNoSlot;
};

// ---- motion (TweenMotion.cpp) ----

// Runs a callback of `core` (a member pointer), logging what it throws. Safe when the callback
// replaces itself or kills the tween.
void Fire(TweenCore& core, Base::Action<> TweenCore::*callback);
void Invoke(const Base::Action<>& callback);

// Seconds into the current loop (a loop's length when resting on its end).
double LoopPosition(const TweenCore& core);

// Where `elapsed` seconds (clamped to the tween's length) put the tween.
Progress ProgressAt(const TweenCore& core, double elapsed);
// The progress after `dt` seconds of play in the tween's direction.
Progress ProgressAfter(const TweenCore& core, double dt);
Progress EndProgress(const TweenCore& core);

// Reads start values (tweener) or fixes the timeline (sequence). False when the tween was
// stopped (a getter failed or the target is gone).
bool Startup(TweenCore& core);
// Moves the tween to `to`, applying values, walking a sequence's timeline and running callbacks.
// False when the tween is no longer alive afterwards, or another move took over during a
// callback (the caller must not touch it further).
bool MoveTo(TweenCore& core, Progress to, MoveContext context);

// From(): reads the current value and swaps; false when the tween cannot take it.
bool ApplyFrom(TweenCore& core, const TweenValue* value);

}  // namespace detail
}  // namespace Platform
