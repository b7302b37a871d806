#include "platform/engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "base/Errors.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/detail/World.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Platform {

namespace {
Engine* gCurrent = nullptr;

struct MainThreadQueue {
  std::mutex mutex;
  std::vector<std::function<void()>> callbacks;
};
MainThreadQueue& Queue() {
  static MainThreadQueue queue;
  return queue;
}
}  // namespace

// ---- hooks ----------------------------------------------------------------------------------

struct detail::World::HookList final : Base::detail::SubscriptionSource {
  struct Hook {
    std::uint64_t id;
    std::string name;
    Base::Action<> callback;
  };
  std::shared_ptr<const std::vector<Hook>> hooks = std::make_shared<std::vector<Hook>>();
  std::uint64_t nextId = 1;

  void RemoveSubscription(std::uint64_t id) override {
    auto next = std::make_shared<std::vector<Hook>>();
    for (const Hook& h : *hooks)
      if (h.id != id) next->push_back(h);
    hooks = std::move(next);
  }
};

Base::Subscription detail::World::AddHook(Phase phase, std::string name, Base::Action<> callback) {
  auto& list = hooks_[static_cast<std::size_t>(phase)];
  if (!list) list = std::make_shared<HookList>();
  auto next = std::make_shared<std::vector<HookList::Hook>>(*list->hooks);
  std::uint64_t id = list->nextId++;
  next->push_back({id, std::move(name), std::move(callback)});
  list->hooks = std::move(next);
  return Base::Subscription(list, id);
}

std::vector<std::string> detail::World::HookNames(Phase phase) const {
  std::vector<std::string> names;
  if (auto& list = hooks_[static_cast<std::size_t>(phase)])
    for (auto& h : *list->hooks) names.push_back(h.name);
  return names;
}

void detail::World::RunHooks(Phase phase) {
  auto& list = hooks_[static_cast<std::size_t>(phase)];
  if (!list) return;
  std::shared_ptr<const std::vector<HookList::Hook>> snapshot = list->hooks;
  for (auto& hook : *snapshot) Invoke(nullptr, [&] { hook.callback(); });
}

// ---- scripts --------------------------------------------------------------------------------

void detail::World::MergeScripts() {
  if (iterating_ > 0) return;
  if (deadScripts_ > 0) {
    deadScripts_ = 0;
    scripts_.erase(std::remove_if(scripts_.begin(), scripts_.end(),
                                  [](const ScriptEntry& e) { return !e.ref; }),
                   scripts_.end());
  }
  if (pendingScripts_.empty()) return;
  auto less = [](const ScriptEntry& a, const ScriptEntry& b) {
    return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
  };
  std::sort(pendingScripts_.begin(), pendingScripts_.end(), less);
  std::size_t middle = scripts_.size();
  scripts_.insert(scripts_.end(), pendingScripts_.begin(), pendingScripts_.end());
  pendingScripts_.clear();
  std::inplace_merge(scripts_.begin(), scripts_.begin() + static_cast<std::ptrdiff_t>(middle),
                     scripts_.end(), less);
}

template <class F>
void detail::World::ForEachScript(F&& f) {
  MergeScripts();
  ++iterating_;
  const std::size_t count = scripts_.size();
  for (std::size_t i = 0; i < count; ++i) {
    MonoBehaviour* script = scripts_[i].ref.Get();
    if (script != nullptr) f(script);
  }
  --iterating_;
}

void detail::World::RunStarts() {
  // Components enabled while starting others start in this same pass.
  while (!startQueue_.empty()) {
    auto batch = std::move(startQueue_);
    startQueue_.clear();
    std::stable_sort(batch.begin(), batch.end(), [](const auto& a, const auto& b) {
      MonoBehaviour* x = a.Get();
      MonoBehaviour* y = b.Get();
      if (x == nullptr || y == nullptr) return x != nullptr && y == nullptr;
      return x->executionOrder_ != y->executionOrder_ ? x->executionOrder_ < y->executionOrder_
                                                      : x->sequence_ < y->sequence_;
    });
    for (auto& ref : batch) {
      MonoBehaviour* script = ref.Get();
      if (script == nullptr) continue;
      script->startQueued_ = false;
      if (script->started_ || !script->enabledState_) continue;
      script->started_ = true;
      Invoke(script, [script] { script->Start(); });
    }
  }
}

void detail::World::RunFixedSteps() {
  // A small tolerance keeps a 0.02 s frame at one 0.02 s step despite float rounding.
  while (time.fixedTime + time.fixedDeltaTime <= time.time + 1e-6) {
    time.fixedTime += time.fixedDeltaTime;
    time.inFixedStep = true;
    ForEachScript([this](MonoBehaviour* s) {
      if (s->started_ && s->enabledState_) Invoke(s, [s] { s->FixedUpdate(); });
    });
    RunHooks(Phase::Physics);
    ResumeRoutines(WaitKind::FixedUpdate);
    time.inFixedStep = false;
  }
}

void detail::World::DrainMainThread() {
  std::vector<std::function<void()>> callbacks;
  {
    std::lock_guard lock(Queue().mutex);
    callbacks.swap(Queue().callbacks);
  }
  for (auto& callback : callbacks) Invoke(nullptr, callback);
}

void detail::World::BroadcastApplication(int message, bool value) {
  ForEachScript([&](MonoBehaviour* s) {
    if (!s->awoken_ || !s->gameObject_->activeInHierarchy_ || s->destroyed_) return;
    Invoke(s, [&] {
      if (message == 0)
        s->OnApplicationFocus(value);
      else if (message == 1)
        s->OnApplicationPause(value);
      else
        s->OnApplicationQuit();
    });
  });
}

void detail::World::Tick(float deltaTime) {
  if (!std::isfinite(deltaTime) || deltaTime < 0)
    throw Base::ArgumentOutOfRangeException("deltaTime", "The frame time must be finite and >= 0.");
  if (ticking_) throw Base::InvalidOperationException("Engine::Tick is not re-entrant.");
  ticking_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{ticking_};

  ++time.frameCount;
  time.unscaledDeltaTime = deltaTime;
  time.deltaTime = std::min(deltaTime, time.maximumDeltaTime) * time.timeScale;
  time.smoothDeltaTime =
      time.frameCount == 1 ? time.deltaTime : time.smoothDeltaTime * 0.8f + time.deltaTime * 0.2f;
  time.time += time.deltaTime;
  time.unscaledTime += deltaTime;
  time.realtime = realtimeClock();

  ProcessSceneRequests();
  RunHooks(Phase::Input);
  RunHooks(Phase::EventSystem);
  RunFixedSteps();
  RunStarts();
  ForEachScript([this](MonoBehaviour* s) {
    if (s->started_ && s->enabledState_) Invoke(s, [s] { s->Update(); });
  });
  ResumeRoutines(WaitKind::NextFrame);
  RunHooks(Phase::Tweens);
  ForEachScript([this](MonoBehaviour* s) {
    if (s->started_ && s->enabledState_) Invoke(s, [s] { s->LateUpdate(); });
  });
  DrainMainThread();
  RunHooks(Phase::Layout);
  RunHooks(Phase::Render);
  ResumeRoutines(WaitKind::EndOfFrame);
  ProcessDestroys();
  graveyard_.clear();
  MergeScripts();
}

// ---- Engine ---------------------------------------------------------------------------------

Engine::Engine(EngineOptions options) {
  if (gCurrent != nullptr)
    throw Base::InvalidOperationException("Another engine is running; destroy it first.");
  gCurrent = this;
  world_ = std::make_unique<detail::World>();
  if (!options.persistentDataPath.empty())
    world_->application.persistentDataPath = options.persistentDataPath;
  if (options.openPreferences) {
    try {
      PlayerPrefs::Open(world_->application.persistentDataPath / "prefs.sqlite");
      ownsPreferences_ = true;
    } catch (...) {
      Debug::LogException(std::current_exception());
    }
  }
}

Engine::~Engine() {
  // Scripts may still call the engine from OnDisable / OnDestroy: tear down while it is whole.
  world_->TearDown();
  world_.reset();
  if (ownsPreferences_) PlayerPrefs::Close();
  MainThread::Clear();  // what is left would run against the next engine
  if (gCurrent == this) gCurrent = nullptr;
}

Engine& Engine::Current() {
  if (gCurrent == nullptr) throw Base::InvalidOperationException("No engine is running.");
  return *gCurrent;
}

Engine* Engine::CurrentOrNull() noexcept { return gCurrent; }

void Engine::Tick(float deltaTime) {
  if (gCurrent != this)
    throw Base::InvalidOperationException("This engine is not the current one.");
  world_->Tick(deltaTime);
}

void Engine::Run(std::function<bool()> keepRunning) {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  while (!world_->application.quitRequested && (!keepRunning || keepRunning())) {
    int rate = world_->application.targetFrameRate > 0 ? world_->application.targetFrameRate : 60;
    auto frameEnd = last + std::chrono::duration_cast<Clock::duration>(
                               std::chrono::duration<double>(1.0 / rate));
    std::this_thread::sleep_until(frameEnd);
    auto now = Clock::now();
    Tick(std::chrono::duration<float>(now - last).count());
    last = now;
  }
}

Base::Subscription Engine::AddPhaseHook(Phase phase, std::string name, Base::Action<> callback) {
  return world_->AddHook(phase, std::move(name), std::move(callback));
}

std::vector<std::string> Engine::PhaseHookNames(Phase phase) const {
  return world_->HookNames(phase);
}

void Engine::SetRealtimeClock(std::function<double()> clock) {
  if (!clock) throw Base::ArgumentNullException("clock");
  world_->realtimeClock = std::move(clock);
  world_->time.realtime = world_->realtimeClock();
}

// ---- main thread ----------------------------------------------------------------------------

namespace MainThread {

void Post(std::function<void()> callback) {
  if (!callback) throw Base::ArgumentNullException("callback");
  std::lock_guard lock(Queue().mutex);
  Queue().callbacks.push_back(std::move(callback));
}

bool IsMainThread() {
  Engine* engine = Engine::CurrentOrNull();
  return engine != nullptr && engine->World().mainThread == std::this_thread::get_id();
}

void Clear() {
  std::lock_guard lock(Queue().mutex);
  Queue().callbacks.clear();
}

}  // namespace MainThread
}  // namespace Platform
