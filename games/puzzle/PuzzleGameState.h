#pragma once
// The puzzle's app state. From the menu it takes the difficulty set for the child's age, the
// visible levels in index order and the scenery, and opens the view on the first level not
// completed (the first level when all are); the level strip then moves between levels, each
// level's board built as soon as its bundle is on the device. As a learning-plan sub-state it
// waits for the plan's StartPuzzleGame with one level, shows no strip and reports the level's
// end through the plan's callback instead of going back to the menu.
//
// One board controller serves the visit from the first level until a level is left or the state
// stops; switching levels rebuilds it. Leaving a level reports the quit and the content's end
// (once, for the level the board showed), closes the board and unloads the level bundles.
//
// What the state asks of the app goes through IPuzzleNeighbours, found in the service
// container's Permanent layer. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "games/puzzle/PuzzleGameContent.h"
#include "games/puzzle/PuzzleLevel.h"
#include "games/puzzle/PuzzleLevelData.h"
#include "shell/app/gamestates/SaveableAndDownloadableGameContentBaseState.h"
#include "shell/app/levels/IGameLevelContainer.h"
#include "shell/app/levels/NavigationItem.h"
#include "shell/backend/data/LevelDataController.h"

namespace Velmoor::App {
class NavigationController;
}

namespace Velmoor::App::Puzzle {

class IPuzzleNeighbours;
class PuzzleController;
class PuzzleViewInformer;

class PuzzleGameState final
    : public SaveableAndDownloadableGameContentBaseState<PuzzleGameState, PuzzleGameContent>,
      public IGameLevelContainer {
 public:
  using StorageController = Rarerar::Data::LevelDataController<PuzzleLevelData>;
  using BackAction = Base::Action<bool>;

  PuzzleGameState();
  ~PuzzleGameState() override;

  void StartPuzzleGame(const Platform::Ref<PuzzleLevel>& level, BackAction onBack);
  void CreateLevelController(const Platform::Ref<PuzzleLevel>& level, BackAction onBack);
  void OnExitPuzzle(std::int32_t levelId);
  void EnableBackgroundSound();
  Platform::Ref<PuzzleLevel> GetLevel(std::int32_t id) const;
  // The first level not completed; the first level when all are; none without levels.
  Platform::Ref<PuzzleLevel> GetLastNotCompletedLevelSequentialID() const;

  const std::vector<Platform::Ref<PuzzleLevel>>& Levels() const noexcept { return _levels; }
  const DifficultySetSetting& DifficultySet() const noexcept { return _difficultySet; }
  const std::shared_ptr<StorageController>& Storage() const noexcept { return _storage; }
  const std::shared_ptr<PuzzleController>& Controller() const noexcept { return _controller; }
  const Platform::Ref<PuzzleViewInformer>& View() const noexcept { return _view; }
  const Platform::Ref<Platform::GameObject>& Scenery() const noexcept { return _scenery; }
  std::int32_t CurrentLevelId() const noexcept { return _currentLevelId; }
  // Main language first; the second only when there is one.
  const std::vector<std::string>& ContentLanguages() const noexcept { return _languages; }

  void TrackEnd() override;
  void InitDebugMenu() override;

  // The level container of the strip's navigation.
  bool HasController() const override { return _controller != nullptr; }
  Platform::Ref<App::NavigationPanel> NavigationPanel() const override;
  Platform::Ref<SelectableLevel> CurrentLevel() const override { return _currentLevel; }
  void CreateController(const Platform::Ref<SelectableLevel>& level) override;
  void DeactivateController() override;
  std::int32_t GetIndexOfLevel(const Platform::Ref<SelectableLevel>& level) const override;

 protected:
  void OnStart() override;
  void OnStop() override;

 private:
  std::shared_ptr<PuzzleLevelData> Record(std::int32_t levelId) const;
  void CloseController();

  std::shared_ptr<IPuzzleNeighbours> _neighbours;
  std::shared_ptr<StorageController> _storage;
  std::vector<std::string> _languages;
  std::vector<Platform::Ref<PuzzleLevel>> _levels;
  DifficultySetSetting _difficultySet;
  std::int32_t _currentLevelId = -1;
  Platform::Ref<PuzzleViewInformer> _view;
  Platform::Ref<Platform::GameObject> _scenery;
  Platform::Ref<PuzzleLevel> _currentLevel;
  std::shared_ptr<PuzzleController> _controller;
  std::unique_ptr<NavigationController> _navigationController;
  std::vector<Base::Subscription> _subscriptions;
};

}  // namespace Velmoor::App::Puzzle
