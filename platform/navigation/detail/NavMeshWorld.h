#pragma once
// The navigation mesh of one engine (held by the "Navigation" extension): the enabled surfaces'
// data in the order they came, the enabled obstacles, and the plan region cut from them, cached
// until the data or an obstacle's footprint changes.

#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/math/Vector3.h"
#include "platform/navigation/NavMeshPath.h"
#include "platform/navigation/detail/NavMeshData.h"
#include "platform/navigation/detail/PlanRegion.h"

namespace Platform {
class NavMeshObstacle;
class NavMeshSurface;
}  // namespace Platform

namespace Platform::detail {

class NavMeshWorld {
 public:
  // Puts a surface's data on the mesh in place of its earlier data; none takes it off.
  void SetData(const NavMeshSurface* surface, std::shared_ptr<const NavMeshData> data);
  void AddObstacle(const NavMeshObstacle* obstacle);
  void RemoveObstacle(const NavMeshObstacle* obstacle);

  bool HasData() const noexcept { return !data_.empty(); }
  bool CalculatePath(const Vector3& source, const Vector3& target, NavMeshPath& path);
  // The region as the next query sees it (re-cut when something changed).
  const PlanRegion& Region();

 private:
  void Recut(std::vector<PlanRing> footprints);
  // The ground's height there nearest to `reference` (itself where no ground face lies).
  float HeightAt(PlanPoint point, float reference) const;

  std::vector<std::pair<const NavMeshSurface*, std::shared_ptr<const NavMeshData>>> data_;
  std::vector<const NavMeshObstacle*> obstacles_;
  std::vector<PlanRing> cutFootprints_;  // the obstacles' footprints of the last cut
  bool dirty_ = true;
  PlanRegion region_;
};

// The plan footprint of an obstacle where it stands now (empty when it is degenerate).
PlanRing ObstacleFootprint(const NavMeshObstacle& obstacle);

// The current engine's mesh, made on first use; none (logged by the caller) when the engine was
// started without the "Navigation" extension.
NavMeshWorld* CurrentNavMesh();
// The current engine's mesh when it was made; never makes it.
NavMeshWorld* ExistingNavMesh() noexcept;

}  // namespace Platform::detail
