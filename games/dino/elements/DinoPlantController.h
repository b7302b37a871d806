#pragma once
// The plant: a tap on the opened plant wakes it ("Active") with one play place per active zone
// and calls the dinosaurs that want the plant; while woken, further taps do nothing. Each visit
// walks the dinosaur to its zone, turns it to the plant and lets it roar at it three times; the
// last visit puts the plant back to sleep. While woken the plant snaps (the triggers "AttackLeft"
// and "AttackRight", towards the dinosaur's side) at the first dinosaur closer than 5 units,
// checking every half second and resting 3 s after a snap; the animator's states tagged "Attack"
// play the snap sound. Its colliders and navigation obstacle stand only once it is earned.

#include <cstdint>
#include <vector>

#include "games/dino/elements/DinoElementSeats.h"
#include "games/dino/elements/DinoInteractiveElementBehaviour.h"

namespace Platform {
class Animator;
class AudioSource;
class Collider;
class NavMeshObstacle;
}  // namespace Platform

namespace Velmoor::App::Dino {

class DinoPlantController final : public DinoInteractiveElementBehaviour {
 public:
  static constexpr float kSnapDistance = 5.0f;
  static constexpr float kSnapCheckInterval = 0.5f;
  static constexpr float kSnapRest = 3.0f;
  static constexpr int kRoarsPerVisit = 3;

  DinoPlantController() = default;

  GrowthTargetType GetGrowthTarget() const override;
  bool IsFree() const override;
  void Activate() override;
  void Init(const Platform::Ref<DinoGameController>& controller,
            InteractiveElementActivationState state) override;
  Platform::Routine Interact(Platform::Ref<DinoController> dino) override;
  DinoPlayerLevelAward GetAwardType() const override;
  void SetActivationState(InteractiveElementActivationState state) override;

  // A visit ended: frees the dinosaur's place; the last one puts the plant to sleep.
  void Played(const Platform::Ref<DinoController>& dino);

  // Play places still open in the current wake-up; 0 = asleep.
  std::int32_t PlacesLeft() const noexcept { return _activated; }
  const DinoElementSeats& Seats() const noexcept { return _assignedDinos; }

  // The scene's fields.
  Platform::Ref<Platform::Animator> _plantAnimator;
  std::vector<Platform::Ref<Platform::Transform>> _activeZones;
  Platform::Ref<Platform::Collider> _planCollider;
  Platform::Ref<Platform::Collider> _plantCapsuleCollider;
  Platform::Ref<Platform::NavMeshObstacle> _plantNavMeshObstacle;
  Platform::Ref<Platform::AudioSource> _plantAudioSource;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Platform::Routine Snapping();
  void AssignAttackReactors();
  void ApplyObstacles();

  std::int32_t _activated = 0;
  DinoElementSeats _assignedDinos;
  std::vector<Base::Subscription> _attackSubscriptions;
  Platform::Tween _assignReactorsTimer;
};

}  // namespace Velmoor::App::Dino
