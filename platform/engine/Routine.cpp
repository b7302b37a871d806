/*
 * Schedules routines. Awaiters call the Suspend functions to record in the RoutineRun what the
 * innermost frame waits for, and ResumeRoutines later tests that record and resumes the frame
 * through ResumeRun. All frames nested under one started routine share a single run, whose leaf is
 * the frame to resume and whose root owns the rest. Runs end in FinishRun but stay listed until
 * the end of a ResumeRoutines pass.
 */
#include "platform/engine/Routine.h"

#include <algorithm>

#include "base/Errors.h"
#include "platform/engine/Time.h"
#include "platform/engine/detail/World.h"

namespace Platform {

bool Coroutine::IsRunning() const {
  auto run = run_.lock();
  return run && !run->finished;
}

namespace detail {

namespace {
RoutineRun& RunOf(Routine::Handle h) { return *h.promise().run; }

// The routine it awaits has ended (or is gone).
bool AwaitedDone(const RoutineRun& run) {
  // An expired pointer counts as ended, since finished runs are dropped from the list and may be
  // freed.
  auto awaited = run.awaited.lock();
  return !awaited || awaited->finished;
}
}  // namespace

void SetLeaf(Routine::Handle handle) { RunOf(handle).leaf = handle; }

void Suspend(Routine::Handle handle, WaitKind kind) {
  RoutineRun& run = RunOf(handle);
  run.leaf = handle;
  run.wait = kind;
  // ResumeRoutines compares this with the current frame to hold most waits until a later one.
  run.frame = CurrentWorld().time.frameCount;
}

void SuspendSeconds(Routine::Handle handle, WaitKind kind, float seconds) {
  Suspend(handle, kind);
  RoutineRun& run = RunOf(handle);
  World& world = CurrentWorld();
  // The deadline is fixed at suspension: 0.5 seconds awaited at time 2.0 gives 2.5.
  run.until = (kind == WaitKind::Seconds ? world.time.time : world.time.realtime) + seconds;
}

void SuspendPredicate(Routine::Handle handle, WaitKind kind, std::function<bool()> predicate) {
  Suspend(handle, kind);
  RunOf(handle).predicate = std::move(predicate);
}

void SuspendInstruction(Routine::Handle handle, YieldInstruction* instruction,
                        std::shared_ptr<void> keepAlive) {
  Suspend(handle, WaitKind::Instruction);
  RoutineRun& run = RunOf(handle);
  run.instruction = instruction;
  run.keepAlive = std::move(keepAlive);
}

void SuspendCoroutine(Routine::Handle handle, const Coroutine& coroutine) {
  Suspend(handle, WaitKind::Coroutine);
  RunOf(handle).awaited = coroutine.Run();
}

// ---- the scheduler --------------------------------------------------------------------------

bool World::CanStartRoutines(const MonoBehaviour& owner) noexcept {
  const GameObject* go = owner.gameObject_;
  return go != nullptr && go->activeInHierarchy_ && !go->destroying_ && !owner.destroyed_;
}

Coroutine World::StartRoutine(MonoBehaviour* owner, Routine routine) {
  if (!routine) throw Base::ArgumentNullException("routine");
  GameObject* go = owner->gameObject_;
  if (!owner->CanStartCoroutines()) {
    Debug::LogError("Coroutine couldn't be started because the the game object '" + go->Name() +
                        "' is inactive!",
                    owner);
    // The routine was not released, so its destructor frees the frame, which has run no code yet.
    return {};
  }
  auto run = std::make_shared<RoutineRun>();
  run->owner = owner;
  run->ownerRef = Ref<MonoBehaviour>(owner);
  run->root = routine.Release();
  // Must be set before the first resume, because awaiters reach the run through the promise.
  run->root.promise().run = run.get();
  run->leaf = run->root;
  routines_.push_back(run);
  ++owner->routineCount_;
  ResumeRun(run);
  return Coroutine(run);
}

void World::ResumeRun(const std::shared_ptr<RoutineRun>& run) {
  // The old wait is cleared before resuming, as the routine records its next one while it runs.
  run->wait = WaitKind::None;
  run->predicate = nullptr;
  run->instruction = nullptr;
  run->keepAlive.reset();
  run->awaited.reset();
  // While set, StopRoutine only leaves a request, so a frame is not destroyed while it executes.
  run->running = true;
  run->leaf.resume();
  run->running = false;
  // The root is tested, not the leaf: when a nested routine ends, its final awaiter continues the
  // parent within the same resume.
  if (run->root.done()) {
    // Copied out first, because FinishRun destroys the frame that holds the promise and its error.
    std::exception_ptr error = run->root.promise().error;
    Ref<MonoBehaviour> owner = run->ownerRef;
    FinishRun(run);
    if (error) Debug::LogException(error, owner.Get());
  } else if (run->stopRequested) {
    FinishRun(run);
  }
}

void World::FinishRun(const std::shared_ptr<RoutineRun>& run) {
  if (run->finished) return;
  run->finished = true;
  // The raw owner pointer is followed only while the handle says the owner is alive.
  if (run->ownerRef) --run->owner->routineCount_;
  // The run is marked finished and its handle emptied before the frame is destroyed, so
  // destructors there that stop this routine find nothing left to do.
  Routine::Handle root = std::exchange(run->root, {});
  run->leaf = {};
  run->predicate = nullptr;
  run->keepAlive.reset();
  // Destroying the outer frame destroys the nested routines it awaits.
  if (root) root.destroy();
}

void World::StopRoutine(MonoBehaviour* owner, const std::shared_ptr<RoutineRun>& run) {
  if (!run || run->finished || run->owner != owner) return;
  if (run->running)
    run->stopRequested = true;  // it ends at its next wait
  else
    FinishRun(run);
}

void World::StopRoutines(MonoBehaviour* owner) {
  // Collected first, because destroying frames runs destructors that could change routines_.
  std::vector<std::shared_ptr<RoutineRun>> mine;
  for (auto& run : routines_)
    if (!run->finished && run->owner == owner) mine.push_back(run);
  for (auto& run : mine) StopRoutine(owner, run);
}

void World::ResumeRoutines(WaitKind phase) {
  if (routines_.empty()) return;
  // The NextFrame phase serves every wait that is polled after Update; other phases resume only
  // runs waiting for exactly that phase.
  bool afterUpdate = phase == WaitKind::NextFrame;
  const int frame = time.frameCount;
  // Routines started during this loop are appended past this count and are not visited by it.
  std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // A copy keeps the run alive and stays valid if a started routine makes the vector reallocate.
    std::shared_ptr<RoutineRun> run = routines_[i];
    if (run->finished || run->running) continue;
    bool ready = false;
    try {
      if (!afterUpdate) {
        ready = run->wait == phase;
      } else if (run->frame < frame) {
        switch (run->wait) {
          case WaitKind::NextFrame:
            ready = true;
            break;
          case WaitKind::Seconds:
            ready = time.time >= run->until;
            break;
          case WaitKind::RealSeconds:
            ready = time.realtime >= run->until;
            break;
          case WaitKind::Until:
            ready = run->predicate();
            break;
          case WaitKind::While:
            ready = !run->predicate();
            break;
          case WaitKind::Instruction:
            ready = !run->instruction->KeepWaiting();
            break;
          case WaitKind::Coroutine:
            ready = AwaitedDone(*run);
            break;
          default:
            break;
        }
      } else if (run->wait == WaitKind::Coroutine) {
        ready = AwaitedDone(*run);
      }
    } catch (...) {
      // An error from a predicate or KeepWaiting ends only this run; the pass goes on with the
      // others.
      Debug::LogException(std::current_exception(), run->ownerRef.Get());
      FinishRun(run);
      continue;
    }
    if (ready && !run->finished) ResumeRun(run);
  }
  // A routine awaiting one that ended in this pass goes on in this pass too.
  for (bool progressed = true; progressed;) {
    // Sweeps repeat because an earlier entry may await a later one. If A awaits B and B awaits C,
    // listed in that order, C's end frees B in one sweep and A in the next.
    progressed = false;
    for (std::size_t i = 0; i < routines_.size(); ++i) {
      std::shared_ptr<RoutineRun> run = routines_[i];
      if (run->finished || run->running || run->wait != WaitKind::Coroutine) continue;
      if (!AwaitedDone(*run)) continue;
      ResumeRun(run);
      progressed = true;
    }
  }
  // Drop finished runs (only here, so indexes stay stable while resuming).
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                 [](const auto& run) { return run->finished; }),
                  routines_.end());
}

}  // namespace detail

bool MonoBehaviour::CanStartCoroutines() const noexcept {
  return detail::World::CanStartRoutines(*this);
}

Coroutine MonoBehaviour::StartCoroutine(Routine routine) {
  return detail::CurrentWorld().StartRoutine(this, std::move(routine));
}

void MonoBehaviour::StopCoroutine(const Coroutine& coroutine) {
  detail::CurrentWorld().StopRoutine(this, coroutine.run_.lock());
}

void MonoBehaviour::StopAllCoroutines() {
  // The count saves scanning the list for owners with no unfinished routines.
  if (routineCount_ > 0) detail::CurrentWorld().StopRoutines(this);
}

}  // namespace Platform
