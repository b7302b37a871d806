/*
 * Turns hinge settings kept in degrees into a Box2D revolute joint, which works in radians, and
 * reads its angle and speed back in degrees. The setters store values and mark the joint dirty, so
 * a change reaches Box2D when CreateJoint runs again. CreateJoint checks the stored limits and
 * motor once more, because not all values come through the setters.
 */
#include "platform/physics/2d/HingeJoint2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/math/Mathf.h"

namespace Platform {

void HingeJoint2D::SetUseMotor(bool value) {
  useMotor_ = value;
  MarkDirty();
}

void HingeJoint2D::SetMotor(const JointMotor2D& value) {
  if (!std::isfinite(value.motorSpeed) || !std::isfinite(value.maxMotorTorque)) {
    Debug::LogError("HingeJoint2D motor values must be finite.", this);
    return;
  }
  motor_ = {value.motorSpeed, std::max(value.maxMotorTorque, 0.0f)};
  MarkDirty();
}

void HingeJoint2D::SetUseLimits(bool value) {
  useLimits_ = value;
  MarkDirty();
}

void HingeJoint2D::SetLimits(const JointAngleLimits2D& value) {
  if (!std::isfinite(value.min) || !std::isfinite(value.max)) {
    Debug::LogError("HingeJoint2D limits must be finite.", this);
    return;
  }
  // Stored in the order given, even when min is above max; CreateJoint sorts the pair.
  limits_ = value;
  MarkDirty();
}

float HingeJoint2D::JointAngle() const {
  // The cast holds because CreateJoint makes nothing but revolute joints.
  auto* joint = static_cast<b2RevoluteJoint*>(NativeJoint());
  return joint != nullptr ? joint->GetJointAngle() * Mathf::Rad2Deg : 0.0f;
}

float HingeJoint2D::JointSpeed() const {
  auto* joint = static_cast<b2RevoluteJoint*>(NativeJoint());
  return joint != nullptr ? joint->GetJointSpeed() * Mathf::Rad2Deg : 0.0f;
}

b2Joint* HingeJoint2D::CreateJoint(const detail::JointBuild2D& build) {
  b2RevoluteJointDef def;
  def.bodyA = build.bodyA;
  def.bodyB = build.bodyB;
  // The build's anchors are world points, while Box2D wants each in its own body's frame.
  def.localAnchorA = build.bodyA->GetLocalPoint({build.anchorA.x, build.anchorA.y});
  def.localAnchorB = build.bodyB->GetLocalPoint({build.anchorB.x, build.anchorB.y});
  // Taking the present angle difference as reference makes the joint angle start at 0, so the
  // limits count from the pose at creation.
  def.referenceAngle = build.bodyB->GetAngle() - build.bodyA->GetAngle();
  def.collideConnected = build.collideConnected;
  // Serialized values arrive unchecked.
  if (!std::isfinite(limits_.min) || !std::isfinite(limits_.max)) limits_ = {};
  // One bad value resets the whole motor to its defaults, whereas SetMotor clamps a negative
  // torque to 0 and keeps the speed.
  if (!std::isfinite(motor_.motorSpeed) || !std::isfinite(motor_.maxMotorTorque) ||
      motor_.maxMotorTorque < 0)
    motor_ = {};
  def.enableLimit = useLimits_;
  // Box2D needs lower <= upper: limits of 90 and -30 become -30 to 90 degrees, about -0.52 to 1.57
  // radians.
  def.lowerAngle = std::min(limits_.min, limits_.max) * Mathf::Deg2Rad;
  def.upperAngle = std::max(limits_.min, limits_.max) * Mathf::Deg2Rad;
  def.enableMotor = useMotor_;
  def.motorSpeed = motor_.motorSpeed * Mathf::Deg2Rad;
  def.maxMotorTorque = motor_.maxMotorTorque;
  return build.world->CreateJoint(&def);
}

}  // namespace Platform
