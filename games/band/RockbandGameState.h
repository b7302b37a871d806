#pragma once
// The band game's app state. From the menu it loads the save and hands player level and
// experience to the controller, which starts the level of that player level (or the map when a
// returning player's location bundles are missing). As a learning-plan sub-state it reads no save
// and waits for StartLevel with one level and melody; the result goes to the plan's callback.
//
// The state owns the game: the controller over the game's root object (cloned from the
// configuration), the inner state machine the controller schedules the configuration's state
// assets on, the configuration, the screen (from the first level start until the map opens), the
// voice prompts of the content language and the saved-data controller. The inner states, the
// stage and the screen reach all of it through Running(). Main thread only.

#include <memory>
#include <string>

#include "base/Delegate.h"
#include "framework/core/states/StateMachine.h"
#include "games/band/RockbandGameContent.h"
#include "games/band/RockbandLocalizedAudioConfig.h"
#include "games/band/flow/RockBandConfig.h"
#include "games/band/flow/RockbandStateData.h"
#include "shell/app/gamestates/SaveableAndDownloadableGameContentBaseState.h"

namespace Velmoor::App::Rockband {

class IRockbandNeighbours;
class RockbandController;
class RockbandInformer;
class RockbandState;
class RockbandView;

class RockbandGameState final
    : public SaveableAndDownloadableGameContentBaseState<RockbandGameState, RockbandGameContent> {
 public:
  using InnerStateMachine = Quarn::States::StateMachine<RockbandState>;

  RockbandGameState();
  ~RockbandGameState() override;

  // The band state that runs now; none outside the game.
  static RockbandGameState* Running() noexcept;

  const Platform::Ref<RockbandLocalizedAudioConfig>& LocalizedAudioConfig() const noexcept {
    return _rockbandLocalizedAudioConfig;
  }
  const EntryPtr& LocalisationBundle() const noexcept { return _localisationBundle; }
  InnerStateMachine* InGameSM() const noexcept { return _inGameSM.get(); }
  // The inner machine's current state; none between states.
  std::shared_ptr<RockbandState> GameState() const;
  const std::shared_ptr<RockbandController>& Controller() const noexcept { return _controller; }
  Platform::Ref<RockbandInformer> Informer() const;
  const Platform::Ref<RockBandConfig>& Config() const noexcept { return _config; }
  // The game screen; none before the first level start and while the map is open.
  const Platform::Ref<RockbandView>& View() const noexcept { return _view; }
  void SetView(const Platform::Ref<RockbandView>& view) { _view = view; }
  const std::shared_ptr<RockbandStorage>& Storage() const noexcept { return _storage; }
  // The saved record; none without storage.
  std::shared_ptr<RockbandStateData> Data() const;
  // Writes the record (and marks the server copy changed); nothing without storage.
  void Flush();
  const std::shared_ptr<IRockbandNeighbours>& Neighbours() const noexcept { return _neighbours; }

  // The learning plan's entry: the level's location is replayed in repeat mode on that melody
  // (an index over the whole location); `onComplete` gets the first result.
  void StartLevel(const Platform::Ref<RockBandLevel>& level, std::int32_t melodyIndex,
                  Base::Action<bool> onComplete);
  // Player level max(1, data.Level) and its experience; level 1 and 0 without a record.
  void ApplyGameState(const std::shared_ptr<RockbandStateData>& data);
  // What the start takes from the content: the configuration and the save, with a fresh inner
  // machine and the controller over a clone of the configuration's game informer. Tests hand
  // their own.
  void UseGame(const Platform::Ref<RockBandConfig>& config,
               const std::shared_ptr<RockbandStorage>& storage);

 protected:
  void OnStart() override;
  void OnStop() override;
  void LoadBundles() override;

 private:
  void CreateGame();

  std::shared_ptr<IRockbandNeighbours> _neighbours;
  Platform::Ref<RockbandLocalizedAudioConfig> _rockbandLocalizedAudioConfig;
  EntryPtr _localisationBundle;
  std::unique_ptr<InnerStateMachine> _inGameSM;
  float _uiMatchSize = 0.0f;
  std::shared_ptr<RockbandController> _controller;
  Platform::Ref<RockBandConfig> _config;
  Platform::Ref<RockbandView> _view;
  std::shared_ptr<RockbandStorage> _storage;
};

}  // namespace Velmoor::App::Rockband
