/*
 * Turns a row of points into a textured strip of triangles in a render list. A caller measures the
 * points with DistancesAlong to get texture coordinates, opens an item with BeginBandItem, and
 * then has BuildLine fill it. BuildLine first works out a sideways direction for each point, then
 * emits two vertices per point and joins neighbouring rows, and last adds the round caps. The
 * result depends on the camera's position and direction, so it has to be built again for each
 * camera.
 */
#include "platform/render/detail/LineGeometry.h"

#include <cmath>
#include <vector>

#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RenderList.h"

namespace Platform::detail {

namespace {

Vector3 SideOf(const Vector3& tangent, const Vector3& view, const Vector3& fallback) {
  Vector3 side = Vector3::Cross(view, tangent).Normalized();
  // The cross product vanishes where the line runs straight along the view; the fallback keeps the
  // band from collapsing to no width there.
  if (side == Vector3::Zero()) side = fallback;
  return side;
}

// A half disc of `segments` around `center` from +side to -side through `outward`.
void Cap(RenderList& list, const LinePoint& point, const Vector3& side, const Vector3& outward,
         int segments) {
  const float r = point.width * 0.5f;
  const Color32 color = point.color;
  const std::uint32_t center = list.AddVertex({point.position, {point.u, 0.5f}, color});
  std::uint32_t previous = 0;
  for (int i = 0; i <= segments + 1; ++i) {
    // There are segments + 1 steps over the half circle: one segment gives angles 0, 90 and 180
    // degrees, and so two triangles around the centre.
    const float a = Mathf::PI * static_cast<float>(i) / static_cast<float>(segments + 1);
    const Vector3 p = point.position + (side * std::cos(a) + outward * std::sin(a)) * r;
    const std::uint32_t v = list.AddVertex({p, {point.u, 0.5f}, color});
    if (i > 0) list.AddTriangle(center, previous, v);
    previous = v;
  }
}

}  // namespace

std::vector<float> DistancesAlong(std::span<const Vector3> points) {
  std::vector<float> along(points.size(), 0.0f);
  for (std::size_t i = 1; i < points.size(); ++i)
    along[i] = along[i - 1] + Vector3::Distance(points[i - 1], points[i]);
  return along;
}

void BeginBandItem(RenderList& list, const RenderItem& prototype, RenderItemKind kind,
                   const Ref<Material>& material) {
  RenderItem item = prototype;
  item.kind = kind;
  item.material = material;
  item.texture = material ? material->MainTexture() : Ref<Texture>{};
  item.renderQueue = material ? material->RenderQueue() : RenderQueue::Transparent;
  list.BeginItem(item);
}

void BuildLine(RenderList& list, const Camera& camera, std::span<const LinePoint> points, bool loop,
               float loopEndU, const Vector3& planeNormal, int capVertices) {
  const std::size_t n = points.size();
  if (n < 2) return;
  const Ref<Transform> cameraTransform = camera.Transform();
  const Vector3 cameraPosition = cameraTransform->Position();
  const Vector3 cameraForward = cameraTransform->Forward();
  const Vector3 fallback = cameraTransform->Up();
  const bool facePlane = planeNormal != Vector3::Zero();

  std::vector<Vector3> sides(n);
  for (std::size_t i = 0; i < n; ++i) {
    // An inner point takes its tangent from both neighbours, so the two segments meeting there
    // share one pair of vertices. At an open end the point stands in for its missing neighbour,
    // which leaves the direction of the single segment.
    const Vector3& prev =
        i > 0 ? points[i - 1].position : (loop ? points[n - 1].position : points[i].position);
    const Vector3& next =
        i + 1 < n ? points[i + 1].position : (loop ? points[0].position : points[i].position);
    Vector3 tangent = (next - prev).Normalized();
    // Neighbours at the same place, as where a line doubles back on itself, give no direction, so
    // an arbitrary axis is used.
    if (tangent == Vector3::Zero()) tangent = Vector3::Right();
    // A perspective camera sees each point from a different angle, so the view is taken per point;
    // an orthographic one has the same direction everywhere.
    const Vector3 view = facePlane               ? planeNormal
                         : camera.Orthographic() ? cameraForward
                                                 : points[i].position - cameraPosition;
    sides[i] = SideOf(tangent, view, fallback);
  }
  // A loop gets one more row that repeats point 0 with loopEndU. With 4 points, row 4 uses point 0
  // again, so the texture runs on to its end rather than back to the first point's u.
  const std::size_t rows = loop ? n + 1 : n;
  for (std::size_t r = 0; r < rows; ++r) {
    const std::size_t i = r % n;
    const LinePoint& p = points[i];
    const Vector3 offset = sides[i] * (p.width * 0.5f);
    const Color32 color = p.color;
    const float u = r == n ? loopEndU : p.u;
    const std::uint32_t a = list.AddVertex({p.position + offset, {u, 1.0f}, color});
    list.AddVertex({p.position - offset, {u, 0.0f}, color});
    if (r > 0) {
      // Each row adds exactly two vertices, so the row before starts two indices earlier. Row 1 of
      // a fresh item has a = 2 and b = 0, giving triangles (0, 2, 3) and (3, 1, 0).
      const std::uint32_t b = a - 2;  // the previous row
      list.AddTriangle(b, a, a + 1);
      list.AddTriangle(a + 1, b + 1, b);
    }
  }
  if (!loop && capVertices > 0) {
    const Vector3 startOut = (points[0].position - points[1].position).Normalized();
    const Vector3 endOut = (points[n - 1].position - points[n - 2].position).Normalized();
    // Outward points backwards at the start, so the side is negated too; both caps then wind the
    // same way as the band.
    Cap(list, points[0], -sides[0], startOut, capVertices);
    Cap(list, points[n - 1], sides[n - 1], endOut, capVertices);
  }
}

}  // namespace Platform::detail
