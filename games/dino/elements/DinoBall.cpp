/*
 * Runs the ball on two counts: the plays left, set by a tap and lowered as each Interact ends, and
 * the seats held by dinosaurs now playing. IsFree compares the two, so a tap opens places and
 * finished visits use them up. Init has to come first, as it sizes the seats and records the
 * resting place that FixedUpdate returns a lost ball to.
 */
#include "games/dino/elements/DinoBall.h"

#include <algorithm>

#include "framework/core/logging/LogUtil.h"
#include "games/dino/DinoConfigEnums.h"
#include "games/dino/flow/DinoGameController.h"
#include "games/dino/pets/DinoController.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/3d/Collider.h"
#include "platform/physics/3d/Collision.h"
#include "platform/render/ParticleSystem.h"

namespace Velmoor::App::Dino {

using Quarn::LogUtil;

GrowthTargetType DinoBall::GetGrowthTarget() const { return GrowthTargetType::ToPlayWithBall; }
DinoPlayerLevelAward DinoBall::GetAwardType() const { return DinoPlayerLevelAward::Ball; }

// With _maxPlayers 2 and two dinosaurs seated, 2 < 2 refuses a third. When one finishes, plays and
// seats both drop to 1, and 1 < 1 still refuses: a freed seat alone opens no place until the ball
// is switched on again.
bool DinoBall::IsFree() const {
  const auto occupied = static_cast<std::int32_t>(_assignedDinos.Occupied());
  return occupied < _activated && occupied < static_cast<std::int32_t>(_assignedDinos.Count());
}

void DinoBall::FixedUpdate() {
  if (!_ballRigidbody || Transform()->Position().y > _home.y - kLostDepth) return;
  LogUtil::LogWarning(*this, "The ball fell off the world: back to its place");
  // Clears the speed gathered in the fall, which would otherwise carry on from the resting place.
  // With a resting height of 1, the ball counts as lost at -4 or lower.
  _ballRigidbody->SetVelocity(Platform::Vector3::Zero());
  Transform()->SetPosition(_home);
}

void DinoBall::Init(const Platform::Ref<DinoGameController>& controller,
                    InteractiveElementActivationState state) {
  DinoInteractiveElementBehaviour::Init(controller, state);
  _home = Transform()->Position();
  // A negative scene value gives no seats; cast straight to std::size_t it would turn into a huge
  // count.
  _assignedDinos.Reset(static_cast<std::size_t>(std::max(0, _maxPlayers)));
  ApplyBodyState();
  if (GameObject()->ActiveInHierarchy()) StartCoroutine(Hop());
}

void DinoBall::ApplyBodyState() {
  if (_ballRigidbody)
    _ballRigidbody->SetIsKinematic(_activationState !=
                                   InteractiveElementActivationState::Activated);
  if (_ballCollider)
    _ballCollider->SetEnabled(_activationState != InteractiveElementActivationState::Deactivated);
}

Platform::Routine DinoBall::Hop() {
  while (GameObject()->ActiveInHierarchy()) {
    co_await Platform::WaitSeconds{kHopInterval};
    if (_activationState == InteractiveElementActivationState::Activated && _activated < 1)
      KickUp(kHopSpeed);
  }
}

void DinoBall::SetActivationState(InteractiveElementActivationState state) {
  DinoInteractiveElementBehaviour::SetActivationState(state);
  // Has to precede the kick: it ends the kinematic state, in which the body would not react to
  // forces.
  ApplyBodyState();
  // The ball jumps out of its box.
  if (state == InteractiveElementActivationState::Activated) KickUp(kKickUpSpeed);
}

void DinoBall::Activate() {
  if (OpenOrIgnoreTap()) return;
  if (_activated == 0) {
    // Set before CallDinos, so that IsFree already offers places while the dinosaurs are being
    // called.
    _activated = _maxPlayers;
    SetOn(true);
    KickUp(kKickUpSpeed);
    if (GameController()) GameController()->CallDinos(GrowthTargetType::ToPlayWithBall);
    PlaySound();
    OnActivated();
  } else {
    KickUp(kKickUpSpeed);
    PlaySound();
  }
  if (_clickPS) _clickPS->Play();
}

Platform::Routine DinoBall::Interact(Platform::Ref<DinoController> dino) {
  _assignedDinos.Take(dino);
  Platform::Routine play = dino->PlayWithBall(Platform::Ref<DinoBall>(this));
  co_await std::move(play);
  _assignedDinos.Release(dino);
  // Never below off: a count past zero would keep a tap from switching the ball on again.
  _activated = std::max(0, _activated - 1);
  if (_activated == 0) SetOn(false);
  // The dinosaur may have been destroyed while the play was awaited, hence the test here; at the
  // start of the visit it must be valid.
  if (dino) dino->GrowthTargetReached();
}

void DinoBall::AddForce(const Platform::Vector3& force, Platform::ForceMode mode) {
  if (_ballRigidbody) _ballRigidbody->AddForce(force, mode);
  PlaySound();
}

void DinoBall::OnCollisionEnter(const Platform::Collision& collision) {
  const Platform::Ref<Platform::Collider> other = collision.Collider();
  if (!other) return;
  const Platform::Ref<Platform::GameObject> otherObject = other->GameObject();
  // The collider may sit on a child object of the dinosaur, so the search goes up through the
  // parents. A dinosaur without a seat here is ignored.
  if (auto dino = otherObject->GetComponentInParent<DinoController>(true)) {
    for (const auto& seated : _assignedDinos.Dinos())
      if (seated && seated == dino) dino->Contact(*this);
    return;
  }
  LogUtil::Log(*this, otherObject->Name());
  if (otherObject->Name() == "Plane" && _ballSource) _ballSource->PlayOneShot(_ballSource->Clip());
}

void DinoBall::KickUp(float speed) {
  if (_ballRigidbody)
    _ballRigidbody->AddForce(Platform::Vector3(0.0f, speed, 0.0f),
                             Platform::ForceMode::VelocityChange);
}

void DinoBall::PlaySound() {
  if (_ballSource) _ballSource->Play();
}

void DinoBall::SetOn(bool on) {
  if (_ballActivatedAnimator) _ballActivatedAnimator->SetBool("On", on);
}

}  // namespace Velmoor::App::Dino
