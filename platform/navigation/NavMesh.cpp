/*
 * Forwards path and data queries to the navigation world and answers for it when there is none.
 */
#include "platform/navigation/NavMesh.h"

#include "platform/navigation/detail/NavMeshWorld.h"

namespace Platform {

bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, NavMeshPath& path) {
  detail::NavMeshWorld* world = detail::ExistingNavMesh();
  // The path is emptied here too, so no corners of an earlier plan survive a failure.
  if (world == nullptr) {
    path.ClearCorners();
    return false;
  }
  return world->CalculatePath(source, target, path);
}

bool NavMesh::HasData() {
  const detail::NavMeshWorld* world = detail::ExistingNavMesh();
  return world != nullptr && world->HasData();
}

}  // namespace Platform
