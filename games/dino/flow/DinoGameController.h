#pragma once
// The component at the root of the pet world (the template DinoGameState clones). Init rebuilds
// the world from the save: the dinosaurs' records (healed names, offline pet time), the
// dinosaurs, the awards of the levels reached, the egg, the elements' states and the mini-games;
// then it serves the dinosaurs, the elements and the mini-games (area, free elements, the ball
// tap, voice-overs, difficulty, the cooking and waterfall transitions) and writes the save
// (UpdateStore, also when the component is disabled, so destroying the world stores it).
//
// The egg: hidden when every dinosaur due has hatched; otherwise shown and asking for care ("On")
// until a tap opens the care mini-game, or the hatching mini-game once the cares are done (the
// first dinosaur hatches without cares). BornDino brings the new dinosaur in.
//
// The operations of experience and level awards (AddExpirience, PlayHearts, FocusCameraOn,
// ShowTutorialHand, HideTutorialHand, RunAward) and of the reminders
// (RegisterNotificationOnDisable, ConvertGrowthTargetToNotificationIcon) belong to the progress
// part and are defined in games/dino/progress/.
//
// Save rules: every change is flushed at once through the state's storage; a save that cannot be
// written is logged and the previous file stays. Main thread only; timers are tween delayed calls
// independent of the game's time scale.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "framework/engine/assets/AssetReference.h"
#include "framework/engine/sound/AudioInfo.h"
#include "games/dino/DinoConfig.h"
#include "games/dino/DinoData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector3.h"
#include "platform/physics/3d/RaycastHit.h"
#include "platform/tween/Tween.h"

class AdvancedButton;

namespace Platform {
class Animator;
class AudioClip;
class AudioSource;
class Camera;
class MeshRenderer;
class NavMeshSurface;
class PointerEventData;
class Transform;
}  // namespace Platform

namespace Velmoor::Lib::Cameras {
class DraggableCamera;
}
namespace Velmoor::Lib::Util {
class SimpleDraggableBehaviour;
}
namespace Velmoor::App {
class FunvaleNotificationService;
enum class MenuNotificationIcon : std::int32_t;
}  // namespace Velmoor::App

namespace Velmoor::App::Dino {

class DinoGameState;
class DinoController;
class IDinoInteractiveElement;
class DinoCookingMinigame;
class DinoBirthMinigame;
class DinoCareEggMinigame;
class DinoWaterfallMinigame;
class DinoCookingPlace;
class DinoPlayer;
class PlayerInfoView;
enum class InteractiveElementActivationState : std::int32_t;

class DinoGameController final : public Platform::MonoBehaviour {
 public:
  DinoGameController();
  ~DinoGameController() override;

  // ---- called by the state ----------------------------------------------------------------
  // Rebuilds the world from the state's save (see the header comment). A world without a
  // configuration logs one error and stays empty (no dinosaur, no egg).
  void Init(DinoGameState& state);
  // Rebuilds this game's stored reminders, one per dinosaur (progress part).
  void RegisterNotificationOnDisable(FunvaleNotificationService& notifications);
  // Debug: one care counted as done (the care mini-game's CallCared).
  void CompleteCareDebug();
  // Debug: the egg hatches at once (the hatching mini-game's BornFast).
  void CompleteBirthDebug();
  // Debug: the cooking mini-game ends as completed.
  void CompleteCookingDebug();
  // Debug: the scene's water pool opens the waterfall mini-game; nothing without a pool.
  void StartWaterfallDebug();
  const Platform::Ref<AdvancedButton>& HomeButton() const noexcept { return _homeButton; }
  std::int32_t CareCount() const noexcept { return _caresCount; }

  // ---- services for the dinosaurs, elements and mini-games ----------------------------------
  // The world bounds of the playing area (_areaMesh); empty bounds without it.
  Platform::Bounds GetAreaBounds() const;
  // The first element serving the target that is free and Activated; none otherwise.
  Platform::Ref<IDinoInteractiveElement> GetInteractiveFreeInteractiveElement(
      GrowthTargetType target) const;
  // CallDino(target) on every dinosaur.
  void CallDinos(GrowthTargetType target);
  // A ray from the world camera through the pointer: the first hit below a DinoBall is
  // activated (true); false otherwise.
  bool TryActivateBall(const Platform::PointerEventData& eventData);
  // Plays the clip once on a pooled source; an empty reference plays nothing (empty handle).
  Quarn::Sound::AudioInfo PlayTutorialSound(DinoClipReference& clip);
  // The voice-overs of the current language, else "English"; none (logged once) without either.
  const DinoLocalizationConfigItem* CurrentLocalizationItem() const;
  // The difficulty set of the child's age band; none when the configuration has none for it.
  Platform::Ref<DinoDifficultySet> DifficultySet() const;
  const std::vector<Ingredient2Sprites>& IngredientBase() const;
  std::int32_t ExamplesPerCookingMiniGame() const;
  const Platform::Ref<DinoConfig>& Config() const noexcept { return _dinoConfig; }
  // Opens the cooking mini-game for the place (circle transition to the eating camera).
  void ShowEatMinigame(DinoCookingPlace& place);
  // The saved CookingCompleted set and flushed.
  void CookingCompleted();
  // Fades the screen in, then ShowDinoGame.
  void FadeAndShowDinoGame();
  // Back to the world: IsInMiniGame false, the world camera on, the screen fades out.
  void ShowDinoGame();
  // Called by the hatching mini-game once per hatching.
  void BornDino();
  // Writes the save from the world (never throws; an error is logged and the file stays).
  void UpdateStore();
  // Logged at every read ("IsInMiniGame Check {0}") and write ("IsInMiniGame Set {0} -> {1}").
  bool IsInMiniGame() const;
  void SetIsInMiniGame(bool value);

  // ---- experience and level awards (progress part) ----------------------------------------
  void AddExpirience(std::int32_t amount, Platform::Vector3 origin);
  Platform::Sequence PlayHearts(Platform::Vector3 origin, Base::Action<> callback);
  void FocusCameraOn(float x, bool unlock);
  void ShowTutorialHand(const Platform::Ref<Platform::Transform>& target);
  void HideTutorialHand();
  // The award of the level just finished is handed out (after the display's level-up).
  void RunAward(DinoPlayerLevelAward award);

  // ---- the egg flow, shared with the awards --------------------------------------------------
  // The egg's "On" false, a new care interval drawn and stored (flushed), the care timer
  // restarted: when it ends the egg shows and asks for care again.
  void StartNextCareWait();
  // Shows or hides the egg object.
  void SetEggShown(bool shown);
  // The egg's animator bool "On".
  void SetEggOn(bool on);
  // 2 s later the egg's hint hand is shown.
  void StartEggHandTimer();
  void HideEggHelpHand();

  // ---- read-only fields --------------------------------------------------------------------
  DinoPlayer& Player() noexcept { return *_player; }
  const std::vector<Platform::Ref<DinoController>>& DinoControllers() const noexcept {
    return _dinoControllers;
  }
  const std::vector<Platform::Ref<IDinoInteractiveElement>>& InteractiveElements() const noexcept {
    return _interactiveElements;
  }
  const Platform::Ref<Platform::Camera>& DinoCamera() const noexcept { return _dinoCamera; }
  const Platform::Ref<Velmoor::Lib::Cameras::DraggableCamera>& DraggableCamera() const noexcept {
    return _draggableCamera;
  }
  const Platform::Ref<Platform::GameObject>& DinoBoxPrefab() const noexcept {
    return _dinoBoxPrefab;
  }
  const Platform::Ref<DinoWaterfallMinigame>& WaterfallMinigame() const noexcept {
    return _waterfallMinigame;
  }
  // The state that built the world; none once it is gone (the app may end before it stops).
  std::shared_ptr<DinoGameState> GetDinoGameState() const { return _dinoGameState.lock(); }
  // The state's save record; none without a state or storage.
  std::shared_ptr<DinoData> Data() const;
  // Flushes the state's storage (logged error when writing fails); nothing without storage.
  void Flush();

  // ---- the document's fields -----------------------------------------------------------------
  Platform::Ref<Platform::Camera> _eatingCamera;
  Platform::Ref<Platform::Transform> _eatingPlace;
  Platform::Ref<Platform::Camera> _dinoCamera;
  Platform::Ref<Velmoor::Lib::Cameras::DraggableCamera> _draggableCamera;
  Platform::Ref<AdvancedButton> _homeButton;
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> _startDinoBirthMinigameButton;
  Platform::Ref<Platform::Transform> _locationRoot;
  Platform::Ref<DinoCookingMinigame> _cookingMinigame;
  Platform::Ref<DinoBirthMinigame> _birthMinigame;
  Platform::Ref<DinoCareEggMinigame> careEggCareMinigame;
  Platform::Ref<DinoWaterfallMinigame> _waterfallMinigame;
  Platform::Ref<Platform::GameObject> _dinoEgg;
  Platform::Ref<Platform::GameObject> _dinoEggHelpHand;
  Platform::Ref<Platform::GameObject> _dinoLocationHelpHand;
  Platform::Ref<Platform::Animator> _dinoEggAnimator;
  Platform::Ref<DinoConfig> _dinoConfig;
  Platform::Ref<Platform::MeshRenderer> _areaMesh;
  std::vector<Platform::Ref<Platform::Transform>> _spawnPoints;
  Platform::Ref<Platform::Transform> _bornPlace;
  Platform::Ref<Platform::Transform> _dinoRoot;
  Platform::Ref<Platform::GameObject> _dinoPrefab;
  Platform::Ref<Platform::GameObject> _dinoGainExperiencePrefab;
  Platform::Ref<Platform::GameObject> _dinoBoxPrefab;
  Platform::Ref<Platform::AudioSource> _themeAudioSource;
  Platform::Ref<PlayerInfoView> _playerInfoView;
  std::vector<Platform::Ref<Platform::NavMeshSurface>> _navMeshSurfaces;

  // ---- run-time state shared with the progress part --------------------------------------
  Platform::Sequence _expSequence;
  Platform::Tween _showElementTutorialHand;

 protected:
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Restore step 4: names healed, offline pet time added, or the records converted (flushed).
  void RestoreRecords(DinoData& data);
  // Creates a dinosaur at the position for the record; the kind by name, else by count.
  void CreateDino(Platform::Vector3 position, DinoStateData& record);
  void SetupElements(const std::vector<DinoPlayerLevelAward>& awards,
                     const std::vector<DinoPlayerLevelAward>& opened);
  void InitMinigames();
  void ForwardGroundDrags();
  void OnGrowthTargetChanged(GrowthTargetType target);
  void OnEggTap();
  void OnCared();
  void OnMinigameClosing(const char* which);
  void DrawEggCaresTarget(DinoData& data);
  Platform::Vector3 SpawnPoint(std::size_t index) const;

  std::shared_ptr<DinoPlayer> _player;
  std::vector<Platform::Ref<IDinoInteractiveElement>> _interactiveElements;
  std::weak_ptr<DinoGameState> _dinoGameState;
  std::vector<Platform::Ref<DinoController>> _dinoControllers;
  std::int32_t _caresCount = 0;
  bool _isInMiniGame = false;
  std::array<Platform::RaycastHit, 10> _results{};
  Platform::Tween _dinoEggHelpShowHand;
  Platform::Tween _careWaitingTween;
  float _lastPlayTutorialSoundTime = 0.0f;
  std::vector<Base::Subscription> _subscriptions;
  mutable bool _loggedMissingVoice = false;
  // The element list exists (the world's start has collected it); before that nothing is stored.
  bool _elementsCollected = false;
  bool _storeAfterStart = false;
};

}  // namespace Velmoor::App::Dino
