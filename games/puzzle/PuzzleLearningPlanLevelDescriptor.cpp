/*
 * Readies one puzzle level for a learning plan and starts it, matching by asset name both times.
 * LoadBundlesForLevel works as a poll: it returns false until the level's bundles are on the
 * device, and the level it found is kept between calls. StartLevel does not use that level but
 * searches the state's own list again.
 */
#include "games/puzzle/PuzzleLearningPlanLevelDescriptor.h"

#include <utility>

#include "framework/core/services/ServiceContainer.h"
#include "games/puzzle/IPuzzleNeighbours.h"

namespace Velmoor::App::Puzzle {

namespace {

std::shared_ptr<IPuzzleNeighbours> Neighbours() {
  return Quarn::Service::ServiceContainer::PermanentServices()->TryGetService<IPuzzleNeighbours>();
}

}  // namespace

std::string PuzzleLearningPlanLevelDescriptor::Name() const { return "Puzzle " + _level.Name(); }

bool PuzzleLearningPlanLevelDescriptor::LoadBundlesForLevel() {
  const Platform::Ref<PuzzleGameContent> content = Content();
  const std::shared_ptr<IPuzzleNeighbours> neighbours = Neighbours();
  if (!content || !neighbours) return false;
  // Until a match is kept, each call loads the game's bundles and searches again; null entries are
  // skipped and the first match wins.
  if (!_puzzleLevel) {
    neighbours->LoadBundles(*content);
    const std::string name = _level.Name();
    for (const Platform::Ref<PuzzleLevel>& level : content->Levels())
      if (level && level->Name() == name) {
        _puzzleLevel = level;
        break;
      }
  }
  if (!_puzzleLevel) return false;
  const IPuzzleNeighbours::BundleQueryState query =
      neighbours->GetBundlesQueryForLevel(*_puzzleLevel, *content, false);
  // The level's own download counts for half: a progress of 0.5 adds 0.25.
  DownloadingCoef += 0.5f * query.State.Progress;
  if (query.IsDownloaded()) return true;
  // The flag keeps later polls from requesting the same download again.
  if (!_isLevelLoadingStarted) {
    _isLevelLoadingStarted = true;
    neighbours->StartDownload(query);
  }
  return false;
}

std::shared_ptr<AppStateBase> PuzzleLearningPlanLevelDescriptor::StartLevel(
    Base::Action<> onCompleted, std::shared_ptr<AppStateBase> existingState) {
  const std::string name = _level.Name();
  // The lambda holds its own copy of the name, so it does not depend on this descriptor.
  return StartLevelWith(std::move(onCompleted), existingState,
                        [name](PuzzleGameState& state, Base::Action<bool> onExit) {
                          Platform::Ref<PuzzleLevel> level;
                          for (const Platform::Ref<PuzzleLevel>& candidate : state.Levels())
                            if (candidate && candidate->Name() == name) {
                              level = candidate;
                              break;
                            }
                          state.StartPuzzleGame(level, std::move(onExit));
                        });
}

}  // namespace Velmoor::App::Puzzle
