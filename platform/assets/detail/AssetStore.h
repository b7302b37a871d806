#pragma once
// The asset state of one engine world: the resources folder and cache, the loaded bundles, and
// the holder of templates. It is itself an engine asset of the world, so it goes with the world.

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/AssetHost.h"
#include "platform/engine/Object.h"

namespace Base::Reflection {
class Type;
}

namespace Platform {
class AssetBundle;
class GameObject;
}  // namespace Platform

namespace Platform::detail {

class AssetStore final : public Object {
 public:
  // The current world's store, made on first use (throws without an engine).
  static AssetStore& Current();

  AssetStore();
  ~AssetStore() override;

  // Templates are children of this inactive object, which is in no loaded scene: nothing in a
  // template wakes, searches do not find it, scene loads leave it alone.
  GameObject* Holder();

  // While alive, new root objects go to the holder's hidden scene instead of the active one.
  class TemplateScope {
   public:
    explicit TemplateScope(AssetStore& store);
    TemplateScope(const TemplateScope&) = delete;
    TemplateScope& operator=(const TemplateScope&) = delete;

   private:
    AssetHost::HiddenScene::Scope scope_;
  };

  std::filesystem::path resourcesRoot;  // empty: Application::DataPath() / "Resources"
  // Searched after the root, in order (Resources::AddRoot).
  std::vector<std::filesystem::path> moreResourceRoots;
  // Loaded resources by (file path below the root, loader type).
  std::map<std::pair<std::string, const Base::Reflection::Type*>, std::vector<Ref<Object>>> cache;
  // Files being loaded now, to refuse documents that need themselves.
  std::set<std::string> loading;
  // Resource paths (below the root, without the file kind) of configuration assets whose type no
  // module registered: none wherever they are referenced.
  std::set<std::string> unregisteredTypeAssets;
  // Loaded bundles in load order.
  std::vector<Ref<AssetBundle>> bundles;
  // The late-bound sprite atlases and their events (SpriteAtlas.cpp), made on first use.
  std::shared_ptr<void> atlasBindings;

 private:
  AssetHost::HiddenScene& TemplateScene();

  std::unique_ptr<AssetHost::HiddenScene> templateScene_;
  Ref<GameObject> holder_;
};

}  // namespace Platform::detail
