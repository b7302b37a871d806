/*
 * Turns cargo drops into placements, panda reactions and the end of the level. Init subscribes to
 * the spawned containers, and a drop then runs through OnCargoEnter, which asks the boat for the
 * cargo's controller, places the cargo and, once no container is left open, calls AllPlaced to
 * raise the level-complete event at once or after the reward transition. The help timer runs
 * beside this: a flag shared by the first-drag handlers, BeginPandaGiveItems and AllPlaced tells
 * whether it is attached, and accepted drops reset it. Init has to come before Activate, since it
 * stores the level that Activate reads.
 */
#include "games/river_boat/world/BambooSceneController.h"

#include <algorithm>
#include <utility>

#include "base/Errors.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/scene/SpawnSystem.h"
#include "games/common/cargo/CargoController.h"
#include "games/common/cargo/IContainerController.h"
#include "games/common/cargo/IContainerInformer.h"
#include "games/common/cargo/SequentialContainerController.h"
#include "games/river_boat/world/IPandaController.h"
#include "games/river_boat/world/IPandaInformer.h"
#include "games/river_boat/world/IPlayerController.h"
#include "games/river_boat/world/detail/BambooSceneNeighbours.h"
#include "platform/engine/Component.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "shell/app/ui/ControllerFactory.h"

namespace Velmoor::App::Bamboo {

using Common::CargoController;
using Common::ICargoInformer;
using Common::IContainerController;
using Common::IContainerInformer;
using Common::SequentialContainerController;

BambooSceneController::BambooSceneController(Platform::Ref<BambooSceneInformer> view)
    : ControllerBase<BambooSceneInformer>(std::move(view)) {}

// The handlers capture this, so the subscriptions end here; one that outlived the controller would
// call into freed memory.
BambooSceneController::~BambooSceneController() {
  _helpCheck.Dispose();
  _transitionComplete.Dispose();
  for (auto& subscription : _subscriptions) subscription.Dispose();
  for (auto& subscription : _firstDragSubscriptions) subscription.second.Dispose();
}

void BambooSceneController::Init(const Platform::Ref<Platform::GameObject>& chunkObject,
                                 const Platform::Ref<BambooLevel>& level, bool disableGift,
                                 std::shared_ptr<IPlayerController> boat,
                                 std::shared_ptr<IRewardsController> rewards,
                                 std::shared_ptr<BambooViewController> viewController) {
  _chunkObject = chunkObject;
  _level = level;
  _giftDisabled = disableGift;
  _boat = std::move(boat);
  _rewards = std::move(rewards);
  _viewController = std::move(viewController);
  if (!informer_) return;

  const Lib::Spawning::SpawnInfo& containers = Neighbours::SceneSpawnInfo(_level);
  // A record with nothing to place (the finale's) needs no layout.
  if (const auto& spawns = informer_->ContainerSpawns(); spawns && !containers.Prefabs.empty()) {
    // The containers of the new objects only: whatever the container held is destroyed at the
    // end of the frame and is still found until then.
    Lib::Spawning::SpawnSystem::Placed placed;
    // A layout that cannot be spawned is logged and leaves placed empty, so set-up goes on to the
    // panda with no containers.
    try {
      placed = spawns->Load(&containers, true);
    } catch (const Base::Exception& error) {
      Quarn::LogUtil::LogError(
          "[BambooSceneController] The level's containers cannot be spawned: " +
          std::string(error.Message()));
    }
    for (const auto& object : placed) {
      if (!object) continue;
      for (const auto& view : object->GetComponentsInChildren<IContainerInformer>()) {
        auto container =
            ControllerFactory::Create<IContainerController>(view.As<Platform::Component>());
        _subscriptions.push_back(container->CargoEnter().Subscribe(
            [this](IContainerController& c, const Platform::Ref<ICargoInformer>& cargo) {
              OnCargoEnter(c, cargo);
            }));
        _containers.push_back(std::move(container));
      }
    }
  }

  if (const auto panda = informer_->GameObject()->GetComponentInChildren<IPandaInformer>()) {
    _panda = ControllerFactory::Create<IPandaController>(panda.As<Platform::Component>());
  } else {
    Quarn::LogUtil::LogError(
        "[BambooSceneController] The chunk has no panda: its level ends without a gift.");
  }
  if (!_panda) return;

  // Three cases: with a gift, the reward flight starts when the panda shows it; with gifts
  // disabled or hidden by the setting, the panda's gift is hidden; else nothing is wired.
  if (HasGift()) {
    _subscriptions.push_back(_panda->GiftShown().Subscribe([this](IPandaController&) {
      if (!informer_ || !_rewards) return;
      const auto panda = informer_->GameObject()->GetComponentInChildren<IPandaInformer>();
      if (!panda) return;
      Neighbours::ShowReward(*_rewards, panda->RewardPosition(), informer_->RewardSpawns(),
                             Neighbours::RewardSpawnInfo(_level),
                             panda->PandaSounds().GiftFlySound);
    }));
  } else if (_giftDisabled || Neighbours::HideGiftSetting()) {
    _panda->HideGift();
  }
  // Otherwise a gift without a reward layout: the panda keeps it and only waves goodbye.
}

// Asked by Init to wire the reward and by AllPlaced to choose the ending; the two must agree, or
// the level would wait for a reward flight that nothing starts. A true result also tells AllPlaced
// that the panda exists.
bool BambooSceneController::HasGift() const {
  return !_giftDisabled && _panda && Neighbours::RewardSpawnInfo(_level).Layout;
}

void BambooSceneController::Activate(std::shared_ptr<IPlayerController> boat) {
  _boat = std::move(boat);
  if (!_boat) return;
  const bool firstLevel = Neighbours::LevelId(_level) == 0;
  _boat->LoadLevel(Neighbours::PlayerSpawnInfo(_level),
                   [this, firstLevel](const std::shared_ptr<CargoController>& cargo) {
                     if (!firstLevel || !cargo) return;
                     // The raw pointer is only compared, never dereferenced, so it neither keeps
                     // the cargo alive nor needs it to be.
                     CargoController* key = cargo.get();
                     _firstDragSubscriptions.emplace_back(
                         key, cargo->DragBegan().Subscribe(
                                  [this, key](Common::ICargoController&) { OnFirstDrag(key); }));
                   });
}

// A cargo reports only its first drag, as its own subscription ends here. With two cargos dragged
// in turn, the first attaches the timer; the second finds it attached and leaves the elapsed time
// alone.
void BambooSceneController::OnFirstDrag(const Common::CargoController* cargo) {
  for (auto& [key, subscription] : _firstDragSubscriptions)
    if (key == cargo) subscription.Dispose();
  if (!_helpTimerAttached) AttachHelpTimer();
}

void BambooSceneController::BeginPandaGiveItems() {
  // On level 0 an attached timer means that a cargo was already dragged, so neither the tutorial
  // nor a new timer is needed.
  if (Neighbours::LevelId(_level) != 0) {
    if (!_helpTimerAttached) AttachHelpTimer();
  } else if (!_helpTimerAttached) {
    // No cargo was dragged yet on the first level: show how.
    Neighbours::ShowDragHelp();
  }
}

// A cargo unknown to the boat, or one whose CanEnter is false, is ignored without a reaction; only
// a cargo that may enter but does not fit makes the panda sad. A wrong drop leaves the help timer
// running.
void BambooSceneController::OnCargoEnter(IContainerController& container,
                                         const Platform::Ref<ICargoInformer>& cargo) {
  if (!_boat) return;
  const auto controller = _boat->GetControllerFor(cargo);
  if (!controller || !controller->CanEnter()) return;
  if (!container.CanPlace(cargo)) {
    if (_panda) _panda->Sad();
    return;
  }
  _helpTimer.Reset();
  SetHelpButtonVisible(false);
  if (_panda) _panda->HideDream();
  // The cargo is placed before sequential containers progress and before fullness is tested, so
  // this drop counts in the test; testing earlier would miss the drop that completes the level.
  container.Place(cargo);
  for (const auto& each : _containers)
    if (auto sequential = std::dynamic_pointer_cast<SequentialContainerController>(each))
      sequential->Progress();
  controller->Enter();
  const bool allFull = std::all_of(_containers.begin(), _containers.end(),
                                   [](const auto& each) { return each->IsFull(); });
  if (allFull) {
    AllPlaced();
  } else if (_panda) {
    _panda->Joy();
  }
}

void BambooSceneController::AllPlaced() {
  DetachHelpTimer();
  SetHelpButtonVisible(false);
  if (HasGift() && _rewards) {
    _panda->Gift();
    _transitionComplete.Dispose();
    // The handler drops its own subscription before raising, so one AllPlaced call raises the
    // event at most once even if further transitions complete.
    _transitionComplete = Neighbours::SubscribeTransitionComplete(*_rewards, [this] {
      _transitionComplete.Dispose();
      _levelComplete.Raise();
    });
    return;
  }
  if (_panda) _panda->Bye();
  _levelComplete.Raise();
}

void BambooSceneController::GetFirstEmptyCargoAndContainerCoords(
    std::shared_ptr<CargoController>& cargo,
    std::shared_ptr<IContainerController>& container) const {
  cargo = nullptr;
  container = nullptr;
  std::shared_ptr<IContainerController> free;
  // Walks from the back: with three containers, the last full and the second a locked sequential
  // one, the first is chosen. Only this one is tried; if no cargo fits it, both results stay null.
  for (auto it = _containers.rbegin(); it != _containers.rend(); ++it) {
    if ((*it)->IsFull()) continue;
    const auto sequential = std::dynamic_pointer_cast<SequentialContainerController>(*it);
    if (sequential && !sequential->IsUnlocked()) continue;
    free = *it;
    break;
  }
  if (!free || !_boat) return;
  // Sorting by random keys shuffles the cargo, so repeated help need not point at the same one;
  // equal keys keep the boat's order.
  std::vector<std::pair<int, std::shared_ptr<CargoController>>> keyed;
  for (const auto& each : _boat->CargoControllers())
    keyed.emplace_back(Platform::Random::Range(0, 2147483647), each);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [key, each] : keyed) {
    if (!each || !each->Informer()) continue;
    if (free->CanPlace(each->Informer()) && each->CanEnter()) {
      cargo = each;
      container = free;
      return;
    }
  }
}

void BambooSceneController::OnGameEnd() {
  if (_panda) _panda->OnGameEnd();
}

// The flag makes a second call do nothing and also stops HelpCheck from showing the button.
void BambooSceneController::Dispose() {
  if (_disposed) return;
  _disposed = true;
  _helpCheck.Dispose();
  if (_chunkObject) Quarn::Engine::EngineUtil::DestroyObject(_chunkObject);
}

// Starts from zero and replaces an earlier update subscription, so the timer is not advanced twice
// a frame.
void BambooSceneController::AttachHelpTimer() {
  _helpTimerAttached = true;
  _helpTimer.Target = Neighbours::HelpButtonDelay();
  _helpTimer.Value = 0.0f;
  _helpCheck.Dispose();
  if (informer_) _helpCheck = informer_->SubscribeUpdate([this] { HelpCheck(); });
}

void BambooSceneController::DetachHelpTimer() {
  _helpTimerAttached = false;
  _helpCheck.Dispose();
}

void BambooSceneController::HelpCheck() {
  if (_disposed) return;
  if (_helpTimer.CheckElapsed(Platform::Time::DeltaTime())) SetHelpButtonVisible(true);
}

void BambooSceneController::SetHelpButtonVisible(bool visible) {
  if (_viewController) Neighbours::SetHelpButtonVisible(*_viewController, visible);
}

}  // namespace Velmoor::App::Bamboo
