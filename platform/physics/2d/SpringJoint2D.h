#pragma once
// A spring between the anchors with rest length `Distance`, oscillating at `Frequency` (Hz; 0 is
// a rigid link) and damped by `DampingRatio` (0 .. 1). With `AutoConfigureDistance` (the
// default) the rest length is taken whenever the joint is made.

#include "platform/physics/2d/Joint2D.h"
#include "platform/physics/PhysicsTypes.h"

namespace Platform {

class SpringJoint2D : public Joint2D {
 public:
  SpringJoint2D() : Joint2D(false) {}

  float Distance() const noexcept { return distance_; }
  // At least 0.005.
  void SetDistance(float value);
  bool AutoConfigureDistance() const noexcept { return autoConfigureDistance_; }
  void SetAutoConfigureDistance(bool value);
  float Frequency() const noexcept { return frequency_; }
  // At least 0.
  void SetFrequency(float value);
  float DampingRatio() const noexcept { return dampingRatio_; }
  // Clamped to 0 .. 1.
  void SetDampingRatio(float value);

 protected:
  b2Joint* CreateJoint(const detail::JointBuild2D& build) override;

 private:
  friend void RegisterPhysicsTypes(Base::Reflection::Registry& registry);
  float distance_ = 1.0f;
  bool autoConfigureDistance_ = true;
  float frequency_ = 1.0f;
  float dampingRatio_ = 0.0f;
};

}  // namespace Platform
