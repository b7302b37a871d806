/*
 * Validates the bake settings, runs the bake and hands its result to the navigation world. The
 * surface keeps its own shared pointer to the data, so disabling takes the ground off the world
 * and enabling puts it back without a new bake. Changed settings are only stored and do not alter
 * data already baked.
 */
#include "platform/navigation/NavMeshSurface.h"

#include <cmath>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/navigation/detail/NavMeshData.h"
#include "platform/navigation/detail/NavMeshWorld.h"

namespace Platform {

namespace {

bool CheckSurfaceSetting(const NavMeshSurface* surface, const char* what, float value, float max) {
  // Both ends of the range are allowed; NaN and infinity are refused.
  if (std::isfinite(value) && value >= 0 && value <= max) return true;
  Debug::LogError(std::string("NavMeshSurface ") + what + " must be finite, from 0 to " +
                      std::to_string(static_cast<int>(max)) + ".",
                  surface);
  return false;
}

}  // namespace

NavMeshSurface::NavMeshSurface() = default;
NavMeshSurface::~NavMeshSurface() = default;

void NavMeshSurface::SetAgentRadius(float value) {
  if (CheckSurfaceSetting(this, "agent radius", value, MaxAgentSize)) agentRadius_ = value;
}

void NavMeshSurface::SetAgentHeight(float value) {
  if (CheckSurfaceSetting(this, "agent height", value, MaxAgentSize)) agentHeight_ = value;
}

void NavMeshSurface::SetAgentSlope(float value) {
  if (CheckSurfaceSetting(this, "agent slope", value, 90.0f)) agentSlope_ = value;
}

void NavMeshSurface::SetAgentClimb(float value) {
  if (CheckSurfaceSetting(this, "agent climb", value, MaxAgentSize)) agentClimb_ = value;
}

void NavMeshSurface::BuildNavMesh() {
  // Stored before the enabled check, so a bake on a disabled surface is kept until OnEnable hands
  // it over.
  data_ = detail::BakeNavMesh(*this);
  if (!data_) Debug::LogWarning("NavMeshSurface found no walkable ground to bake.", this);
  if (!IsActiveAndEnabled()) return;
  // After a bake without ground this passes null, the same call RemoveData uses to take the
  // earlier data off.
  if (detail::NavMeshWorld* world = detail::CurrentNavMesh()) world->SetData(this, data_);
}

void NavMeshSurface::RemoveData() {
  data_.reset();
  if (detail::NavMeshWorld* world = detail::ExistingNavMesh()) world->SetData(this, nullptr);
}

bool NavMeshSurface::HasData() const noexcept { return data_ != nullptr; }

void NavMeshSurface::OnEnable() {
  if (!data_) return;
  if (detail::NavMeshWorld* world = detail::CurrentNavMesh()) world->SetData(this, data_);
}

void NavMeshSurface::OnDisable() {
  // Only the world's entry is cleared; data_ stays for the next OnEnable.
  if (detail::NavMeshWorld* world = detail::ExistingNavMesh()) world->SetData(this, nullptr);
}

}  // namespace Platform
