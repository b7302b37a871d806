#pragma once
// Drives bodies along the surface of the colliders on its object that have UsedByEffector set,
// like a conveyor belt: each step, every dynamic body touching such a collider gets an impulse
// along the surface towards `Speed` (positive: to the right on the top face, the surface running
// clockwise). `ForceScale` (0 .. 1) is the share of the missing speed made up per step;
// `SpeedVariation` adds a random 0 .. variation to the speed. Without `UseFriction` and
// `UseBounce` those contacts have no friction and no bounce.

#include "platform/engine/Behaviour.h"
#include "platform/physics/PhysicsTypes.h"

namespace Platform {

class SurfaceEffector2D : public Behaviour {
 public:
  SurfaceEffector2D() = default;

  float Speed() const noexcept { return speed_; }
  void SetSpeed(float value);
  float SpeedVariation() const noexcept { return speedVariation_; }
  void SetSpeedVariation(float value);
  float ForceScale() const noexcept { return forceScale_; }
  // Clamped to 0 .. 1.
  void SetForceScale(float value);
  // Push at the contact points instead of at the body's centre of mass.
  bool UseContactForce() const noexcept { return useContactForce_; }
  void SetUseContactForce(bool value) { useContactForce_ = value; }
  bool UseFriction() const noexcept { return useFriction_; }
  void SetUseFriction(bool value) { useFriction_ = value; }
  bool UseBounce() const noexcept { return useBounce_; }
  void SetUseBounce(bool value) { useBounce_ = value; }

 private:
  friend void RegisterPhysicsTypes(Base::Reflection::Registry& registry);
  float speed_ = 0;
  float speedVariation_ = 0;
  float forceScale_ = 0.1f;
  bool useContactForce_ = false;
  bool useFriction_ = false;
  bool useBounce_ = false;
};

}  // namespace Platform
