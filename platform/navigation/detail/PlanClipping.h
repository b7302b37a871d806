#pragma once
// Polygon operations on plan rings (Clipper underneath). Results follow the mesh's ring rule
// (PlanGeometry.h): counter-clockwise around area, clockwise around holes.

#include <vector>

#include "platform/navigation/detail/PlanGeometry.h"

namespace Platform::detail {

std::vector<PlanRing> PlanUnion(const std::vector<PlanRing>& rings);
std::vector<PlanRing> PlanDifference(const std::vector<PlanRing>& subject,
                                     const std::vector<PlanRing>& cut);
// Grows (delta > 0) or shrinks (delta < 0) the area by |delta| plan units; sharp corners are
// cut square at twice the distance.
std::vector<PlanRing> PlanOffset(const std::vector<PlanRing>& rings, double delta);
// The convex hull, counter-clockwise; empty when the points span no area.
PlanRing PlanConvexHull(std::vector<PlanPoint> points);
// A regular polygon of `corners` corners inscribed in the ellipse of these half axes.
PlanRing PlanEllipse(PlanPoint center, double halfX, double halfY, int corners);
// Twice the signed area (positive counter-clockwise).
double PlanArea2(const PlanRing& ring);

}  // namespace Platform::detail
