/*
 * Keeps the baked ground of the surfaces and answers path queries on it. Each query computes the
 * obstacles' footprints afresh and compares them with those of the last cut; only a difference, or
 * new surface data, cuts the region again. The path is then found in the flat plan, and its
 * corners get their heights back from the ground faces. Obstacles are held as plain pointers and
 * read at query time, so each must be removed before it is destroyed.
 */
#include "platform/navigation/detail/NavMeshWorld.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/detail/PlanClipping.h"

namespace Platform::detail {

namespace {

constexpr int kCapsuleCorners = 16;

bool NavFinite(const Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

// A box is projected as its eight transformed corners and their hull, so it may be tilted any way.
// A capsule becomes a circle around its centre; its height and tilt play no part.
PlanRing ObstacleFootprint(const NavMeshObstacle& obstacle) {
  Ref<Transform> transform = obstacle.Transform();
  if (obstacle.Shape() == NavMeshObstacleShape::Box) {
    const Vector3 half = obstacle.Size() * 0.5f;
    std::vector<PlanPoint> corners;
    for (int i = 0; i < 8; ++i) {
      const Vector3 local =
          obstacle.Center() + Vector3{(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                                      (i & 4) ? half.z : -half.z};
      const Vector3 world = transform->TransformPoint(local);
      if (!InPlanLimit(world)) return {};
      corners.push_back(ToPlan(world));
    }
    return PlanConvexHull(std::move(corners));
  }
  const Vector3 center = transform->TransformPoint(obstacle.Center());
  const Vector3 scale = transform->LossyScale();
  // The larger horizontal scale wins, so the circle stays round: radius 0.5 under scale (2, 1, 3)
  // gives 1.5 world units.
  const double radius = static_cast<double>(obstacle.Radius()) *
                        std::max(std::abs(scale.x), std::abs(scale.z)) * kPlanScale;
  if (!InPlanLimit(center) || !std::isfinite(radius)) return {};
  return PlanEllipse(ToPlan(center), radius, radius, kCapsuleCorners);
}

// Replacing keeps the surface's place in the list. Passing no data for a surface that isn't listed
// changes nothing but still causes a new cut.
void NavMeshWorld::SetData(const NavMeshSurface* surface, std::shared_ptr<const NavMeshData> data) {
  auto entry = std::find_if(data_.begin(), data_.end(),
                            [surface](const auto& item) { return item.first == surface; });
  if (entry != data_.end()) {
    if (data)
      entry->second = std::move(data);
    else
      data_.erase(entry);
  } else if (data) {
    data_.emplace_back(surface, std::move(data));
  }
  dirty_ = true;
}

// Neither this nor RemoveObstacle sets dirty_: the footprint comparison in Region notices the
// change. Adding an obstacle twice has no effect.
void NavMeshWorld::AddObstacle(const NavMeshObstacle* obstacle) {
  if (std::find(obstacles_.begin(), obstacles_.end(), obstacle) == obstacles_.end())
    obstacles_.push_back(obstacle);
}

void NavMeshWorld::RemoveObstacle(const NavMeshObstacle* obstacle) {
  obstacles_.erase(std::remove(obstacles_.begin(), obstacles_.end(), obstacle), obstacles_.end());
}

const PlanRegion& NavMeshWorld::Region() {
  std::vector<PlanRing> footprints;
  footprints.reserve(obstacles_.size());
  for (const NavMeshObstacle* obstacle : obstacles_) {
    PlanRing footprint = ObstacleFootprint(*obstacle);
    if (!footprint.empty()) footprints.push_back(std::move(footprint));
  }
  // Footprints are compared in plan coordinates and in list order. dirty_ is needed as well,
  // because new ground can arrive while the obstacles stand still.
  if (dirty_ || footprints != cutFootprints_) Recut(std::move(footprints));
  return region_;
}

// The ground is already shrunk by its surface's agent radius, so the obstacles are widened by that
// same radius, separately for each surface. The agent can then be treated as a point.
void NavMeshWorld::Recut(std::vector<PlanRing> footprints) {
  std::vector<PlanRing> walkable;
  for (const auto& [surface, data] : data_) {
    std::vector<PlanRing> ground =
        footprints.empty()
            ? data->ground
            : PlanDifference(data->ground, PlanOffset(footprints, data->agentRadius * kPlanScale));
    walkable.insert(walkable.end(), std::make_move_iterator(ground.begin()),
                    std::make_move_iterator(ground.end()));
  }
  // Grounds of several surfaces may overlap and have to be merged; a single surface's rings need
  // no union.
  region_.Assign(data_.size() > 1 ? PlanUnion(walkable) : std::move(walkable));
  cutFootprints_ = std::move(footprints);
  dirty_ = false;
}

float NavMeshWorld::HeightAt(PlanPoint point, float reference) const {
  const float x = static_cast<float>(PlanToWorld(point.x));
  const float z = static_cast<float>(PlanToWorld(point.y));
  bool found = false;
  float best = 0;
  for (const auto& [surface, data] : data_) {
    float height = 0;
    if (GroundHeight(data->faces, x, z, reference, height) &&
        (!found || std::abs(height - reference) < std::abs(best - reference))) {
      best = height;
      found = true;
    }
  }
  return found ? best : reference;
}

// The corners are cleared first, so a failed call leaves no old path behind. Bad points are
// logged, while a missing mesh, a point too far from the ground or an unreachable target just
// returns false.
bool NavMeshWorld::CalculatePath(const Vector3& source, const Vector3& target, NavMeshPath& path) {
  path.ClearCorners();
  if (!NavFinite(source) || !NavFinite(target)) {
    Debug::LogError("NavMesh.CalculatePath needs finite points.");
    return false;
  }
  if (!InPlanLimit(source) || !InPlanLimit(target)) {
    Debug::LogError("NavMesh.CalculatePath: a point lies beyond the planned area.");
    return false;
  }
  if (data_.empty()) return false;
  const PlanRegion& region = Region();
  const double snap = static_cast<double>(NavMesh::SnapDistance) * kPlanScale;
  PlanPoint from, to;
  if (!region.Snap(ToPlan(source), snap, from) || !region.Snap(ToPlan(target), snap, to))
    return false;
  std::vector<PlanPoint> corners;
  if (!region.FindPath(from, to, corners)) return false;
  path.corners_.reserve(corners.size());
  // Each corner's height is the reference for the next, so the path tends to stay on its level:
  // with faces at 0 and 3 over a corner and a previous height of 1, 0 is taken.
  float height = source.y;
  for (const PlanPoint& corner : corners) {
    height = HeightAt(corner, height);
    path.corners_.push_back({static_cast<float>(PlanToWorld(corner.x)), height,
                             static_cast<float>(PlanToWorld(corner.y))});
  }
  path.status_ = NavMeshPathStatus::PathComplete;
  return true;
}

}  // namespace Platform::detail
