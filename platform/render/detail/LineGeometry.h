#pragma once
// Builds the band of a line or trail for one camera: world points, a width and a colour per point,
// offsets across the line toward the camera (or in the xy plane of `planeNormal`'s plane) and
// round caps of `capVertices` segments.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/RenderList.h"

namespace Platform {
class Camera;
}  // namespace Platform

namespace Platform::detail {

struct LinePoint {
  Vector3 position;
  float width = 1.0f;
  Color color = Color::White();
  float u = 0.0f;  // texture coordinate along the line
};

// For each point, the length of the polyline from the first point to it.
std::vector<float> DistancesAlong(std::span<const Vector3> points);

// Begins the band's item: `prototype` as `kind`, drawn with `material` and its main texture (in
// the transparent queue without a material).
void BeginBandItem(RenderList& list, const RenderItem& prototype, RenderItemKind kind,
                   const Ref<Material>& material);

// Adds triangles to the item begun last in `list`. With `planeNormal` zero the band faces the
// camera. `loop` joins the last point to the first, reaching `loopEndU` there.
void BuildLine(RenderList& list, const Camera& camera, std::span<const LinePoint> points, bool loop,
               float loopEndU, const Vector3& planeNormal, int capVertices);

}  // namespace Platform::detail
