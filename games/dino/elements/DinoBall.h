#pragma once
// The ball: a physical ball the dinosaurs chase and kick. A tap on the opened ball switches it
// on for `_maxPlayers` plays (the animator's "On"), kicks it up and calls the dinosaurs that want
// the ball; each finished play frees one place, and the last one switches it off. A tap on a
// switched-on ball only kicks it up again. While opened and off, it hops every 5 s to draw the
// child's attention. Until it is opened its body is held still; a Deactivated ball has no
// collider either.
//
// Contacts: a dinosaur that plays with the ball and touches it ends its chase (DinoController's
// Contact); a bounce on the ground (an object named "Plane") plays the ball's sound. A ball kicked
// off the world's edge falls back onto its place: a dinosaur could never reach it, and its play
// would never end.

#include <cstdint>

#include "games/dino/elements/DinoElementSeats.h"
#include "games/dino/elements/DinoInteractiveElementBehaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/physics/3d/IPhysicsMessages.h"
#include "platform/physics/3d/Rigidbody.h"

namespace Platform {
class Animator;
class AudioSource;
class Collider;
class ParticleSystem;
}  // namespace Platform

namespace Velmoor::App::Dino {

class DinoBall final : public DinoInteractiveElementBehaviour, public Platform::IPhysicsMessages {
 public:
  static constexpr float kHopInterval = 5.0f;
  static constexpr float kHopSpeed = 3.0f;
  static constexpr float kKickUpSpeed = 5.0f;
  // Below this height under where it stands the ball has left the world (kicked over the edge):
  // it is put back where it stood, at rest.
  static constexpr float kLostDepth = 5.0f;

  DinoBall() = default;

  GrowthTargetType GetGrowthTarget() const override;
  bool IsFree() const override;
  void Activate() override;
  void Init(const Platform::Ref<DinoGameController>& controller,
            InteractiveElementActivationState state) override;
  Platform::Routine Interact(Platform::Ref<DinoController> dino) override;
  DinoPlayerLevelAward GetAwardType() const override;
  void SetActivationState(InteractiveElementActivationState state) override;

  // A kick: the force on the ball's body in that mode, with the ball's sound.
  void AddForce(const Platform::Vector3& force, Platform::ForceMode mode);

  // Plays left in the current switch-on; 0 = off.
  std::int32_t PlaysLeft() const noexcept { return _activated; }
  const DinoElementSeats& Seats() const noexcept { return _assignedDinos; }

  void OnCollisionEnter(const Platform::Collision& collision) override;

  // The scene's fields.
  std::int32_t _maxPlayers = 1;
  Platform::Ref<Platform::Rigidbody> _ballRigidbody;
  Platform::Ref<Platform::Collider> _ballCollider;
  Platform::Ref<Platform::AudioSource> _ballSource;
  Platform::Ref<Platform::ParticleSystem> _clickPS;
  Platform::Ref<Platform::Animator> _ballActivatedAnimator;

 protected:
  void FixedUpdate() override;

 private:
  Platform::Routine Hop();
  void KickUp(float speed);
  void PlaySound();
  void ApplyBodyState();
  void SetOn(bool on);

  std::int32_t _activated = 0;
  DinoElementSeats _assignedDinos;
  Platform::Vector3 _home;  // where it stood at Init
};

}  // namespace Velmoor::App::Dino
