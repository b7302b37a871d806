/*
 * Drives one bubble through its life with delayed calls, each kept in its own tween handle so that
 * it can be cancelled or replaced. The flags _launched and _dead decide which taps and timers
 * still count. A pop and the end of the life time both lead to OnDeath, which only starts the
 * death animation; removal is a separate, later step.
 */
#include "games/dino/pools/DinoDirtyPoolBubble.h"

#include <cmath>
#include <numbers>

#include "framework/engine/TweenUtil.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/physics/3d/Collider.h"
#include "platform/physics/3d/Rigidbody.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Dino {

// A kinematic body ignores forces and a disabled collider touches nothing; the delayed call in
// Launch undoes both.
void DinoDirtyPoolBubble::HoldStill() {
  if (_rigidbody) _rigidbody->SetIsKinematic(true);
  if (_sphereCollider) _sphereCollider->SetEnabled(false);
}

void DinoDirtyPoolBubble::Activate() {
  HoldStill();
  // 3 or 4 pushes before a tap pops it.
  _clickCounter = Platform::Random::Range(3, 5);
  // Killing the old call first keeps a repeated activation from firing the trigger twice.
  _growTween.Kill();
  _growTween = Platform::Tweens::DelayedCall(kGrowDelay, [self = Platform::Ref(this)] {
    if (self && self->_animator) self->_animator->SetTrigger("Activation");
  });
}

// Taps count from this moment, while the physics follows only after kPhysicsDelay.
void DinoDirtyPoolBubble::Launch() {
  if (_animator) _animator->SetTrigger("Fly");
  _launched = true;
  _releaseTween.Kill();
  _releaseTween = Platform::Tweens::DelayedCall(kPhysicsDelay, [self = Platform::Ref(this)] {
    // A bubble popped during the delay must not get its physics back.
    if (!self || self->_dead) return;
    if (self->_rigidbody) self->_rigidbody->SetIsKinematic(false);
    if (self->_sphereCollider) self->_sphereCollider->SetEnabled(true);
  });
  _delayedDestroy.Kill();
  _delayedDestroy = Platform::Tweens::DelayedCall(kLifeTime, [self = Platform::Ref(this)] {
    if (self) self->OnDeath();
  });
}

void DinoDirtyPoolBubble::Click() {
  if (!_launched || _dead) return;
  // With a counter of 3, three taps bring it to 2, 1 and 0 and push the bubble; the fourth makes
  // it -1 and pops it.
  --_clickCounter;
  if (_clickCounter < 0) {
    if (_tapBubbleAudioSource && _tapAndKillBubbleAudioSource &&
        _tapAndKillBubbleAudioSource->Clip())
      _tapBubbleAudioSource->PlayOneShot(_tapAndKillBubbleAudioSource->Clip());
    // The life timer has nothing left to do once the tap has popped the bubble.
    Quarn::Engine::TweenUtil::KillAndClear(_delayedDestroy);
    OnDeath();
    return;
  }
  if (_animator) _animator->SetTrigger("Tap");
  // A random direction in the ground plane; the push is as long as strength, whatever the angle.
  const float angle =
      Platform::Random::Range(-std::numbers::pi_v<float>, std::numbers::pi_v<float>);
  const float strength = Platform::Random::Range(3.0f, 6.0f);
  if (_rigidbody)
    _rigidbody->AddForce({strength * std::cos(angle), 0.0f, strength * std::sin(angle)},
                         Platform::ForceMode::VelocityChange);
  if (_tapBubbleAudioSource && _tapBubbleAudioSource->Clip())
    _tapBubbleAudioSource->PlayOneShot(_tapBubbleAudioSource->Clip());
}

void DinoDirtyPoolBubble::OnDeath() {
  // A bubble dies once: the pop tap and the life timer cannot both run it.
  if (_dead) return;
  _dead = true;
  if (_animator) {
    // "Tap" also serves an ordinary push, so "Death" is set first and is already true when the
    // trigger is handled.
    _animator->SetBool("Death", true);
    _animator->SetTrigger("Tap");
  }
  // Cancelled so that a pending release cannot switch the physics on again after HoldStill.
  _releaseTween.Kill();
  HoldStill();
}

void DinoDirtyPoolBubble::DestroyAfterDeath() {
  _removeTween.Kill();
  _removeTween = Platform::Tweens::DelayedCall(kDestroyDelay, [self = Platform::Ref(this)] {
    if (!self) return;
    // Hidden at once, because Destroy takes effect only later in the frame.
    self->GameObject()->SetActive(false);
    Platform::Object::Destroy(self->GameObject());
  });
}

// Pending calls are not tied to the component, so they are cancelled with it.
void DinoDirtyPoolBubble::OnDestroy() {
  _growTween.Kill();
  _releaseTween.Kill();
  _delayedDestroy.Kill();
  _removeTween.Kill();
}

}  // namespace Velmoor::App::Dino
