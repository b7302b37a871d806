/*
 * Builds the part of a Box2D joint definition that both distance-based joints need, settling the
 * length first and writing it back through `distance`.
 */
#include "platform/physics/2d/detail/DistanceJointDef.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace Platform::detail {

b2DistanceJointDef DistanceJointDef(const JointBuild2D& build, bool autoConfigure,
                                    float& distance) {
  if (autoConfigure) distance = Vector2::Distance(build.anchorA, build.anchorB);
  // The finite test comes first because std::max could let NaN through: NaN or infinity becomes 1,
  // zero or less becomes 0.005.
  distance = std::isfinite(distance) ? std::max(distance, kMinJointDistance) : 1.0f;
  b2DistanceJointDef def;
  def.bodyA = build.bodyA;
  def.bodyB = build.bodyB;
  def.localAnchorA = build.bodyA->GetLocalPoint({build.anchorA.x, build.anchorA.y});
  def.localAnchorB = build.bodyB->GetLocalPoint({build.anchorB.x, build.anchorB.y});
  def.collideConnected = build.collideConnected;
  def.length = distance;
  return def;
}

}  // namespace Platform::detail
