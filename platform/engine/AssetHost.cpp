/*
 * Forwards asset and object building to the current World, and uses scope objects to pair Suspend
 * with Resume and to redirect new root objects into a hidden scene.
 */
#include "platform/engine/AssetHost.h"

#include <utility>

#include "platform/engine/detail/World.h"

namespace Platform::AssetHost {

using detail::CurrentWorld;

Object* Adopt(std::shared_ptr<Object> asset) { return CurrentWorld().AdoptAsset(std::move(asset)); }

void DestroyNow(Object* object) { CurrentWorld().DestroyNow(object); }

GameObject* CreateObject(std::string name, bool rect, bool sync) {
  return CurrentWorld().CreateGameObject(std::move(name), rect, sync);
}

void SetParent(GameObject* child, GameObject* parent, bool sync) {
  CurrentWorld().SetParent(child, parent, -1, sync);
}

void AttachComponent(GameObject* object, std::shared_ptr<Component> component, bool sync) {
  CurrentWorld().AttachComponent(object, std::move(component), sync);
}

SuspendScope::SuspendScope() { CurrentWorld().Suspend(); }

SuspendScope::~SuspendScope() { CurrentWorld().Resume(); }

// Takes a handle from the World's own scene counter, so it shares no number with other scenes
// numbered there.
HiddenScene::HiddenScene(std::string name) : data_(std::make_unique<detail::SceneData>()) {
  data_->handle = CurrentWorld().nextSceneHandle++;
  data_->name = std::move(name);
  data_->loaded = false;
}

// The scene data owns the objects; they never woke, so there is nothing to call.
HiddenScene::~HiddenScene() = default;

// Remembers the previous target, so scopes can nest; they must end in reverse order, and the scene
// must outlive its scope because only a raw pointer is stored.
HiddenScene::Scope::Scope(HiddenScene& scene) {
  detail::World& world = CurrentWorld();
  outer_ = world.loadingScene;
  world.loadingScene = scene.data_.get();
}

HiddenScene::Scope::~Scope() { CurrentWorld().loadingScene = outer_; }

}  // namespace Platform::AssetHost
