#pragma once
// The component by which an object asks the navigation mesh for its way: it plans from where
// its object stands. It only plans: it never moves its object (the object's own code walks the
// corners, e.g. by driving a Rigidbody).

#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/navigation/NavMeshPath.h"

namespace Platform {

class NavMeshAgent : public Behaviour {
 public:
  NavMeshAgent() = default;

  // NavMesh::CalculatePath from the object's position to `target`. An agent that is not active
  // and enabled plans nothing: false, `path` emptied, one logged error.
  bool CalculatePath(const Vector3& target, NavMeshPath& path) const;
};

}  // namespace Platform
