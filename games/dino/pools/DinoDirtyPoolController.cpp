/*
 * Runs visits to the pool from three pieces of state: the count of places still open, the seats
 * taken by dinosaurs, and the bubble now waiting. Init sizes the seats and has to come before
 * Activate, which opens the places and creates the first bubble. Each Interact takes a seat, plays
 * the visit and launches the bubble, then hands over to Played, which frees the seat and either
 * prepares the next bubble or stops the sound.
 */
#include "games/dino/pools/DinoDirtyPoolController.h"

#include <algorithm>

#include "framework/core/logging/LogUtil.h"
#include "games/dino/DinoConfigEnums.h"
#include "games/dino/pets/DinoController.h"
#include "games/dino/pools/DinoDirtyPoolBubble.h"
#include "games/dino/pools/DinoPoolWorld.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Velmoor::App::Dino {

GrowthTargetType DinoDirtyPoolController::GetGrowthTarget() const {
  return GrowthTargetType::ToPlayWithDirtyPool;
}

DinoPlayerLevelAward DinoDirtyPoolController::GetAwardType() const {
  return DinoPlayerLevelAward::DirtyPool;
}

// Finished visits lower _activated, so a free seat alone is not enough: with 3 zones and one visit
// done, 2 places remain, and two seated dinosaurs already make it full. Switched off, the test is
// 0 < 0 and the answer is false.
bool DinoDirtyPoolController::IsFree() const {
  const auto occupied = static_cast<std::int32_t>(_assignedDinos.Occupied());
  return occupied < _activated && occupied < static_cast<std::int32_t>(_assignedDinos.Count());
}

void DinoDirtyPoolController::Init(const Platform::Ref<DinoGameController>& controller,
                                   InteractiveElementActivationState state) {
  _world = std::make_shared<DinoPoolWorld>(controller);
  DinoInteractiveElementBehaviour::Init(controller, state);
  InitPool();
}

// Takes a ready-made world in place of one built around a game controller; the base then gets no
// controller.
void DinoDirtyPoolController::Init(std::shared_ptr<IDinoPoolWorld> world,
                                   InteractiveElementActivationState state) {
  _world = std::move(world);
  DinoInteractiveElementBehaviour::Init(nullptr, state);
  InitPool();
}

void DinoDirtyPoolController::InitPool() {
  SetDebugText("");
  // One seat per zone, so the zones must be filled in before Init.
  _assignedDinos.Reset(_activeZones.size());
}

void DinoDirtyPoolController::Activate() {
  if (OpenOrIgnoreTap()) return;
  if (_activated != 0) return;
  // Set before the dinosaurs are called, because IsFree answers false while the count is 0.
  _activated = static_cast<std::int32_t>(_activeZones.size());
  if (_world) _world->CallDinos(GrowthTargetType::ToPlayWithDirtyPool);
  if (_poolAnimator) _poolAnimator->SetTrigger("Activation");
  CreateBigBubble();
  OnActivated();
}

// Clones the template into its own place and pose. _bubble then points to the new clone, while a
// bubble launched earlier lives on by its own timers.
void DinoDirtyPoolController::CreateBigBubble() {
  if (!_bigBubblePrefab) {
    Quarn::LogUtil::LogError("[DinoDirtyPoolController] " + GameObject()->Name() +
                             " has no bubble template");
    return;
  }
  const auto source = _bigBubblePrefab->Transform();
  auto clone = Platform::Object::Instantiate(_bigBubblePrefab, source->Parent(), true);
  clone->Transform()->SetPosition(source->Position());
  clone->Transform()->SetRotation(source->Rotation());
  clone->Transform()->SetLocalScale(source->LocalScale());
  clone->SetActive(true);
  _bubble = clone->GetComponent<DinoDirtyPoolBubble>();
  if (_bubble) _bubble->Activate();
  // Started only when silent, so a further bubble does not restart the loop.
  if (_poolAudioSourceLoop && !_poolAudioSourceLoop->IsPlaying()) _poolAudioSourceLoop->Play();
}

// Plays one visit from walk to launch. The pool or the dinosaur may be destroyed while it waits,
// so both references are tested after each await before anything of theirs is used.
Platform::Routine DinoDirtyPoolController::Interact(Platform::Ref<DinoController> dino) {
  const Platform::Ref<DinoDirtyPoolController> self(this);
  const std::string dinoName = dino->GameObject()->Name();
  const std::string poolName = GameObject()->Name();
  Quarn::LogUtil::LogWarning(dinoName + " start interact with " + poolName);
  const std::size_t spot = _assignedDinos.TakeSpot(dino);
  // A spot without a usable zone falls back to the pool's own position.
  const Platform::Vector3 zone = spot < _activeZones.size() && _activeZones[spot]
                                     ? _activeZones[spot]->Position()
                                     : Transform()->Position();

  dino->SetActivity(DinoActivity::MoveToPoint);
  auto walk = dino->DoMoveTo(zone.x, zone.z);
  co_await std::move(walk);
  if (!self || !dino) co_return;

  const Platform::Vector3 pool = Transform()->Position();
  dino->SetActivity(DinoActivity::LookAtPoint);
  auto look = dino->LookAt(pool.x, pool.z);
  co_await std::move(look);
  if (!self || !dino) co_return;

  dino->SetActivity(DinoActivity::RoarFront);
  for (int roar = 0; roar < 2; ++roar) {
    auto action = dino->DoSimpleAction("RoarFront");
    co_await std::move(action);
    if (!self || !dino) co_return;
  }

  dino->SetActivity(DinoActivity::Stay);
  if (_poolAnimator) _poolAnimator->SetTrigger("Fly");
  // Must come before Played, which may put a new bubble into _bubble; in the other order the new
  // one would take off and the old one stay behind.
  if (_bubble) _bubble->Launch();

  Played(dino);
  dino->GrowthTargetReached();
  Quarn::LogUtil::LogWarning(dinoName + " end interact with " + poolName);
}

// Closes one place per visit. With 2 zones the first visit leaves 1 and a new bubble grows; the
// second leaves 0, which stops the sound and lets Activate switch the pool on again.
void DinoDirtyPoolController::Played(const Platform::Ref<DinoController>& dino) {
  _assignedDinos.Release(dino);
  // Never below 0, which means "off": a pool counted below it would never switch on again.
  _activated = std::max<std::int32_t>(0, _activated - 1);
  if (_activated < 1) {
    if (_poolAudioSourceLoop) _poolAudioSourceLoop->Stop();
  } else {
    CreateBigBubble();
  }
}

}  // namespace Velmoor::App::Dino
