/*
 * Converts world positions to integer plan points, rounding to the nearest step: 1.2346 becomes
 * 1235 and reads back as 1.235.
 */
#include "platform/navigation/detail/PlanGeometry.h"

#include <cmath>

namespace Platform::detail {

PlanPoint ToPlan(const Vector3& point) {
  return {std::llround(static_cast<double>(point.x) * kPlanScale),
          std::llround(static_cast<double>(point.z) * kPlanScale)};
}

bool InPlanLimit(const Vector3& point) {
  // NaN fails these comparisons, so it is refused too.
  return std::abs(point.x) <= kPlanLimit && std::abs(point.z) <= kPlanLimit &&
         std::isfinite(point.y);
}

double PlanToWorld(std::int64_t value) { return static_cast<double>(value) / kPlanScale; }

}  // namespace Platform::detail
