#pragma once
// SceneLoader: loads scenes by path (additively and asynchronously by default) and calls back
// every requester once the engine reports the scene loaded; one load per path at a time: a
// request for a path already on its way joins the waiting callbacks. A single-mode load drops
// every waiting callback first (the scenes they wait for are replaced).
//
// A load the engine refuses (an unknown path) logs an error and drops that path's waiting
// callbacks, so that the next request loads again. A callback that throws is logged and the
// others still run. Paths are the scenes' project paths as the engine reports them. Main
// thread only.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "framework/core/runtime/MonoSingleton.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

namespace Quarn::Engine {

class SceneLoader final : public MonoSingleton<SceneLoader> {
 public:
  using SceneCallback = Base::Action<Platform::Scene>;

  SceneLoader() = default;

  void LoadScene(const std::string& scenePath, SceneCallback callback = {},
                 Platform::LoadSceneMode mode = Platform::LoadSceneMode::Additive,
                 bool async = true);
  // The callback gets the scene once the unload completed.
  void UnloadScene(Platform::Scene scene, SceneCallback callback = {});
  // Nothing (and no callback) when no loaded scene has that name.
  void UnloadScene(std::string_view sceneName, SceneCallback callback = {});

  // The callbacks waiting for each path (class-wide, for the whole run).
  static std::map<std::string, std::vector<SceneCallback>, std::less<>>& CallbacksLoadingScenes();

 protected:
  void OnAwake() override;
  void OnDestroy() override;

 private:
  void OnSceneLoaded(Platform::Scene scene);

  Base::Subscription _sceneLoaded;
};

}  // namespace Quarn::Engine
