/*
 * Turns collider shapes from their local plane into circles, polygons and edges in a body's frame
 * that Box2D can accept. PoseOf reduces a 3D transform to position and angle, RelativeAffine
 * derives the map from a collider's matrix to a body with such a pose, and TransformShapes applies
 * that map. Its results pass through AddCircle, AddPolygon and ConvexHull or an edge check, which
 * silently drop whatever is not finite or has become too small. No state is kept between calls.
 */
#include "platform/physics/2d/detail/Shapes2D.h"

#include <box2d/b2_common.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/physics/detail/Finite.h"

namespace Platform::detail {

namespace {

// Box2D merges corners closer than half its linear slop and needs some area.
constexpr float kWeldDistance = 0.5f * b2_linearSlop * 1.01f;
constexpr float kMinArea = 1e-5f;
constexpr float kMinRadius = 1e-6f;

// Positive when o, a, b turn left: (0, 0), (1, 0), (1, 1) gives 1. Zero means collinear.
float Cross(const Vector2& o, const Vector2& a, const Vector2& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Signed shoelace area, positive for counter-clockwise corners; the unit square gives 1. The
// minimum-area test in ConvexHull relies on that sign.
float Area(const std::vector<Vector2>& polygon) {
  float area = 0;
  for (std::size_t i = 0, n = polygon.size(); i < n; ++i) {
    const Vector2& a = polygon[i];
    const Vector2& b = polygon[(i + 1) % n];
    area += a.x * b.y - b.x * a.y;
  }
  return area * 0.5f;
}

void AddPolygon(std::vector<Primitive2D>& out, std::vector<Vector2> points, float radius) {
  // Going through the hull restores counter-clockwise order, which a mirroring scale would have
  // reversed, and makes the order of the incoming points irrelevant.
  std::vector<Vector2> hull = ConvexHull(std::move(points));
  if (hull.size() < 3 || hull.size() > 8) return;
  Primitive2D& p = out.emplace_back();
  p.kind = Primitive2D::Kind::Polygon;
  p.count = static_cast<int>(hull.size());
  std::copy(hull.begin(), hull.end(), p.points.begin());
  p.radius = radius;
}

void AddCircle(std::vector<Primitive2D>& out, Vector2 centre, float radius) {
  // Written as !(radius > kMinRadius) so that a NaN radius is rejected too.
  if (!IsFinite(centre) || !(radius > kMinRadius) || !std::isfinite(radius)) return;
  Primitive2D& p = out.emplace_back();
  p.kind = Primitive2D::Kind::Circle;
  p.points[0] = centre;
  p.count = 1;
  p.radius = radius;
}

}  // namespace

bool Affine2D::NearlyEquals(const Affine2D& o) const {
  // The tolerance is absolute and applies to each component. Maps holding NaN or infinities never
  // compare equal, not even to themselves, since the difference is NaN.
  constexpr float kTolerance = 1e-5f;
  return std::abs(a - o.a) <= kTolerance && std::abs(b - o.b) <= kTolerance &&
         std::abs(c - o.c) <= kTolerance && std::abs(d - o.d) <= kTolerance &&
         std::abs(tx - o.tx) <= kTolerance && std::abs(ty - o.ty) <= kTolerance;
}

bool Affine2D::IsFinite() const {
  return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d) &&
         std::isfinite(tx) && std::isfinite(ty);
}

Pose2D PoseOf(const Transform& transform) {
  Pose2D pose;
  Vector3 p = transform.Position();
  Vector3 right = transform.Rotation() * Vector3::Right();
  pose.x = p.x;
  pose.y = p.y;
  // The angle is that of the rotated x axis seen in the plane. When that axis points along z, its
  // projection is almost nothing and atan2 would return noise, so 0 is used.
  pose.angle = (std::abs(right.x) + std::abs(right.y) > 1e-6f) ? std::atan2(right.y, right.x) : 0;
  pose.valid = std::isfinite(pose.x) && std::isfinite(pose.y) && std::isfinite(pose.angle);
  return pose;
}

// Keeps the images of the x and y axes as (a, b) and (c, d) plus the translation; everything
// involving z is dropped.
Affine2D WorldAffine(const Matrix4x4& m) { return {m.m00, m.m10, m.m01, m.m11, m.m03, m.m13}; }

Affine2D RelativeAffine(const Matrix4x4& m, float x, float y, float angle) {
  Affine2D w = WorldAffine(m);
  float c = std::cos(angle), s = std::sin(angle);
  // R(-angle) * (w - (x, y))
  Affine2D r;
  r.a = c * w.a + s * w.b;
  r.b = -s * w.a + c * w.b;
  r.c = c * w.c + s * w.d;
  r.d = -s * w.c + c * w.d;
  float tx = w.tx - x, ty = w.ty - y;
  // For a body at (1, 0) turned by 90 degrees and a collider at (1, 2), the offset (0, 2) becomes
  // (2, 0) in the body's frame.
  r.tx = c * tx + s * ty;
  r.ty = -s * tx + c * ty;
  return r;
}

std::vector<Vector2> ConvexHull(std::vector<Vector2> points) {
  // Must precede the sort: NaN coordinates would break the ordering that std::sort requires.
  std::erase_if(points, [](const Vector2& p) { return !IsFinite(p); });
  std::sort(points.begin(), points.end(),
            [](const Vector2& a, const Vector2& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  std::vector<Vector2> welded;
  for (const Vector2& p : points) {
    bool unique = std::none_of(welded.begin(), welded.end(), [&](const Vector2& q) {
      return (p - q).SqrMagnitude() < kWeldDistance * kWeldDistance;
    });
    if (unique) welded.push_back(p);
  }
  if (welded.size() < 3) return {};
  // Monotone chain; collinear corners are dropped.
  std::vector<Vector2> hull(2 * welded.size());
  std::size_t k = 0;
  for (std::size_t i = 0; i < welded.size(); ++i) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], welded[i]) <= 0) --k;
    hull[k++] = welded[i];
  }
  // Starting t at k + 1 protects the finished lower chain from being popped while the upper one is
  // built.
  for (std::size_t i = welded.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && Cross(hull[k - 2], hull[k - 1], welded[i - 1]) <= 0) --k;
    hull[k++] = welded[i - 1];
  }
  // The chain ends on its starting point again, so the last entry is removed: a square yields five
  // entries and keeps four.
  hull.resize(k > 0 ? k - 1 : 0);
  if (hull.size() < 3 || Area(hull) < kMinArea) return {};
  for (std::size_t i = 0; i < hull.size(); ++i) {
    if ((hull[i] - hull[(i + 1) % hull.size()]).SqrMagnitude() < kWeldDistance * kWeldDistance)
      return {};
  }
  return hull;
}

std::vector<Primitive2D> TransformShapes(const std::vector<Primitive2D>& local,
                                         const Affine2D& affine) {
  std::vector<Primitive2D> out;
  if (!affine.IsFinite()) return out;
  const Vector2 axisX = affine.ApplyVector({1, 0});
  const Vector2 axisY = affine.ApplyVector({0, 1});
  // A circle stays a circle under uneven scale: radius 1 with axis scales 2 and 3 becomes 3.
  const float maxScale = std::max(axisX.Magnitude(), axisY.Magnitude());
  for (const Primitive2D& p : local) {
    switch (p.kind) {
      case Primitive2D::Kind::Circle:
        AddCircle(out, affine.Apply(p.points[0]), std::abs(p.radius) * maxScale);
        break;
      case Primitive2D::Kind::Polygon: {
        std::vector<Vector2> points;
        for (int i = 0; i < p.count; ++i) points.push_back(affine.Apply(p.points[i]));
        AddPolygon(out, std::move(points), std::abs(p.radius) * maxScale);
        break;
      }
      case Primitive2D::Kind::Edge: {
        Vector2 a = affine.Apply(p.points[0]), b = affine.Apply(p.points[1]);
        if (!IsFinite(a) || !IsFinite(b) || (b - a).SqrMagnitude() < kWeldDistance * kWeldDistance)
          break;
        Primitive2D& e = out.emplace_back();
        e.kind = Primitive2D::Kind::Edge;
        e.points[0] = a;
        e.points[1] = b;
        e.count = 2;
        e.radius = std::abs(p.radius) * maxScale;
        break;
      }
      case Primitive2D::Kind::Capsule: {
        // The capsule's box scaled along its own axes, then rounded at the ends.
        Vector2 centre = affine.Apply(p.points[0]);
        float width = std::abs(p.size.x) * axisX.Magnitude();
        float height = std::abs(p.size.y) * axisY.Magnitude();
        Vector2 along = (p.vertical ? axisY : axisX).Normalized();
        float length = p.vertical ? height : width;
        float thickness = p.vertical ? width : height;
        if (along == Vector2::Zero() || !IsFinite(centre)) break;
        float radius = thickness * 0.5f;
        // Half the distance between the end circles' centres. A vertical capsule of size (1, 3) at
        // unit scale has radius 0.5 and half 1, so its circles sit 1 above and below the centre.
        float half = std::max(length * 0.5f - radius, 0.0f);
        // No straight part remains, so a single circle covers it: a vertical size of (2, 1) gives
        // radius 1.
        if (half <= kWeldDistance) {
          AddCircle(out, centre, std::max(radius, length * 0.5f));
          break;
        }
        Vector2 across(-along.y, along.x);
        AddCircle(out, centre + along * half, radius);
        AddCircle(out, centre - along * half, radius);
        // The box spans only the straight part and has no radius of its own, as the two circles
        // already round the ends.
        AddPolygon(
            out,
            {centre + along * half + across * radius, centre - along * half + across * radius,
             centre - along * half - across * radius, centre + along * half - across * radius},
            0.0f);
        break;
      }
    }
  }
  return out;
}

}  // namespace Platform::detail
