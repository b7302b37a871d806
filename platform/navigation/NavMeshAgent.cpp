/*
 * Plans from the agent's own position by delegating to NavMesh::CalculatePath.
 */
#include "platform/navigation/NavMeshAgent.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMesh.h"

namespace Platform {

bool NavMeshAgent::CalculatePath(const Vector3& target, NavMeshPath& path) const {
  if (!IsActiveAndEnabled()) {
    Debug::LogError("NavMeshAgent.CalculatePath needs an active and enabled agent.", this);
    // Drops any earlier plan, so a caller that ignores the return value still finds PathInvalid.
    path.ClearCorners();
    return false;
  }
  return NavMesh::CalculatePath(Transform()->Position(), target, path);
}

}  // namespace Platform
