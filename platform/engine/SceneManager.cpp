/*
 * Keeps the list of loaded scenes and carries out loads and unloads. The public functions resolve
 * or check a scene and queue a request; ProcessSceneRequests later runs the queue through LoadNow
 * and UnloadNow, completes the operations and raises events. Creating a scene or switching the
 * active one takes effect at once instead. Scene values hold just a handle, looked up on every
 * call, and records of unloaded scenes are kept so that their names still resolve.
 */
#include "platform/engine/SceneManager.h"

#include <algorithm>
#include <filesystem>

#include "base/Errors.h"
#include "platform/engine/detail/World.h"

namespace Platform {

namespace detail {

namespace {
std::string StemOf(const std::string& path) { return std::filesystem::path(path).stem().string(); }

// Every registered scene path in build order: the code builders', then each source's.
std::vector<std::string> ScenePaths(const World& world) {
  // This order must match the counting in ResolveScene, because build indexes are positions in
  // this list.
  std::vector<std::string> paths;
  for (auto& [path, builder] : world.builders) paths.push_back(path);
  for (auto& source : world.sources)
    for (auto& path : source->ScenePaths()) paths.push_back(path);
  return paths;
}
}  // namespace

SceneData* World::FindScene(int handle) {
  for (auto& s : scenes)
    if (s->handle == handle) return s.get();
  // Held outside `scenes`, so it is found by handle but is not counted by SceneCount or unloaded
  // by a single load.
  if (dontDestroyScene && dontDestroyScene->handle == handle) return dontDestroyScene.get();
  return nullptr;
}

SceneData* World::ActiveScene() { return FindScene(activeScene); }

SceneData* World::CreationScene() {
  // While LoadNow builds a scene, that scene comes before the active one, which an additive load
  // leaves unchanged.
  if (loadingScene != nullptr) return loadingScene;
  if (SceneData* active = ActiveScene()) return active;
  // Every scene was unloaded (possible only through a single load in progress): make one.
  SceneData* scene = NewScene("Untitled", "", -1);
  activeScene = scene->handle;
  return scene;
}

SceneData* World::NewScene(std::string name, std::string path, int buildIndex) {
  auto scene = std::make_unique<SceneData>();
  scene->handle = nextSceneHandle++;
  scene->name = std::move(name);
  scene->path = std::move(path);
  scene->buildIndex = buildIndex;
  scenes.push_back(std::move(scene));
  // The pointer survives growth of the vector, since each record is allocated separately.
  return scenes.back().get();
}

std::optional<ResolvedScene> World::ResolveScene(std::string_view nameOrPath) {
  int index = 0;
  std::optional<ResolvedScene> byName;
  // An exact path ends the search at once, even after an earlier stem match; otherwise the first
  // stem match stands. With "A/Menu.unity" and "B/Menu.unity" registered, "Menu" gives index 0,
  // while "B/Menu.unity" gives index 1.
  auto visit = [&](const std::string& path, int builder,
                   const std::shared_ptr<ISceneSource>& source) -> bool {
    if (path == nameOrPath) {
      byName = ResolvedScene{path, index, builder, source};
      return true;
    }
    if (!byName && StemOf(path) == nameOrPath) byName = ResolvedScene{path, index, builder, source};
    ++index;
    return false;
  };
  for (std::size_t i = 0; i < builders.size(); ++i)
    if (visit(builders[i].first, static_cast<int>(i), nullptr)) return byName;
  for (auto& source : sources)
    for (const std::string& path : source->ScenePaths())
      if (visit(path, -1, source)) return byName;
  return byName;
}

void World::DestroySceneObjects(SceneData* scene) {
  // Objects made by OnDestroy of others land here too: repeat until the scene is empty.
  for (int guard = 0; guard < 8 && !scene->roots.empty(); ++guard) {
    // Handles are gathered in a separate list, because the scene's own list can change while
    // objects are destroyed.
    std::vector<Ref<GameObject>> roots;
    for (auto& root : scene->roots) roots.emplace_back(root.get());
    DestroyGameObjectsNow(roots);
  }
  // Eight rounds bound the loop in case OnDestroy keeps making objects; roots still left are
  // retired here.
  for (auto& root : scene->roots) Retire(root);
  scene->roots.clear();
}

void World::UnloadNow(SceneData* scene) {
  int handle = scene->handle;
  DestroySceneObjects(scene);
  // Searched for only after the objects are gone, since their callbacks may add scenes and
  // invalidate an earlier iterator.
  auto it = std::find_if(scenes.begin(), scenes.end(),
                         [scene](const auto& s) { return s.get() == scene; });
  if (it == scenes.end()) return;
  (*it)->loaded = false;
  // The record is moved, not freed, so Scene handles can still report its name and path and
  // `scene` stays valid.
  unloadedScenes.push_back(std::move(*it));
  scenes.erase(it);
  Invoke(nullptr, [&] { sceneUnloaded.Raise(Scene(handle)); });
  // The first remaining scene takes over. With none left, activeScene keeps the old handle, which
  // FindScene no longer finds, until CreationScene makes a new one.
  if (activeScene == handle && !scenes.empty()) {
    activeScene = scenes.front()->handle;
    Invoke(nullptr, [&] { activeSceneChanged.Raise(Scene(handle), Scene(activeScene)); });
  }
}

// Builds the new scene before unloading the old ones. For a single load the events come in this
// order: sceneUnloaded for each old scene, activeSceneChanged, then sceneLoaded. An additive load
// raises only the last and leaves the active scene as it was.
void World::LoadNow(const SceneRequest& request) {
  auto resolved = ResolveScene(request.path);
  if (!resolved) return;  // checked when requested; sources do not shrink
  const std::string& path = resolved->path;
  const int buildIndex = resolved->buildIndex;
  Scene previous(activeScene);
  SceneData* scene = NewScene(StemOf(path), path, buildIndex);
  Scene created(scene->handle);
  Suspend();
  // Saved and put back rather than cleared, so a load nested in another returns to the outer
  // scene.
  SceneData* outer = loadingScene;
  loadingScene = scene;
  Invoke(nullptr, [&] {
    if (resolved->source) {
      resolved->source->Build(path, created);
      return;
    }
    // A copy: a builder may register more scenes.
    SceneManager::SceneBuilder build = builders[static_cast<std::size_t>(resolved->builder)].second;
    build(created);
  });
  if (request.mode == LoadSceneMode::Single) {
    activeScene = scene->handle;  // so unloading the old ones does not pick another
    // Listed first, because UnloadNow erases from `scenes` and would break a loop over it.
    std::vector<SceneData*> old;
    for (auto& s : scenes)
      if (s.get() != scene) old.push_back(s.get());
    for (SceneData* s : old) UnloadNow(s);
  }
  loadingScene = outer;
  Resume();
  // Raised here because activeScene was switched before the unloading, which kept UnloadNow from
  // raising its own change.
  if (request.mode == LoadSceneMode::Single && !(previous == created))
    Invoke(nullptr, [&] { activeSceneChanged.Raise(previous, created); });
  Invoke(nullptr, [&] { sceneLoaded.Raise(created, request.mode); });
}

void World::ProcessSceneRequests() {
  if (sceneRequests.empty()) return;
  // The queue is taken over as a whole, so requests made by callbacks during this call wait for
  // the next one.
  std::vector<SceneRequest> requests = std::move(sceneRequests);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly.
  sceneRequests.clear();
  std::vector<SceneRequest> waiting;
  for (auto& request : requests) {
    auto& op = request.operation;
    if (request.kind == SceneRequest::Kind::Load) {
      // Progress rests at 0.9 while activation is withheld. The request is tried again on the next
      // call, and later requests in this batch still run.
      if (op) op->progress_ = 0.9f;
      if (op && !op->allowSceneActivation_) {
        waiting.push_back(request);
        continue;
      }
      LoadNow(request);
    } else if (SceneData* scene = FindScene(request.handle); scene && scene->loaded) {
      UnloadNow(scene);
    }
    if (op) {
      op->progress_ = 1.0f;
      // Set before the event, so handlers see a finished operation.
      op->done_ = true;
      Invoke(nullptr, [&] { op->completed_.Raise(*op); });
    }
  }
  // Loads held back by allowSceneActivation keep their place ahead of newer requests.
  sceneRequests.insert(sceneRequests.begin(), waiting.begin(), waiting.end());
}

}  // namespace detail

// ---- Scene ----------------------------------------------------------------------------------

namespace {
// Finds loaded scenes first, then unloaded ones. Callers that need a live scene must also test
// `loaded`; Name, Path and BuildIndex do not, so they keep answering after an unload. Handle 0,
// the default Scene, gives null.
detail::SceneData* Data(int handle) {
  Engine* engine = Engine::CurrentOrNull();
  if (engine == nullptr || handle == 0) return nullptr;
  detail::World& world = engine->World();
  if (detail::SceneData* s = world.FindScene(handle)) return s;
  for (auto& s : world.unloadedScenes)
    if (s->handle == handle) return s.get();
  return nullptr;
}
}  // namespace

bool Scene::IsValid() const {
  detail::SceneData* s = Data(handle_);
  return s != nullptr && s->loaded;
}
bool Scene::IsLoaded() const { return IsValid(); }
std::string Scene::Name() const {
  detail::SceneData* s = Data(handle_);
  return s ? s->name : std::string();
}
std::string Scene::Path() const {
  detail::SceneData* s = Data(handle_);
  return s ? s->path : std::string();
}
int Scene::BuildIndex() const {
  detail::SceneData* s = Data(handle_);
  return s ? s->buildIndex : -1;
}
int Scene::RootCount() const {
  detail::SceneData* s = Data(handle_);
  return s && s->loaded ? static_cast<int>(s->roots.size()) : 0;
}
std::vector<Ref<GameObject>> Scene::GetRootGameObjects() const {
  std::vector<Ref<GameObject>> roots;
  detail::SceneData* s = Data(handle_);
  if (s && s->loaded)
    for (auto& root : s->roots) roots.emplace_back(root.get());
  return roots;
}

// ---- SceneManager ---------------------------------------------------------------------------

namespace SceneManager {

namespace {
detail::World& W() { return detail::CurrentWorld(); }

void LogMissing(std::string_view name) {
  Debug::LogError("Scene '" + std::string(name) +
                  "' couldn't be loaded because it has not been added to the build settings or "
                  "the AssetBundle has not been loaded.");
}

std::shared_ptr<AsyncOperation> Request(std::string_view nameOrPath, LoadSceneMode mode,
                                        bool async) {
  detail::World& world = W();
  // Resolved at call time, so a wrong name is logged to the caller at once and the queue holds a
  // full path, even if only a stem was given.
  auto resolved = world.ResolveScene(nameOrPath);
  if (!resolved) {
    LogMissing(nameOrPath);
    return nullptr;
  }
  detail::SceneRequest request;
  request.kind = detail::SceneRequest::Kind::Load;
  request.path = resolved->path;
  request.mode = mode;
  if (async) request.operation = std::make_shared<AsyncOperation>();
  world.sceneRequests.push_back(request);
  // Null for a load that is not async, as well as for a scene that was not found.
  return request.operation;
}
}  // namespace

void RegisterScene(std::string path, SceneBuilder builder) {
  if (!builder) throw Base::ArgumentNullException("builder");
  W().builders.emplace_back(std::move(path), std::move(builder));
}

void AddSceneSource(std::shared_ptr<ISceneSource> source) {
  if (!source) throw Base::ArgumentNullException("source");
  W().sources.push_back(std::move(source));
}

int SceneCountInBuildSettings() { return static_cast<int>(detail::ScenePaths(W()).size()); }

void LoadScene(std::string_view nameOrPath, LoadSceneMode mode) {
  Request(nameOrPath, mode, false);
}

void LoadScene(int buildIndex, LoadSceneMode mode) {
  const std::vector<std::string> paths = detail::ScenePaths(W());
  if (buildIndex < 0 || buildIndex >= static_cast<int>(paths.size())) {
    LogMissing("#" + std::to_string(buildIndex));
    return;
  }
  // The index becomes a path that is resolved again, so for a path registered twice the first
  // registration is loaded.
  Request(paths[buildIndex], mode, false);
}

std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view nameOrPath, LoadSceneMode mode) {
  return Request(nameOrPath, mode, true);
}

std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene) {
  detail::World& world = W();
  detail::SceneData* data = world.FindScene(scene.Handle());
  // The scene that outlives loads cannot be unloaded, and neither can one already unloaded.
  if (data == nullptr || data == world.dontDestroyScene.get() || !data->loaded) {
    Debug::LogError("Scene to unload is invalid");
    return nullptr;
  }
  if (world.scenes.size() <= 1) {
    Debug::LogError("Unloading the last loaded scene " + data->name +
                    " is not supported. Please use SceneManager.LoadScene()/EditorSceneManager."
                    "OpenScene() to switch to another scene.");
    return nullptr;
  }
  detail::SceneRequest request;
  request.kind = detail::SceneRequest::Kind::Unload;
  request.handle = data->handle;
  request.operation = std::make_shared<AsyncOperation>();
  world.sceneRequests.push_back(request);
  return request.operation;
}

std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view nameOrPath) {
  Scene scene = GetSceneByPath(nameOrPath);
  // A path match is preferred; the name is tried only when no loaded scene has that path.
  if (!scene.IsValid()) scene = GetSceneByName(nameOrPath);
  return UnloadSceneAsync(scene);
}

// Works at once, without the queue, and does not make the new scene active. Only names in the
// current list clash, so the name of an unloaded scene can be used again.
Scene CreateScene(std::string name) {
  detail::World& world = W();
  for (auto& s : world.scenes)
    if (s->name == name)
      throw Base::ArgumentException("A scene named '" + name + "' is already loaded.", "name");
  return Scene(world.NewScene(std::move(name), "", -1)->handle);
}

Scene GetActiveScene() { return Scene(W().activeScene); }

bool SetActiveScene(Scene scene) {
  detail::World& world = W();
  detail::SceneData* data = world.FindScene(scene.Handle());
  if (data == nullptr || data == world.dontDestroyScene.get() || !data->loaded) return false;
  // Already active counts as success, but raises no event.
  if (world.activeScene == data->handle) return true;
  Scene previous(world.activeScene);
  world.activeScene = data->handle;
  // The handle is stored first, so a handler that asks for the active scene gets the new one.
  world.Invoke(nullptr, [&] { world.activeSceneChanged.Raise(previous, scene); });
  return true;
}

int SceneCount() { return static_cast<int>(W().scenes.size()); }

// Indexes are positions in the current list and shift when a scene is unloaded: after scene 0
// goes, the former scene 1 is at 0.
Scene GetSceneAt(int index) {
  detail::World& world = W();
  if (index < 0 || index >= static_cast<int>(world.scenes.size()))
    throw Base::ArgumentException("Invalid scene index " + std::to_string(index), "index");
  return Scene(world.scenes[index]->handle);
}

// The first match wins, as additive loads can put scenes of the same name in the list.
Scene GetSceneByName(std::string_view name) {
  for (auto& s : W().scenes)
    if (s->name == name) return Scene(s->handle);
  return Scene();
}

Scene GetSceneByPath(std::string_view path) {
  // Scenes made at run time have an empty path, so an empty argument must not match them.
  for (auto& s : W().scenes)
    if (!s->path.empty() && s->path == path) return Scene(s->handle);
  return Scene();
}

// The events belong to the current World, so subscriptions made through these references are held
// there.
Base::Event<Scene, LoadSceneMode>& SceneLoaded() { return W().sceneLoaded; }
Base::Event<Scene>& SceneUnloaded() { return W().sceneUnloaded; }
Base::Event<Scene, Scene>& ActiveSceneChanged() { return W().activeSceneChanged; }

}  // namespace SceneManager
}  // namespace Platform
