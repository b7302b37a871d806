/*
 * Pools tween cores and moves them frame by frame. Acquire takes a core from the free list, Update
 * steps it through Advance, and Kill marks it inactive and queues it as dead. Flush recycles the
 * dead once the outermost Scope closes, so a core stays intact while a callback may still be
 * running on it. Current prefers the latest living explicit manager to the engine's own, which
 * EngineBinding creates and drives from three phase hooks.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "base/Errors.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/tween/detail/TweenCore.h"
#include "platform/tween/detail/TweenOps.h"

namespace Platform {

using detail::TweenCore;

namespace {

std::vector<TweenManager*>& ExplicitManagers() {
  // Never deleted, so a static manager destroyed at exit can still remove itself from the list.
  static auto* managers = new std::vector<TweenManager*>;  // managers may be static objects
  return *managers;
}

}  // namespace

// The manager of one engine and the frame hooks that drive it: the engine's "Tweens" extension.
struct TweenManager::EngineBinding final : EngineExtension {
  static constexpr std::string_view kName = "Tweens";

  std::unique_ptr<TweenManager> manager{new TweenManager(BoundTag{})};

  EngineBinding() {
    // The hooks keep this raw pointer, so `manager` must not be replaced while they can run.
    TweenManager* m = manager.get();
    AddPhaseHook(Phase::Tweens, "Tweens", [m] {
      m->Update(UpdateType::Normal, Time::DeltaTime(), Time::UnscaledDeltaTime());
    });
    AddPhaseHook(Phase::Layout, "Tweens (late)", [m] {
      m->Update(UpdateType::Late, Time::DeltaTime(), Time::UnscaledDeltaTime());
    });
    AddPhaseHook(Phase::Physics, "Tweens (fixed)", [m] {
      const float step = Time::DeltaTime();  // the fixed step inside a fixed step
      const float scale = Time::TimeScale();
      // Undoes the time scale: a step of 0.02 at scale 0.5 gives 0.04 unscaled. At scale 0 the
      // division is skipped and independent tweens get no time.
      m->Update(UpdateType::Fixed, step, scale > 0.0f ? step / scale : 0.0f);
    });
  }

  ~EngineBinding() override {
    // The engine's tweens go silently. Their callbacks' captures may reach the library while
    // they are destroyed: an empty explicit manager is the current one meanwhile.
    TweenManager standIn;
    manager.reset();
  }
};

ExtensionEntry TweenExtension() { return ExtensionEntry::Of<TweenManager::EngineBinding>(); }

TweenManager::TweenManager() { ExplicitManagers().push_back(this); }

TweenManager::TweenManager(BoundTag) : explicit_(false) {}

TweenManager::~TweenManager() {
  // Leaving the list first keeps Current() from returning this manager to destructors that run
  // below. The erase is by value, so managers need not die in reverse order.
  if (explicit_) std::erase(ExplicitManagers(), this);
  ++depth_;  // no flushing while the records go
  // Every core is deactivated before the first Reset, so code run by a destroyed capture finds no
  // tween here still active.
  for (auto& core : storage_) {
    if (core->active) {
      core->active = false;
      detail::TweenSlots::Instance().Release(core->slot);
    }
  }
  for (auto& core : storage_) core->Reset();
  storage_.clear();
}

TweenManager& TweenManager::Current() {
  auto& managers = ExplicitManagers();
  if (!managers.empty()) return *managers.back();
  Engine* engine = Engine::CurrentOrNull();
  if (engine == nullptr) {
    throw Base::InvalidOperationException(
        "No tween manager: tweens need a running Engine or an explicit TweenManager.");
  }
  return *engine->Extension<EngineBinding>().manager;
}

namespace {
void CheckTime(float value, const char* name) {
  // NaN compares false with `< 0`, so isfinite has to catch it.
  if (!std::isfinite(value) || value < 0.0f) {
    throw Base::ArgumentOutOfRangeException(name, "A frame time must be finite and >= 0.");
  }
}
}  // namespace

void TweenManager::Update(UpdateType updateType, float scaledDeltaTime, float unscaledDeltaTime) {
  CheckTime(scaledDeltaTime, "scaledDeltaTime");
  CheckTime(unscaledDeltaTime, "unscaledDeltaTime");
  if (updating_) throw Base::InvalidOperationException("TweenManager::Update is not re-entrant.");
  updating_ = true;
  // Clears the flag when an exception leaves the pass too. It is declared before `scope` and so
  // destroyed after it: the closing Flush still runs with updating_ set.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{updating_};
  Scope scope(*this);
  const double scaled = static_cast<double>(scaledDeltaTime) * timeScale_;
  const double unscaled = static_cast<double>(unscaledDeltaTime) * timeScale_;
  // Tweens made during this pass wait for the next one.
  const std::size_t count = active_.size();
  // An index survives the reallocation a new tween may cause in active_. Nothing is erased
  // meanwhile, because the open Scope holds back Flush.
  for (std::size_t i = 0; i < count; ++i) {
    TweenCore& core = *active_[i];
    if (!core.active || core.nested || core.updateType != updateType || !core.playing) continue;
    const double dt = (core.independent ? unscaled : scaled) * core.timeScale;
    // Tested before the target, so a tween with no time to spend stays alive even when its target
    // is gone.
    if (dt < detail::kTimeEpsilon) continue;
    if (core.TargetDead()) {
      Kill(core, false);
      continue;
    }
    Advance(core, dt);
  }
}

void TweenManager::Advance(TweenCore& core, double dt) {
  core.locked = true;
  // A callback may kill this tween, so the generation is compared after each one before the core
  // is used again.
  const std::uint32_t gen = core.generation;
  if (!core.delayComplete) {
    core.elapsedDelay += dt;
    if (core.elapsedDelay < core.delay - detail::kTimeEpsilon) return;
    // Time beyond the delay goes into the movement: with a delay of 0.5, 0.4 elapsed and a dt of
    // 0.2, about 0.1 is left. The max covers a delay that ends within the epsilon, where the
    // difference is slightly negative.
    dt = std::max(0.0, core.elapsedDelay - core.delay);
    core.elapsedDelay = core.delay;
    core.delayComplete = true;
    if (core.playedOnce) {  // restarted with its delay: playing again now
      detail::Fire(core, &TweenCore::onPlay);
      if (!core.Alive(gen)) return;
    }
  }
  detail::MoveTo(core, detail::ProgressAfter(core, dt),
                 {detail::MoveMode::Update, !core.backwards});
  if (core.Alive(gen) && core.complete && core.autoKill) Kill(core, true);
}

void TweenManager::SetTweensCapacity(int tweeners, int sequences) {
  if (tweeners < 0 || sequences < 0) {
    throw Base::ArgumentOutOfRangeException("tweeners", "Tween capacities must be >= 0.");
  }
  tweenerCapacity_ = tweeners;
  sequenceCapacity_ = sequences;
  // Storage only grows here: a lower capacity changes the limits and frees no core. Widening
  // before the addition avoids int overflow.
  const std::size_t wanted = static_cast<std::size_t>(tweeners) + sequences;
  while (storage_.size() < wanted) {
    storage_.push_back(std::make_unique<TweenCore>());
    free_.push_back(storage_.back().get());
  }
}

void TweenManager::SetTimeScale(float timeScale) {
  if (!std::isfinite(timeScale) || timeScale < 0.0f) {
    throw Base::ArgumentOutOfRangeException("timeScale", "The time scale must be finite and >= 0.");
  }
  timeScale_ = timeScale;
}

int TweenManager::TotalActiveTweens() const {
  // Killed and nested tweens can stay in active_ until a Flush compacts it, so both are filtered
  // out.
  return static_cast<int>(std::count_if(
      active_.begin(), active_.end(), [](const TweenCore* c) { return c->active && !c->nested; }));
}

int TweenManager::TotalPlayingTweens() const {
  return static_cast<int>(std::count_if(active_.begin(), active_.end(), [](const TweenCore* c) {
    return c->active && !c->nested && c->playing;
  }));
}

void TweenManager::Grow(bool sequence) {
  const int oldTweeners = tweenerCapacity_;
  const int oldSequences = sequenceCapacity_;
  int& capacity = sequence ? sequenceCapacity_ : tweenerCapacity_;
  // 200 becomes 400; the `+ 1` lifts a capacity of 0 to 1.
  capacity = std::max(capacity * 2, capacity + 1);
  Debug::LogWarning("Max Tweens reached: capacity has automatically been increased from " +
                    std::to_string(oldTweeners) + "/" + std::to_string(oldSequences) + " to " +
                    std::to_string(tweenerCapacity_) + "/" + std::to_string(sequenceCapacity_) +
                    ". Use Tweens::SetTweensCapacity to set it manually at startup");
  SetTweensCapacity(tweenerCapacity_, sequenceCapacity_);
}

TweenCore& TweenManager::Acquire(bool sequence) {
  int& inUse = sequence ? sequencesInUse_ : tweenersInUse_;
  if (inUse >= (sequence ? sequenceCapacity_ : tweenerCapacity_)) Grow(sequence);
  // The default capacities allocate nothing, so until SetTweensCapacity runs cores are made here
  // one at a time.
  if (free_.empty()) {
    storage_.push_back(std::make_unique<TweenCore>());
    free_.push_back(storage_.back().get());
  }
  TweenCore& core = *free_.back();
  free_.pop_back();
  ++inUse;
  core.manager = this;
  core.isSequence = sequence;
  core.active = true;
  core.autoKill = defaultAutoKill_;
  core.ease = sequence ? Ease::Linear : defaultEase_;
  detail::TweenSlots::Instance().Acquire(core);
  active_.push_back(&core);
  return core;
}

void TweenManager::Kill(TweenCore& core, bool notify) {
  if (!core.active) return;
  Scope scope(*this);
  // Cleared before onKill, so a callback that kills the same tween again returns at once.
  core.active = false;
  core.playing = false;
  detail::TweenSlots::Instance().Release(core.slot);
  dead_.push_back(&core);
  needsCompaction_ = true;
  if (notify) detail::Fire(core, &TweenCore::onKill);
  for (std::size_t i = 0; i < core.items.size(); ++i) {
    if (core.items[i].tween != nullptr) Kill(*core.items[i].tween, notify);
  }
}

void TweenManager::Flush() {
  // Keeps a Scope opened by a destroyed capture from starting a second Flush; the loop picks up
  // whatever was killed there.
  ++depth_;
  while (needsCompaction_ || !dead_.empty()) {
    // Off the active list first: destroying a callback may make new tweens from the free list.
    if (needsCompaction_) {
      needsCompaction_ = false;
      std::erase_if(active_, [](const TweenCore* c) { return !c->active || c->nested; });
    }
    // Kills made while this batch is freed land in dead_, not in the vector being iterated.
    std::swap(dead_, freeing_);
    for (TweenCore* core : freeing_) {
      --(core->isSequence ? sequencesInUse_ : tweenersInUse_);
      core->Reset();
      free_.push_back(core);
    }
    freeing_.clear();
  }
  --depth_;
}

}  // namespace Platform
