#pragma once
// The cafe's app state. Start: the menu music stops, the save and the configuration are taken,
// the ingredient table is read, the theme plays, the inner machine is made and the scene root is
// cloned with its controller, which opens the screen and starts the first cooking turn (see
// CafeController). Stop: the theme stops, the running inner state stops (its view and its own
// sounds go), the controller and the screen are destroyed and the bundles unloaded.
//
// The inner states, the views and the controller reach the running state through Running().
// Main thread only.

#include <memory>

#include "framework/core/states/StateMachine.h"
#include "framework/engine/sound/AudioInfo.h"
#include "games/cafe/CafeConfig.h"
#include "games/cafe/CafeGameContent.h"
#include "games/cafe/CafeStateData.h"
#include "shell/app/gamestates/SaveableAndDownloadableGameContentBaseState.h"

namespace Velmoor::Cafe {

class CafeController;
class CafeState;
class CafeViewController;

class CafeGameState final
    : public App::SaveableAndDownloadableGameContentBaseState<CafeGameState, CafeGameContent> {
 public:
  using InnerStateMachine = Quarn::States::StateMachine<Cafe::CafeState>;

  CafeGameState();
  ~CafeGameState() override;

  // The cafe state that runs now (the most recently made); none outside the game.
  static CafeGameState* Running() noexcept;

  InnerStateMachine* GameStateMachine() const noexcept { return _gameStateMachine.get(); }
  // The inner machine's current state; none between states.
  std::shared_ptr<Cafe::CafeState> CafeState() const;
  const std::shared_ptr<Cafe::CafeController>& CafeController() const noexcept {
    return _cafeController;
  }
  const Platform::Ref<CafeConfig>& Config() const noexcept { return _config; }
  const std::shared_ptr<CafeViewController>& ViewController() const noexcept {
    return _viewController;
  }
  void SetViewController(std::shared_ptr<CafeViewController> controller) {
    _viewController = std::move(controller);
  }
  const std::shared_ptr<CafeStorage>& Storage() const noexcept { return _storage; }
  // The saved record; none without storage.
  std::shared_ptr<CafeStateData> Data() const;
  // Writes the record (the server copy is marked changed); nothing without storage.
  void Flush();

  // Set once an ingredient tip has been said during this visit.
  bool IsIngredientTipSounded = false;

  // With the theme playing: its volume before, the theme set to `volume`; 1 and nothing else
  // when it is not playing.
  float SetMusicVolume(float volume);
  const Quarn::Sound::AudioInfo& MusicTheme() const noexcept { return _musicTheme; }

  void StartGame();
  // The stop's part after the base's: the running inner state stops (its view and its own sounds
  // go), the timed event ends, the controller and the screen are destroyed, the bundles unloaded.
  void StopGame();
  void InitDebugMenu() override;

  // What the start takes from the content, for tests: the configuration (its table read) and the
  // save, a fresh inner machine, then StartGame.
  void UseGame(const Platform::Ref<CafeConfig>& config, const std::shared_ptr<CafeStorage>& storage);

 protected:
  void OnStart() override;
  void OnStop() override;

 private:
  std::unique_ptr<InnerStateMachine> _gameStateMachine;
  Quarn::Sound::AudioInfo _musicTheme;
  std::shared_ptr<Cafe::CafeController> _cafeController;
  Platform::Ref<CafeConfig> _config;
  std::shared_ptr<CafeViewController> _viewController;
  std::shared_ptr<CafeStorage> _storage;
};

}  // namespace Velmoor::Cafe
