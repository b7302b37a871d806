/*
 * Computes ray hits, contacts and bounds for shapes already in world space, keeping no state
 * between calls. Raycast, Collide and BoundsOf choose a routine by shape kind. Capsule contacts
 * come from the closest points between the segment and the other shape, while boxes against boxes
 * or triangles use separating axes. A mesh is tested triangle by triangle, keeping the nearest ray
 * hit or the deepest contact. The pair routines accept their shapes in one fixed order, so Collide
 * swaps the arguments and reverses the normal where needed. The formulas rely on unit ray
 * directions and unit box axes.
 */
#include "platform/physics/3d/detail/Geometry3D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform::detail {

namespace {

using V = Vector3;

constexpr float kTiny = 1e-6f;

float Dot(const V& a, const V& b) { return V::Dot(a, b); }
V Cross(const V& a, const V& b) { return V::Cross(a, b); }

// Projects p onto the line as a fraction s of the segment and clamps it to the ends. With a =
// (0,0,0), b = (4,0,0) and p = (6,1,0), s is 24 / 16 = 1.5, clamped to 1, which gives b. A segment
// of zero length gives a instead of dividing by zero.
V ClosestOnSegment(const V& p, const V& a, const V& b) {
  V ab = b - a;
  float length = Dot(ab, ab);
  float s = length > 0 ? std::clamp(Dot(p - a, ab) / length, 0.0f, 1.0f) : 0.0f;
  return a + ab * s;
}

// Closest points of the segments p1..q1 and p2..q2.
void ClosestSegmentSegment(const V& p1, const V& q1, const V& p2, const V& q2, V& c1, V& c2) {
  V d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  float a = Dot(d1, d1), e = Dot(d2, d2), f = Dot(d2, r);
  float s = 0, t = 0;
  constexpr float kEps = 1e-12f;
  // Spheres arrive here as segments of zero length, so one or both may be points. The branches
  // make sure that a and e are divided by only when they exceed kEps.
  if (a <= kEps && e <= kEps) {
    s = t = 0;
  } else if (a <= kEps) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    float c = Dot(d1, r);
    if (e <= kEps) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      float b = Dot(d1, d2);
      float denom = a * e - b * b;
      // Parallel segments make denom zero and have no single answer on their lines, so s starts at
      // 0 and the steps below fit t and, if needed, s to it.
      s = denom != 0 ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      // When t falls off the second segment it is pinned to that end, and s must be computed
      // again: the earlier s belonged to a point that is no longer used.
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  c1 = p1 + d1 * s;
  c2 = p2 + d2 * t;
}

// Clamps the offset from the centre along each box axis. A point inside the box comes back as
// itself, up to rounding, so its distance is about zero; CapsuleBox uses that to detect that the
// segment enters the box.
V ClosestOnBox(const V& p, const Shape3D& box) {
  V d = p - box.center;
  V q = box.center;
  for (int i = 0; i < 3; ++i) {
    float h = box.half[i];
    q += box.axes[i] * std::clamp(Dot(d, box.axes[i]), -h, h);
  }
  return q;
}

// Checks which region of the triangle p projects to: corners and edges return early, and what
// remains lies over the face. The order matters, because the final division relies on the outer
// regions having been ruled out.
V ClosestOnTriangle(const V& p, const V& a, const V& b, const V& c) {
  V ab = b - a, ac = c - a, ap = p - a;
  float d1 = Dot(ab, ap), d2 = Dot(ac, ap);
  if (d1 <= 0 && d2 <= 0) return a;
  V bp = p - b;
  float d3 = Dot(ab, bp), d4 = Dot(ac, bp);
  if (d3 >= 0 && d4 <= d3) return b;
  // vc, vb and va are the unscaled weights of corners c, b and a; a weight of zero or less puts p
  // beyond the opposite edge. For a = (0,0,0), b = (2,0,0), c = (0,2,0) and p = (1,-1,0), d1 = 2
  // and d3 = -2, vc = -8, and the result is a + ab * 0.5 = (1,0,0).
  float vc = d1 * d4 - d3 * d2;
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
  V cp = p - c;
  float d5 = Dot(ab, cp), d6 = Dot(ac, cp);
  if (d6 >= 0 && d5 <= d6) return c;
  float vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
  float va = d3 * d6 - d5 * d4;
  if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
    return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  float denom = 1.0f / (va + vb + vc);
  return a + ab * (vb * denom) + ac * (vc * denom);
}

// The point of segment a..b nearest to a convex set (given by its closest-point function): the
// distance along the segment is convex, so a golden-section search finds it.
template <class Closest>
float NearestAlong(const V& a, const V& b, Closest closest, V& onSegment, V& onSet) {
  auto at = [&](float s) { return a + (b - a) * s; };
  auto distance = [&](float s) { return (at(s) - closest(at(s))).Magnitude(); };
  float lo = 0, hi = 1;
  // A sphere's segment has no length to search; s then ends up at 0.5, which is still its centre.
  if ((b - a).SqrMagnitude() > kTiny * kTiny) {
    constexpr float kGolden = 0.618034f;
    float x1 = hi - kGolden * (hi - lo), x2 = lo + kGolden * (hi - lo);
    float f1 = distance(x1), f2 = distance(x2);
    // One of the two samples is reused in each round, so a round costs a single new distance.
    // Forty rounds shrink the interval to about 4e-9 of the segment, finer than a float resolves
    // near 1.
    for (int i = 0; i < 40; ++i) {
      if (f1 <= f2) {
        hi = x2;
        x2 = x1;
        f2 = f1;
        x1 = hi - kGolden * (hi - lo);
        f1 = distance(x1);
      } else {
        lo = x1;
        x1 = x2;
        f1 = f2;
        x2 = lo + kGolden * (hi - lo);
        f2 = distance(x2);
      }
    }
  }
  float s = (lo + hi) * 0.5f;
  // The ends may be nearer than the interior found (flat stretches).
  for (float end : {0.0f, 1.0f})
    if (distance(end) < distance(s)) s = end;
  onSegment = at(s);
  onSet = closest(onSegment);
  return (onSegment - onSet).Magnitude();
}

std::optional<Contact3D> FromClosest(const V& p, const V& q, float distance, float radius,
                                     float tolerance) {
  float depth = radius - distance;
  // The normal comes from dividing by the distance, so a distance near zero cannot be answered
  // here; both callers deal with that case themselves.
  if (depth < -tolerance || distance <= kTiny) return std::nullopt;
  V normal = (q - p) / distance;
  return Contact3D{normal, depth, q - normal * (depth * 0.5f)};
}

std::optional<Contact3D> CapsuleCapsule(const Shape3D& a, const Shape3D& b, float tolerance) {
  V c1, c2;
  ClosestSegmentSegment(a.a, a.b, b.a, b.b, c1, c2);
  V d = c2 - c1;
  float distance = d.Magnitude();
  float depth = a.radius + b.radius - distance;
  if (depth < -tolerance) return std::nullopt;
  // Segments that meet leave no direction to separate along, so up is chosen to keep the normal at
  // unit length.
  V normal = distance > kTiny ? d / distance : V::Up();
  // The contact point is midway between the two surfaces. Spheres of radius 1 at x = 0 and x = 1.5
  // have depth 0.5, surface points at x = 1 and x = 0.5, and their contact at x = 0.75.
  V surfaceA = c1 + normal * a.radius, surfaceB = c2 - normal * b.radius;
  return Contact3D{normal, depth, (surfaceA + surfaceB) * 0.5f};
}

std::optional<Contact3D> CapsuleBox(const Shape3D& capsule, const Shape3D& box, float tolerance) {
  V p, q;
  float distance = NearestAlong(
      capsule.a, capsule.b, [&](const V& x) { return ClosestOnBox(x, box); }, p, q);
  if (distance > kTiny) return FromClosest(p, q, distance, capsule.radius, tolerance);
  // The segment reaches into the box: leave through the nearest face.
  int axis = 0;
  float best = std::numeric_limits<float>::infinity(), side = 1;
  // Inside the box, half size minus |l| is the way left to the nearer face on that axis, and the
  // smallest one wins.
  for (int i = 0; i < 3; ++i) {
    float l = Dot(p - box.center, box.axes[i]);
    float penetration = box.half[i] - std::abs(l);
    if (penetration < best) {
      best = penetration;
      axis = i;
      side = l >= 0 ? 1.0f : -1.0f;
    }
  }
  // The capsule leaves along side, so the normal, which points from capsule to box, is the
  // opposite. With l = 0.8, half size 1 and radius 0.5, the depth is 0.5 + 0.2 = 0.7.
  return Contact3D{box.axes[axis] * -side, capsule.radius + best, p};
}

std::optional<Contact3D> CapsuleTriangle(const Shape3D& capsule, const Triangle3D& t,
                                         float tolerance) {
  V p, q;
  float distance = NearestAlong(
      capsule.a, capsule.b,
      [&](const V& x) { return ClosestOnTriangle(x, t.v[0], t.v[1], t.v[2]); }, p, q);
  if (distance > kTiny) return FromClosest(p, q, distance, capsule.radius, tolerance);
  V n = Cross(t.v[1] - t.v[0], t.v[2] - t.v[0]).Normalized();
  // A triangle without area has no plane to push the capsule out of.
  if (n == V::Zero()) return std::nullopt;
  // The segment crosses the triangle, so its middle decides on which side the capsule should end
  // up. The end that reaches furthest past the plane adds to the depth: with radius 0.5 and ends
  // at heights 1 and -0.2, the middle is at 0.4, below is 0.2 and the depth is 0.7.
  V middle = (capsule.a + capsule.b) * 0.5f;
  float side = Dot(middle - t.v[0], n) >= 0 ? 1.0f : -1.0f;
  float below =
      std::max({0.0f, -side * Dot(capsule.a - t.v[0], n), -side * Dot(capsule.b - t.v[0], n)});
  return Contact3D{n * -side, capsule.radius + below, p};
}

std::vector<V> Corners(const Shape3D& box) {
  std::vector<V> corners;
  for (int i = 0; i < 8; ++i) {
    V c = box.center;
    // The bits of i pick the signs: i = 5 (binary 101) takes plus on axis 0, minus on axis 1 and
    // plus on axis 2.
    for (int k = 0; k < 3; ++k) c += box.axes[k] * (((i >> k) & 1) ? box.half[k] : -box.half[k]);
    corners.push_back(c);
  }
  return corners;
}

// Separating axes between a box and a convex point set (another box's corners or a triangle).
std::optional<Contact3D> BoxConvex(const Shape3D& box, const std::vector<V>& points,
                                   const std::vector<V>& axes, float tolerance) {
  // Projects both shapes on each axis. A gap wider than the tolerance on one axis proves them
  // apart; otherwise the axis with the smallest overlap gives the normal and depth.
  float best = std::numeric_limits<float>::infinity();
  V bestNormal;
  for (V axis : axes) {
    // Cross products of parallel edges are close to zero, and normalizing them would yield a
    // meaningless direction.
    if (axis.SqrMagnitude() < 1e-10f) continue;
    axis = axis.Normalized();
    float centre = Dot(box.center, axis);
    float extent = 0;
    for (int i = 0; i < 3; ++i) extent += std::abs(Dot(box.axes[i], axis)) * box.half[i];
    float lo = std::numeric_limits<float>::infinity(), hi = -lo;
    for (const V& p : points) {
      float d = Dot(p, axis);
      lo = std::min(lo, d);
      hi = std::max(hi, d);
    }
    // With the box covering -1..1 and the points 0.7..3, pushDown is 0.3 and pushUp is 4. The
    // overlap is 0.3 and the normal is +axis, from the box towards the points.
    float pushDown = centre + extent - lo;  // the box leaves towards -axis
    float pushUp = hi - (centre - extent);  // the box leaves towards +axis
    float overlap = std::min(pushDown, pushUp);
    if (overlap < -tolerance) return std::nullopt;
    // The strict comparison keeps the earlier axis on a tie, so the callers list face normals
    // before edge cross products.
    if (overlap < best) {
      best = overlap;
      bestNormal = pushDown <= pushUp ? axis : -axis;
    }
  }
  if (!std::isfinite(best)) return std::nullopt;
  // The corners of the box that reach furthest towards the other shape.
  std::vector<V> corners = Corners(box);
  float top = -std::numeric_limits<float>::infinity();
  for (const V& c : corners) top = std::max(top, Dot(c, bestNormal));
  V sum;
  int count = 0;
  for (const V& c : corners) {
    // Averaging the corners within 1e-3 of the furthest gives the corner itself, the middle of an
    // edge or the centre of a face. The furthest corner always qualifies, so count is at least 1.
    if (Dot(c, bestNormal) >= top - 1e-3f) {
      sum += c;
      ++count;
    }
  }
  return Contact3D{bestNormal, best, sum / static_cast<float>(count)};
}

// Fifteen axes are enough to separate two boxes: three face normals from each and nine cross
// products of their edges.
std::optional<Contact3D> BoxBox(const Shape3D& a, const Shape3D& b, float tolerance) {
  std::vector<V> axes;
  for (int i = 0; i < 3; ++i) axes.push_back(a.axes[i]);
  for (int i = 0; i < 3; ++i) axes.push_back(b.axes[i]);
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) axes.push_back(Cross(a.axes[i], b.axes[k]));
  return BoxConvex(a, Corners(b), axes, tolerance);
}

// Thirteen axes: three box faces, the triangle's plane, and three box axes crossed with three
// triangle edges. The box goes first, so the normal points towards the triangle.
std::optional<Contact3D> BoxTriangle(const Shape3D& box, const Triangle3D& t, float tolerance) {
  std::vector<V> points(t.v.begin(), t.v.end());
  std::vector<V> axes(box.axes.begin(), box.axes.end());
  axes.push_back(Cross(t.v[1] - t.v[0], t.v[2] - t.v[0]));
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) axes.push_back(Cross(box.axes[i], t.v[(k + 1) % 3] - t.v[k]));
  return BoxConvex(box, points, axes, tolerance);
}

// A whole mesh yields at most one contact; of equally deep ones the earlier triangle stays.
template <class F>
std::optional<Contact3D> Deepest(const std::vector<Triangle3D>& triangles, F&& test) {
  std::optional<Contact3D> best;
  for (const Triangle3D& t : triangles) {
    auto c = test(t);
    if (c && (!best || c->depth > best->depth)) best = c;
  }
  return best;
}

std::optional<Contact3D> Flip(std::optional<Contact3D> c) {
  if (c) c->normal = -c->normal;
  return c;
}

// ---- rays ----

std::optional<RayHit3D> RaySphere(const V& o, const V& d, const V& c, float r) {
  // With a unit d the hit solves t*t + 2*b*t + cc = 0, and the smaller root is the entry. From 5
  // units away, aimed at the centre of a sphere of radius 1: b = -5, cc = 24, disc = 1 and t = 4.
  V m = o - c;
  float b = Dot(m, d);
  float cc = Dot(m, m) - r * r;
  if (cc <= 0 || b > 0) return std::nullopt;  // inside, or pointing away
  float disc = b * b - cc;
  if (disc < 0) return std::nullopt;
  float t = std::max(-b - std::sqrt(disc), 0.0f);
  return RayHit3D{t, ((o + d * t) - c).Normalized()};
}

std::optional<RayHit3D> RayCapsule(const Shape3D& s, const V& o, const V& d) {
  // The whole capsule is checked first, because a ray starting in its middle part could otherwise
  // hit an end sphere from within.
  if ((o - ClosestOnSegment(o, s.a, s.b)).SqrMagnitude() <= s.radius * s.radius)
    return std::nullopt;
  std::optional<RayHit3D> best;
  auto offer = [&](std::optional<RayHit3D> hit) {
    if (hit && (!best || hit->distance < best->distance)) best = hit;
  };
  offer(RaySphere(o, d, s.a, s.radius));
  offer(RaySphere(o, d, s.b, s.radius));
  V axis = s.b - s.a;
  float length = axis.Magnitude();
  if (length > kTiny) {
    V u = axis / length;
    V oa = o - s.a;
    // Removing the parts along the axis turns the side wall into a circle test in the plane across
    // it. A ray parallel to the axis has qa near zero and can enter through the end spheres alone.
    V ap = d - u * Dot(d, u);
    V bp = oa - u * Dot(oa, u);
    float qa = Dot(ap, ap), qb = 2 * Dot(ap, bp), qc = Dot(bp, bp) - s.radius * s.radius;
    float disc = qb * qb - 4 * qa * qc;
    if (qa > 1e-12f && disc >= 0) {
      float t = (-qb - std::sqrt(disc)) / (2 * qa);
      V p = o + d * t;
      float h = Dot(p - s.a, u);
      // The circle test treats the wall as endless; hits beyond the ends are dropped, and the end
      // spheres answer there.
      if (t >= 0 && h >= 0 && h <= length) {
        V radial = p - (s.a + u * h);
        offer(RayHit3D{t, radial.Normalized()});
      }
    }
  }
  return best;
}

std::optional<RayHit3D> RayBox(const Shape3D& box, const V& o, const V& d) {
  float tmin = -std::numeric_limits<float>::infinity();
  float tmax = std::numeric_limits<float>::infinity();
  V normal;
  bool inside = true;
  // Intersects the ray with the slab between each pair of opposite faces. The latest entry, tmin,
  // is the hit if it comes no later than the earliest exit, tmax.
  for (int i = 0; i < 3; ++i) {
    float oi = Dot(o - box.center, box.axes[i]);
    float di = Dot(d, box.axes[i]);
    float h = box.half[i];
    if (std::abs(oi) > h) inside = false;
    // A ray parallel to the faces never crosses them: it misses when outside the slab and is not
    // limited by it when inside.
    if (std::abs(di) < 1e-12f) {
      if (std::abs(oi) > h) return std::nullopt;
      continue;
    }
    // With h = 1, oi = 3 and di = -1, t1 = 4 and t2 = 2; the swap makes 2 the entry, through the
    // +h face.
    float t1 = (-h - oi) / di, t2 = (h - oi) / di;
    float sign = -1;  // entering through the -h face
    if (t1 > t2) {
      std::swap(t1, t2);
      sign = 1;
    }
    if (t1 > tmin) {
      tmin = t1;
      normal = box.axes[i] * sign;
    }
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return std::nullopt;
  }
  // A negative tmin means that the box is behind the origin. A start exactly on the surface counts
  // as inside.
  if (inside || tmin < 0) return std::nullopt;
  return RayHit3D{tmin, normal};
}

std::optional<RayHit3D> RayTriangle(const Triangle3D& t, const V& o, const V& d, bool backfaces) {
  V e1 = t.v[1] - t.v[0], e2 = t.v[2] - t.v[0];
  V n = Cross(e1, e2);
  float facing = Dot(d, n);
  // The front is the side n points to, so a ray running along n meets the back.
  if (!backfaces && facing >= 0) return std::nullopt;
  V p = Cross(d, e2);
  float det = Dot(e1, p);
  // The ray runs parallel to the triangle's plane, or the triangle has no area.
  if (std::abs(det) < 1e-12f) return std::nullopt;
  float inv = 1.0f / det;
  V s = o - t.v[0];
  float u = Dot(s, p) * inv;
  if (u < 0 || u > 1) return std::nullopt;
  V q = Cross(s, e1);
  float v = Dot(d, q) * inv;
  // u and v are the weights of corners 1 and 2; the point is in the triangle while both are at
  // least 0 and their sum is at most 1.
  if (v < 0 || u + v > 1) return std::nullopt;
  float distance = Dot(e2, q) * inv;
  if (distance < 0) return std::nullopt;
  V normal = n.Normalized();
  // A hit on the back gets the reversed normal, so that it faces the ray's origin.
  return RayHit3D{distance, facing > 0 ? -normal : normal};
}

}  // namespace

std::optional<RayHit3D> Raycast(const Shape3D& shape, const Vector3& origin,
                                const Vector3& direction, float maxDistance, bool hitBackfaces) {
  std::optional<RayHit3D> hit;
  switch (shape.kind) {
    case Shape3D::Kind::Capsule:
      hit = RayCapsule(shape, origin, direction);
      break;
    case Shape3D::Kind::Box:
      hit = RayBox(shape, origin, direction);
      break;
    case Shape3D::Kind::Mesh:
      if (shape.triangles != nullptr) {
        for (const Triangle3D& t : *shape.triangles) {
          auto h = RayTriangle(t, origin, direction, hitBackfaces);
          if (h && (!hit || h->distance < hit->distance)) hit = h;
        }
      }
      break;
    case Shape3D::Kind::None:
      break;
  }
  // The limit is applied last, to the nearest hit, so dropping that one cannot hide a closer one.
  // hitBackfaces affects meshes alone.
  if (hit && hit->distance > maxDistance) return std::nullopt;
  return hit;
}

std::optional<Contact3D> Collide(const Shape3D& a, const Shape3D& b, float tolerance) {
  using K = Shape3D::Kind;
  if (a.kind == K::None || b.kind == K::None) return std::nullopt;
  if (a.kind == K::Capsule && b.kind == K::Capsule) return CapsuleCapsule(a, b, tolerance);
  if (a.kind == K::Capsule && b.kind == K::Box) return CapsuleBox(a, b, tolerance);
  if (a.kind == K::Box && b.kind == K::Capsule) return Flip(CapsuleBox(b, a, tolerance));
  if (a.kind == K::Box && b.kind == K::Box) return BoxBox(a, b, tolerance);
  if (a.kind == K::Mesh && b.kind == K::Mesh) return std::nullopt;  // static shapes only
  // Exactly one of the two is a mesh from here on.
  const Shape3D& mesh = a.kind == K::Mesh ? a : b;
  const Shape3D& other = a.kind == K::Mesh ? b : a;
  if (mesh.triangles == nullptr) return std::nullopt;
  std::optional<Contact3D> c =
      other.kind == K::Capsule
          ? Deepest(*mesh.triangles,
                    [&](const Triangle3D& t) { return CapsuleTriangle(other, t, tolerance); })
          : Deepest(*mesh.triangles,
                    [&](const Triangle3D& t) { return BoxTriangle(other, t, tolerance); });
  // The triangle routines report normals towards the mesh, which is the wrong way round when the
  // mesh came first.
  return a.kind == K::Mesh ? Flip(c) : c;
}

Bounds BoundsOf(const Shape3D& shape) {
  Bounds bounds;
  switch (shape.kind) {
    case Shape3D::Kind::Capsule: {
      V r(shape.radius, shape.radius, shape.radius);
      bounds.SetMinMax(V::Min(shape.a, shape.b) - r, V::Max(shape.a, shape.b) + r);
      break;
    }
    case Shape3D::Kind::Box: {
      V extent;
      for (int i = 0; i < 3; ++i) {
        V axis = shape.axes[i] * shape.half[i];
        // Summing the absolute components gives the half size of the enclosing box: half sizes of
        // 1 turned by 45 degrees reach about 1.41 on both axes of that plane.
        extent += V(std::abs(axis.x), std::abs(axis.y), std::abs(axis.z));
      }
      bounds = Bounds(shape.center, extent * 2.0f);
      break;
    }
    case Shape3D::Kind::Mesh: {
      if (shape.triangles == nullptr || shape.triangles->empty()) break;
      V lo = shape.triangles->front().v[0], hi = lo;
      for (const Triangle3D& t : *shape.triangles) {
        for (const V& v : t.v) {
          lo = V::Min(lo, v);
          hi = V::Max(hi, v);
        }
      }
      bounds.SetMinMax(lo, hi);
      break;
    }
    case Shape3D::Kind::None:
      break;
  }
  return bounds;
}

}  // namespace Platform::detail
