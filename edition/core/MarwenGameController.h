#pragma once
// Runs the edition inside its app state. Creating it over the context provider:
//   1. registers, in layer "MarwenLayer", a new EngineEventProxy, the provider and a new
//      MarwenAnalytic, and initialises the layer (the provider starts loading, the analytics
//      subscribes to the signals first, so its handlers run before the controller's);
//   2. subscribes the signals and enters section selection.
// Screens: section selection → a section's level selection (SectionSelected) → a running level
// (LevelSelected) → back to that section's level selection focused on the level (LevelCompleted,
// LevelExited); SectionExited goes back to the section list and drops the section's packs;
// GameExited uploads the save (threshold 0) and raises the controller's GameExited. A level's
// start and completion are written to the progress store (LevelSeen, LevelStartCount + 1;
// Complited, the larger ActivitiesCompleted) and flushed; a completion uploads at most once per
// 20 s. A loading error opens the connection-error window, whose retry backs out of the screen
// that failed (game: leave, section: the section list, level: the level selection).
//
// Music: the menu music loops from the moment the context is ready; while a level runs it is
// faded to 0 and the level music plays at 0.5. Disposal releases the screen, the layer (the
// provider with its packs, players, camera and host, the event proxy, the analytics) and gives
// the app its background sound back. Main thread only.

#include <memory>

#include "base/Event.h"
#include "edition/core/MarwenSignals.h"
#include "framework/core/disposables/DisposableBase.h"
#include "framework/core/states/SimpleStateMachine.h"
#include "platform/engine/Object.h"

namespace Velmoor::Marwen::Core {

class MarwenContextProvider;
class MarwenDescription;
class MarwenLevelDataController;
class MarwenStateBase;

class MarwenGameController final : public Quarn::Disposable::DisposableBase {
 public:
  // The store is the progress of the current child (the game state's Storage); without one,
  // starts and completions are not recorded (logged).
  MarwenGameController(std::shared_ptr<MarwenContextProvider> marwenContext,
                       std::shared_ptr<MarwenLevelDataController> storage);
  ~MarwenGameController() override;

  Base::Event<> GameExited;
  Base::Event<const SectionRef&, const LevelRef&> LevelExited;

  // Jump into a section or a level, as the section and level windows do.
  void InvokeStartSection(const SectionRef& section);
  void InvokeStartLevel(const SectionRef& section, const LevelRef& level);

  const Platform::Ref<Core::MarwenDescription>& MarwenDescription() const;
  const std::shared_ptr<MarwenContextProvider>& MarwenContext() const noexcept {
    return _marwenContext;
  }
  // The screen state running now.
  std::shared_ptr<MarwenStateBase> CurrentState() const;

 private:
  // The handlers take the descriptions by value: the screen they replace may hold the only
  // references the signal was raised with.
  void HandleContextReady();
  void HandleSectionSelected(SectionRef section);
  void HandleSectionExited(SectionRef section);
  void HandleLevelSelected(SectionRef section, LevelRef level);
  void HandleLevelCompleted(SectionRef section, LevelRef level, MarwenLevelCompleteResult result);
  void HandleLevelExited(SectionRef section, LevelRef level);
  void HandleGameExited();
  void HandleGameLoadingError();
  void HandleSectionLoadingError(SectionRef section);
  void HandleLevelLoadingError(SectionRef section, LevelRef level);
  void ReturnToLevelSelection(SectionRef section, LevelRef level);
  void ChangeState(std::shared_ptr<MarwenStateBase> state);
  // The menu music's volume over 0.3 s.
  void FadeMenuMusic(float volume);

  std::shared_ptr<Quarn::States::SimpleStateMachine<MarwenStateBase>> _stateMachine;
  // Playbacks of the edition's sound player (MarwenSoundPlayer::SoundPlaybackController).
  std::shared_ptr<Base::IDisposable> _backgroundSound;
  std::shared_ptr<Base::IDisposable> _levelBackgroundSound;
  std::shared_ptr<MarwenContextProvider> _marwenContext;
  std::shared_ptr<MarwenLevelDataController> _storage;
};

}  // namespace Velmoor::Marwen::Core
