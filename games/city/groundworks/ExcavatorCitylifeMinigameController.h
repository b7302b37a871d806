#pragma once
// The excavator game, the first construction step on a placement. Its life:
//
//   Initialize(placement, city)  remembered
//   Start(entry)                 the story (main the first time, random after), camera drag off,
//                                the screen, the excavator at its stand, the camera to the
//                                placement's ExcavatorCamera (1 s), the building's foundation
//                                blocks without colliders, a random one offered
//   CommandDigGround()           the child tapped the waiting block: it is dug, then the next
//                                random one is offered, or, after the last, the game completes:
//                                "citylife_level_completed" ("Excavator"), the record saved with
//                                IsExcavatorCompleted and the blueprint's id, Exit, the camera back
//                                to the building camera (2 s), the screen's next mini-game
//   Exit()                       the story stops, camera drag on, the record marked used; an
//                                unfinished dig puts every foundation block back; the views go
//
// A building without foundation blocks on its placement leaves nothing to dig: it is logged and
// the game completes at once, so that the placement can go on to the mixer and the crane.

#include <memory>
#include <vector>

#include "games/city/flow/ICitylifeMinigame.h"
#include "shell/app/ui/ControllerBase.h"
// The base checks the informer class, which must be complete here.
#include "games/city/groundworks/ExcavatorCitylifeMinigameInformer.h"

namespace Velmoor::App::Citylife {

class ExcavatorMinigameViewController;
class GroundBlockBehaviour;

class ExcavatorCitylifeMinigameController final
    : public ControllerInformerBase<ExcavatorCitylifeMinigameInformer,
                                    ExcavatorCitylifeMinigameController>,
      public ICitylifeMinigameController {
 public:
  static constexpr const char* AnalyticsName = "Excavator";
  static constexpr float kMachineCameraFlight = 1.0f;
  static constexpr float kBuildingCameraFlight = 2.0f;

  explicit ExcavatorCitylifeMinigameController(
      Platform::Ref<ExcavatorCitylifeMinigameInformer> informer);
  ~ExcavatorCitylifeMinigameController() override;

  using ControllerInformerBase::Initialize;
  void Initialize(const Platform::Ref<BuildingPlacement>& placement,
                  const std::shared_ptr<CityController>& city) override;
  void Start(const MiniGameConfig& entry) override;
  void Exit() override;

  void CommandDigGround();
  void OnBlockPlacingFinished();

  const Platform::Ref<BuildingPlacement>& Placement() const noexcept { return _placement; }
  std::shared_ptr<CityController> City() const { return _city.lock(); }
  const std::shared_ptr<ExcavatorMinigameViewController>& ViewController() const noexcept {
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
  std::shared_ptr<ExcavatorMinigameViewController> _viewController;
  int _stepIndex = 0;
  std::vector<Platform::Ref<GroundBlockBehaviour>> _undiggedBlocks;
  bool _completing = false;
};

}  // namespace Velmoor::App::Citylife
