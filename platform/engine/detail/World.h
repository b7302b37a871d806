#pragma once
// The engine's world: everything one Engine owns and the rules that drive it (life cycle, frame
// phases, deferred destruction, routines, scenes). Engine code only; not for other modules.

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <typeindex>
#include <vector>

#include "base/Event.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"

namespace Platform::detail {

struct CloneBuilder;

struct SceneData {
  int handle = 0;
  std::string name;
  std::string path;
  int buildIndex = -1;
  bool loaded = true;
  ObjectList<std::shared_ptr<GameObject>> roots;
};

struct RoutineRun {
  MonoBehaviour* owner = nullptr;
  Ref<MonoBehaviour> ownerRef;
  Routine::Handle root;
  Routine::Handle leaf;
  WaitKind wait = WaitKind::None;
  int frame = 0;     // frame in which the wait began
  double until = 0;  // for timed waits
  std::function<bool()> predicate;
  YieldInstruction* instruction = nullptr;
  std::shared_ptr<void> keepAlive;
  std::weak_ptr<RoutineRun> awaited;
  bool running = false;
  bool stopRequested = false;
  bool finished = false;
};

struct TimeState {
  int frameCount = 0;
  double time = 0;
  double unscaledTime = 0;
  double fixedTime = 0;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float smoothDeltaTime = 0;
  float timeScale = 1;
  float maximumDeltaTime = 1.0f / 3.0f;
  float fixedDeltaTime = 0.02f;
  bool inFixedStep = false;
  double realtime = 0;
};

struct ApplicationState {
  std::filesystem::path persistentDataPath, streamingAssetsPath, dataPath, temporaryCachePath;
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  std::string version = "0.1.0";
  std::string identifier = "com.funvale.app";
  std::string productName = "Funvale";
  int targetFrameRate = -1;
  bool runInBackground = false;
  bool focused = true;
  bool quitRequested = false;
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  SystemLanguage language = SystemLanguage::English;
  std::vector<std::string> openedUrls;
  std::string absoluteUrl;
  Base::Event<> quitting;
  Base::Event<> lowMemory;
  Base::Event<const std::string&> deepLinkActivated;
};

struct ScreenState {
  int width = 1920;
  int height = 1080;
  float dpi = 96;
  bool fullScreen = false;
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  bool autoPortrait = true, autoPortraitUpsideDown = true, autoLandscapeLeft = true,
       autoLandscapeRight = true;
  std::optional<Rect> safeArea;
  int sleepTimeout = SleepTimeout::SystemSetting;
};

struct SystemInfoState {
  std::optional<std::string> deviceModel, deviceName, deviceId, operatingSystem, graphicsDevice;
  std::optional<int> memory, processors;
  std::filesystem::path deviceIdFolder;  // where deviceId was read from
};

struct ScriptEntry {
  Ref<MonoBehaviour> ref;
  int order = 0;
  std::uint64_t sequence = 0;
};

// What a scene name or path resolves to: its registered path, build index, and what builds it
// (a code builder by index, else a source).
struct ResolvedScene {
  std::string path;
  int buildIndex = -1;
  int builder = -1;
  std::shared_ptr<ISceneSource> source;
};

// What BroadcastApplication tells the live scripts.
enum class ApplicationMessage { Focus, Pause, Quit };

struct SceneRequest {
  enum class Kind { Load, Unload } kind = Kind::Load;
  std::string path;  // load
  int handle = 0;    // unload
  LoadSceneMode mode = LoadSceneMode::Single;
  std::shared_ptr<AsyncOperation> operation;
  bool async = false;
};

class World {
 public:
  World();
  ~World();

  // ---- objects ----
  GameObject* CreateGameObject(std::string name, bool rect, bool sync = true);
  void AttachComponent(GameObject* object, std::shared_ptr<Component> component, bool sync = true);
  void RegisterScript(MonoBehaviour* script);
  // Moves `child` (to the end, or to `siblingIndex`); returns whether its activity changed, in
  // which case `sync` runs the callbacks.
  bool SetParent(GameObject* child, GameObject* parent, int siblingIndex = -1, bool sync = true);
  // The list that holds `object` (its parent's children or its scene's roots).
  ObjectList<std::shared_ptr<GameObject>>& SiblingList(GameObject* object);
  void Destroy(Object* object, float delay);
  void DestroyNow(Object* object);
  void DontDestroyOnLoad(Object* object);
  Object* AdoptAsset(std::shared_ptr<Object> asset);
  // Kills the object's handles now and frees it after the frame.
  void Retire(std::shared_ptr<Object> object) {
    Release(object.get());
    Bury(std::move(object));
  }
  void FindObjects(bool (*match)(const Object*), bool includeInactive, bool firstOnly,
                   std::vector<Object*>& out);
  // Every loaded scene (the DontDestroyOnLoad one last) in order.
  std::vector<SceneData*> LoadedScenes(bool includeDontDestroy = true);

  // ---- life cycle ----
  void SetActive(GameObject* object, bool active);
  void SetEnabled(Component* component, bool enabled);
  void UpdateActiveFlags(GameObject* object);
  void SyncTree(GameObject* object);
  void SyncComponent(Component* component);
  // While suspended, new and activated objects wait; resuming wakes them in hierarchy order.
  void Suspend() { ++suspended_; }
  void Resume();
  template <class F>
  void Invoke(const Object* context, F&& f);

  // ---- routines ----
  Coroutine StartRoutine(MonoBehaviour* owner, Routine routine);
  static bool CanStartRoutines(const MonoBehaviour& owner) noexcept;
  void StopRoutine(MonoBehaviour* owner, const std::shared_ptr<RoutineRun>& run);
  void StopRoutines(MonoBehaviour* owner);
  void ResumeRun(const std::shared_ptr<RoutineRun>& run);
  void ResumeRoutines(WaitKind phase);

  // ---- frame ----
  void Tick(float deltaTime);
  // Hooks of one phase run by rank (an extension's place in the engine's list), equal ranks in
  // the order they were added.
  Base::Subscription AddHook(Phase phase, std::size_t rank, std::string name,
                             Base::Action<> callback);
  std::vector<std::string> HookNames(Phase phase) const;
  void RunHooks(Phase phase);
  // `value` is the focus or pause state; Quit ignores it.
  void BroadcastApplication(ApplicationMessage message, bool value);

  // ---- scenes ----
  SceneData* FindScene(int handle);
  SceneData* ActiveScene();
  SceneData* CreationScene();
  SceneData* NewScene(std::string name, std::string path, int buildIndex);
  // An exact path wins; otherwise the first path whose file stem is the name.
  std::optional<ResolvedScene> ResolveScene(std::string_view nameOrPath);
  void ProcessSceneRequests();
  void LoadNow(const SceneRequest& request);
  void UnloadNow(SceneData* scene);
  void DestroySceneObjects(SceneData* scene);

  void InitRandom(int seed);

  // ---- state ----
  TimeState time;
  RandomState random;
  std::deque<ScriptedRandomValue> randomScript;
  std::optional<int> runSeed;  // Random::SetRunSeed
  ApplicationState application;
  ScreenState screen;
  SystemInfoState systemInfo;
  std::array<std::string, 32> layerNames;
  bool multiTouchEnabled = true;
  std::thread::id mainThread;
  std::function<double()> realtimeClock;

  std::vector<std::unique_ptr<SceneData>> scenes;  // loaded scenes, in load order
  std::vector<std::unique_ptr<SceneData>> unloadedScenes;
  std::unique_ptr<SceneData> dontDestroyScene;
  int activeScene = 0;
  SceneData* loadingScene = nullptr;
  int nextSceneHandle = 1;
  std::vector<std::pair<std::string, SceneManager::SceneBuilder>> builders;
  std::vector<std::shared_ptr<ISceneSource>> sources;
  std::vector<SceneRequest> sceneRequests;
  Base::Event<Scene, LoadSceneMode> sceneLoaded;
  Base::Event<Scene> sceneUnloaded;
  Base::Event<Scene, Scene> activeSceneChanged;

 private:
  friend class Platform::Engine;
  struct HookList;

  static void CollectTree(GameObject* object, std::vector<GameObject*>& out);
  static void CollectForSync(GameObject* object, bool root, std::vector<Ref<Component>>& out);
  void MergeScripts();
  template <class F>
  void ForEachScript(F&& f);
  void RunStarts();
  void RunFixedSteps();
  void DrainMainThread();
  void ProcessDestroys();
  void DestroyGameObjectNow(GameObject* object);
  // The trees under `objects` go as one: the callbacks first (each tree's OnDisable, then its
  // OnDestroy, tree after tree in the given order), then they leave their sibling lists (one pass
  // per list) and their handles die.
  void DestroyGameObjectsNow(std::span<const Ref<GameObject>> objects);
  // Whether a callback changed the structure.
  bool RunDestroyCallbacks(std::span<GameObject* const> tree);
  void DestroyComponentNow(Component* component);
  void Release(Object* object);
  void Bury(std::shared_ptr<Object> object) { graveyard_.push_back(std::move(object)); }
  void FinishRun(const std::shared_ptr<RoutineRun>& run);
  void TearDown();

  std::vector<ScriptEntry> scripts_;
  std::vector<ScriptEntry> pendingScripts_;
  std::size_t deadScripts_ = 0;
  int iterating_ = 0;
  std::uint64_t nextSequence_ = 1;
  std::vector<Ref<MonoBehaviour>> startQueue_;
  std::vector<std::shared_ptr<RoutineRun>> routines_;
  std::vector<Ref<Object>> destroyQueue_;
  std::vector<std::pair<Ref<Object>, double>> timedDestroys_;
  std::vector<std::shared_ptr<Object>> graveyard_;
  std::vector<std::shared_ptr<Object>> assets_;
  std::array<std::shared_ptr<HookList>, kPhaseCount> hooks_;
  int suspended_ = 0;
  std::vector<Ref<GameObject>> pendingSync_;
  bool ticking_ = false;
};

// The current engine's world; throws InvalidOperationException when there is none.
World& CurrentWorld();

// Walks of large trees wait on memory more than they compute: they ask early for what their next
// steps read (an object's first lines, where its flags and lists sit). A hint only: the address
// need not be live.
inline void Prefetch(const void* object) {
  __builtin_prefetch(object);
  __builtin_prefetch(static_cast<const char*>(object) + 64);
}
inline constexpr std::size_t kPrefetchAhead = 4;
inline void PrefetchFirstChildren(const ObjectList<std::shared_ptr<GameObject>>& children) {
  for (std::size_t i = 0; i < children.size() && i < kPrefetchAhead; ++i)
    Prefetch(children[i].get());
}

template <class F>
void World::Invoke(const Object* context, F&& f) {
  try {
    f();
  } catch (...) {
    Debug::LogException(std::current_exception(), context);
  }
}

}  // namespace Platform::detail
