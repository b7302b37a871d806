/*
 * Validates the numeric settings of a surface effector; a non-finite value is logged and the old
 * setting stays.
 */
#include "platform/physics/2d/SurfaceEffector2D.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"

namespace Platform {

void SurfaceEffector2D::SetSpeed(float value) {
  if (!std::isfinite(value)) {
    Debug::LogError("SurfaceEffector2D speed must be finite.", this);
    return;
  }
  speed_ = value;
}

void SurfaceEffector2D::SetSpeedVariation(float value) {
  if (!std::isfinite(value)) {
    Debug::LogError("SurfaceEffector2D speed variation must be finite.", this);
    return;
  }
  speedVariation_ = value;
}

void SurfaceEffector2D::SetForceScale(float value) {
  if (!std::isfinite(value)) {
    Debug::LogError("SurfaceEffector2D force scale must be finite.", this);
    return;
  }
  // The finite check has to come first: clamping would let NaN through and turn infinity into a
  // full 1.
  forceScale_ = std::clamp(value, 0.0f, 1.0f);
}

}  // namespace Platform
