#include "platform/ui/detail/ScreenRaster.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/math/Vector3.h"
#include "platform/render/Camera.h"

namespace Platform::detail {

namespace {

// Glyphs below a pixel or above the atlas's largest size gain nothing from a finer scale.
constexpr float kMinRasterScale = 0.05f;
constexpr float kMaxRasterScale = 64.0f;
constexpr float kRasterTolerance = 0.03f;

}  // namespace

float ScreenPixelsPerUnit(const Camera& camera, const Matrix4x4& localToWorld) {
  const Vector3 origin = localToWorld.MultiplyPoint3x4(Vector3::Zero());
  const Vector3 at = camera.WorldToScreenPoint(origin);
  if (!camera.Orthographic() && at.z <= 0.0f) return 0.0f;
  auto span = [&](const Vector3& axis) {
    // A small step keeps a perspective projection close to linear around the point.
    constexpr float kStep = 0.01f;
    const Vector3 end =
        camera.WorldToScreenPoint(localToWorld.MultiplyPoint3x4(axis * kStep));
    const float dx = end.x - at.x;
    const float dy = end.y - at.y;
    return std::sqrt(dx * dx + dy * dy) / kStep;
  };
  const float pixels = std::max(span(Vector3::Right()), span(Vector3::Up()));
  return std::isfinite(pixels) ? pixels : 0.0f;
}

float SteadyRasterScale(float current, float wanted) {
  if (!(wanted > 0.0f) || !std::isfinite(wanted)) return current;
  wanted = std::clamp(wanted, kMinRasterScale, kMaxRasterScale);
  if (current > 0.0f && std::abs(wanted - current) <= current * kRasterTolerance) return current;
  return wanted;
}

}  // namespace Platform::detail
