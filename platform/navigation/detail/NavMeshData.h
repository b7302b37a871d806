#pragma once
// What one NavMeshSurface baked: its ground in the plan, already shrunk by its agent radius,
// and the ground faces, which give the corners their heights.

#include <memory>
#include <vector>

#include "platform/engine/math/Vector3.h"
#include "platform/navigation/detail/PlanGeometry.h"

namespace Platform {
class NavMeshSurface;
}

namespace Platform::detail {

struct GroundFace {
  Vector3 a, b, c;
};

struct NavMeshData {
  std::vector<PlanRing> ground;
  std::vector<GroundFace> faces;
  float agentRadius = 0.5f;
};

// Bakes `surface` from the colliders it collects (NavMeshSurface.h); none when it finds no ground.
std::shared_ptr<const NavMeshData> BakeNavMesh(const NavMeshSurface& surface);

// The height at (x, z) of the face there nearest to `reference` in height, if any face lies there.
bool GroundHeight(const std::vector<GroundFace>& faces, float x, float z, float reference,
                  float& height);

}  // namespace Platform::detail
