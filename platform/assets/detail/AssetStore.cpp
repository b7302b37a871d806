#include "platform/assets/detail/AssetStore.h"

#include "platform/engine/detail/World.h"

namespace Platform::detail {

namespace {
Ref<AssetStore>& CurrentStore() {
  static Ref<AssetStore> store;
  return store;
}
}  // namespace

AssetStore& AssetStore::Current() {
  Ref<AssetStore>& store = CurrentStore();
  if (AssetStore* live = store.Get()) return *live;
  World& world = CurrentWorld();
  auto made = std::make_shared<AssetStore>();
  AssetStore* raw = made.get();
  world.AdoptAsset(std::move(made));
  store = Ref<AssetStore>(raw);
  return *raw;
}

AssetStore::AssetStore() : Object("AssetStore") {}

// The templates go with the scene data: they never woke, so there is nothing to call.
AssetStore::~AssetStore() = default;

GameObject* AssetStore::Holder() {
  if (GameObject* holder = holder_.Get()) return holder;
  World& world = CurrentWorld();
  templateScene_ = std::make_unique<SceneData>();
  templateScene_->handle = world.nextSceneHandle++;
  templateScene_->name = "Templates";
  templateScene_->loaded = false;
  SceneData* outer = world.loadingScene;
  world.loadingScene = templateScene_.get();
  GameObject* holder = world.CreateGameObject("Templates", false, false);
  world.loadingScene = outer;
  world.SetActive(holder, false);
  holder_ = Ref<GameObject>(holder);
  return holder;
}

AssetStore::TemplateScope::TemplateScope(AssetStore& store) {
  store.Holder();
  World& world = CurrentWorld();
  outer_ = world.loadingScene;
  world.loadingScene = store.templateScene_.get();
}

AssetStore::TemplateScope::~TemplateScope() { CurrentWorld().loadingScene = outer_; }

}  // namespace Platform::detail
