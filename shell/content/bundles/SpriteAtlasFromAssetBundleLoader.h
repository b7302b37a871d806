#pragma once
// The atlases of one loaded bundle: its asset paths that end with ".spriteatlas". An atlas named
// Icons is the first path ending with "icons.spriteatlas" (paths are lower case). Dispose only
// announces itself, each time it is called: the bundle stays with its catalogue entry.

#include <string>
#include <vector>

#include "platform/assets/AssetBundle.h"
#include "shell/content/bundles/ISpriteAtlasLoader.h"

namespace Brisola::Funvale::AssetBundles {

class SpriteAtlasFromAssetBundleLoader final : public ISpriteAtlasLoader {
 public:
  SpriteAtlasFromAssetBundleLoader(Platform::Ref<Platform::AssetBundle> assetBundle,
                                   std::vector<std::string> paths)
      : _assetBundle(std::move(assetBundle)), _paths(std::move(paths)) {}

  bool Contains(std::string_view atlasName) const override;
  // The atlas at its path; Base::ArgumentException "SpriteAtlas <name> not found in bundle
  // <bundle>" when that path gives no atlas.
  Platform::Ref<Platform::SpriteAtlas> LoadAtlas(std::string_view atlasName) override;
  void Dispose() override { disposed_.Raise(*this); }
  Base::Event<IObservableDisposable&>& Disposed() override { return disposed_; }

  const std::vector<std::string>& Paths() const noexcept { return _paths; }

 private:
  // The path of the atlas, or none.
  const std::string* AtlasPath(std::string_view atlasName) const;

  Platform::Ref<Platform::AssetBundle> _assetBundle;
  std::vector<std::string> _paths;
  Base::Event<IObservableDisposable&> disposed_;
};

}  // namespace Brisola::Funvale::AssetBundles
