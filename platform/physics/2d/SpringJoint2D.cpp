#include "platform/physics/2d/SpringJoint2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/physics/2d/detail/DistanceJointDef.h"

namespace Platform {

namespace {
// Farther than anything in a scene is from anything else.
constexpr float kFarLimit = 100000.0f * b2_lengthUnitsPerMeter;
}  // namespace

void SpringJoint2D::SetDistance(float value) {
  if (!std::isfinite(value)) {
    Debug::LogError("SpringJoint2D distance must be finite.", this);
    return;
  }
  distance_ = std::max(value, detail::kMinJointDistance);
  MarkDirty();
}

void SpringJoint2D::SetAutoConfigureDistance(bool value) {
  autoConfigureDistance_ = value;
  MarkDirty();
}

void SpringJoint2D::SetFrequency(float value) {
  if (!std::isfinite(value)) {
    Debug::LogError("SpringJoint2D frequency must be finite.", this);
    return;
  }
  frequency_ = std::max(value, 0.0f);
  MarkDirty();
}

void SpringJoint2D::SetDampingRatio(float value) {
  if (!std::isfinite(value)) {
    Debug::LogError("SpringJoint2D damping ratio must be finite.", this);
    return;
  }
  dampingRatio_ = std::clamp(value, 0.0f, 1.0f);
  MarkDirty();
}

b2Joint* SpringJoint2D::CreateJoint(const detail::JointBuild2D& build) {
  b2DistanceJointDef def = detail::DistanceJointDef(build, autoConfigureDistance_, distance_);
  // Serialized values arrive unchecked.
  if (!std::isfinite(frequency_) || frequency_ < 0) frequency_ = 1.0f;
  if (!std::isfinite(dampingRatio_)) dampingRatio_ = 0.0f;
  dampingRatio_ = std::clamp(dampingRatio_, 0.0f, 1.0f);
  float stiffness = 0, damping = 0;
  if (frequency_ > 0)
    b2LinearStiffness(stiffness, damping, frequency_, dampingRatio_, build.bodyA, build.bodyB);
  if (stiffness > 0) {
    // A spring both ways around its rest length. The far limit stays finite: Box2D's limit
    // bias is the gap times the step rate, which overflows for an unbounded gap and, once the
    // anchors meet (the spring has no direction then), turns the velocities into NaN.
    def.minLength = 0;
    def.maxLength = kFarLimit;
    def.stiffness = stiffness;
    def.damping = damping;
  } else {
    def.minLength = distance_;
    def.maxLength = distance_;
  }
  return build.world->CreateJoint(&def);
}

}  // namespace Platform
