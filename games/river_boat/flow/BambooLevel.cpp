/*
 * Turns stored asset paths into resources paths and keeps each level's bundle and loaded
 * resources.
 */
#include "games/river_boat/flow/BambooLevel.h"

#include <string_view>

#include "framework/engine/assets/AssetProvider.h"

namespace Velmoor::App::Bamboo {

std::string BambooLevelResourcesRef::ResourcePath() const {
  std::string path = AssetPath;
  constexpr std::string_view prefix = "Assets/Resources/";
  constexpr std::string_view extension = ".asset";
  // "Assets/Resources/River/Level3.asset" becomes "River/Level3". A path without the prefix or the
  // extension keeps the rest unchanged.
  if (const std::size_t at = path.find(prefix); at != std::string::npos)
    path.erase(at, prefix.size());
  if (const std::size_t at = path.rfind(extension); at != std::string::npos)
    path.erase(at, extension.size());
  return path;
}

void BambooLevel::Init(std::shared_ptr<Manager> manager, std::shared_ptr<Entry> bundle) {
  // Held weakly, unlike the bundle, so a level does not keep the manager alive.
  _manager = std::move(manager);
  _bundle = std::move(bundle);
}

Platform::Ref<BambooLevelResources> BambooLevel::Resources() {
  if (!_resources) _resources = Quarn::Engine::AssetProvider::GetOrNull(BambooLevelResourcesReference);
  return _resources;
}

}  // namespace Velmoor::App::Bamboo
