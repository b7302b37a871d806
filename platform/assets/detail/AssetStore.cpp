#include "platform/assets/detail/AssetStore.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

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
  Engine::Current();  // throws without an engine, before anything is made
  auto made = std::make_shared<AssetStore>();
  AssetStore* raw = made.get();
  AssetHost::Adopt(std::move(made));
  store = Ref<AssetStore>(raw);
  return *raw;
}

AssetStore::AssetStore() : Object("AssetStore") {}

// The templates go with their hidden scene: they never woke, so there is nothing to call.
AssetStore::~AssetStore() = default;

GameObject* AssetStore::Holder() {
  if (GameObject* holder = holder_.Get()) return holder;
  templateScene_ = std::make_unique<AssetHost::HiddenScene>("Templates");
  GameObject* holder = nullptr;
  {
    AssetHost::HiddenScene::Scope scope(*templateScene_);
    holder = AssetHost::CreateObject("Templates", false, false);
  }
  holder->SetActive(false);
  holder_ = Ref<GameObject>(holder);
  return holder;
}

AssetHost::HiddenScene& AssetStore::TemplateScene() {
  Holder();
  return *templateScene_;
}

AssetStore::TemplateScope::TemplateScope(AssetStore& store) : scope_(store.TemplateScene()) {}

}  // namespace Platform::detail
