#pragma once
// The walkable plan region (rings as in PlanGeometry.h) and its shortest paths: the shortest way
// between two points of a polygonal region bends only at the region's reflex corners, so the
// search runs over the graph of those corners that see each other, built once per region.

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/navigation/detail/PlanGeometry.h"

namespace Platform::detail {

class PlanRegion {
 public:
  void Assign(std::vector<PlanRing> rings);
  bool Empty() const noexcept { return rings_.empty(); }
  const std::vector<PlanRing>& Rings() const noexcept { return rings_; }

  // Whether the point lies in the region or on its border.
  bool Contains(PlanPoint point) const;
  // The point itself when the region contains it, else the nearest point of the region within
  // maxDistance (plan units); false when there is none.
  bool Snap(PlanPoint point, double maxDistance, PlanPoint& snapped) const;
  // Whether the straight segment stays in the region (borders included).
  bool Sees(PlanPoint a, PlanPoint b) const;
  // The corners of the shortest path from `from` to `to` (both in the region), both ends
  // included; false when no path joins them.
  bool FindPath(PlanPoint from, PlanPoint to, std::vector<PlanPoint>& corners) const;

 private:
  struct Edge {
    PlanPoint a, b;
  };
  struct Link {
    int to;
    double length;
  };
  // Inside (1), on the border (0) or outside (-1), for a point given in doubled coordinates.
  int Locate2(PlanPoint doubled) const;

  std::vector<PlanRing> rings_;
  std::vector<Edge> edges_;
  std::vector<PlanPoint> nodes_;                                 // the reflex corners
  std::vector<std::pair<PlanPoint, PlanPoint>> nodeNeighbours_;  // their ring neighbours
  std::vector<std::vector<Link>> links_;                         // who sees whom among them
};

}  // namespace Platform::detail
