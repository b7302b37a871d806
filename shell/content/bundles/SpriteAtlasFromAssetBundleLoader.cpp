/*
 * Resolves an atlas name to a full asset path by comparing path endings, then loads that path from
 * the bundle. Contains and LoadAtlas use the same search, so both settle on the same path for a
 * name.
 */
#include "shell/content/bundles/SpriteAtlasFromAssetBundleLoader.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "platform/engine/Debug.h"

namespace Brisola::Funvale::AssetBundles {

const std::string* SpriteAtlasFromAssetBundleLoader::AtlasPath(std::string_view atlasName) const {
  const std::string end = Base::Text::ToLowerInvariant(atlasName) + ".spriteatlas";
  // For "Icons" the ending is "icons.spriteatlas", 17 characters; the size test comes first
  // because the unsigned subtraction would wrap around for a shorter path.
  for (const std::string& path : _paths)
    if (path.size() >= end.size() && path.compare(path.size() - end.size(), end.size(), end) == 0)
      return &path;
  return nullptr;
}

bool SpriteAtlasFromAssetBundleLoader::Contains(std::string_view atlasName) const {
  return AtlasPath(atlasName) != nullptr;
}

Platform::Ref<Platform::SpriteAtlas> SpriteAtlasFromAssetBundleLoader::LoadAtlas(
    std::string_view atlasName) {
  const std::string* path = AtlasPath(atlasName);
  Platform::Ref<Platform::SpriteAtlas> atlas =
      path != nullptr && _assetBundle ? _assetBundle->LoadAsset<Platform::SpriteAtlas>(*path)
                                      : nullptr;
  // One null test covers three cases: no matching path, no bundle, and a load that gave nothing.
  if (!atlas)
    throw Base::ArgumentException("SpriteAtlas " + std::string(atlasName) +
                                  " not found in bundle " +
                                  (_assetBundle ? _assetBundle->Name() : std::string()));
  Platform::Debug::Log("SpriteAtlas " + std::string(atlasName) + " loaded");
  return atlas;
}

}  // namespace Brisola::Funvale::AssetBundles
