#pragma once
// A loaded scene, by value: a handle into the engine's scene list. A scene that was unloaded
// keeps its name and path but is no longer valid or loaded and has no roots.

#include <string>
#include <vector>

#include "platform/engine/Object.h"

namespace Platform {

class GameObject;

class Scene {
 public:
  Scene() = default;
  // Engine use: scenes come from SceneManager and GameObject::Scene.
  explicit Scene(int handle) : handle_(handle) {}

  int Handle() const noexcept { return handle_; }
  bool IsValid() const;
  bool IsLoaded() const;
  std::string Name() const;
  // The scene's path as registered ("Assets/Scenes/Menu.unity"); the name is its file stem.
  std::string Path() const;
  // Position among the registered scenes; -1 for scenes made at run time.
  int BuildIndex() const;
  int RootCount() const;
  std::vector<Ref<GameObject>> GetRootGameObjects() const;

  friend bool operator==(const Scene& a, const Scene& b) noexcept { return a.handle_ == b.handle_; }

 private:
  int handle_ = 0;
};

}  // namespace Platform
