#pragma once
// The navigation mesh of the current engine: the walkable ground that the enabled
// NavMeshSurface components baked (NavMeshSurface::BuildNavMesh), less what the enabled
// NavMeshObstacle components cut out, and shortest-path queries on it.
//
// The mesh is one layer seen from above: paths run in the x-z plane, and each corner gets the
// height of the ground at its place (where grounds overlap, the one nearest in height to the
// corner before, or to the start). A point off the mesh (in a cut-out, past
// the ground's edge, or in the agent-radius margin along a wall) counts as its nearest mesh point
// when that lies within SnapDistance in the x-z plane; farther off, no path is found. Points on
// two pieces of ground that nothing joins have no path between them either.
//
// Obstacles are read where they are at each query: one that was enabled, disabled or moved since
// the last query is cut out anew (it costs a re-cut of the mesh, not a bake).

#include "platform/engine/math/Vector3.h"
#include "platform/navigation/NavMeshPath.h"

namespace Platform {

struct NavMesh {
  static constexpr float SnapDistance = 1.0f;

  // Plans the shortest path from `source` to `target` into `path` (its old corners go). False,
  // with `path` empty and PathInvalid, when there is no mesh or no path; a point that is not
  // finite is also logged as an error.
  static bool CalculatePath(const Vector3& source, const Vector3& target, NavMeshPath& path);

  // Whether any enabled surface holds baked ground.
  static bool HasData();
};

}  // namespace Platform
