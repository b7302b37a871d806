/*
 * Builds a Box2D distance joint from stored settings: the setters keep a value and mark the joint
 * dirty, and CreateJoint reads the values when the joint is next made.
 */
#include "platform/physics/2d/DistanceJoint2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/physics/2d/detail/DistanceJointDef.h"

namespace Platform {

void DistanceJoint2D::SetDistance(float value) {
  if (!std::isfinite(value)) {
    Debug::LogError("DistanceJoint2D distance must be finite.", this);
    return;
  }
  distance_ = std::max(value, detail::kMinJointDistance);
  MarkDirty();
}

void DistanceJoint2D::SetAutoConfigureDistance(bool value) {
  autoConfigureDistance_ = value;
  MarkDirty();
}

void DistanceJoint2D::SetMaxDistanceOnly(bool value) {
  maxDistanceOnly_ = value;
  MarkDirty();
}

b2Joint* DistanceJoint2D::CreateJoint(const detail::JointBuild2D& build) {
  b2DistanceJointDef def = detail::DistanceJointDef(build, autoConfigureDistance_, distance_);
  // With a distance of 3, the rope form lets the anchors be 0 to 3 apart; otherwise both limits
  // are 3 and the length is fixed.
  def.minLength = maxDistanceOnly_ ? 0.0f : distance_;
  def.maxLength = distance_;
  // Zero stiffness means no spring, so the length limits alone hold the bodies.
  def.stiffness = 0;
  def.damping = 0;
  return build.world->CreateJoint(&def);
}

}  // namespace Platform
