#pragma once
// One level's stretch of river. Init spawns the level's containers and finds the panda; Activate
// (the boat reached the chunk) loads the level's cargo onto the boat; BeginPandaGiveItems (the
// boat stopped) starts the help timer or, on level 0, the drag tutorial. Every cargo that touches
// a container is judged: a fitting one is placed and the panda rejoices, a wrong one makes it sad.
// When all containers are full the panda hands over the gift (its flight ends the level) or waves
// goodbye (the level ends at once). The help button shows after HelpButtonDelay seconds without a
// correct drop, and again after each further quiet period.

#include <memory>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "framework/math/FloatElapsed.h"
#include "games/river_boat/world/BambooSceneInformer.h"
#include "platform/engine/GameObject.h"
#include "shell/app/ui/ControllerBase.h"

namespace Velmoor::App {
struct ControllerFactory;
}

namespace Velmoor::App::Common {
class CargoController;
class ICargoInformer;
class IContainerController;
}  // namespace Velmoor::App::Common

namespace Velmoor::App::Bamboo {

class BambooLevel;
class BambooViewController;
class IPandaController;
class IPlayerController;
class IRewardsController;

class BambooSceneController : public ControllerBase<BambooSceneInformer> {
 public:
  ~BambooSceneController() override;

  // Set-up, right after creation. disableGift: the level was passed before.
  void Init(const Platform::Ref<Platform::GameObject>& chunkObject,
            const Platform::Ref<BambooLevel>& level, bool disableGift,
            std::shared_ptr<IPlayerController> boat, std::shared_ptr<IRewardsController> rewards,
            std::shared_ptr<BambooViewController> viewController);
  // The chunk became current: its cargo goes onto the boat.
  void Activate(std::shared_ptr<IPlayerController> boat);
  // The boat stopped at the block point.
  void BeginPandaGiveItems();
  // A free cargo of the boat and a container that takes it, or both none: the last open
  // container (not full, not a locked sequential one) and a random cargo that fits it.
  void GetFirstEmptyCargoAndContainerCoords(
      std::shared_ptr<Common::CargoController>& cargo,
      std::shared_ptr<Common::IContainerController>& container) const;
  void OnGameEnd();
  // Once: destroys the chunk's object.
  void Dispose();

  Base::Event<>& LevelComplete() { return _levelComplete; }

  const Platform::Ref<BambooLevel>& Level() const noexcept { return _level; }
  const std::vector<std::shared_ptr<Common::IContainerController>>& Containers() const noexcept {
    return _containers;
  }
  const std::shared_ptr<IPandaController>& Panda() const noexcept { return _panda; }
  bool IsHelpTimerAttached() const noexcept { return _helpTimerAttached; }

 protected:
  friend struct Velmoor::App::ControllerFactory;
  explicit BambooSceneController(Platform::Ref<BambooSceneInformer> view);

 private:
  void OnFirstDrag(const Common::CargoController* cargo);
  void OnCargoEnter(Common::IContainerController& container,
                    const Platform::Ref<Common::ICargoInformer>& cargo);
  void AllPlaced();
  void AttachHelpTimer();
  void DetachHelpTimer();
  void HelpCheck();
  void SetHelpButtonVisible(bool visible);
  bool HasGift() const;

  Base::Event<> _levelComplete;
  Platform::Ref<BambooLevel> _level;
  std::vector<std::shared_ptr<Common::IContainerController>> _containers;
  std::shared_ptr<IPlayerController> _boat;
  std::shared_ptr<IPandaController> _panda;
  std::shared_ptr<IRewardsController> _rewards;
  std::shared_ptr<BambooViewController> _viewController;
  Platform::Ref<Platform::GameObject> _chunkObject;
  bool _giftDisabled = false;
  bool _disposed = false;
  bool _helpTimerAttached = false;
  Quarn::FloatElapsed _helpTimer;
  Base::Subscription _helpCheck;
  Base::Subscription _transitionComplete;
  std::vector<Base::Subscription> _subscriptions;
  std::vector<std::pair<const Common::CargoController*, Base::Subscription>>
      _firstDragSubscriptions;
};

}  // namespace Velmoor::App::Bamboo
