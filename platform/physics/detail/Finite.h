#pragma once
// Whether every component is finite: what the physics setters and shape builders accept from
// scripts and documents. Physics module only.

#include <cmath>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Platform::detail {

inline bool IsFinite(const Vector2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

inline bool IsFinite(const Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

inline bool IsFinite(const Quaternion& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

}  // namespace Platform::detail
