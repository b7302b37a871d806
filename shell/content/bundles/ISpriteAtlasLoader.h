#pragma once
// Something that can hand the sprite-atlas service atlases by name: the loader of one loaded
// bundle's atlases. It announces its disposal (Disposed), after which the service forgets it.

#include <string_view>

#include "framework/core/disposables/IObservableDisposable.h"
#include "platform/assets/SpriteAtlas.h"

namespace Brisola::Funvale::AssetBundles {

class ISpriteAtlasLoader : public virtual Quarn::Disposable::IObservableDisposable {
 public:
  virtual bool Contains(std::string_view atlasName) const = 0;
  virtual Platform::Ref<Platform::SpriteAtlas> LoadAtlas(std::string_view atlasName) = 0;
};

}  // namespace Brisola::Funvale::AssetBundles
