/*
 * Lets the learning plan poll for the band game's location bundles and then start one level with
 * one melody. LoadBundlesForLevel reaches the assets through the registered neighbours service,
 * and StartLevel hands the base class a callback that passes the level to the game state.
 */
#include "games/band/RockbandLearningPlanLevelDescriptor.h"

#include <utility>

#include "framework/engine/assets/AssetProvider.h"
#include "games/band/IRockbandNeighbours.h"

namespace Velmoor::App::Rockband {

std::string RockbandLearningPlanLevelDescriptor::Name() const {
  return "Rockband " + _level.Name();
}

bool RockbandLearningPlanLevelDescriptor::LoadBundlesForLevel() {
  const Platform::Ref<RockbandGameContent> content = Content();
  const std::shared_ptr<IRockbandNeighbours> neighbours = FindRockbandNeighbours();
  if (!content || !neighbours) return false;
  // Asked anew at every call: the location bundles may arrive through the game meanwhile.
  const BundleQueryState query = neighbours->GetBundlesQuery(*content, content->LevelBundles());
  // The bundles weigh one half: a progress of 0.6 adds 0.3 to whatever the coefficient already
  // holds.
  DownloadingCoef += 0.5f * query.State.Progress;
  if (query.IsDownloaded()) return true;
  // Once the flag is set, later calls poll without requesting again.
  if (!_isLevelLoadingStarted) {
    _isLevelLoadingStarted = true;
    neighbours->StartDownloadQuery(query);
  }
  return false;
}

std::shared_ptr<AppStateBase> RockbandLearningPlanLevelDescriptor::StartLevel(
    Base::Action<> onCompleted, std::shared_ptr<AppStateBase> existingState) {
  return StartLevelWith(std::move(onCompleted), existingState,
                        [this](RockbandGameState& state, Base::Action<bool> onExit) {
                          // The reference is resolved when the callback runs, not when StartLevel
                          // is called; the callback captures this, so the descriptor must still
                          // exist then.
                          const Platform::Ref<RockBandLevel> level =
                              Quarn::Engine::AssetProvider::Get(_level);
                          state.StartLevel(level, _melodyIndex, std::move(onExit));
                        });
}

}  // namespace Velmoor::App::Rockband
