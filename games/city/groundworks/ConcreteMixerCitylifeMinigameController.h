#pragma once
// The concrete mixer game, the second construction step: the pits the excavator dug are filled
// one at a time. Its life:
//
//   Initialize(placement, city)  remembered
//   Start(entry)                 the story, camera drag off, the screen, the mixer at its stand,
//                                the camera to the placement's ConcreteMixerCamera (1 s), every
//                                foundation block of the building back in its pit (DigDepth down),
//                                a random pit offered
//   (the view)                   the child holds a finger on the blinking copy until the
//                                countdown ends; lifting or sliding off pauses it
//   OnBlockPlacingFinished()     the next random pit, or after the last the game completes:
//                                "citylife_level_completed" ("ConcreteMixer"), the record saved
//                                with IsСoncreteMixerCompleted, Exit, the camera back to the
//                                building camera (2 s), the screen's next mini-game
//   Exit()                       the story stops, camera drag on, the record marked used; an
//                                unfinished fill empties every pit again; the views go
//
// A building without foundation blocks on its placement is logged and completes at once.

#include <memory>
#include <vector>

#include "games/city/flow/ICitylifeMinigame.h"
#include "shell/app/ui/ControllerBase.h"
// The base checks the informer class, which must be complete here.
#include "games/city/groundworks/ConcreteMixerCitylifeMinigameInformer.h"

namespace Velmoor::App::Citylife {

class ConcreteMixerMinigameViewController;
class GroundBlockBehaviour;

class ConcreteMixerCitylifeMinigameController final
    : public ControllerInformerBase<ConcreteMixerCitylifeMinigameInformer,
                                    ConcreteMixerCitylifeMinigameController>,
      public ICitylifeMinigameController {
 public:
  static constexpr const char* AnalyticsName = "ConcreteMixer";
  static constexpr float kMachineCameraFlight = 1.0f;
  static constexpr float kBuildingCameraFlight = 2.0f;

  explicit ConcreteMixerCitylifeMinigameController(
      Platform::Ref<ConcreteMixerCitylifeMinigameInformer> informer);
  ~ConcreteMixerCitylifeMinigameController() override;

  using ControllerInformerBase::Initialize;
  void Initialize(const Platform::Ref<BuildingPlacement>& placement,
                  const std::shared_ptr<CityController>& city) override;
  void Start(const MiniGameConfig& entry) override;
  void Exit() override;

  // The same as OnBlockPlacingFinished.
  void CommandEndMixingBlock();
  void OnBlockPlacingFinished();

  const Platform::Ref<BuildingPlacement>& Placement() const noexcept { return _placement; }
  std::shared_ptr<CityController> City() const { return _city.lock(); }
  const std::shared_ptr<ConcreteMixerMinigameViewController>& ViewController() const noexcept {
    return _viewController;
  }
  int StepIndex() const noexcept { return _stepIndex; }
  const std::vector<Platform::Ref<GroundBlockBehaviour>>& UndiggedBlocks() const noexcept {
    return _undiggedBlocks;
  }

 private:
  void OfferNextBlock();
  void Complete();

  Platform::Ref<BuildingPlacement> _placement;
  std::weak_ptr<CityController> _city;
  std::shared_ptr<ConcreteMixerMinigameViewController> _viewController;
  int _stepIndex = 0;
  std::vector<Platform::Ref<GroundBlockBehaviour>> _undiggedBlocks;
  bool _completing = false;
};

}  // namespace Velmoor::App::Citylife
