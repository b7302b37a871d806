#pragma once
// Keeps the anchors `Distance` apart (at most that far with `MaxDistanceOnly`, like a rope). With
// `AutoConfigureDistance` (the default) the distance is taken whenever the joint is made.

#include "platform/physics/2d/Joint2D.h"
#include "platform/physics/PhysicsTypes.h"

namespace Platform {

class DistanceJoint2D : public Joint2D {
 public:
  DistanceJoint2D() : Joint2D(false) {}

  float Distance() const noexcept { return distance_; }
  // At least 0.005.
  void SetDistance(float value);
  bool AutoConfigureDistance() const noexcept { return autoConfigureDistance_; }
  void SetAutoConfigureDistance(bool value);
  bool MaxDistanceOnly() const noexcept { return maxDistanceOnly_; }
  void SetMaxDistanceOnly(bool value);

 protected:
  b2Joint* CreateJoint(const detail::JointBuild2D& build) override;

 private:
  friend void RegisterPhysicsTypes(Base::Reflection::Registry& registry);
  float distance_ = 1.0f;
  bool autoConfigureDistance_ = true;
  bool maxDistanceOnly_ = false;
};

}  // namespace Platform
