#pragma once
// Builds the band of a line or trail for one camera: world points, a width and a colour per point,
// offsets across the line toward the camera (or in the xy plane of `planeNormal`'s plane) and
// round caps of `capVertices` segments.

#include <cstdint>
#include <span>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class Camera;
class RenderList;
}  // namespace Platform

namespace Platform::detail {

struct LinePoint {
  Vector3 position;
  float width = 1.0f;
  Color color = Color::White();
  float u = 0.0f;  // texture coordinate along the line
};

// Adds triangles to the item begun last in `list`. With `planeNormal` zero the band faces the
// camera. `loop` joins the last point to the first, reaching `loopEndU` there.
void BuildLine(RenderList& list, const Camera& camera, std::span<const LinePoint> points, bool loop,
               float loopEndU, const Vector3& planeNormal, int capVertices);

}  // namespace Platform::detail
