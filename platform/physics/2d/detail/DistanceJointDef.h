#pragma once
// What the distance and spring joints share when they are made. Physics module only.

#include <box2d/b2_distance_joint.h>

#include "platform/physics/2d/detail/Physics2DSlots.h"

namespace Platform::detail {

// The shortest distance a distance-based joint keeps.
inline constexpr float kMinJointDistance = 0.005f;

// A Box2D distance joint between the build's anchors, its length `distance`: taken from the
// anchors first when `autoConfigure`, and brought back to a usable value (serialized values arrive
// unchecked). Limits, stiffness and damping are the caller's.
b2DistanceJointDef DistanceJointDef(const JointBuild2D& build, bool autoConfigure, float& distance);

}  // namespace Platform::detail
