#pragma once
// Pins the two bodies together at the anchors and lets them turn about it, optionally within
// angle limits and driven by a motor. Angles are in degrees; the joint angle is the own body's
// rotation relative to the connected body, counter-clockwise positive, 0 when the joint was made.

#include "platform/physics/2d/Joint2D.h"
#include "platform/physics/PhysicsTypes.h"

namespace Platform {

struct JointMotor2D {
  float motorSpeed = 0;  // degrees per second
  float maxMotorTorque = 10000;
  friend bool operator==(const JointMotor2D&, const JointMotor2D&) = default;
};

struct JointAngleLimits2D {
  float min = 0;  // degrees
  float max = 359;
  friend bool operator==(const JointAngleLimits2D&, const JointAngleLimits2D&) = default;
};

class HingeJoint2D : public Joint2D {
 public:
  HingeJoint2D() : Joint2D(true) {}

  bool UseMotor() const noexcept { return useMotor_; }
  void SetUseMotor(bool value);
  JointMotor2D Motor() const noexcept { return motor_; }
  void SetMotor(const JointMotor2D& value);
  bool UseLimits() const noexcept { return useLimits_; }
  void SetUseLimits(bool value);
  JointAngleLimits2D Limits() const noexcept { return limits_; }
  void SetLimits(const JointAngleLimits2D& value);

  // 0 while the joint is not in the physics world.
  float JointAngle() const;
  float JointSpeed() const;

 protected:
  b2Joint* CreateJoint(const detail::JointBuild2D& build) override;

 private:
  friend void RegisterPhysicsTypes(Base::Reflection::Registry& registry);
  bool useMotor_ = false;
  bool useLimits_ = false;
  JointMotor2D motor_;
  JointAngleLimits2D limits_;
};

}  // namespace Platform
