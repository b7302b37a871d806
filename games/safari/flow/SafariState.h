#pragma once
// The in-game states of the safari game: configuration assets of the location's chain, run by the
// game state's StateMachine<SafariState>. A level runs GameStart → LevelStart (the cat goes on
// the train, the bell rings) → TrainRunning (to the port) → LoadCargo (carriages loaded from the
// ship) → TrainRunning (to the zoo) → UnloadCargo (the cargo handed to the elephant) → LevelEnd
// (the train runs back, the next level starts) → LevelStart …; the last level ("100_0") leaves
// LoadCargo for its own game-end run instead.
//
// A state begins when the machine makes it current: OnLoaded first when it was resumed from the
// save (then its save-on-start is skipped), then OnStart, which sets the camera's right border,
// saves when SaveOnStart is set and subscribes to the StopEventConditions. Any of those events
// while the state is enabled moves on to NextState. OnStop unsubscribes and, with SaveOnStop
// (the default), saves naming NextState as the state to resume in. Main thread only; the saves
// write on worker threads.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/safari/flow/SafariLevels.h"
#include "games/safari/kit/EventsManager.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Vector2.h"
#include "shell/app/gamestates/InContentStateSOBase.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::Safari {

class SafariStateData;
class TrainController;
class TrekwoodGameState;

class SafariState : public InContentStateSOBase<SafariState> {
 public:
  SafariState();

  const std::string& GUID() const noexcept { return _guid; }
  void SetGUID(std::string guid) { _guid = std::move(guid); }

  // The running game state; none outside the game.
  static TrekwoodGameState* Context();
  // The child's current level and set.
  static std::string LevelID();
  static std::string LevelSetID();
  static std::string DisplayLevelSetID();
  // The current set's task of the current level; none when absent.
  static const CarriageTaskSet* CurrentCarriageTaskSet();
  static Platform::Ref<Safari::TrainController> TrainController();
  static bool IsStartLevel() { return LevelID() == "0_0"; }
  static bool IsLastLevel() { return LevelID() == "100_0"; }

  // NextState scheduled (what was scheduled dropped, the running state not forced), or this
  // state ended when there is none.
  virtual void StartNextState();
  // NextState, or the location's state whose GUID is NextStateGUID; none when neither.
  Platform::Ref<SafariState> ResolvedNextState() const;
  // Builds the level's carriages and the ship's cargo before a saved location is applied.
  virtual void PreloadState(const SafariStateData& data);
  // Saves naming this state as the state to resume in.
  virtual void OnSaveGame();
  // The event of that exact enumeration name, plain arguments, this state as sender; other text
  // is a Base::FormatException and nothing is fired.
  void FireGlobalEvent(const std::string& eventName);

  // The document's fields.
  std::string _guid;
  Platform::Ref<SafariState> NextState;
  // The next state by its GUID among the location's GameStates, where NextState is none: the
  // chain loops back to the level start, and documents cannot refer to each other in a circle.
  std::string NextStateGUID;
  float CameraRightBorder = 0.0f;
  bool SaveOnStart = false;
  bool SaveOnStop = true;
  std::vector<GlobalEvents> StopEventConditions;
  // Invoked once the state has begun and when it ends (editor calls: events fired by name).
  Platform::InspectorEvent<> OnStartEvent;
  Platform::InspectorEvent<> OnStopEvent;
  // The event that ended the state (run time).
  EventsManagerSender StopConditionEventSender;
  EventsManagerArgsPtr StopConditionEventArgs;

  static void Register(Base::Reflection::ModuleBuilder& module);

 protected:
  void OnBegin() override;
  void OnEnded(bool forced) override;
  void OnStart() override;
  void OnStop() override;
  virtual void _stopEventHandler(const EventsManagerSender& sender, const EventsManagerArgsPtr& args);
  // Schedules `state` as StartNextState does.
  void Schedule(const Platform::Ref<SafariState>& state);
  // The shared handle of this asset (the machine holds its states so).
  std::shared_ptr<SafariState> Shared();
  // Saves naming `resumeIn` (none: no state); `copyToLevelStart` also refreshes the copy.
  void Save(const Platform::Ref<SafariState>& resumeIn, bool copyToLevelStart);
  // Enables or disables every drag component below every carriage.
  static void SetCarriageDragging(bool enabled);
  static void SetCamAnchorActive(bool active);
  static void SnapCamera();

  EventsManagerHandler stopHandler_;
};

// Waits for its stop events and passes on.
class GameStartSafariState final : public SafariState {};

class LevelStartSafariState final : public SafariState {
 public:
  void OnSaveGame() override;

  // The document's fields.
  Platform::Ref<Platform::GameObject> BellPressHint;
  Platform::Vector2 TrainStartPosition;
  // Run time.
  Platform::Ref<Platform::GameObject> _bellPRessHint;
  bool _isBellShowed = false;
  Platform::Ref<Platform::GameObject> _dragHint;

 protected:
  void OnStart() override;
  void OnStop() override;

 private:
  void OnBellPress(const EventsManagerSender& sender, const EventsManagerArgsPtr& args);
  void OnCharacterInTrain(const EventsManagerSender& sender, const EventsManagerArgsPtr& args);

  EventsManagerHandler bellHandler_;
  EventsManagerHandler characterHandler_;
};

class TrainRunningSafariState : public SafariState {
 public:
  // The document's fields.
  Platform::Vector2 TrainTargetPosition;
  float MoveSmoothTime = 1.0f;
  bool IsCameraAnchoredToTain = false;
  bool IsFromStation = false;
  Platform::AnimationCurve MoveCurve;

 protected:
  void OnStart() override;
  void OnStop() override;
};

class LoadCargoSafariState final : public SafariState {
 public:
  // The document's fields.
  Platform::Ref<Platform::GameObject> ElephantOnTrainBubble;
  Platform::Ref<Platform::GameObject> ElephantOnHillBubble;
  Platform::Ref<SafariState> TrainRunningToGameEndState;
  // Run time.
  Platform::Ref<Platform::GameObject> _dragHint;
  bool _isAllContainersFull = false;

 protected:
  void OnLoaded() override;
  void OnStart() override;
  void OnStop() override;

 private:
  void OnAllContainersFull(const EventsManagerSender& sender, const EventsManagerArgsPtr& args);
  Platform::Routine LoadCheck();
  void StopCheck();

  EventsManagerHandler fullHandler_;
  Platform::Coroutine check_;
};

class UnloadCargoSafariState final : public SafariState {
 public:
  // The document's fields.
  Platform::Ref<Platform::GameObject> ElephantOnHillBubble;
  float NextStateDelay = 1.0f;
  // Run time.
  float _nextStateStartElapsedTime = 0.0f;
  bool _winCheckPassed = false;
  Platform::Ref<Platform::GameObject> _dragHint;

  // Whether the win check passes now: some live container has winCondition, all of those full.
  static bool WinConditionsMet();

 protected:
  void OnLoaded() override;
  void OnStart() override;
  void OnStop() override;

 private:
  Platform::Routine WinCheck();
  void StopCheck();

  Platform::Coroutine check_;
};

class LevelEndSafariState final : public TrainRunningSafariState {
 protected:
  void OnStop() override;
};

class UnloadPandaGameEndSafariState final : public SafariState {
 public:
  // The document's fields.
  Platform::Ref<Platform::GameObject> ElephantOnHillBubble;
  float NextStateDelay = 1.0f;

 protected:
  void OnStart() override;
  void OnStop() override;

 private:
  void OnGameEnd(const EventsManagerSender& sender, const EventsManagerArgsPtr& args);
};

}  // namespace Velmoor::App::Safari
