/*
 * Forwards the safari module's requests to the app's singletons, looking each one up again on
 * every call, so no reference to them is held here.
 */
#include "games/safari/SafariNeighbours.h"

#include <utility>

#include "framework/engine/SceneLoader.h"
#include "framework/engine/scene/EngineTimeHelper.h"
#include "games/safari/TrekwoodContent.h"
#include "shell/content/bundles/AssetsManager.h"

namespace Velmoor::App::Safari {

std::vector<DifficultySet> SafariNeighbours::DifficultySets() {
  const Platform::Ref<FunvaleConfig> config = FunvaleConfig::Instance();
  // Without a configuration the caller gets an empty list, not an error.
  return config ? config->DifficultySets() : std::vector<DifficultySet>{};
}

void SafariNeighbours::UnloadGameContentBundles(TrekwoodContent& content) {
  if (const auto manager = Brisola::Funvale::AssetBundles::AssetsManager::Instance())
    manager->UnloadGameContentBundles(content);
}

void SafariNeighbours::StartRoutine(Platform::Routine routine) {
  // The routine is started on the scene loader rather than on an object of the game.
  Quarn::Engine::SceneLoader::Instance()->StartCoroutine(std::move(routine));
}

void SafariNeighbours::Wait(float seconds, Base::Action<> action) {
  Velmoor::Lib::Util::EngineTimeHelper::Instance()->Wait(seconds, std::move(action));
}

}  // namespace Velmoor::App::Safari
