/*
 * Runs the frame loop and the engine's life from construction to shutdown. Engine makes a World,
 * then the listed extensions; an extension's place in the list becomes its rank, which orders its
 * phase hooks. Tick goes through the phases, running hooks, starts, script updates and posted
 * callbacks through Invoke. The lists it walks may change meanwhile: hooks are copied on write,
 * scripts are merged only between passes, and starts and callbacks are moved out before they run.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>

#include "base/Errors.h"
#include "platform/engine/Debug.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/detail/World.h"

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
    std::size_t rank;  // the extension's place in the list; plain hooks come after every one
    std::string name;
    Base::Action<> callback;
  };
  // The vector is not changed in place: adding and removing both build a new one and swap the
  // pointer, so a pass in RunHooks goes on reading the vector it began with.
  std::shared_ptr<const std::vector<Hook>> hooks = std::make_shared<std::vector<Hook>>();
  std::uint64_t nextId = 1;

  void RemoveSubscription(std::uint64_t id) override {
    auto next = std::make_shared<std::vector<Hook>>();
    for (const Hook& h : *hooks)
      if (h.id != id) next->push_back(h);
    hooks = std::move(next);
  }
};

Base::Subscription detail::World::AddHook(Phase phase, std::size_t rank, std::string name,
                                          Base::Action<> callback) {
  auto& list = hooks_[static_cast<std::size_t>(phase)];
  if (!list) list = std::make_shared<HookList>();
  auto next = std::make_shared<std::vector<HookList::Hook>>(*list->hooks);
  std::uint64_t id = list->nextId++;
  // After every hook of the same or an earlier rank: equal ranks keep the order they came in.
  auto place = std::upper_bound(next->begin(), next->end(), rank,
                                [](std::size_t r, const HookList::Hook& h) { return r < h.rank; });
  // With ranks 0, 1, 1 and a plain hook at the largest size_t, a new hook of rank 1 lands at index
  // 3, just before the plain one.
  next->insert(place, {id, rank, std::move(name), std::move(callback)});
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
  // Holding the old vector keeps the callbacks alive while they run. A hook added during the pass
  // first runs in the next one; a hook removed before its turn is still called this once.
  std::shared_ptr<const std::vector<HookList::Hook>> snapshot = list->hooks;
  for (auto& hook : *snapshot) Invoke(nullptr, [&] { hook.callback(); });
}

// ---- scripts --------------------------------------------------------------------------------

void detail::World::MergeScripts() {
  // An enclosing ForEachScript is walking scripts_ by index, so nothing may be erased or inserted
  // now; pending scripts wait for a later call.
  if (iterating_ > 0) return;
  if (deadScripts_ > 0) {
    deadScripts_ = 0;
    scripts_.erase(std::remove_if(scripts_.begin(), scripts_.end(),
                                  [](const ScriptEntry& e) { return !e.ref; }),
                   scripts_.end());
  }
  // Those destroyed before their first frame (a clone destroyed at once) never join.
  std::erase_if(pendingScripts_, [](const ScriptEntry& e) { return !e.ref; });
  if (pendingScripts_.empty()) return;
  auto less = [](const ScriptEntry& a, const ScriptEntry& b) {
    return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
  };
  // Scripts mostly arrive in order already (one execution order, rising sequence).
  if (!std::is_sorted(pendingScripts_.begin(), pendingScripts_.end(), less))
    std::sort(pendingScripts_.begin(), pendingScripts_.end(), less);
  std::size_t middle = scripts_.size();
  scripts_.insert(scripts_.end(), pendingScripts_.begin(), pendingScripts_.end());
  pendingScripts_.clear();
  // Both halves are sorted by the same rule, so a merge is enough: execution orders 0, 0, 10
  // joined by a pending 5 give 0, 0, 5, 10. Equal orders go by sequence.
  std::inplace_merge(scripts_.begin(), scripts_.begin() + static_cast<std::ptrdiff_t>(middle),
                     scripts_.end(), less);
}

// Visits the live scripts in execution order; those still in pendingScripts_ are left for a later
// pass, and destroyed ones read as null. f must not throw, as iterating_ would stay raised and
// block later merges, so the callers here run script code through Invoke.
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
    // Taken out first, since a Start that enables other components may add to startQueue_ while
    // this batch is being walked.
    auto batch = std::move(startQueue_);
    startQueue_.clear();
    // Those destroyed meanwhile would only sort to the end and be passed over.
    std::erase_if(batch, [](const Ref<MonoBehaviour>& ref) { return !ref; });
    // Dereferences both sides without a null check, so it depends on the dead refs having been
    // erased just above.
    auto before = [](const Ref<MonoBehaviour>& a, const Ref<MonoBehaviour>& b) {
      MonoBehaviour* x = a.Get();
      MonoBehaviour* y = b.Get();
      return x->executionOrder_ != y->executionOrder_ ? x->executionOrder_ < y->executionOrder_
                                                      : x->sequence_ < y->sequence_;
    };
    if (!std::is_sorted(batch.begin(), batch.end(), before))
      std::stable_sort(batch.begin(), batch.end(), before);
    for (auto& ref : batch) {
      MonoBehaviour* script = ref.Get();
      if (script == nullptr) continue;
      script->startQueued_ = false;
      if (script->started_ || !script->enabledState_) continue;
      // Set before the call, so a Start that throws is not tried again.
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
    // The lock is held only for the swap, because a callback may call Post and the mutex is not
    // recursive. What it posts then runs in the next frame's drain.
    std::lock_guard lock(Queue().mutex);
    callbacks.swap(Queue().callbacks);
  }
  for (auto& callback : callbacks) Invoke(nullptr, callback);
}

void detail::World::BroadcastApplication(ApplicationMessage message, bool value) {
  ForEachScript([&](MonoBehaviour* s) {
    // Tests the object's activity and not enabledState_, so a script that is switched off on an
    // active object still gets the message once Awake has run.
    if (!s->awoken_ || !s->gameObject_->activeInHierarchy_ || s->destroyed_) return;
    Invoke(s, [&] {
      switch (message) {
        case ApplicationMessage::Focus:
          s->OnApplicationFocus(value);
          break;
        case ApplicationMessage::Pause:
          s->OnApplicationPause(value);
          break;
        case ApplicationMessage::Quit:
          s->OnApplicationQuit();
          break;
      }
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
  // Clamps first and scales after: a 0.5 s frame with a maximum of 0.1 and a scale of 2 gives 0.2
  // s, while unscaledTime still moves by 0.5.
  time.deltaTime = std::min(deltaTime, time.maximumDeltaTime) * time.timeScale;
  // Four fifths of the old value plus one fifth of the new: 0.02 followed by a 0.03 s frame gives
  // 0.022. The first frame has no old value, so it seeds the average.
  time.smoothDeltaTime =
      time.frameCount == 1 ? time.deltaTime : time.smoothDeltaTime * 0.8f + time.deltaTime * 0.2f;
  time.time += time.deltaTime;
  time.unscaledTime += deltaTime;
  time.realtime = realtimeClock();

  ProcessSceneRequests();
  RunHooks(Phase::Input);
  RunHooks(Phase::EventSystem);
  RunStarts();
  RunFixedSteps();
  RunStarts();  // those made during the fixed steps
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

// ---- extensions -----------------------------------------------------------------------------

std::size_t detail::NewExtensionId() noexcept {
  // Numbers run across the whole process and are not given back, so an engine with few extensions
  // can have gaps in byType_.
  static std::atomic<std::size_t> next{0};
  return next++;
}

// Works only inside Install, which puts the new extension's rank in installing_. Made anywhere
// else it would have no place in the hook order, so it throws.
EngineExtension::EngineExtension() {
  Engine* engine = Engine::CurrentOrNull();
  if (engine == nullptr || engine->installing_ == Engine::kNotInstalling)
    throw Base::InvalidOperationException(
        "Engine extensions are made by the engine, from the extension list it is given.");
  engine_ = engine;
  rank_ = engine->installing_;
}

EngineExtension::~EngineExtension() {
  for (Base::Subscription& hook : hooks_) hook.Dispose();
}

void EngineExtension::AddPhaseHook(Phase phase, std::string name, Base::Action<> callback) {
  hooks_.push_back(engine_->world_->AddHook(phase, rank_, std::move(name), std::move(callback)));
}

ExtensionList::ExtensionList(std::initializer_list<ExtensionEntry> entries) {
  for (const ExtensionEntry& entry : entries) Add(entry);
}

namespace {
template <class Entries>
auto FindEntry(Entries& entries, std::string_view name) {
  return std::find_if(entries.begin(), entries.end(),
                      [&](const ExtensionEntry& e) { return e.Name() == name; });
}

// Makes a misspelt name throw instead of quietly giving a list with too much or too little in it.
void CheckNames(const std::vector<ExtensionEntry>& entries,
                std::initializer_list<std::string_view> names) {
  for (std::string_view name : names)
    if (FindEntry(entries, name) == entries.end())
      throw Base::ArgumentException(
          "There is no extension \"" + std::string(name) + "\" in the list.", "names");
}

bool Named(const ExtensionEntry& entry, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), entry.Name()) != names.end();
}
}  // namespace

ExtensionList& ExtensionList::Add(ExtensionEntry entry) {
  if (FindEntry(entries_, entry.Name()) != entries_.end())
    throw Base::ArgumentException("The extension \"" + entry.Name() + "\" is in the list already.",
                                  "entry");
  entries_.push_back(std::move(entry));
  return *this;
}

// The new entry takes over the old one's position, and with it the rank its hooks will run at.
ExtensionList& ExtensionList::Replace(ExtensionEntry entry) {
  auto it = FindEntry(entries_, entry.Name());
  if (it == entries_.end())
    throw Base::ArgumentException(
        "There is no extension \"" + entry.Name() + "\" in the list to replace.", "entry");
  *it = std::move(entry);
  return *this;
}

// The result keeps this list's order, not that of names: from A, B, C, asking for C and A gives A,
// C. Names are unique already, so the check in Add is not needed.
ExtensionList ExtensionList::Only(std::initializer_list<std::string_view> names) const {
  CheckNames(entries_, names);
  ExtensionList subset;
  for (const ExtensionEntry& entry : entries_)
    if (Named(entry, names)) subset.entries_.push_back(entry);
  return subset;
}

ExtensionList ExtensionList::Without(std::initializer_list<std::string_view> names) const {
  CheckNames(entries_, names);
  ExtensionList subset;
  for (const ExtensionEntry& entry : entries_)
    if (!Named(entry, names)) subset.entries_.push_back(entry);
  return subset;
}

std::vector<std::string> ExtensionList::Names() const {
  std::vector<std::string> names;
  for (const ExtensionEntry& entry : entries_) names.push_back(entry.Name());
  return names;
}

// ---- Engine ---------------------------------------------------------------------------------

Engine::Engine(EngineOptions options) {
  if (gCurrent != nullptr)
    throw Base::InvalidOperationException("Another engine is running; destroy it first.");
  gCurrent = this;
  try {
    world_ = std::make_unique<detail::World>();
    // Set before Install so that extension constructors already see the path; an empty option
    // leaves the value the world was made with.
    if (!options.persistentDataPath.empty())
      world_->application.persistentDataPath = options.persistentDataPath;
    Install(options.extensions);
  } catch (...) {
    // Undone as a shutdown would: objects first, then the extensions made so far, last first.
    if (world_) world_->TearDown();
    DestroyExtensions();
    world_.reset();
    MainThread::Clear();
    gCurrent = nullptr;
    throw;
  }
}

void Engine::Install(const ExtensionList& list) {
  struct Done {
    std::size_t& installing;
    ~Done() { installing = kNotInstalling; }
  } done{installing_};
  for (const ExtensionEntry& entry : list.Entries()) {
    // Entries with different names can still share a type, and a type has just one slot in
    // byType_.
    if (entry.TypeId() < byType_.size() && byType_[entry.TypeId()] != nullptr)
      throw Base::ArgumentException("The extension \"" + entry.Name() + "\" is installed twice.",
                                    "extensions");
    installing_ = extensions_.size();
    std::unique_ptr<EngineExtension> extension = entry.Make();
    // Type id 4 with two slots grows the table to five, and the slots between stay null, meaning
    // not installed. The slot is filled after Make returns, so an extension's constructor can find
    // those listed before it but not itself.
    if (entry.TypeId() >= byType_.size()) byType_.resize(entry.TypeId() + 1, nullptr);
    byType_[entry.TypeId()] = extension.get();
    extensions_.push_back(std::move(extension));
    extensionNames_.push_back(entry.Name());
  }
}

void Engine::DestroyExtensions() noexcept {
  // The last first; each is out of reach (FindExtension gives null) before it goes.
  while (!extensions_.empty()) {
    std::unique_ptr<EngineExtension> extension = std::move(extensions_.back());
    extensions_.pop_back();
    extensionNames_.pop_back();
    std::replace(byType_.begin(), byType_.end(), extension.get(),
                 static_cast<EngineExtension*>(nullptr));
    extension.reset();
  }
  byType_.clear();
}

Engine::~Engine() {
  // Scripts may still call the engine and its extensions from OnDisable / OnDestroy: tear down
  // while it is whole.
  world_->TearDown();
  DestroyExtensions();
  // The world goes after the extensions, whose destructors still dispose hooks held in its lists.
  world_.reset();
  MainThread::Clear();  // what is left would run against the next engine
  if (gCurrent == this) gCurrent = nullptr;
}

Engine& Engine::Current() {
  if (gCurrent == nullptr) throw Base::InvalidOperationException("No engine is running.");
  return *gCurrent;
}

Engine* Engine::CurrentOrNull() noexcept { return gCurrent; }

void Engine::MissingExtension(std::string_view name) {
  throw Base::InvalidOperationException("The engine has no " + std::string(name) +
                                        " extension; add it to the engine's extension list.");
}

std::vector<std::string> Engine::ExtensionNames() const { return extensionNames_; }

void Engine::Tick(float deltaTime) {
  if (gCurrent != this)
    throw Base::InvalidOperationException("This engine is not the current one.");
  world_->Tick(deltaTime);
}

Base::Subscription Engine::AddPhaseHook(Phase phase, std::string name, Base::Action<> callback) {
  return world_->AddHook(phase, kNotInstalling, std::move(name), std::move(callback));
}

std::vector<std::string> Engine::PhaseHookNames(Phase phase) const {
  return world_->HookNames(phase);
}

void Engine::SetRealtimeClock(std::function<double()> clock) {
  if (!clock) throw Base::ArgumentNullException("clock");
  world_->realtimeClock = std::move(clock);
  // Read at once, so the time seen before the next Tick already comes from the new clock.
  world_->time.realtime = world_->realtimeClock();
}

// ---- main thread ----------------------------------------------------------------------------

namespace MainThread {

// The queue belongs to the process, so posting needs no engine; the callback waits for the next
// drain unless an engine's shutdown clears it first.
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
