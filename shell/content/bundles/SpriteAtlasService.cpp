/*
 * Connects the engine's atlas requests to a list of loaders, kept in the order they were
 * registered. Initialize subscribes to the requests; each registered loader is stored with a
 * subscription to its own disposal, which takes it off the list again.
 */
#include "shell/content/bundles/SpriteAtlasService.h"

#include <algorithm>

#include "platform/engine/Debug.h"

namespace Brisola::Funvale::AssetBundles {

void SpriteAtlasService::Initialize() {
  AddDisposable(Platform::SpriteAtlasManager::AtlasRequested().Subscribe(
      [this](const std::string& name, const Platform::SpriteAtlasManager::BindAtlas& bind) {
        HandleAtlasRequested(name, bind);
      }));
  AddDisposable([this] {
    for (Registered& registered : _loaders) registered.disposed.Dispose();
    _loaders.clear();
  });
}

void SpriteAtlasService::RegisterSpriteAtlasLoader(
    const std::shared_ptr<ISpriteAtlasLoader>& loader) {
  if (!loader) return;
  // The handler keeps a plain pointer, used only to compare addresses; a shared one would let the
  // loader's own event keep the loader alive.
  ISpriteAtlasLoader* raw = loader.get();
  Base::Subscription disposed =
      loader->Disposed().Subscribe([this, raw](Quarn::Disposable::IObservableDisposable&) {
        auto found = std::find_if(_loaders.begin(), _loaders.end(),
                                  [raw](const Registered& r) { return r.loader.get() == raw; });
        if (found == _loaders.end()) return;
        found->disposed.Dispose();
        _loaders.erase(found);
      });
  _loaders.push_back({loader, std::move(disposed)});
}

void SpriteAtlasService::HandleAtlasRequested(
    const std::string& atlasName, const Platform::SpriteAtlasManager::BindAtlas& bind) {
  // A copy of the list is walked, so a loader added or removed while an atlas loads or binds does
  // not invalidate the loop.
  for (const Registered& registered : std::vector<Registered>(_loaders)) {
    if (!registered.loader->Contains(atlasName)) continue;
    Platform::Ref<Platform::SpriteAtlas> atlas = registered.loader->LoadAtlas(atlasName);
    if (bind) bind(atlas);
    return;
  }
  Platform::Debug::LogError("SpriteAtlas " + atlasName + " not found");
}

}  // namespace Brisola::Funvale::AssetBundles
