/*
 * Joins two bodies with a Box2D distance joint. The setters store a value and mark the joint
 * dirty. CreateJoint turns the stored values into a definition, overwriting distance_ with the
 * measured or corrected length.
 */
#include "platform/physics/DistanceJoint2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"

namespace Platform {

namespace {
constexpr float kMinDistance = 0.005f;
}

void DistanceJoint2D::SetDistance(float value) {
  // The floor below would not stop a NaN: comparisons with it are false, so std::max would return
  // it.
  if (!std::isfinite(value)) {
    Debug::LogError("DistanceJoint2D distance must be finite.", this);
    return;
  }
  distance_ = std::max(value, kMinDistance);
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
  if (autoConfigureDistance_) distance_ = Vector2::Distance(build.anchorA, build.anchorB);
  // Serialized values arrive unchecked.
  distance_ = std::isfinite(distance_) ? std::max(distance_, kMinDistance) : 1.0f;
  b2DistanceJointDef def;
  def.bodyA = build.bodyA;
  def.bodyB = build.bodyB;
  def.localAnchorA = build.bodyA->GetLocalPoint({build.anchorA.x, build.anchorA.y});
  def.localAnchorB = build.bodyB->GetLocalPoint({build.anchorB.x, build.anchorB.y});
  def.collideConnected = build.collideConnected;
  def.length = distance_;
  // With zero stiffness there is no spring, so equal limits act as a rigid rod and a zero minimum
  // as a rope: at distance 3 the anchors may be 0 to 3 apart.
  def.minLength = maxDistanceOnly_ ? 0.0f : distance_;
  def.maxLength = distance_;
  def.stiffness = 0;
  def.damping = 0;
  return build.world->CreateJoint(&def);
}

}  // namespace Platform
