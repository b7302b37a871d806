#pragma once
// The numbers game's app state. From the menu it picks the difficulty set for the child's age and
// its levels, instantiates the numbers scene and opens the first level not completed (the first
// of the set when all are), downloading the level's bundles behind the loading overlay when they
// are not on the device; the level strip then moves between levels. As a learning-plan sub-state
// it waits for the plan's StartLevel with one level, shows no strip and reports the step's end
// only through the plan's exit action.
//
// One view serves the whole visit; each level gets its own controller (the level's Create), which
// reports completion and exit through the two callbacks of its init args. The per-level records
// (start count, completion, sticker progress) are written at once.
//
// What the state asks of the app goes through INumbersNeighbours, found in the service
// container's Permanent layer. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "games/numbers/NumbersGameContent.h"
#include "games/numbers/NumbersLevel.h"
#include "games/numbers/NumbersLevelData.h"
#include "games/numbers/NumbersLevelSelectionConfig.h"
#include "shell/app/gamestates/SaveableAndDownloadableGameContentBaseState.h"
#include "shell/app/levels/IGameLevelContainer.h"
#include "shell/app/levels/NavigationItem.h"
#include "shell/backend/data/LevelDataController.h"

namespace Platform {
class CircleCollider2D;
}

namespace Velmoor::App {
class NavigationController;
class StandardLoadingViewController;
}  // namespace Velmoor::App

namespace Velmoor::App::Numbers {

class INumbersNeighbours;
class LevelControllerBase;
class NumbersContentBundleConfig;
class NumbersRootInformer;
class NumbersViewInformer;

class NumbersGameState final
    : public SaveableAndDownloadableGameContentBaseState<NumbersGameState, NumbersGameContent>,
      public IGameLevelContainer {
 public:
  using StorageController = Rarerar::Data::LevelDataController<NumbersLevelData>;
  using ExitAction = Base::Action<bool>;

  NumbersGameState();
  ~NumbersGameState() override;

  // The numbers state that runs now; none outside the game. The puzzles read the general
  // configuration's hand template through it.
  static NumbersGameState* Running() noexcept;

  const std::shared_ptr<StorageController>& Storage() const noexcept { return _storage; }
  const DifficultySetSetting& DifficultySet() const noexcept { return _difficultySet; }
  const std::shared_ptr<LevelControllerBase>& Controller() const noexcept { return _controller; }
  const std::vector<Platform::Ref<NumbersLevelBase>>& LevelsForDifficulty() const noexcept {
    return _levelsForDifficulty;
  }
  const Platform::Ref<NumbersRootInformer>& NumbersScene() const noexcept { return _numbersScene; }
  const Platform::Ref<NumbersViewInformer>& View() const noexcept { return _view; }
  const Platform::Ref<NumbersLevelSelectionConfig>& LevelSelectionConfig() const noexcept {
    return _levelSelectionConfig;
  }
  const Platform::Ref<NumbersContentBundleConfig>& ContentBundleConfig() const noexcept {
    return _contentBundleConfig;
  }
  // The loading overlay of the first level's download; none before one was needed.
  const std::shared_ptr<StandardLoadingViewController>& LoadingView() const noexcept {
    return _loadingView;
  }
  // The content's general configuration; a neutral one without content.
  const NumbersGeneralConfig& GeneralConfig() const;

  // Opens the view and starts the level; the plan's entry passes its exit action.
  void StartLevel(const Platform::Ref<NumbersLevelBase>& level, ExitAction onCustomExit);
  void CreateLevelController(const Platform::Ref<NumbersLevelBase>& level, ExitAction onCustomExit);
  // The first level of the set not completed; none when all are.
  Platform::Ref<NumbersLevelBase> GetLastNotCompleted() const;
  // GetLastNotCompleted, or the set's first level when all are completed.
  Platform::Ref<NumbersLevelBase> GetLastNotCompletedLevelSequentialID() const;
  // The furthest level the child may open: its SequentialID, and its ID in `levelId`.
  std::int32_t MaxAvailableLevelSequentialID(std::int32_t& levelId) const;
  void OnLevelCompleted(std::int32_t levelId);
  void OnExitLevel();
  void GoNextLevel(const Platform::Ref<Platform::CircleCollider2D>& targetCircle);
  void EnableBackgroundSound();
  void CloseControllers();
  // Strip item state of `level`: Locked past MaxAvailableLevelSequentialID, else Completed by
  // its record, else Available.
  ItemState GetItemState(const Platform::Ref<SelectableLevel>& level) const;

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
  // Leaves the level: the collider of the background's target circle when it ended by itself.
  void OnControllerExit(const Platform::Ref<Platform::CircleCollider2D>& targetCircle,
                        const ExitAction& onCustomExit);
  void GoNext();
  void CloseController();
  // The record of that level; none without storage.
  std::shared_ptr<NumbersLevelData> Record(std::int32_t levelId) const;

  // The app's side, from the Permanent service layer.
  std::shared_ptr<INumbersNeighbours> _neighbours;
  std::shared_ptr<StorageController> _storage;
  Platform::Ref<NumbersLevelBase> _currentLevel;
  Platform::Ref<NumbersLevelSelectionConfig> _levelSelectionConfig;
  Platform::Ref<NumbersContentBundleConfig> _contentBundleConfig;
  Platform::Ref<NumbersRootInformer> _numbersScene;
  DifficultySetSetting _difficultySet;
  std::shared_ptr<LevelControllerBase> _controller;
  std::vector<Platform::Ref<NumbersLevelBase>> _levelsForDifficulty;
  Platform::Ref<NumbersViewInformer> _view;
  std::shared_ptr<StandardLoadingViewController> _loadingView;
  std::unique_ptr<NavigationController> _navigationController;
  std::vector<Base::Subscription> _stripSubscriptions;
  Base::Subscription _loadingClosed;
  // Of the running controller: whether its completion callback ran.
  bool _isCompleted = false;
};

}  // namespace Velmoor::App::Numbers
