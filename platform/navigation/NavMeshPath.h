#pragma once
// A path planned on the navigation mesh (NavMesh::CalculatePath, NavMeshAgent::CalculatePath):
// its corners from the start to the end, both on the mesh, with the turning points between them
// where the shortest way bends around a cut-out. A found path has at least two corners (start and
// end, equal when the two points are). A path that was not found has none and PathInvalid.

#include <vector>

#include "platform/engine/math/Vector3.h"

namespace Platform {

namespace detail {
class NavMeshWorld;
}

enum class NavMeshPathStatus { PathComplete = 0, PathInvalid = 2 };

class NavMeshPath {
 public:
  NavMeshPath() = default;

  const std::vector<Vector3>& Corners() const noexcept { return corners_; }
  NavMeshPathStatus Status() const noexcept { return status_; }
  // The sum of the corner-to-corner distances; 0 for a path that was not found.
  float Length() const;
  void ClearCorners();

 private:
  friend class detail::NavMeshWorld;
  std::vector<Vector3> corners_;
  NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
};

}  // namespace Platform
