/*
 * Runs the plant as a count of open play places, next to a coroutine that snaps at dinosaurs
 * nearby. Activate fills _activated, Interact holds a seat for one visit and Played gives it back
 * and lowers the count; Snapping reads the same count to know whether the plant is awake.
 * SetActivationState and Init both end in ApplyObstacles, so the colliders follow the activation
 * state. The snap sound hangs on the animator's state reactors, which are connected when Snapping
 * begins and again after the box is opened.
 */
#include "games/dino/elements/DinoPlantController.h"

#include <algorithm>
#include <string>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/animation/AnimatorStateReactorBehaviour.h"
#include "games/dino/DinoConfigEnums.h"
#include "games/dino/elements/detail/ElementVisit.h"
#include "games/dino/flow/DinoGameController.h"
#include "games/dino/pets/DinoController.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/physics/3d/Collider.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Dino {

using Quarn::LogUtil;

GrowthTargetType DinoPlantController::GetGrowthTarget() const {
  return GrowthTargetType::ToPlayWithPlant;
}
DinoPlayerLevelAward DinoPlantController::GetAwardType() const {
  return DinoPlayerLevelAward::Plant;
}

void DinoPlantController::Init(const Platform::Ref<DinoGameController>& controller,
                               InteractiveElementActivationState state) {
  DinoInteractiveElementBehaviour::Init(controller, state);
  SetDebugText("0");
  _assignedDinos.Reset(_activeZones.size());
  ApplyObstacles();
}

void DinoPlantController::SetActivationState(InteractiveElementActivationState state) {
  // Kept before the base call changes _activationState; without it a repeated change to Activated
  // would look like a fresh opening and connect the reactors again.
  const InteractiveElementActivationState previous = _activationState;
  DinoInteractiveElementBehaviour::SetActivationState(state);
  if (state == InteractiveElementActivationState::Activated &&
      previous != InteractiveElementActivationState::Activated) {
    LogUtil::Log(*this, "AssignReactors");
    // The opened body's animator is only now in the scene.
    _assignReactorsTimer.Kill();
    // The delayed call holds a reference that it tests before use, and OnDestroy kills the timer
    // as well.
    Platform::Ref<DinoPlantController> self(this);
    _assignReactorsTimer = Platform::Tweens::DelayedCall(0.5f, [self] {
      if (self) self->AssignAttackReactors();
    });
  }
  ApplyObstacles();
}

void DinoPlantController::ApplyObstacles() {
  // InBox counts as earned, so the obstacles already stand while the gift box does.
  const bool earned = _activationState != InteractiveElementActivationState::Deactivated;
  if (_planCollider) _planCollider->SetEnabled(earned);
  if (_plantCapsuleCollider) _plantCapsuleCollider->SetEnabled(earned);
  if (_plantNavMeshObstacle) _plantNavMeshObstacle->SetEnabled(earned);
}

bool DinoPlantController::IsFree() const {
  const auto occupied = static_cast<std::int32_t>(_assignedDinos.Occupied());
  // With 3 zones and one visit finished, _activated is 2: two seated dinosaurs then make the plant
  // busy although the third zone is empty.
  return occupied < _activated && occupied < static_cast<std::int32_t>(_assignedDinos.Count());
}

void DinoPlantController::Activate() {
  if (OpenOrIgnoreTap()) return;
  // A tap during a wake-up must not refill the count, and it leaves before OnActivated, so the
  // event is raised once per wake-up.
  if (_activated != 0) return;
  // Filled before CallDinos, because IsFree answers false while the count is 0.
  _activated = static_cast<std::int32_t>(_activeZones.size());
  SetDebugText(std::to_string(_activated));
  if (GameController()) GameController()->CallDinos(GrowthTargetType::ToPlayWithPlant);
  if (_plantAnimator) _plantAnimator->SetBool("Active", true);
  OnActivated();
}

Platform::Routine DinoPlantController::Interact(Platform::Ref<DinoController> dino) {
  detail::LogVisit(dino, " start interact with ", *this);
  const Platform::Vector3 spot =
      detail::SpotPosition(_activeZones, _assignedDinos.TakeSpot(dino), *this);
  dino->SetActivity(DinoActivity::MoveToPoint);
  Platform::Routine walk = dino->DoMoveTo(spot.x, spot.z);
  co_await std::move(walk);

  const Platform::Vector3 plant = Transform()->Position();
  dino->SetActivity(DinoActivity::LookAtPoint);
  Platform::Routine turn = dino->LookAt(plant.x, plant.z);
  co_await std::move(turn);

  dino->SetActivity(DinoActivity::RoarFront);
  for (int roar = 0; roar < kRoarsPerVisit; ++roar) {
    Platform::Routine action = dino->DoSimpleAction("RoarFront");
    co_await std::move(action);
  }

  dino->SetActivity(DinoActivity::Stay);
  // Played comes first, so that the seat is free and the count lowered by the time the dinosaur's
  // wish is closed.
  Played(dino);
  dino->GrowthTargetReached();
  detail::LogVisit(dino, " end interact with ", *this);
}

void DinoPlantController::Played(const Platform::Ref<DinoController>& dino) {
  _assignedDinos.Release(dino);
  // Stops at 0, the value that means asleep to Activate, IsFree and Snapping.
  _activated = std::max(0, _activated - 1);
  SetDebugText(std::to_string(_activated));
  if (_activated == 0 && _plantAnimator) _plantAnimator->SetBool("Active", false);
}

void DinoPlantController::Start() { StartCoroutine(Snapping()); }

Platform::Routine DinoPlantController::Snapping() {
  co_await Platform::EndOfFrame{};
  AssignAttackReactors();
  while (GameObject()->ActiveInHierarchy()) {
    // The wait stands at the top of the loop so that the continue below still passes through it; a
    // sleeping plant would otherwise spin without yielding.
    co_await Platform::WaitSeconds{kSnapCheckInterval};
    if (!GameController() || _activated == 0) continue;
    const Platform::Vector3 plant = Transform()->Position();
    bool snapped = false;
    // The controller's list order decides, not the distance: the first dinosaur within range is
    // snapped at even if a later one is closer.
    for (const auto& dino : GameController()->DinoControllers()) {
      if (!dino) continue;
      const Platform::Vector3 at = dino->Transform()->Position();
      if (Platform::Vector3::Distance(at, plant) >= kSnapDistance) continue;
      LogUtil::Log(*this, Base::Format("Attack dino {0} {1} < {2}", dino->GameObject()->Name(),
                                       at.x, plant.x));
      // For a plant at x 10, a dinosaur at x 8 gives AttackLeft and one at x 12 AttackRight; an
      // equal x counts as right.
      if (_plantAnimator) _plantAnimator->SetTrigger(at.x < plant.x ? "AttackLeft" : "AttackRight");
      snapped = true;
      break;
    }
    // The rest is added to the regular interval, so the next check comes 3.5 s after a snap.
    if (snapped) co_await Platform::WaitSeconds{kSnapRest};
  }
}

void DinoPlantController::OnDestroy() {
  _assignReactorsTimer.Kill();
  for (auto& subscription : _attackSubscriptions) subscription.Dispose();
  _attackSubscriptions.clear();
  DinoInteractiveElementBehaviour::OnDestroy();
}

void DinoPlantController::AssignAttackReactors() {
  // Connected again after each opening: the old connections go first, so a snap sounds once.
  for (auto& subscription : _attackSubscriptions) subscription.Dispose();
  _attackSubscriptions.clear();
  if (!_plantAnimator) return;
  // The handlers capture the audio source rather than the plant, and test it again when the state
  // is entered.
  Platform::Ref<Platform::AudioSource> source = _plantAudioSource;
  for (const auto& reactor :
       _plantAnimator->GetBehaviours<Lib::Animation::AnimatorStateReactorBehaviour>()) {
    // Tag is optional: a reactor without one compares unequal and is passed over.
    if (reactor->Tag() != std::optional<std::string>("Attack")) continue;
    _attackSubscriptions.push_back(reactor->InRange().Subscribe([source](const auto&) {
      if (source) source->PlayOneShot(source->Clip());
    }));
  }
}

}  // namespace Velmoor::App::Dino
