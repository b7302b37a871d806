#pragma once
// The contract of the three construction mini-games (excavator, concrete mixer, crane). The city
// controller clones an entry's MiniGameInformer template, makes its controller through the
// controller factory (each controller class is marked ControllerForAttribute for its view type),
// then calls Initialize(placement, city), which stores the two and then binds the view to the
// controller (the ControllerInformerBase's Initialize(): the informer's Initialize(controller),
// then OnInitialized), and then Start(entry). Exit ends the game; it may come again after the
// game ended by itself and then only repeats what has no further effect.
//
// A controller deriving from ControllerInformerBase declares `using ControllerInformerBase::
// Initialize;` beside its override, so that the base's Initialize() stays visible.

#include <memory>

#include "platform/engine/Object.h"
#include "shell/app/ui/Informers.h"

namespace Velmoor::App::Citylife {

class BuildingPlacement;
class CityController;
class CitylifeLevelData;
struct MiniGameConfig;

class ICitylifeMinigameController : public virtual IController {
 public:
  ~ICitylifeMinigameController() override = default;

  virtual void Initialize(const Platform::Ref<BuildingPlacement>& placement,
                          const std::shared_ptr<CityController>& city) = 0;
  virtual void Start(const MiniGameConfig& entry) = 0;
  virtual void Exit() = 0;
};

// Implemented by the mini-game view's root component (beside MonoControllerInformerBase).
class ICitylifeMinigameInformer {
 public:
  virtual ~ICitylifeMinigameInformer() = default;

  // The view's part of the game's Exit.
  virtual void OnExit() = 0;
  // True when the record says this game is done on its placement (crane: Complited; excavator:
  // IsExcavatorCompleted; mixer: IsConcreteMixerCompleted).
  virtual bool IsCompleted(const CitylifeLevelData& record) const = 0;
};

}  // namespace Velmoor::App::Citylife
