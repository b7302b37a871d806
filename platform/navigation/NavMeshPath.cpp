/*
 * Measures a path and resets it.
 */
#include "platform/navigation/NavMeshPath.h"

namespace Platform {

float NavMeshPath::Length() const {
  float length = 0;
  // Starting at 1 pairs each corner with the one before it, so a path without corners has length
  // 0.
  for (std::size_t i = 1; i < corners_.size(); ++i)
    length += Vector3::Distance(corners_[i - 1], corners_[i]);
  return length;
}

void NavMeshPath::ClearCorners() {
  corners_.clear();
  status_ = NavMeshPathStatus::PathInvalid;
}

}  // namespace Platform
