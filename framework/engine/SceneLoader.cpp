/*
 * Loads and unloads scenes and reports back through callbacks. LoadScene files a callback under
 * the scene's path in one map shared by all instances, and the scene-loaded event, subscribed in
 * OnAwake, hands the scene to those waiting. Load callbacks thus depend on an awake loader, while
 * unload callbacks hang on the unload operation itself.
 */
#include "framework/engine/SceneLoader.h"

#include <exception>
#include <memory>

#include "base/Errors.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/engine/AsyncOperation.h"

namespace Quarn::Engine {

std::map<std::string, std::vector<SceneLoader::SceneCallback>, std::less<>>&
SceneLoader::CallbacksLoadingScenes() {
  static std::map<std::string, std::vector<SceneCallback>, std::less<>> callbacks;
  return callbacks;
}

void SceneLoader::OnAwake() {
  _sceneLoaded = Platform::SceneManager::SceneLoaded().Subscribe(
      [this](Platform::Scene scene, Platform::LoadSceneMode) { OnSceneLoaded(scene); });
}

// The handler captures this, so the subscription must end before the object does.
void SceneLoader::OnDestroy() { _sceneLoaded.Dispose(); }

void SceneLoader::LoadScene(const std::string& scenePath, SceneCallback callback,
                            Platform::LoadSceneMode mode, bool async) {
  auto& waiting = CallbacksLoadingScenes();
  // Callbacks still waiting for any path are dropped uncalled.
  if (mode == Platform::LoadSceneMode::Single) waiting.clear();
  std::vector<SceneCallback>& callbacks = waiting[scenePath];
  if (callback) callbacks.push_back(std::move(callback));
  if (callbacks.size() > 1) return;  // a load of this path is under way
  if (!async) {
    Platform::SceneManager::LoadScene(scenePath, mode);
    return;
  }
  if (!Platform::SceneManager::LoadSceneAsync(scenePath, mode)) {
    LogUtil::LogError("SceneLoader: the scene " + scenePath + " could not be loaded; " +
                      std::to_string(callbacks.size()) + " waiting callbacks dropped");
    // Without this, the dropped callback would still count, and the next one for this path would
    // return early at size 2 without starting a load.
    waiting.erase(scenePath);
  }
}

void SceneLoader::UnloadScene(Platform::Scene scene, SceneCallback callback) {
  std::shared_ptr<Platform::AsyncOperation> operation =
      Platform::SceneManager::UnloadSceneAsync(scene);
  // The unload has already been requested here; without an operation the callback is not called.
  if (!operation || !callback) return;
  operation->Completed().Subscribe(
      [scene, callback = std::move(callback)](Platform::AsyncOperation&) { callback(scene); });
}

void SceneLoader::UnloadScene(std::string_view sceneName, SceneCallback callback) {
  const Platform::Scene scene = Platform::SceneManager::GetSceneByName(sceneName);
  // A scene that is not loaded ends the call without running the callback.
  if (!scene.IsLoaded()) return;
  UnloadScene(scene, std::move(callback));
}

void SceneLoader::OnSceneLoaded(Platform::Scene scene) {
  const std::string path = scene.Path();
  auto& waiting = CallbacksLoadingScenes();
  const auto found = waiting.find(path);
  // Scenes loaded without going through LoadScene arrive here too and have no entry.
  if (found == waiting.end() || path.empty()) return;
  // Taken out first: a callback may ask for the same path again.
  std::vector<SceneCallback> callbacks = std::move(found->second);
  // The empty entry lets the next request count from 1 and start a new load.
  found->second.clear();
  for (const SceneCallback& callback : callbacks) {
    if (!callback) continue;
    // Caught per callback, so one that throws a standard exception does not keep the rest from
    // running.
    try {
      callback(scene);
    } catch (const std::exception& error) {
      LogUtil::LogError("SceneLoader: a callback for " + path + " failed: " + error.what());
    }
  }
}

}  // namespace Quarn::Engine
