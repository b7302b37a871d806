/*
 * Drives the city scene between two states, roaming over the city and working on one placement,
 * and hands control to a mini-game in between. A press on a placement ends in
 * CommandEnterPlacement, which picks what the screen offers; the chosen blueprint or mini-game
 * comes back through the root controller, and CommandExitFromPlacementToCity undoes the entry.
 * State, configuration and screen are looked up through the weakly held root on use, so these
 * lookups can come back empty and callers test them. The pointing hand is one shared clone, and
 * together with _buildingPlacementTutorial it decides whether other placements react.
 */
#include "games/city/flow/CityController.h"

#include <exception>
#include <utility>

#include "base/Errors.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/engine/sound/Sound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "framework/storage/localization/Localizator.h"
#include "games/city/CitylifeGameState.h"
#include "games/city/CitylifeSelectableLevel.h"
#include "games/city/building/BuildingPlacement.h"
#include "games/city/flow/CitylifeController.h"
#include "games/city/flow/ICitylifeMinigame.h"
#include "games/city/world/CityCameraBehaviour.h"
#include "games/city/world/CitylifeViewController.h"
#include "games/city/world/CitylifeViewInformer.h"
#include "games/city/world/TransformLookAtAlignmentBehaviour.h"
#include "onboarding/tutorial/Tutorial.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/3d/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/events/Input.h"
#include "shell/app/ui/ControllerFactory.h"

namespace Velmoor::App::Citylife {

namespace {

using Quarn::LogUtil;

constexpr float kHandDistance = 5.0f;

// The clone's component implementing the mini-game contract; none when it has none.
Platform::Ref<Platform::MonoBehaviour> MinigameInformerOf(
    const Platform::Ref<Platform::GameObject>& view) {
  // The cast only tests for the interface; the component itself is returned, because the
  // controller factory is given the component. With several matches the first one wins.
  for (const Platform::Ref<Platform::MonoBehaviour>& component :
       view->GetComponents<Platform::MonoBehaviour>())
    if (dynamic_cast<ICitylifeMinigameInformer*>(component.Get()) != nullptr) return component;
  return {};
}

}  // namespace

// The root owns this controller through a shared pointer, so the root is kept weakly here; a
// strong pointer back would keep both alive for good.
CityController::CityController(Platform::Ref<CityInformer> informer,
                               const std::shared_ptr<Citylife::CitylifeController>& root)
    : ControllerInformerBase(std::move(informer)), _citylifeController(root) {}

CityController::~CityController() = default;

// Base of the lookup chain: Config, StateData, FlushState and LevelData all go through here, so
// once the root is gone they yield nothing or do nothing.
std::shared_ptr<CitylifeGameState> CityController::GameState() const {
  const auto root = CitylifeController();
  return root ? root->GameState() : nullptr;
}

Platform::Ref<CitylifeConfig> CityController::Config() const {
  const auto state = GameState();
  return state ? state->Config() : Platform::Ref<CitylifeConfig>();
}

std::shared_ptr<CitylifeViewController> CityController::ViewController() const {
  const auto root = CitylifeController();
  return root ? root->CityViewController() : nullptr;
}

std::shared_ptr<CitylifeStateData> CityController::StateData() const {
  const auto state = GameState();
  return state ? state->StateData() : nullptr;
}

void CityController::FlushState() {
  if (const auto state = GameState()) state->FlushState();
}

// Asking is not free of effects, since a missing record gets created. Code that only wants to
// look, such as IdleHint, asks the state's HasLevelData first.
std::shared_ptr<CitylifeLevelData> CityController::LevelData(std::int32_t placementId) const {
  const auto state = GameState();
  return state ? state->LevelData(placementId) : nullptr;
}

// ---- start and hints ----------------------------------------------------------------------------

void CityController::OnInitialized() {
  ControllerInformerBase::OnInitialized();
  if (!informer_) return;
  const auto self = std::dynamic_pointer_cast<CityController>(shared_from_this());
  for (const Platform::Ref<BuildingPlacement>& placement : informer_->Placements())
    placement->Create(self.get());
  // Both switches go on before a hint is chosen, because StartFirstTimeHint turns the drag off
  // again; in the other order its lock on panning would be undone.
  SetCameraDragEnabled(true);
  SetCameraInputEnabled(true);
  const std::shared_ptr<CitylifeStateData> data = StateData();
  // A missing state record counts as a tutorial not yet shown.
  if (data && data->IsCityTutorialShowed) {
    LogUtil::Log(*informer_, "Starting simple help hand waiting");
    informer_->StartCoroutine(IdleHint());
  } else {
    LogUtil::Log(*informer_, "Starting tutorial");
    StartFirstTimeHint();
  }
}

void CityController::StartFirstTimeHint() {
  for (const Platform::Ref<BuildingPlacement>& placement : informer_->Placements()) {
    if (placement->ID != 0) continue;
    // This member is what makes the hint exclusive: while it is set and the hand exists,
    // CommandEnterPlacement turns away the other placements.
    _buildingPlacementTutorial = placement;
    ShowTutorialHandOnPlace(placement);
    break;
  }
  // Taps still work; only the pan waits until the child comes back from a placement.
  SetCameraDragEnabled(false);
}

Platform::Routine CityController::IdleHint() {
  // The routine runs on the view and its callbacks may come late, so they hold the controller
  // weakly and do nothing once it is gone.
  const std::weak_ptr<CityController> weak =
      std::dynamic_pointer_cast<CityController>(shared_from_this());
  return Onboarding::Tutorial::WaitInactivity(
      IdleHintSeconds, {},
      [weak] {
        const auto self = weak.lock();
        if (!self || !self->informer_) return;
        Platform::Ref<BuildingPlacement> target;
        const std::vector<Platform::Ref<BuildingPlacement>> placements =
            self->informer_->Placements();
        const auto state = self->GameState();
        // Picks the first placement without a used record. With placements 0, 1 and 2, where 0 is
        // used and 1 has a record with WasUsed false, the hand goes to 1. HasLevelData must be
        // tested first, or LevelData would create records for placements nobody has entered.
        for (const Platform::Ref<BuildingPlacement>& placement : placements) {
          // The stored record, not the one the placement loaded: a placement left before its
          // pits were dug was played on, yet loads none.
          if (!state || !state->HasLevelData(placement->ID) ||
              !state->LevelData(placement->ID)->WasUsed) {
            target = placement;
            break;
          }
        }
        // Reached without a target when all placements are used; then a random one is taken. The
        // index relies on Range leaving out its upper bound: with 3 placements, 3 would run past
        // the end. An empty list leaves no target and no hand.
        if (!target && !placements.empty())
          target = placements[static_cast<std::size_t>(
              Platform::Random::Range(0, static_cast<int>(placements.size())))];
        if (target) self->ShowTutorialHandOnPlace(target);
      },
      [weak] {
        if (const auto self = weak.lock()) self->HideTutorialHand();
      },
      [] { return Platform::Input::GetMouseButtonDown(0); });
}

// ---- the pointing hand --------------------------------------------------------------------------

void CityController::ShowTutorialHand(const Platform::Vector3& position, float distanceFromObject,
                                      std::optional<float> scale) {
  if (!informer_) return;
  // One clone serves repeated calls, hidden and shown again; a new one is made only the first time
  // or after the first-time hint destroyed it.
  if (_handTutorial) {
    _handTutorial->SetActive(true);
  } else if (informer_->TutorialHand) {
    _handTutorial = Platform::Object::Instantiate(informer_->TutorialHand, informer_->Transform());
  } else {
    LogUtil::LogError(*informer_, "The city has no tutorial hand template");
    return;
  }
  const Platform::Ref<Platform::Transform> hand = _handTutorial->Transform();
  // The scale is set on both paths because the clone is reused: a size passed by an earlier caller
  // would otherwise stay for the next one that passes none.
  if (scale)
    hand->SetLocalScale(Platform::Vector3(*scale, *scale, *scale));
  else if (informer_->TutorialHand)
    hand->SetLocalScale(informer_->TutorialHand->Transform()->LocalScale());
  Platform::Ref<TransformLookAtAlignmentBehaviour> facing =
      _handTutorial->GetComponent<TransformLookAtAlignmentBehaviour>();
  if (!facing) facing = _handTutorial->AddComponent<TransformLookAtAlignmentBehaviour>();
  const Platform::Ref<Platform::Camera>& camera = informer_->CityCamera;
  // Assigned anew on each call, so a reused hand follows the current camera, or has no target when
  // there is none.
  facing->Target = camera ? camera->Transform() : Platform::Ref<Platform::Transform>();
  const Platform::Vector3 forward =
      camera ? camera->Transform()->Forward() : Platform::Vector3::Forward();
  // Moves the hand from the target back against the view direction, so it stands on the viewer's
  // side. A target at (0, 0, 10) seen along (0, 0, 1) from distance 5 puts the hand at (0, 0, 5).
  hand->SetPosition(position - forward * distanceFromObject);
}

void CityController::ShowTutorialHandOnPlace(const Platform::Ref<BuildingPlacement>& placement) {
  if (!placement || !placement->TouchCollider) return;
  ShowTutorialHand(placement->TouchCollider->Bounds().Center(), kHandDistance);
}

void CityController::HideTutorialHand() {
  // Only deactivates the clone. _handTutorial stays set, so the test in CommandEnterPlacement also
  // passes for a hidden hand.
  if (_handTutorial) _handTutorial->SetActive(false);
}

// ---- placements ---------------------------------------------------------------------------------

void CityController::CommandSelectOrDeselectPlacement(
    const Platform::Ref<BuildingPlacement>& placement) {
  // There is no toggle: selecting an already selected placement enters it again, and leaving goes
  // through CommandExitFromPlacementToCity.
  CommandEnterPlacement(placement);
}

void CityController::CommandEnterPlacement(const Platform::Ref<BuildingPlacement>& placement) {
  if (!placement || !informer_) return;
  // A hand on screen means one of two things. During the first-time hint only its own placement
  // gets through, and entering it ends the hint for good; otherwise the hand is a mere pointer and
  // is hidden for later use.
  if (_handTutorial) {
    if (_buildingPlacementTutorial && placement != _buildingPlacementTutorial) return;
    if (_buildingPlacementTutorial) {
      SetCameraDragEnabled(true);
      Platform::Object::Destroy(_handTutorial);
      _handTutorial = nullptr;
      // The first-time hint is over: a hand the mini-games show later must not lock the other
      // placements again.
      _buildingPlacementTutorial = nullptr;
      if (const std::shared_ptr<CitylifeStateData> data = StateData()) {
        // Flushed at once, so that the next start of the city takes the idle hint instead of the
        // tutorial even if the player leaves during this placement.
        data->IsCityTutorialShowed = true;
        FlushState();
      }
    } else {
      HideTutorialHand();
    }
  }
  _selectedPlacement = placement;
  placement->OnEntered();
  // Both stay off for the whole visit; the landing of the flight back in
  // CommandExitFromPlacementToCity turns them on again.
  SetCameraDragEnabled(false);
  SetCameraInputEnabled(false);
  // This lookup creates a missing record, so a record alone does not prove the placement was built
  // on; the test below therefore also asks for the one the placement itself loaded.
  const std::shared_ptr<CitylifeLevelData> record = LevelData(placement->ID);
  const std::shared_ptr<CitylifeViewController> screen = ViewController();
  if (screen) {
    // With a loaded record, BlueprintIndex 2 and Complited false the mini-games are shown; index
    // -1 or Complited true leads back to the blueprints.
    if (!placement->LevelData() || !record || record->BlueprintIndex < 0 || record->Complited)
      screen->SetBlueprintsMode(placement);
    else
      screen->CommandShowMinigamesOrStartOne(placement);
  }
  const Platform::Ref<Quarn::Sound::Sound>& sound = record && record->WasUsed
                                                        ? informer_->StartSaleMiniGameSound
                                                        : informer_->StartConstructionMiniGameSound;
  if (sound) Quarn::Sound::SoundUtil::PlayInstance(sound);
  // The last argument saves the present camera pose before the flight starts; the return to the
  // city flies to that saved pose.
  informer_->ZoomPlacement(placement, PlacementFlightSeconds, true);
}

void CityController::CommandSelectBlueprint(
    const Platform::Ref<CitylifeSelectableLevel>& blueprint) {
  // Ends the game but keeps it remembered, so the return to the city or Destroy calls Exit on it
  // again. A mini-game's Exit therefore has to bear repeated calls.
  if (_minigameController) _minigameController->Exit();
  const Platform::Ref<BuildingPlacement> placement = _selectedPlacement;
  if (!placement) return;
  const std::shared_ptr<Citylife::CitylifeGameState> state = GameState();
  if (state && state->LevelStorage()) {
    // The record is changed inside the callback so that the reset is part of what the storage
    // saves.
    state->LevelStorage()->GetLevelDataAndSave(
        placement->ID, [&placement](const std::shared_ptr<CitylifeLevelData>& record) {
          placement->SetUnconstructedState();
          placement->SetLevelData(record);
          // Any negative index reads as "no blueprint" in CommandEnterPlacement.
          record->BlueprintIndex = -1;
          record->IsExcavatorCompleted = false;
          record->IsConcreteMixerCompleted = false;
          // Must run before Complited is cleared, or the earlier completion would be lost. A
          // finished building ends with CompletedOnce true and Complited false; a second reset
          // leaves CompletedOnce as it is.
          if (record->Complited) record->CompletedOnce = true;
          record->Complited = false;
          record->Blocks.reset();
          record->PlacementBlocks.reset();
        });
  }
  // Done even without a level storage: the placement then still takes the blueprint, only the
  // record reset is skipped.
  placement->Clear();
  placement->SetBuilding(this, blueprint);
}

void CityController::CommandStartMiniGame(const MiniGameConfig& entry) {
  if (!informer_) return;
  if (!entry.MiniGameInformer) {
    LogUtil::LogError(*informer_, "The mini-game has no view template");
    return;
  }
  // The clone and its controller stay in locals until both exist. On failure the clone is
  // destroyed, the remembered mini-game is untouched and the screen remains visible for another
  // choice.
  const Platform::Ref<Platform::GameObject> view =
      Platform::Object::Instantiate(entry.MiniGameInformer);
  const Platform::Ref<Platform::MonoBehaviour> minigameInformer = MinigameInformerOf(view);
  std::shared_ptr<ICitylifeMinigameController> controller;
  if (minigameInformer) {
    // A factory failure is turned into a log entry here, so that it takes the same clean-up path
    // as a view without the contract.
    try {
      controller = ControllerFactory::Create<ICitylifeMinigameController>(minigameInformer);
    } catch (const std::exception& error) {
      LogUtil::LogError(*informer_, std::string("The mini-game cannot start: ") + error.what());
    }
  } else {
    LogUtil::LogError(*informer_, "The mini-game's view " + view->Name() +
                                      " does not implement ICitylifeMinigameInformer");
  }
  if (!controller) {
    Platform::Object::Destroy(view);
    return;
  }
  LogUtil::Log(*informer_, "Starting mini-game " + entry.MiniGameInformer->Name());
  // Stored before Initialize and Start, so that MinigameController() already returns this game to
  // code called from within them.
  _minigameController = controller;
  const auto self = std::dynamic_pointer_cast<CityController>(shared_from_this());
  controller->Initialize(_selectedPlacement, self);
  controller->Start(entry);
  // The screen is hidden only after the game has started; the early returns above leave it usable.
  if (const std::shared_ptr<CitylifeViewController> screen = ViewController())
    if (const Platform::Ref<CitylifeViewInformer> screenView = screen->Informer())
      screenView->Hide();
}

void CityController::CommandExitFromPlacementToCity() {
  if (_selectedPlacement) _selectedPlacement->OnExited();
  // The member is emptied before Exit runs, so a call that comes back here from inside Exit finds
  // no game to end twice.
  if (const auto minigame = std::exchange(_minigameController, nullptr)) minigame->Exit();
  if (informer_) {
    const std::weak_ptr<CityController> weak =
        std::dynamic_pointer_cast<CityController>(shared_from_this());
    // Camera control returns only in the completion callback, so the player cannot pull the camera
    // off its path. Without a camera behaviour the callback does not run, but then there is
    // nothing to switch on either.
    informer_->FlyToSettings(informer_->CameraInitialSettings(), PlacementFlightSeconds, [weak] {
      if (const auto self = weak.lock()) {
        self->SetCameraDragEnabled(true);
        self->SetCameraInputEnabled(true);
      }
    });
  }
  // The screen changes mode right away, without waiting for the flight.
  if (const std::shared_ptr<CitylifeViewController> screen = ViewController())
    screen->SetCityMode();
}

// ---- stories ------------------------------------------------------------------------------------

void CityController::PlayStory(const MiniGameConfig& entry, bool playMainStory) {
  // Stops first, so a request that fails below still silences the previous story.
  StopStory();
  if (!informer_) return;
  using Quarn::Engine::Localization::Localizator;
  const auto language = Localizator::CurrentLanguage();
  const std::string name = language ? language->Name() : std::string();
  const LocalizedMiniGameStorySettings* stories = entry.FindStories(name);
  if (stories == nullptr) {
    LogUtil::LogError(*informer_,
                      "The mini-game has no story in " + name + " nor in English; it plays none");
    return;
  }
  const LocalizedMiniGameStorySettings::Clip* chosen =
      playMainStory ? &stories->MainStory : stories->GetRandom();
  // Two cases in one test: the random pick can yield no clip at all, while the main story is a
  // member that exists but may be an empty reference.
  if (chosen == nullptr || chosen->IsNull()) {
    LogUtil::LogError(*informer_, "The mini-game's " + stories->Language + " stories have no " +
                                      (playMainStory ? "main story" : "random story"));
    return;
  }
  // The entry is read-only configuration, so the provider is given a copy and cannot alter the
  // configured reference.
  LocalizedMiniGameStorySettings::Clip reference = *chosen;
  const Platform::Ref<Platform::AudioClip> clip = Quarn::Engine::AssetProvider::Get(reference);
  if (!clip) {
    LogUtil::LogError(*informer_, "The story clip " + reference.Path() + " is missing");
    return;
  }
  if (!informer_->StoryAudioSource) {
    LogUtil::LogError(*informer_, "The city has no story audio source");
    return;
  }
  informer_->StoryAudioSource->SetClip(clip);
  informer_->StoryAudioSource->Play();
}

void CityController::StopStory() {
  if (informer_ && informer_->StoryAudioSource && informer_->StoryAudioSource->IsPlaying())
    informer_->StoryAudioSource->Stop();
}

// ---- camera -------------------------------------------------------------------------------------

void CityController::SetCameraDragEnabled(bool enabled) {
  if (!informer_) return;
  if (const Platform::Ref<CityCameraBehaviour> camera = informer_->CameraBehaviour())
    camera->SetIsDragEnabled(enabled);
}

// Switches input alone, unlike the informer's method of the same name, which covers the drag too.
// Keeping them apart lets the first-time hint block panning while taps still arrive.
void CityController::SetCameraInputEnabled(bool enabled) {
  if (!informer_) return;
  if (const Platform::Ref<CityCameraBehaviour> camera = informer_->CameraBehaviour())
    camera->SetIsInputEnabled(enabled);
}

void CityController::Destroy() {
  // The game goes first, because mini-games use the city view for the camera and the hand, and
  // that view is gone after the base call.
  if (const auto minigame = std::exchange(_minigameController, nullptr)) minigame->Exit();
  ControllerInformerBase::Destroy();
}

}  // namespace Velmoor::App::Citylife
