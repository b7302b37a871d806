#pragma once
// The navigation mesh seen from above, on integer plan points: world x and z in thousandths of a
// unit (plan x = world x, plan y = world z), so that the polygon operations (Clipper) and the
// path search's tests are exact.

#include <cstdint>
#include <vector>

#include "platform/engine/math/Vector3.h"

namespace Platform::detail {

struct PlanPoint {
  std::int64_t x = 0;
  std::int64_t y = 0;
  friend bool operator==(const PlanPoint&, const PlanPoint&) = default;
};
// A closed ring; the mesh's rings run counter-clockwise around ground and clockwise around holes
// (seen with plan y up), so the mesh is always on a ring's left.
using PlanRing = std::vector<PlanPoint>;

inline constexpr double kPlanScale = 1000.0;
// Farther out than this (world units) nothing is planned: it keeps every product of the exact
// tests (of doubled coordinates too) inside 64 bits.
inline constexpr double kPlanLimit = 1.0e5;

bool InPlanLimit(const Vector3& point);

PlanPoint ToPlan(const Vector3& point);
double PlanToWorld(std::int64_t value);

}  // namespace Platform::detail
