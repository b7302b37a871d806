/*
 * Finds the level a learning plan names by ID, gets its bundles ready and starts it in the game
 * state. Readiness is polled: LoadBundlesForLevel can be called repeatedly and returns true once
 * the bundles are down, keeping the found level, the query and a started flag between calls.
 * FindLevel needs the content, the neighbours service and the account, and gives an empty result
 * while one of them is missing. StartLevel searches the state's own list by ID and does not use
 * the cached level.
 */
#include "games/numbers/NumbersLearningPlanLevelDescriptor.h"

#include <utility>

#include "base/Format.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/assets/AssetProvider.h"
#include "games/numbers/INumbersNeighbours.h"
#include "games/numbers/NumbersLevelSelectionConfig.h"
#include "shell/backend/account/FunvaleAccount.h"

namespace Velmoor::App::Numbers {

namespace {

std::shared_ptr<INumbersNeighbours> Neighbours() {
  return Quarn::Service::ServiceContainer::PermanentServices()->TryGetService<INumbersNeighbours>();
}

}  // namespace

std::string NumbersLearningPlanLevelDescriptor::Name() const {
  return Base::Format("Numbers {0}", _id);
}

Platform::Ref<NumbersLevelBase> NumbersLearningPlanLevelDescriptor::FindLevel() {
  const Platform::Ref<NumbersGameContent> content = Content();
  const std::shared_ptr<INumbersNeighbours> neighbours = Neighbours();
  const std::shared_ptr<FunvaleAccount> account = AppContentBase::Account();
  if (!content || !neighbours || !account) return {};
  // Requested before the lookup because the levels arrive in these bundles. An empty result is not
  // cached, so the next poll asks again.
  neighbours->LoadBundles(*content);
  const Platform::Ref<NumbersLevelSelectionConfig> selection =
      Quarn::Engine::AssetProvider::Get(content->GeneralConfig_.LevelSelectionConfig);
  if (!selection) return {};
  const std::optional<DifficultySetSetting> set =
      account->GetDifficultySetForContent(selection->DifficultySetSettings);
  if (!set) return {};
  for (const Platform::Ref<NumbersLevelBase>& level :
       content->GetLevelsWithSuffix(set->DifficultySuffix))
    if (level->ID() == _id) return level;
  return {};
}

bool NumbersLearningPlanLevelDescriptor::LoadBundlesForLevel() {
  if (!_level) _level = FindLevel();
  if (!_level) return false;
  const Platform::Ref<NumbersGameContent> content = Content();
  const std::shared_ptr<INumbersNeighbours> neighbours = Neighbours();
  if (!content || !neighbours) return false;
  // The first poll builds the query with caching off; later polls refresh that query instead of
  // building another.
  _bundleLevelQuery = _bundleLevelQuery
                          ? neighbours->UpdateQuery(*_bundleLevelQuery)
                          : neighbours->GetBundlesQueryForLevel(*_level, *content, false);
  // The query's progress counts at half weight: 0.6 adds 0.3.
  DownloadingCoef += 0.5f * _bundleLevelQuery->State.Progress;
  if (_bundleLevelQuery->IsDownloaded()) return true;
  // The flag keeps the forced load to one request, however many polls follow.
  if (!_isLevelLoadingStarted) {
    _isLevelLoadingStarted = true;
    neighbours->ForceLoadDependedBundles(*_level, *content);
  }
  return false;
}

std::shared_ptr<AppStateBase> NumbersLearningPlanLevelDescriptor::StartLevel(
    Base::Action<> onCompleted, std::shared_ptr<AppStateBase> existingState) {
  return StartLevelWith(
      std::move(onCompleted), existingState,
      [id = _id](NumbersGameState& state, Base::Action<bool> onExit) {
        // Only the id was captured, so this search does not read the descriptor when it runs. Null
        // candidates are passed over and the first match is taken.
        Platform::Ref<NumbersLevelBase> level;
        for (const Platform::Ref<NumbersLevelBase>& candidate : state.LevelsForDifficulty()) {
          if (candidate && candidate->ID() == id) {
            level = candidate;
            break;
          }
        }
        state.StartLevel(level, std::move(onExit));
      });
}

}  // namespace Velmoor::App::Numbers
