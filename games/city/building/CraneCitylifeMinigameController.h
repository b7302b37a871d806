#pragma once
// The crane game: the last construction step on a placement. The chosen blueprint's building is
// stacked block by block, then the placement's own decoration blocks: each block offered is shown
// as a ghost; a press on it (a block without looks) or a look picked in the screen's panel (a
// block with two or more) lowers it into place. Back takes the last block down again and offers
// it; forward puts it back. Progress is recorded per block (only blocks that carry a look), so a
// half-built house resumes after the last recorded block, and a fully recorded building resumes
// on the placement's blocks.
//
// Steps: _buildingStepIndex is the block offered in the current host's BlocksOrder;
// _buildingStepIndexMax the furthest reached by placing on the current run of hosts (forward is
// offered below it). Placing hides forward; redo of the last block of the last host leaves no
// ghost and completes nothing. Completion (the last block placed): the analytics event, the
// record saved Complited and CompletedOnce, a celebration for 4 s (real time), then back to the
// city, which ends the game. Exit saves what stands and marks the placement used.

#include <cstdint>
#include <memory>

#include "games/city/flow/ICitylifeMinigame.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "shell/app/ui/ControllerBase.h"

namespace Velmoor::App {
struct ControllerFactory;
}

namespace Velmoor::App::Citylife {

struct BlockStyle;
class BuildingBlockBehaviour;
class BuildingBlockHostBase;
class BuildingPlacement;
class CityController;
class CraneCitylifeMinigameInformer;
class CraneMinigameViewController;
struct MiniGameConfig;

class CraneCitylifeMinigameController final
    : public ControllerInformerBase<CraneCitylifeMinigameInformer, CraneCitylifeMinigameController>,
      public virtual ICitylifeMinigameController {
 public:
  static constexpr float kCelebrationSeconds = 4.0f;

  // ICitylifeMinigameController
  void Initialize(const Platform::Ref<BuildingPlacement>& placement,
                  const std::shared_ptr<CityController>& city) override;
  void Start(const MiniGameConfig& entry) override;
  void Exit() override;
  using ControllerInformerBase::Initialize;

  void CommandSelectBlockStyle(const BlockStyle& style);
  void CommandMinigameBack();
  void CommandMinigameForward();
  void PutBlockInPlace();
  // From the view: a press on the ghost of a block without looks.
  void OnPartClicked();

  std::int32_t BuildingStepIndex() const noexcept { return _buildingStepIndex; }
  std::int32_t BuildingStepIndexMax() const noexcept { return _buildingStepIndexMax; }
  const Platform::Ref<BuildingBlockHostBase>& CurrentHost() const noexcept { return _currentHost; }
  bool IsBuildingPlacement() const;
  bool IsCompletedRun() const noexcept { return _completed; }
  const Platform::Ref<BuildingPlacement>& Placement() const noexcept { return _placement; }
  std::shared_ptr<CityController> City() const { return _cityController.lock(); }
  const std::shared_ptr<CraneMinigameViewController>& ViewController() const noexcept {
    return _viewController;
  }
  const Platform::Ref<Platform::GameObject>& Celebration() const noexcept { return _celebration; }

 private:
  friend struct App::ControllerFactory;
  using ControllerInformerBase::ControllerInformerBase;

  std::shared_ptr<CraneCitylifeMinigameController> Self();
  void SetBuildingBlockStage();
  void OnBlockPlacingFinished();
  void CompleteConstruction();
  void StartSurfaceFade();
  void SetBackEnabled(bool enabled);
  void SetForwardEnabled(bool enabled);
  Platform::Ref<BuildingBlockBehaviour> CurrentBlock() const;
  std::int32_t HostBlockCount(const Platform::Ref<BuildingBlockHostBase>& host) const;
  Platform::Ref<BuildingBlockHostBase> BuildingHost() const;
  Platform::Ref<BuildingBlockHostBase> PlacementHost() const;

  // The city owns the running game: a weak back-reference.
  std::weak_ptr<CityController> _cityController;
  Platform::Ref<BuildingPlacement> _placement;
  std::shared_ptr<CraneMinigameViewController> _viewController;
  std::int32_t _buildingStepIndex = 0;
  std::int32_t _buildingStepIndexMax = 0;
  Platform::Ref<BuildingBlockHostBase> _currentHost;
  bool _isBuildingPlacement = false;
  bool _completed = false;
  bool _exited = false;
  Platform::Tween _asphaltTween;
  Platform::Tween _celebrationTween;
  Platform::Ref<Platform::GameObject> _celebration;
  Platform::Ref<Platform::Material> _surfaceMaterialBeforeFade;
};

}  // namespace Velmoor::App::Citylife
