#pragma once
// Answers the engine's late-bound sprite-atlas requests from the loaded bundles: the first
// registered loader whose bundle holds an atlas of the name loads it and binds it; with none,
// "SpriteAtlas <name> not found" goes to the engine's error log and nothing is bound. A loader
// leaves the list when it announces its disposal (its bundle was unloaded). A permanent service;
// main thread only.

#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "framework/core/services/ServiceBase.h"
#include "platform/assets/SpriteAtlas.h"
#include "shell/content/bundles/ISpriteAtlasLoader.h"

namespace Brisola::Funvale::AssetBundles {

class SpriteAtlasService final : public Quarn::Service::ServiceBase {
 public:
  // Follows the atlas request until the service is disposed.
  void Initialize() override;
  void RegisterSpriteAtlasLoader(const std::shared_ptr<ISpriteAtlasLoader>& loader);

  // A request: the atlas through `bind` (when given) from the first loader that has it.
  void HandleAtlasRequested(const std::string& atlasName,
                            const Platform::SpriteAtlasManager::BindAtlas& bind);
  std::size_t LoaderCount() const noexcept { return _loaders.size(); }

 private:
  struct Registered {
    std::shared_ptr<ISpriteAtlasLoader> loader;
    Base::Subscription disposed;
  };
  std::vector<Registered> _loaders;
};

}  // namespace Brisola::Funvale::AssetBundles
