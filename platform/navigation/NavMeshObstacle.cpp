/*
 * Validates the obstacle's settings and signs it on and off with the navigation world as it is
 * enabled and disabled. A rejected value is logged and the old one stays. The setters only store;
 * they do not notify the world.
 */
#include "platform/navigation/NavMeshObstacle.h"

#include <cmath>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/navigation/detail/NavMeshWorld.h"

namespace Platform {

namespace {

// The caller does the finiteness test, so one helper serves both vectors and single floats.
bool CheckObstacleValue(const NavMeshObstacle* obstacle, const char* what, bool finite) {
  if (finite) return true;
  Debug::LogError(std::string("NavMeshObstacle ") + what + " must be finite.", obstacle);
  return false;
}

bool ObstacleFiniteVector(const Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

void NavMeshObstacle::SetCenter(const Vector3& value) {
  if (CheckObstacleValue(this, "center", ObstacleFiniteVector(value))) center_ = value;
}

void NavMeshObstacle::SetSize(const Vector3& value) {
  if (CheckObstacleValue(this, "size", ObstacleFiniteVector(value)))
    size_ = {std::abs(value.x), std::abs(value.y), std::abs(value.z)};
}

void NavMeshObstacle::SetRadius(float value) {
  if (CheckObstacleValue(this, "radius", std::isfinite(value))) radius_ = std::abs(value);
}

void NavMeshObstacle::SetHeight(float value) {
  if (CheckObstacleValue(this, "height", std::isfinite(value))) height_ = std::abs(value);
}

void NavMeshObstacle::OnEnable() {
  if (detail::NavMeshWorld* world = detail::CurrentNavMesh()) world->AddObstacle(this);
}

void NavMeshObstacle::OnDisable() {
  // Undoes AddObstacle from OnEnable. The lookup may return null, and then there is nothing to
  // sign off from.
  if (detail::NavMeshWorld* world = detail::ExistingNavMesh()) world->RemoveObstacle(this);
}

}  // namespace Platform
