/*
 * Runs a dinosaur's visit to the water pool as one coroutine, Interact, which walks it in, opens
 * the waterfall mini-game and walks it out again. Interact and the mini-game meet in
 * _minigameState: the game's end callback writes BusyMiniGameCompleted and the coroutine polls for
 * it frame by frame. The water level runs apart from this in Update, towards a target that the
 * visit changes. One of the Init overloads has to come first, as it sets the world, the slots and
 * the start level.
 */
#include "games/dino/pools/DinoWaterPoolController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "games/dino/DinoConfigEnums.h"
#include "games/dino/pets/DinoController.h"
#include "games/dino/pools/DinoPoolWorld.h"
#include "games/dino/pools/DinoWaterfallMinigame.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Velmoor::App::Dino {

namespace {
// A walk that brings the dinosaur no nearer than this is not tried again.
constexpr float kNoProgress = 0.001f;
}  // namespace

GrowthTargetType DinoWaterPoolController::GetGrowthTarget() const {
  return GrowthTargetType::ToPlayWithWaterPool;
}

DinoPlayerLevelAward DinoWaterPoolController::GetAwardType() const {
  return DinoPlayerLevelAward::WaterPool;
}

// One occupied slot makes the whole pool busy, even with other entry spots empty. A slot whose
// dinosaur no longer exists counts as empty.
bool DinoWaterPoolController::IsFree() const {
  const bool occupied = std::any_of(_assignedDinos.begin(), _assignedDinos.end(),
                                    [](const auto& dino) { return static_cast<bool>(dino); });
  return !occupied && _activationState == InteractiveElementActivationState::Activated;
}

void DinoWaterPoolController::Init(const Platform::Ref<DinoGameController>& controller,
                                   InteractiveElementActivationState state) {
  _world = std::make_shared<DinoPoolWorld>(controller);
  DinoInteractiveElementBehaviour::Init(controller, state);
  InitPool();
}

// Takes the world from outside in place of building one over a controller; the base class then
// gets a null controller.
void DinoWaterPoolController::Init(std::shared_ptr<IDinoPoolWorld> world,
                                   InteractiveElementActivationState state) {
  _world = std::move(world);
  DinoInteractiveElementBehaviour::Init(nullptr, state);
  InitPool();
}

void DinoWaterPoolController::InitPool() {
  // At least one slot exists even without entry zones, so a visit can still be recorded; EntrySpot
  // then answers with the pool's own position.
  _assignedDinos.assign(std::max<std::size_t>(1, _activeZones.size()), nullptr);
  if (_minigame) _minigame->SetActive(false);
  // Dropped before subscribing again, so that a repeated Init leaves one handler on the button.
  _backSubscription.Dispose();
  if (_backButton) {
    _backSubscription = _backButton->PointerClick.Subscribe(
        [self = Platform::Ref(this)](Platform::PointerEventData&) {
          if (self) self->SetMiniGameState(WaterPoolMiniGameState::BusyDinoInPosition);
        });
  }
  _minigameState = WaterPoolMiniGameState::Free;
  _targetLevel = _currentLevel = kStartLevel;
  _levelRunning = true;
}

void DinoWaterPoolController::Activate() {
  // Read before OpenOrIgnoreTap, because the branch below needs the state in which the tap found
  // the pool.
  const InteractiveElementActivationState before = _activationState;
  if (OpenOrIgnoreTap()) {
    // The pool needs no switch-on: once open it calls the dinosaurs that want it at once.
    if (before == InteractiveElementActivationState::InBox && _world)
      _world->CallDinos(GrowthTargetType::ToPlayWithWaterPool);
    return;
  }
  // Reached when the tap was not used up by opening. A tap while another mini-game holds the
  // screen does nothing here; Interact opens the game itself once that one is over.
  if (!IsFree() && _minigameState == WaterPoolMiniGameState::BusyDinoInPosition && _world &&
      !_world->IsInMiniGame())
    StartMinigame();
}

void DinoWaterPoolController::Update() {
  if (_levelRunning) StepWaterLevel(Platform::Time::DeltaTime());
}

// Moves the level by a fixed step, so 0.5 to 0.9 takes 0.8 seconds, and near the target it stays
// within one step of it. The swell has a period of 4 seconds and is added after the clamp without
// being stored: the animator can get values from -0.1 to 1.1 while _currentLevel keeps to 0 to 1.
void DinoWaterPoolController::StepWaterLevel(float deltaTime) {
  _currentLevel += (_targetLevel >= _currentLevel ? 1.0f : -1.0f) * deltaTime * kLevelSpeed;
  _currentLevel = std::clamp(_currentLevel, 0.0f, 1.0f);
  if (_waterFallAnimator) {
    const float swell = 0.1f * std::sin(Platform::Time::Time() * std::numbers::pi_v<float> * 0.5f);
    _waterFallAnimator->SetFloat("WaterLevel", _currentLevel + swell);
  }
}

// Seats the dinosaur in the first empty slot and returns its index, which Interact keeps to send
// it out through the same spot. With no slot empty it seats nobody and returns 0.
std::size_t DinoWaterPoolController::TakeSlot(const Platform::Ref<DinoController>& dino) {
  for (std::size_t i = 0; i < _assignedDinos.size(); ++i) {
    if (_assignedDinos[i]) continue;
    _assignedDinos[i] = dino;
    return i;
  }
  return 0;
}

void DinoWaterPoolController::ReleaseSlot(const Platform::Ref<DinoController>& dino) {
  for (auto& seated : _assignedDinos) {
    if (seated && seated == dino) {
      seated = nullptr;
      return;
    }
  }
}

Platform::Vector3 DinoWaterPoolController::EntrySpot(std::size_t slot) const {
  if (slot < _activeZones.size() && _activeZones[slot]) return _activeZones[slot]->Position();
  return Transform()->Position();
}

// Repeats DoMoveTo until the dinosaur is within kArrivalDistance or a walk gains nothing. Starting
// 3.0 away, a walk that ends at 1.2 is followed by another; if that one also ends at 1.2, the
// routine gives up and the caller carries on from there. The dinosaur must exist on entry, since
// its distance is read before the first check.
Platform::Routine DinoWaterPoolController::WalkTo(Platform::Ref<DinoController> dino, float x,
                                                  float z) {
  float distance = dino->GetDistance2Point(x, z);
  while (dino && distance > kArrivalDistance) {
    dino->SetActivity(DinoActivity::MoveToPoint);
    auto walk = dino->DoMoveTo(x, z);
    co_await std::move(walk);
    if (!dino) co_return;
    const float now = dino->GetDistance2Point(x, z);
    // No path, or pressed against something for good: the visit goes on from here.
    if (now > distance - kNoProgress) {
      Quarn::LogUtil::LogWarning(dino->GameObject()->Name() + " cannot reach the water pool spot");
      co_return;
    }
    distance = now;
  }
}

Platform::Routine DinoWaterPoolController::Interact(Platform::Ref<DinoController> dino) {
  // The pool or the dinosaur can be destroyed while the coroutine is suspended, so both references
  // are tested again after the walks and turns before anything is touched.
  const Platform::Ref<DinoWaterPoolController> self(this);
  _minigameState = WaterPoolMiniGameState::BusyDinoEntering;
  const std::size_t slot = TakeSlot(dino);
  Platform::Vector3 target = EntrySpot(slot);

  auto enter = WalkTo(dino, target.x, target.z);
  co_await std::move(enter);
  if (!self || !dino) co_return;

  _targetLevel = kEnteringLevel;
  target = _centerPlace ? _centerPlace->Position() : Transform()->Position();
  dino->SetActivity(DinoActivity::LookAtPoint);
  auto faceCentre = dino->LookAt(target.x, target.z);
  co_await std::move(faceCentre);
  if (!self || !dino) co_return;

  auto wade = WalkTo(dino, target.x, target.z);
  co_await std::move(wade);
  if (!self || !dino) co_return;

  _onDinoInPosition.Invoke();
  dino->SetActivity(DinoActivity::LookAtPoint);
  // Facing the world's −z: towards the child.
  auto faceChild = dino->LookAt(target.x, target.z - 1.0f);
  co_await std::move(faceChild);
  if (!self || !dino) co_return;

  _minigameState = WaterPoolMiniGameState::BusyDinoInPosition;
  while (self && _world && _world->IsInMiniGame()) {
    auto frame = Platform::NextFrame{};
    co_await frame;
  }
  if (!self) co_return;
  StartMinigame();

  // The back button's return to BusyDinoInPosition does not end this wait. A tap can then reopen
  // the game through Activate, and the visit goes on when that round completes.
  while (self && _minigameState != WaterPoolMiniGameState::BusyMiniGameCompleted) {
    auto frame = Platform::NextFrame{};
    co_await frame;
  }
  if (!self || !dino) co_return;

  _onMinigameFinished.Invoke();
  dino->SetActivity(DinoActivity::Dance);
  auto dance = dino->DoSimpleAction("Dance");
  co_await std::move(dance);
  if (!self || !dino) co_return;

  _minigameState = WaterPoolMiniGameState::BusyDinoExiting;
  target = EntrySpot(slot);
  dino->SetActivity(DinoActivity::LookAtPoint);
  auto faceOut = dino->LookAt(target.x, target.z);
  co_await std::move(faceOut);
  if (!self || !dino) co_return;

  _targetLevel = kExitingLevel;
  auto leave = WalkTo(dino, target.x, target.z);
  co_await std::move(leave);
  if (!self || !dino) co_return;

  // The slot and the state are cleared before the dinosaur is told, so whatever
  // GrowthTargetReached sets off already finds the pool without a bather.
  ReleaseSlot(dino);
  _minigameState = WaterPoolMiniGameState::Free;
  dino->GrowthTargetReached();
}

void DinoWaterPoolController::StartMinigame() {
  // The state and the world's mini-game flag change before the fade starts, so a tap during the
  // fade fails the test in Activate and cannot start a second game.
  _minigameState = WaterPoolMiniGameState::BusyMiniGameStarted;
  if (!_world) return;
  _world->SetIsInMiniGame(true);
  _world->FadeInWithCircle(Transform()->Position(), [self = Platform::Ref(this)] {
    if (!self || !self->_world) return;
    const auto world = self->_world;
    world->FadeOut();
    const auto minigame = world->WaterfallMinigame();
    if (!minigame) {
      // Nothing to show: the world stays, the visit goes on as if the child had left at once.
      Quarn::LogUtil::LogError("[DinoWaterPoolController] the world has no waterfall mini-game");
      world->SetIsInMiniGame(false);
      self->_minigameState = WaterPoolMiniGameState::BusyMiniGameCompleted;
      return;
    }
    // Switched off only now that a mini-game is known to exist; the branch above leaves the
    // world's picture on.
    world->SetWorldCameraEnabled(false);
    // The body comes from slot 0. Show makes its own copy of it and, given none, opens without a
    // dinosaur.
    Platform::Ref<Platform::GameObject> body;
    if (!self->_assignedDinos.empty()) {
      const auto& bather = self->_assignedDinos.front();
      if (bather && bather->BodyRoot()) body = bather->BodyRoot()->GameObject();
    }
    minigame->Show(body, false, world->WaterQuestionSum(), [self] {
      if (self) self->_minigameState = WaterPoolMiniGameState::BusyMiniGameCompleted;
    });
  });
}

void DinoWaterPoolController::StartWaterpool() {
  const auto dinos = _world ? _world->Dinosaurs() : std::vector<Platform::Ref<DinoController>>{};
  const auto first = std::find_if(dinos.begin(), dinos.end(),
                                  [](const auto& dino) { return static_cast<bool>(dino); });
  if (first == dinos.end()) {
    Quarn::LogUtil::LogWarning("[DinoWaterPoolController] no dinosaur to bathe: no waterfall");
    return;
  }
  if (_assignedDinos.empty()) _assignedDinos.resize(1);
  // StartMinigame takes the body to show from this slot.
  _assignedDinos.front() = *first;
  StartMinigame();
}

void DinoWaterPoolController::OnDestroy() {
  _backSubscription.Dispose();
  DinoInteractiveElementBehaviour::OnDestroy();
}

}  // namespace Velmoor::App::Dino
