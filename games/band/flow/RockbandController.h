#pragma once
// The band game's controller over the game's root object. It holds the child's progress while
// the game runs (player level and experience), the current location, level and melody, the
// musicians on stage and the stage's controller; it picks the next melody, schedules the inner
// states (curtains, presentation, concert, tip), confers experience for a newly solved melody,
// moves on to the next level or location, opens the map, pauses and relays musician taps.
//
// A level in progress mode runs StartLevel → OnLevelStart (stage, musicians, curtains) →
// OnCurtainsOpeningEnded → StartNewSequence (presentation) → StartConcert (concert) →
//   solved: OnSequenceSuccess → OnSequencePlayEnded(true) → the next melody, or OnLevelCompleted
//           → the next level on the same stage, or the map naming the finished location;
//   failed: tip → OnSequencePlayEnded(false) → the same melody again.
// Repeat mode (IsRerunMode) replays a location picked on the map, its unsolved melodies first;
// a learning-plan run is repeat mode with a completion callback that the first result ends, and
// it keeps the child's stored "Level" and "Experience" (its melody is still recorded as solved).
//
// Created by the game state at start, destroyed at its stop. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "games/band/RockbandGameState.h"
#include "games/band/flow/RockBandConfig.h"
#include "games/band/flow/RockBandLevel.h"
// The base checks the informer class, which must be complete here.
#include "games/band/stage/RockbandInformer.h"
#include "shell/app/gamestates/GameControllerBase.h"
#include "shell/content/bundles/BundleQueryState.h"

namespace Velmoor::App {
class StandardLoadingViewController;
}

namespace Velmoor::App::Rockband {

class MusicianController;
class MusicianInformer;
class NavigationPanelRockband;
class RockbandLevelSelectController;
class RockbandSceneController;
class RockbandSceneInformer;

class RockbandController final
    : public GameControllerBase<RockbandInformer, RockbandController, RockbandGameState,
                                RockbandGameContent> {
 public:
  using MelodyCallback = Base::Action<bool>;

  RockbandController(Platform::Ref<RockbandInformer> informer,
                     const std::shared_ptr<RockbandGameState>& gameState);
  ~RockbandController() override;

  // Raised when a musician is tapped (the concert listens).
  Base::Event<const std::shared_ptr<MusicianController>&> PlayMusicianCommanded;

  bool IsPaused() const noexcept { return _isPaused; }
  std::int32_t PlayerLevel() const noexcept { return _playerLevel; }
  std::int32_t PlayerExperience() const noexcept { return _playerExperience; }
  const Platform::Ref<RockBandDifficultySet>& DifficultySet() const noexcept {
    return _difficultySet;
  }
  const RockBandDifficultySet::LevelSetting& DifficultyLevelSetting() const noexcept {
    return _difficultyLevelSetting;
  }
  // The musicians on stage by slot of the current level.
  const std::vector<Platform::Ref<MusicianInformer>>& Musicians() const noexcept {
    return _musicians;
  }
  // Their controllers, in the same order.
  const std::vector<std::shared_ptr<MusicianController>>& MusicianControllers() const noexcept {
    return _musicianControllers;
  }
  const Platform::Ref<RockBandLevel>& CurrentLevel() const noexcept { return _currentLevel; }
  const std::shared_ptr<RockbandSceneController>& SceneController() const noexcept {
    return _sceneController;
  }
  const Platform::Ref<RockbandSceneInformer>& CurrentScene() const noexcept {
    return _currentScene;
  }
  // None after a success until the next choice.
  const Platform::Ref<Sequence>& CurrentSequence() const noexcept { return _currentSequence; }
  std::int32_t CurrentMelodyIndex() const noexcept { return _currentMelodyIndex; }
  bool IsStageCompleted() const noexcept { return _isStageCompleted; }
  bool IsRerunMode() const noexcept { return _isRerunMode; }
  // A learning-plan run: repeat mode with a completion callback.
  bool IsLearningPlanRun() const noexcept { return static_cast<bool>(_onMelodyComplete); }
  const std::string& CurrentSceneName() const noexcept { return _currentSceneName; }
  Platform::Ref<RockBandConfig> Config() const;
  const std::shared_ptr<RockbandLevelSelectController>& MapController() const noexcept {
    return _mapController;
  }
  const std::shared_ptr<StandardLoadingViewController>& LoadingView() const noexcept {
    return _standardLoadingView;
  }

  // ---- from the game state ----
  void StartGame(std::int32_t playerLevel, std::int32_t experience);
  // sceneMelodyIndex counts the location's melodies in level order; -1 for none.
  void StartLevel(const std::string& sceneName, const Platform::Ref<RockBandLevel>& level,
                  bool isRerunMode, std::int32_t sceneMelodyIndex, MelodyCallback onMelodyComplete);
  void Destroy() override;

  // ---- from the map ----
  void CommandStartLevel(const std::string& sceneName, std::int32_t sceneMelodyIndex);
  void CommandExitGame();

  // ---- from the screen, stage and inner states ----
  // completedSceneName names a location just finished, none from the back button.
  void CommandEnterMap(const std::optional<std::string>& completedSceneName);
  void CommandPauseGame();
  void CommandPlayMusician(const std::shared_ptr<MusicianController>& musician);
  void OnCurtainsOpeningEnded();
  void StartNewSequence();
  void StartConcert();
  // The current melody was solved for the first time.
  void ConferExperience();
  void OnSequenceSuccess();
  void OnSequencePlayEnded(bool isWon, bool isTimeOut);
  // The musician of the current melody's step; none outside the melody or stage.
  Platform::Ref<MusicianInformer> GetMusicianInformer(std::size_t step) const;
  std::shared_ptr<MusicianController> GetMusicianController(std::size_t step) const;

  // ---- bundles ----
  bool IsLevelBundlesCached();
  void DownloadBundles(std::function<void()> onCompleted);

  // ---- melody choice (exposed for the map and tests) ----
  void SetCurrentSequence(const Platform::Ref<Sequence>& sequence);
  // Every unsolved melody of the current location with its level, levels in order.
  std::vector<std::pair<Platform::Ref<RockBandLevel>, Platform::Ref<Sequence>>> GetUnsolved() const;
  Platform::Ref<Sequence> GetNextSequenceForLevel() const;
  Platform::Ref<Sequence> GetNextSequenceForLevelOrNull() const;
  void SelectNewSequence();
  void SetRerunLevelAndSequence();
  void SetRandomSequence();

 protected:
  void OnInitialized() override;

 private:
  void OnLevelStart(const std::string& sceneName);
  void LoadScene(const std::string& sceneName);
  void InitializeWithScene(const Platform::Ref<RockbandSceneInformer>& scene);
  void DestroyScene();
  void DestroyMusicians();
  void CreateNavigationPanel();
  void OnNavigationCentered(const Platform::Ref<Sequence>& sequence);
  void OnLevelCompleted();
  void OnReadyToStartNextLevel();
  void EnterMap(const std::optional<std::string>& completedSceneName);
  void CreateMapView(const std::optional<std::string>& completedSceneName);
  void CloseScreen();
  void EndCurrentInnerState();
  void ScheduleInnerState(const Platform::Ref<Platform::ScriptableObject>& stateAsset,
                          std::optional<float> helpDelay = std::nullopt);
  void FillDifficultySet();
  // Writes level and experience into the record and flushes, except in a learning-plan run.
  void WriteProgress();
  void CallMelodyCallback(bool result);
  std::shared_ptr<RockbandStateData> Data() const;
  NavigationPanelRockband* NavigationPanel() const;

  bool _isPaused = false;
  std::int32_t _playerLevel = 0;
  std::int32_t _playerExperience = 0;
  Platform::Ref<RockBandDifficultySet> _difficultySet;
  RockBandDifficultySet::LevelSetting _difficultyLevelSetting;
  Platform::Ref<RockbandSceneInformer> _currentScene;
  std::vector<Platform::Ref<MusicianInformer>> _musicians;
  std::vector<std::shared_ptr<MusicianController>> _musicianControllers;
  Platform::Ref<RockBandLevel> _currentLevel;
  std::shared_ptr<RockbandSceneController> _sceneController;
  Platform::Ref<Sequence> _currentSequence;
  std::int32_t _currentMelodyIndex = -1;
  // The melody just solved: a success clears the current one, and the next random choice must
  // still not repeat it.
  Platform::Ref<Sequence> _lastSolvedSequence;
  bool _isStageCompleted = false;
  bool _isRerunMode = false;
  std::string _currentSceneName;
  bool _isNavigationPanelReady = false;
  Platform::Ref<RockbandView> _navigationView;
  Base::Subscription _navigationCentered;
  std::shared_ptr<StandardLoadingViewController> _standardLoadingView;
  std::optional<Brisola::Funvale::AssetBundles::BundleQueryState> _levelBundlesQueryState;
  MelodyCallback _onMelodyComplete;
  std::shared_ptr<RockbandLevelSelectController> _mapController;
};

}  // namespace Velmoor::App::Rockband
