/*
 * Plays one chemistry element as a step of the learning plan. LoadBundlesForLevel is called
 * repeatedly until it returns true, keeping the level and the download query in members between
 * calls. StartLevel then starts the game state and opens the experiment, and both ways of leaving
 * it end in StopState through a single callback.
 */
#include "games/chemistry/ChemistryLearningPlanLevelDescriptor.h"

#include <utility>

#include "framework/core/logging/LogUtil.h"
#include "games/chemistry/IChemistryNeighbours.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Chemistry {

std::string ChemistryLearningPlanLevelDescriptor::Name() const {
  return "Chemistry " + _level.Name();
}

Platform::Ref<ChemistryLevel> ChemistryLearningPlanLevelDescriptor::FindLevel(
    const ChemistryGameContent& content) const {
  const std::string name = _level.Name();
  for (const Platform::Ref<ChemistryLevel>& level : content.Levels())
    if (level && level->Name() == name) return level;
  return {};
}

bool ChemistryLearningPlanLevelDescriptor::LoadBundlesForLevel() {
  const Platform::Ref<ChemistryGameContent> content = Content();
  const std::shared_ptr<IChemistryNeighbours> neighbours = FindChemistryNeighbours();
  if (!content || !neighbours) return false;
  // Found once and kept. A failed search returns false, so the next call tries again.
  if (!_chemistryLevel) {
    content->LoadBundles();
    _chemistryLevel = FindLevel(*content);
    if (!_chemistryLevel) return false;
  }
  // Only the first call creates the query and starts the download; later calls refresh it, so the
  // download is not started twice.
  if (_levelBundleQuery) {
    _levelBundleQuery = neighbours->UpdateQuery(*_levelBundleQuery);
  } else {
    _levelBundleQuery = neighbours->GetBundleTreeQuery(
        _chemistryLevel->Bundle, content->GetBundleCheckerForLevel(*_chemistryLevel));
    // The element's own bundle is not on the device either: the whole tree is asked for.
    if (!_levelBundleQuery->IsDownloaded()) neighbours->StartDownloadQuery(*_levelBundleQuery);
  }
  // A query at 0.6 adds 0.3 to the value already there.
  DownloadingCoef += 0.5f * _levelBundleQuery->State.Progress;
  return _levelBundleQuery->IsDownloaded();
}

std::shared_ptr<AppStateBase> ChemistryLearningPlanLevelDescriptor::StartLevel(
    Base::Action<> onCompleted, std::shared_ptr<AppStateBase> existingState) {
  const std::shared_ptr<ChemistryGameState> state = StartSpecificGameState(existingState);
  if (!state) return nullptr;
  // The descriptor is an asset that may be unloaded while the game runs: held by handle.
  const Platform::Ref<ChemistryLearningPlanLevelDescriptor> self(this);
  // Shared because the callback can be copied: a flag held by value would let each copy stop the
  // state once.
  auto called = std::make_shared<bool>(false);
  Base::Action<bool> onBack = [self, called, onCompleted](bool completed) {
    if (*called) return;
    *called = true;
    const auto stop = [self, onCompleted, completed] {
      FadeInAndOut([self, onCompleted, completed] {
        if (self) self->StopState(onCompleted, completed);
      });
    };
    // A caught element stays on screen for the delay before the fade; leaving by the back button
    // fades at once.
    if (completed) {
      Platform::Tweens::DelayedCall(CompletedExitDelay, stop, true);
    } else {
      stop();
    }
  };
  // Needed when the level was not found by LoadBundlesForLevel beforehand.
  if (!_chemistryLevel && state->TypedContent())
    _chemistryLevel = FindLevel(*state->TypedContent());
  if (!_chemistryLevel) {
    Quarn::LogUtil::LogError(*state, "The plan's chemistry element " + _level.Name() +
                                         " is not in the game; the level counts as left");
    // Goes through the same callback as a normal exit, so the state just started is faded out and
    // stopped.
    onBack(false);
    return state;
  }
  state->StartMiniGame(_chemistryLevel, std::move(onBack));
  return state;
}

}  // namespace Velmoor::App::Chemistry
