#pragma once
// Runs one level of the alphabet game in the game's view and the scene "ABC-Scene". Made once per
// visit by the controller factory for the view and initialised again for every level; it reports
// to the game state through its events.
//
// The letter phase: the hello line, the big letter label and the start mini-game (tracing or the
// crane, chosen once per level and kept in the save), then the letter line and, from the menu,
// the final line. The object phase: the level's objects hang on a rope that scrolls sideways with
// inertia and wraps around; a tap brings an object to the middle, lifts the others out of view
// and starts its object mini-game (chosen once per object and kept); solving it turns the object
// round into colour and plays its story, after which the child picks the next one.
//
// Every delayed step is a tween or a sound task and checks that the controller still lives. Main
// thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "framework/engine/scene/FloatChangeBuffer.h"
#include "framework/engine/sound/AudioInfo.h"
#include "games/alphabet/AlphabetGeneralConfig.h"
#include "games/alphabet/AlphabetLevel.h"
#include "games/alphabet/AlphabetLevelData.h"
#include "games/alphabet/flow/AlphabetControllerInitArgs.h"
#include "games/alphabet/flow/AlphabetObjectView.h"
#include "games/alphabet/flow/AlphabetViewInformer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "shell/app/ui/ControllerBase.h"
#include "shell/backend/data/LevelDataController.h"

namespace Platform {
class AudioClip;
class Camera;
class MonoBehaviour;
class PointerEventData;
}  // namespace Platform

namespace Velmoor::App::Components::UI {
class Physics2DRaycasterWithSorting;
}

namespace Velmoor::App::Alphabet {

class AlphabetCommonBundleConfig;
class AlphabetDrawingController;
class AlphabetGameState;
struct CraneInitArgs;
class IAlphabetFlowNeighbours;
class IAlphabetLetterMinigame;

class AlphabetViewController : public ControllerBase<AlphabetViewInformer> {
 public:
  using ViewPtr = std::shared_ptr<AlphabetObjectView>;

  static constexpr float ObjectLift = 10.0f;
  static constexpr float ScrollSoundDistance = 2.0f;
  static constexpr float HelpWaitingDelay = 3.0f;
  static constexpr float MinigameHelpDelay = 4.0f;

  explicit AlphabetViewController(Platform::Ref<AlphabetViewInformer> informer);
  ~AlphabetViewController() override;

  // The crane's settings for the level's letter.
  static CraneInitArgs MakeCraneInitArgs(const AlphabetLevel& level);
  // The id of the sorting layer "Objects", taken on first use.
  static int ObjectsSortingLayerID();

  using ControllerBase<AlphabetViewInformer>::Initialize;
  // Starts the level of `initArgs`.
  void Initialize(const AlphabetControllerInitArgs& initArgs);
  // Before each level and when the level strip switches levels: everything of the level but the
  // letter label and the background.
  void ClearOldObjects();
  // When the game state leaves: everything, the view included.
  void Close();
  void Destroy() override;

  // ---- the object phase ----
  // All the level's objects.
  void ShowObjects();
  // The given objects, the first with data index dataIndexStart; forced ones show unsolved.
  void ShowObjects(const std::vector<AlphabetLevelObject>& objects, std::int32_t dataIndexStart,
                   bool isNotCompletedForce);
  void BeginPlayObject(const ViewPtr& objectView, bool isForcePlay);
  // Removes the rope.
  void ClearObjects();
  // Scrolls the rope by dx world units, wrapping the objects round.
  void MoveObjects(float dx);
  void OnDragObjects(const std::shared_ptr<Platform::PointerEventData>& eventData);
  void OnEndDrag();
  // The help hand on the best object after a while without input.
  void TryStartHelpWaiting();

  // ---- shared operations ----
  // The running state's "ABC-Scene".
  Platform::Scene Scene() const { return GameScene(); }
  // A copy of the template in "ABC-Scene" (none when the template is missing).
  Platform::Ref<Platform::GameObject> InstantiateAlphabetPrefab(ViewReference& reference);
  template <class T>
  Platform::Ref<T> InstantiateAlphabetPrefab(ViewReference& reference) {
    const Platform::Ref<Platform::GameObject> copy = InstantiateAlphabetPrefab(reference);
    return copy ? copy->GetComponentInChildren<T>(true) : Platform::Ref<T>();
  }
  // Fades the voice line playing out (1 s) and plays `clip` after `delay` s; `onCompleted` when
  // it ends uncancelled.
  void PlayControlledSound(const Platform::Ref<Platform::AudioClip>& clip, float delay,
                           Base::Action<> onCompleted = {});
  void FadePreviousSound();
  // Logs "SetRaycastEnabled=True" or "…=False" and switches scene input on or off.
  void SetRaycastEnabled(bool enabled);
  // Fades the letter label in (up to y 0) or out (up to y 3).
  void ShowLetter(bool enabled);
  // The letter line, then (from the menu) the final line letter length + 1 s later.
  Platform::Sequence PlaySoundAfterMiniGame();
  void HideHand();
  // Has no effect.
  void PlayContentBundleSound(const AudioReference& reference);

  Base::Event<>& BackToMainMenu() { return _backToMainMenu; }
  Base::Event<std::int32_t>& ObjectMiniGameSolved() { return _objectMiniGameSolved; }
  Base::Event<std::int32_t>& ObjectMiniGameStoryEnded() { return _objectMiniGameStoryEnded; }
  Base::Event<>& ObjectMiniGameReset() { return _objectMiniGameReset; }
  Base::Event<>& LetterMiniGameCompleted() { return _letterMiniGameCompleted; }
  Base::Event<>& LetterMiniGameStarted() { return _letterMiniGameStarted; }

  // ---- state, for the view's tests ----
  const AlphabetGeneralConfig& Config() const noexcept { return _config; }
  const Platform::Ref<AlphabetLevel>& Level() const noexcept { return _level; }
  const Platform::Ref<Platform::Camera>& AlphabetCamera() const noexcept { return _alphabetCamera; }
  const Platform::Ref<Platform::GameObject>& Background() const noexcept { return _background; }
  const Platform::Ref<Platform::GameObject>& LetterShow() const noexcept { return _letterShow; }
  const Platform::Ref<Platform::GameObject>& Crane() const noexcept { return _crane; }
  const Platform::Ref<Platform::GameObject>& DrawingObject() const noexcept {
    return _drawingObject;
  }
  const std::shared_ptr<AlphabetDrawingController>& DrawingController() const noexcept {
    return _drawingController;
  }
  const Quarn::Sound::AudioInfo& CurrentSound() const noexcept { return _currentSound; }
  const Platform::Ref<Platform::GameObject>& ObjectRoot() const noexcept { return _objectRoot; }
  const std::vector<ViewPtr>& ObjectsList() const noexcept { return _objectsList; }
  float ObjectOffset() const noexcept { return _objectOffset; }
  float MinX() const noexcept { return _minX; }
  float MaxX() const noexcept { return _maxX; }
  float Period() const noexcept { return _period; }
  float SavedObjectOffset() const noexcept { return _savedObjectOffset; }
  const Platform::Tween& PostObjectDragMovementSequence() const noexcept {
    return _postObjectDragMovementSequence;
  }
  const Platform::Ref<Platform::GameObject>& HandObject() const noexcept { return _handObject; }
  // The object mini-game's view while it exists.
  const Platform::Ref<Platform::MonoBehaviour>& MiniGameView() const noexcept {
    return _miniGameView;
  }

 protected:
  using StorageController = Rarerar::Data::LevelDataController<AlphabetLevelData>;

  // What the controller reads of the running game state (a test stands in for it).
  virtual Platform::Scene GameScene() const;
  virtual std::shared_ptr<StorageController> Storage() const;
  virtual bool IsLearningPlanSubState() const;

 private:
  std::weak_ptr<AlphabetViewController> Weak();
  AlphabetGameState* GameState() const;
  // The running level's record (none without storage); FlushRecord writes it.
  std::shared_ptr<AlphabetLevelData> LevelRecord() const;
  void FlushRecord() const;
  // What `make` creates, made while "ABC-Scene" is the active scene so that it lands there.
  Platform::Ref<Platform::GameObject> MakeInGameScene(
      const Base::Func<Platform::Ref<Platform::GameObject>>& make) const;
  AlphabetCommonBundleConfig* CommonConfig() const;
  // None outside the app.
  std::shared_ptr<IAlphabetFlowNeighbours> Neighbours() const;
  void SetExclusiveBack(Base::Action<> handler);
  void PlayViewSound(const Platform::Ref<Platform::AudioClip>& clip);
  void PlayClickSound();
  void SetLevelStripShown(bool shown);
  void SetResetButtonShown(bool shown);
  void KillObjectTweens();

  // ---- letter phase ----
  void OnResetClicked();
  void StartLevel();
  void StartMiniGame(float startMessageLenght);
  void StartDrawingMiniGame();
  void StartCraneMiniGame(float startMessageLenght);
  void OnDrawingComplete();
  void OnDrawingAnimationsEnded();
  void DestroyDrawing();

  // ---- object phase ----
  ViewPtr CreateHangingObject(AlphabetLevelObject& levelObject, bool isNotCompletedForce);
  AlphabetLevelObjectMinigame GetMinigameType(std::int32_t objectId);
  void AssignEventHandlersToObjects();
  void LayOutObjects();
  void PlaceRope(const AlphabetObjectView& view, float x, float lift = 0.0f) const;
  // Every rope but `except` at its current x, `lift` above the rope curve.
  void LiftOtherRopes(const AlphabetObjectView* except, float lift);
  Platform::Tween LowerOtherRopes(const ViewPtr& except, float from);
  void OnObjectPointerDown(const ViewPtr& view);
  void OnObjectEndDrag(const ViewPtr& view);
  void OnObjectPointerUp(const std::shared_ptr<Platform::PointerEventData>& eventData,
                         const ViewPtr& view);
  void SetBackAndResetButtonsToObjectChoiceMode();
  void ShowHelpHandOn(const Platform::Ref<Platform::Transform>& target);
  void TryStartHelpWaitingInMinigame(const Platform::Ref<Platform::Transform>& target);
  void SetObjectInputEnabled(const AlphabetObjectView& view, bool enabled);
  template <class T>
  void StartGuessMinigame(const ViewPtr& view, ViewReference& reference,
                          const Base::Action<const Platform::Ref<T>&>& initCallback);
  void StartGuessLetterMiniGame(const ViewPtr& view, bool isForcePlay);
  void StartGuessSyllablesMiniGame(const ViewPtr& view);
  IAlphabetLetterMinigame* MiniGame() const;
  void StartPlayObjectStory(const ViewPtr& view);
  void PlayObjectStory(const ViewPtr& view);
  void EndPlayObjectStory(const ViewPtr& view);
  std::int32_t ObjectId(const AlphabetObjectView& view) const;

  Base::Event<> _backToMainMenu;
  Base::Event<std::int32_t> _objectMiniGameSolved;
  Base::Event<std::int32_t> _objectMiniGameStoryEnded;
  Base::Event<> _objectMiniGameReset;
  Base::Event<> _letterMiniGameCompleted;
  Base::Event<> _letterMiniGameStarted;

  Platform::Ref<AlphabetLevel> _level;
  AlphabetControllerInitArgs _initArgs;
  AlphabetGeneralConfig _config;
  Platform::Ref<Platform::Camera> _alphabetCamera;
  Platform::Ref<Components::UI::Physics2DRaycasterWithSorting> _raycaster;
  Platform::Ref<Platform::GameObject> _background;
  Platform::Ref<Platform::GameObject> _letterShow;
  Platform::Ref<Platform::GameObject> _crane;
  Platform::Ref<Platform::GameObject> _drawingObject;
  std::shared_ptr<AlphabetDrawingController> _drawingController;
  std::vector<Base::Subscription> _drawingSubscriptions;
  Base::Subscription _drawingAnimationsEnded;
  Platform::Tween _gameTween;
  Platform::Tween _letterSoundSequence;
  Platform::Tween _letterFade;
  Platform::Tween _letterMove;
  Quarn::Sound::AudioInfo _currentSound;
  Platform::Ref<Platform::AudioClip> _scrollObjectSound;
  Velmoor::Lib::Util::FloatChangeBuffer _scrollChangeBuffer{10};

  Platform::Ref<Platform::GameObject> _objectRoot;
  std::vector<ViewPtr> _objectsList;
  float _objectOffset = 0.0f;
  float _minX = 0.0f;
  float _maxX = 0.0f;
  float _period = 0.0f;
  float _lastSoundPosition = 0.0f;
  float _savedObjectOffset = 0.0f;
  Platform::Vector3 _savedScale = Platform::Vector3::One();
  Platform::Tween _postObjectDragMovementSequence;
  Platform::Tween _playSequence;
  Platform::Tween _storySequence;
  Platform::Tween _lowerSequence;
  Platform::Ref<Platform::GameObject> _handObject;
  Platform::Tween _helpWaitingTween;
  Platform::Ref<Platform::MonoBehaviour> _miniGameView;
};

}  // namespace Velmoor::App::Alphabet
