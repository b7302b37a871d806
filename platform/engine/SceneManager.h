#pragma once
// Scenes, built from registered sources. A load requested during a frame (or between frames)
// happens at the start of the next frame: a single load first destroys the objects of every loaded
// scene (OnDisable, OnDestroy) except those kept with Object::DontDestroyOnLoad, then builds the
// new scene, whose active objects then Awake and OnEnable; SceneLoaded follows.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Scene.h"

namespace Platform {

enum class LoadSceneMode { Single, Additive };

// Where scenes come from (code builders now; documents later).
class ISceneSource {
 public:
  virtual ~ISceneSource() = default;
  // The scene paths this source can build, in build order.
  virtual std::vector<std::string> ScenePaths() const = 0;
  // Creates the scene's objects; GameObject::Create puts roots into `scene` meanwhile.
  virtual void Build(const std::string& path, Scene scene) = 0;
};

namespace SceneManager {

using SceneBuilder = std::function<void(Scene scene)>;

// `path` may be a plain name ("Menu") or a path ("Assets/Scenes/Menu.unity"); the scene's name is
// the path's file stem. Loads accept either.
void RegisterScene(std::string path, SceneBuilder builder);
void AddSceneSource(std::shared_ptr<ISceneSource> source);
int SceneCountInBuildSettings();

// An unknown scene logs an error and loads nothing (the async forms then return nullptr).
void LoadScene(std::string_view nameOrPath, LoadSceneMode mode = LoadSceneMode::Single);
void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view nameOrPath,
                                               LoadSceneMode mode = LoadSceneMode::Single);
// nullptr (and an error) for a scene that is not loaded or the last loaded scene.
std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view nameOrPath);

// An empty scene made at run time, loaded at once.
Scene CreateScene(std::string name);
Scene GetActiveScene();
// False for a scene that is not loaded.
bool SetActiveScene(Scene scene);
// Loaded scenes, not counting the "DontDestroyOnLoad" scene.
int SceneCount();
Scene GetSceneAt(int index);
Scene GetSceneByName(std::string_view name);
Scene GetSceneByPath(std::string_view path);

Base::Event<Scene, LoadSceneMode>& SceneLoaded();
Base::Event<Scene>& SceneUnloaded();
Base::Event<Scene, Scene>& ActiveSceneChanged();

}  // namespace SceneManager
}  // namespace Platform
