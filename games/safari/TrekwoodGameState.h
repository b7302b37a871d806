#pragma once
// The safari train game's app state. Start: the configuration from the content bundle, the
// account store over the game's account file, the app's event system switched off (the scene
// brings its own), then the scene: the level set for the child's age (a new age band writes a
// fresh account in the new set), a clone of the scene template with its location controller,
// and the location save read on a worker and applied on the main thread; then the location's
// start state (the saved one, or the configured one) on the in-game machine.
//
// Restarts (game, scene, level, a debug level) rebuild the account store and the scene over two
// frames; the app state stays. Stop: the timed event's end, the event bus emptied, the scene and
// the account store destroyed, the app's event system back 0.1 s later, the bundles unloaded.
//
// Saves: SaveGameState snapshots the game on the main thread and writes on a worker
// (SafariSaveWriter). Main thread only otherwise.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/states/StateMachine.h"
#include "games/safari/TrekwoodContent.h"
#include "games/safari/flow/SafariConfig.h"
#include "games/safari/flow/SafariSave.h"
#include "games/safari/flow/SafariState.h"
#include "platform/engine/GameObject.h"
#include "shell/app/gamestates/SaveableAndDownloadableGameContentBaseState.h"

namespace Platform {
class EventSystem;
}

namespace Velmoor::App::Safari {

class ISafariNeighbours;
class SafariLocationController;

class TrekwoodGameState final
    : public SaveableAndDownloadableGameContentBaseState<TrekwoodGameState, TrekwoodContent> {
 public:
  using Callback = std::function<void()>;
  using LoadedCallback = std::function<void(const std::shared_ptr<SafariStateData>& data)>;

  // The folder of the game's templates in its content bundle.
  static constexpr const char* ContentFolder = "Safari/";

  TrekwoodGameState();
  ~TrekwoodGameState() override;

  // The safari state that runs now; none outside the game.
  static TrekwoodGameState* Running() noexcept;

  const Platform::Ref<SafariConfig>& Config() const noexcept { return _config; }
  const std::shared_ptr<Quarn::States::StateMachine<SafariState>>& InGameSM() const noexcept {
    return _inGameSM;
  }
  std::shared_ptr<SafariState> GameState() const;
  const Platform::Ref<SafariLocationController>& LocationController() const noexcept {
    return _locationController;
  }
  const Platform::Ref<Platform::GameObject>& MainScene() const noexcept { return _mainScene; }
  bool LoadingInProgress() const noexcept { return _loadingInProgress; }
  bool SavingInProgress() const noexcept { return _writer && _writer->SavingInProgress(); }
  SafariSaveWriter* Writer() const noexcept { return _writer.get(); }

  void CommandExit();
  void StartGame();
  // The child's progress reset to the set, then the scene restarted with the save read.
  void RestartGame(const std::string& levelSetId);
  // The save deleted, then the scene restarted.
  void RestartGame(bool load, Callback onRestarted);
  // The account store and the scene rebuilt over two frames.
  Platform::Routine RestartScene(bool load, Callback onRestarted);
  // The level-start copy restored over the save (or the save deleted), then the scene restarted.
  void RestartLevel();

  // The first of the app configuration's sets whose MaxAgeInMonth is above the age; the last
  // set when none is; none without sets.
  static std::optional<DifficultySet> GetDifficultySetByAge(std::int32_t ageInMonths);
  static std::optional<DifficultySet> GetDifficultySetByAge(const std::vector<DifficultySet>& sets,
                                                            std::int32_t ageInMonths);
  // The stored child age as whole years × 12; no stored age counts as 2 years, infinity as 0.
  static std::int32_t AgeInMonths(std::optional<float> ageInYears);

  void LoadGameState(LoadedCallback onLoaded);
  // Snapshots the game now; writes on a worker. `copyToLevelStart`: the level-start copy too.
  void SaveGameState(const std::shared_ptr<SafariState>& resumeIn, const std::string& fileName,
                     SafariSaveWriter::Written onWritten = {}, bool copyToLevelStart = false);
  // The record SaveGameState writes.
  std::shared_ptr<SafariStateData> MakeStateData(const std::shared_ptr<SafariState>& resumeIn) const;
  static std::shared_ptr<Rarerar::Data::IServerSerializableData> GetServerSerializableData(
      const std::string& savePath);

  void TrackTimedEventStart(const std::string& levelId);
  void TrackEnd() override;
  void InitDebugMenu() override;

 protected:
  void OnStart() override;
  void OnStop() override;

 private:
  void LoadAccount();
  void LoadGameScene(bool load);
  void OnGameStateDataLoaded(const std::shared_ptr<SafariStateData>& data);
  void ApplyGameState(const std::shared_ptr<SafariStateData>& data);
  void DestroyScene();
  std::string SaveFilePath() const;

  std::shared_ptr<ISafariNeighbours> _neighbours;
  std::optional<std::string> _currentLevel;
  std::shared_ptr<Quarn::States::StateMachine<SafariState>> _inGameSM;
  Platform::Ref<SafariConfig> _config;
  Platform::Ref<SafariLocationController> _locationController;
  Platform::Ref<Platform::GameObject> _mainScene;
  Platform::Ref<Platform::GameObject> _defaultEventSystem;
  bool _loadingInProgress = false;
  std::unique_ptr<SafariSaveWriter> _writer;
  // Grows with each scene load, so that a read finishing after a restart is dropped.
  std::uint64_t _sceneGeneration = 0;
};

}  // namespace Velmoor::App::Safari
