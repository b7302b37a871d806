#pragma once
// The city scene's controller over the CityInformer. Its start prepares every placement
// (BuildingPlacement::Create), switches the camera on and shows the first-time hand on placement 0
// (camera drag off, only that placement reacts; "Starting tutorial") or, once the state record has
// IsCityTutorialShowed, arms the idle hand: after 4 s without a press it points at the first
// placement not yet played on ("Starting simple help hand waiting").
//
// Entering a placement (a tap through the camera): the camera's input off, the blueprints offered
// (no record, no blueprint or a completed building) or the mini-games, the sale or construction
// sound, the flight to the placement's building camera. A chosen blueprint resets the record
// (keeping CompletedOnce) and the placement takes it. A chosen mini-game is cloned from its entry's
// template, its controller made by the controller factory and started; the controller stays
// remembered after the game ended by itself until the return to the city, which ends it, flies
// back and switches the camera on again when the flight lands.
//
// The mini-games reach the city through this class: the state and its records, the camera
// flights (Informer()), the pointing hand, the stories. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "games/city/CitylifeConfig.h"
#include "games/city/CitylifeStateData.h"
// The base checks the informer class, which must be complete here.
#include "games/city/flow/CityInformer.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Vector3.h"
#include "shell/app/ui/ControllerBase.h"

namespace Velmoor::App::Citylife {

class BuildingPlacement;
class CitylifeController;
class CitylifeGameState;
class CitylifeSelectableLevel;
class CitylifeViewController;
class ICitylifeMinigameController;

class CityController final : public ControllerInformerBase<CityInformer, CityController> {
 public:
  static constexpr float PlacementFlightSeconds = 2.0f;
  static constexpr float IdleHintSeconds = 4.0f;

  CityController(Platform::Ref<CityInformer> informer,
                 const std::shared_ptr<Citylife::CitylifeController>& root);
  ~CityController() override;

  // The root controller and, through it, the running state, its configuration and the screen;
  // none once they are gone.
  std::shared_ptr<Citylife::CitylifeController> CitylifeController() const {
    return _citylifeController.lock();
  }
  std::shared_ptr<Citylife::CitylifeGameState> GameState() const;
  Platform::Ref<CitylifeConfig> Config() const;
  std::shared_ptr<CitylifeViewController> ViewController() const;
  // The state record and its flush; the placement's record (created when missing).
  std::shared_ptr<CitylifeStateData> StateData() const;
  void FlushState();
  std::shared_ptr<CitylifeLevelData> LevelData(std::int32_t placementId) const;

  const Platform::Ref<BuildingPlacement>& SelectedPlacement() const noexcept {
    return _selectedPlacement;
  }
  // The running (or last ended) mini-game; none since the last return to the city.
  const std::shared_ptr<ICitylifeMinigameController>& MinigameController() const noexcept {
    return _minigameController;
  }
  // The placement the first-time hand points at; none outside the first-time hint.
  const Platform::Ref<BuildingPlacement>& BuildingPlacementTutorial() const noexcept {
    return _buildingPlacementTutorial;
  }
  // The pointing hand's object once cloned (it may be hidden).
  const Platform::Ref<Platform::GameObject>& HandTutorial() const noexcept { return _handTutorial; }

  void CommandEnterPlacement(const Platform::Ref<BuildingPlacement>& placement);
  void CommandSelectOrDeselectPlacement(const Platform::Ref<BuildingPlacement>& placement);
  void CommandSelectBlueprint(const Platform::Ref<CitylifeSelectableLevel>& blueprint);
  void CommandStartMiniGame(const MiniGameConfig& entry);
  void CommandExitFromPlacementToCity();

  // The entry's story in the localiser's language, else the "English" one: its MainStory or a
  // random one of its RandomStories, on the StoryAudioSource. No set for either language, or a
  // clip that cannot be had, is logged and plays nothing.
  void PlayStory(const MiniGameConfig& entry, bool playMainStory);
  void StopStory();

  // The hand at position - camera forward × distance, facing the camera, at (scale, scale, scale)
  // or the template's scale.
  void ShowTutorialHand(const Platform::Vector3& position, float distanceFromObject,
                        std::optional<float> scale = std::nullopt);
  // At the centre of the placement's touch collider bounds, distance 5.
  void ShowTutorialHandOnPlace(const Platform::Ref<BuildingPlacement>& placement);
  void HideTutorialHand();

  // Camera switches of the city camera's behaviour (nothing without it).
  void SetCameraDragEnabled(bool enabled);
  void SetCameraInputEnabled(bool enabled);

  // Ends a running mini-game, then destroys the city view.
  void Destroy() override;

 protected:
  void OnInitialized() override;

 private:
  void StartFirstTimeHint();
  Platform::Routine IdleHint();

  std::weak_ptr<Citylife::CitylifeController> _citylifeController;
  std::shared_ptr<ICitylifeMinigameController> _minigameController;
  Platform::Ref<BuildingPlacement> _selectedPlacement;
  Platform::Ref<Platform::GameObject> _handTutorial;
  Platform::Ref<BuildingPlacement> _buildingPlacementTutorial;
};

}  // namespace Velmoor::App::Citylife
