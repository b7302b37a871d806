#include "framework/math/geometry/HoleTriangulation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "platform/geometry/EarClippingRing.h"

namespace Quarn::Geometry::HoleTriangulation {

using Platform::Vector2;

namespace {

double Cross(const Vector2& o, const Vector2& a, const Vector2& b) {
  return (static_cast<double>(a.x) - o.x) * (static_cast<double>(b.y) - o.y) -
         (static_cast<double>(a.y) - o.y) * (static_cast<double>(b.x) - o.x);
}

double SignedArea(std::span<const Vector2> points) {
  double area = 0;
  for (std::size_t i = 0, n = points.size(), j = n - 1; i < n; j = i++) {
    area += static_cast<double>(points[j].x) * points[i].y -
            static_cast<double>(points[i].x) * points[j].y;
  }
  return area;
}

// P inside or on the border of the counter-clockwise triangle a, b, c.
bool InTriangle(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& p) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// The outline and the holes as rings of nodes (a node names a point; bridging copies nodes).
class Rings {
 public:
  explicit Rings(std::span<const Vector2> points) : points_(points) {}

  // Links `count` points from `first` as a ring, counter-clockwise or clockwise; returns a node.
  int Link(int first, int count, bool counterClockwise) {
    const std::span<const Vector2> ring =
        points_.subspan(static_cast<std::size_t>(first), static_cast<std::size_t>(count));
    const bool forward = (SignedArea(ring) > 0) == counterClockwise;
    const int start = static_cast<int>(point_.size());
    for (int k = 0; k < count; ++k) {
      point_.push_back(forward ? first + k : first + count - 1 - k);
      next_.push_back(start + (k + 1) % count);
      prev_.push_back(start + (k + count - 1) % count);
    }
    return start;
  }

  // Joins the clockwise hole ring at its leftmost node to the outline through `bridge`.
  bool JoinHole(int outline, int hole) {
    const int bridge = FindBridge(hole, outline);
    if (bridge < 0) return false;
    Split(bridge, hole);
    return true;
  }

  int Leftmost(int start) const {
    int best = start;
    for (int p = next_[start]; p != start; p = next_[p]) {
      if (At(p).x < At(best).x || (At(p).x == At(best).x && At(p).y < At(best).y)) best = p;
    }
    return best;
  }
  const Vector2& At(int node) const { return points_[static_cast<std::size_t>(point_[node])]; }

  // The point indices of the ring from `start`.
  std::vector<int> Walk(int start) const {
    std::vector<int> order;
    int p = start;
    do {
      order.push_back(point_[p]);
      p = next_[p];
    } while (p != start);
    return order;
  }

 private:
  // The outline corner that the hole's leftmost point can see along a ray to the left (the
  // nearest edge the ray meets, then the corner of least angle inside the triangle it spans).
  int FindBridge(int hole, int outline) const {
    const Vector2 h = At(hole);
    double qx = -std::numeric_limits<double>::infinity();
    int m = -1;
    int p = outline;
    do {
      const Vector2 a = At(p), b = At(next_[p]);
      if (h.y <= a.y && h.y >= b.y && b.y != a.y) {
        const double x = a.x + (static_cast<double>(h.y) - a.y) * (b.x - a.x) / (b.y - a.y);
        if (x <= h.x && x > qx) {
          qx = x;
          m = a.x < b.x ? p : next_[p];
          if (x == h.x) return m;  // the hole touches the edge
        }
      }
      p = next_[p];
    } while (p != outline);
    if (m < 0) return -1;
    const int stop = m;
    const Vector2 mp = At(m);
    double tanMin = std::numeric_limits<double>::infinity();
    p = m;
    do {
      const Vector2 v = At(p);
      if (h.x >= v.x && v.x >= mp.x && h.x != v.x) {
        const Vector2 t0(h.y < mp.y ? h.x : static_cast<float>(qx), h.y);
        const Vector2 t2(h.y < mp.y ? static_cast<float>(qx) : h.x, h.y);
        const bool inside = h.y < mp.y ? InTriangle(t0, mp, t2, v) || InTriangle(t0, t2, mp, v)
                                       : InTriangle(t0, mp, t2, v) || InTriangle(t0, t2, mp, v);
        if (inside && LocallyInside(p, hole)) {
          const double tan = std::abs(static_cast<double>(h.y) - v.y) / (h.x - v.x);
          if (tan < tanMin || (tan == tanMin && v.x > At(m).x)) {
            m = p;
            tanMin = tan;
          }
        }
      }
      p = next_[p];
    } while (p != stop);
    return m;
  }

  // Whether the segment a-b starts into the polygon's inside at a.
  bool LocallyInside(int a, int b) const {
    const Vector2 pa = At(prev_[a]), va = At(a), na = At(next_[a]), vb = At(b);
    return Cross(pa, va, na) > 0 ? Cross(va, vb, na) <= 0 && Cross(va, pa, vb) <= 0
                                 : Cross(va, vb, pa) > 0 || Cross(va, na, vb) > 0;
  }

  // outline … a, b, hole … b', a', outline …
  void Split(int a, int b) {
    const int a2 = Copy(a), b2 = Copy(b);
    const int an = next_[a], bp = prev_[b];
    next_[a] = b;
    prev_[b] = a;
    next_[a2] = an;
    prev_[an] = a2;
    next_[b2] = a2;
    prev_[a2] = b2;
    next_[bp] = b2;
    prev_[b2] = bp;
  }
  int Copy(int node) {
    point_.push_back(point_[node]);
    next_.push_back(-1);
    prev_.push_back(-1);
    return static_cast<int>(point_.size()) - 1;
  }

  std::span<const Vector2> points_;
  std::vector<int> point_, next_, prev_;
};

// Cuts the one ring ear by ear, over the shared ring-and-grid core.
class EarCutter {
 public:
  EarCutter(std::span<const Vector2> all, std::vector<int> order)
      : order_(std::move(order)), points_(order_.size()) {
    for (std::size_t i = 0; i < order_.size(); ++i) {
      points_[i] = all[static_cast<std::size_t>(order_[i])];
    }
  }

  Result Run(std::vector<std::int32_t>& triangles) {
    Platform::EarClippingRing ring(points_);
    ring_ = &ring;
    Result result = Result::Complete;
    int ear = 0, stop = 0;
    bool filtered = false;
    while (ring.Count() >= 3) {
      const int a = ring.Prev(ear), c = ring.Next(ear);
      if (points_[ear] == points_[a] || points_[ear] == points_[c] || points_[a] == points_[c]) {
        // A repeated point, or a spike whose two edges lie on each other: no area to cut.
        ring.Remove(ear);
        ear = a;
        stop = a;
        continue;
      }
      if (IsEar(a, ear, c)) {
        Emit(a, ear, c, triangles);
        ring.Remove(ear);
        ear = ring.Next(c);
        stop = ear;
        filtered = false;
        continue;
      }
      ear = c;
      if (ear != stop) continue;
      // A whole round without an ear: first drop repeated and flat corners, then cut convex
      // corners regardless (the outlines cross; the mesh is the best that can be had).
      if (!filtered) {
        ear = Filter(ear);
        stop = ear;
        filtered = true;
        if (ear < 0) break;
        continue;
      }
      result = Result::Stuck;
      const int convex = FirstConvex(ear);
      if (convex < 0) break;
      Emit(ring.Prev(convex), convex, ring.Next(convex), triangles);
      ear = ring.Next(convex);
      ring.Remove(convex);
      stop = ear;
    }
    ring_ = nullptr;
    return result;
  }

 private:
  bool IsEar(int a, int b, int c) const {
    const Vector2 &pa = points_[a], &pb = points_[b], &pc = points_[c];
    if (Cross(pa, pb, pc) <= 0) return false;
    return !ring_->AnyNearTriangle(pa, pb, pc, [&](int v) {
      if (v == a || v == b || v == c) return false;
      const Vector2& p = points_[v];
      if (!InTriangle(pa, pb, pc, p)) return false;
      // A copy of a corner (a bridge end or a pinch point) blocks only when one of its edges
      // runs into the triangle.
      if (p == pa) return EntersWedge(v, pa, pb, pc);
      if (p == pb) return EntersWedge(v, pb, pc, pa);
      if (p == pc) return EntersWedge(v, pc, pa, pb);
      return true;
    });
  }
  // Whether an edge of corner v (at x) starts into the open angle x, next, previous.
  bool EntersWedge(int v, const Vector2& x, const Vector2& next, const Vector2& previous) const {
    for (const int w : {ring_->Prev(v), ring_->Next(v)}) {
      const Vector2& q = points_[w];
      if (Cross(x, next, q) > 0 && Cross(x, previous, q) < 0) return true;
    }
    return false;
  }
  int Filter(int start) {
    int p = start;
    int sinceChange = 0;
    while (ring_->Count() >= 3 && sinceChange <= ring_->Count()) {
      const int prev = ring_->Prev(p), next = ring_->Next(p);
      if (points_[p] == points_[next] || Cross(points_[prev], points_[p], points_[next]) == 0) {
        ring_->Remove(p);
        p = prev;
        sinceChange = 0;
      } else {
        p = next;
        ++sinceChange;
      }
    }
    return ring_->Count() >= 3 ? p : -1;
  }
  int FirstConvex(int start) const {
    int p = start;
    do {
      if (Cross(points_[ring_->Prev(p)], points_[p], points_[ring_->Next(p)]) > 0) return p;
      p = ring_->Next(p);
    } while (p != start);
    return -1;
  }
  void Emit(int a, int b, int c, std::vector<std::int32_t>& triangles) const {
    triangles.push_back(order_[static_cast<std::size_t>(c)]);
    triangles.push_back(order_[static_cast<std::size_t>(b)]);
    triangles.push_back(order_[static_cast<std::size_t>(a)]);
  }

  std::vector<int> order_;
  std::vector<Vector2> points_;
  Platform::EarClippingRing* ring_ = nullptr;
};

bool Finite(std::span<const Vector2> points) {
  return std::all_of(points.begin(), points.end(),
                     [](const Vector2& p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

}  // namespace

Result Triangulate(std::span<const Vector2> outline,
                   std::span<const std::span<const Vector2>> holes,
                   std::vector<std::int32_t>& triangles) {
  triangles.clear();
  std::vector<Vector2> all(outline.begin(), outline.end());
  std::vector<std::pair<int, int>> holeRanges;  // first point, count
  for (const auto& hole : holes) {
    holeRanges.emplace_back(static_cast<int>(all.size()), static_cast<int>(hole.size()));
    all.insert(all.end(), hole.begin(), hole.end());
  }
  if (!Finite(all)) return Result::NotFinite;
  if (outline.size() < 3 && holeRanges.empty()) return Result::Complete;

  // The ring that encloses the others is the outer one, even when it came as a hole (an island
  // outline that starts on an inner ring).
  std::vector<std::pair<int, int>> rings{{0, static_cast<int>(outline.size())}};
  rings.insert(rings.end(), holeRanges.begin(), holeRanges.end());
  std::size_t outer = 0;
  double largest = -1;
  for (std::size_t r = 0; r < rings.size(); ++r) {
    if (rings[r].second < 3) continue;
    const double area = std::abs(SignedArea(std::span<const Vector2>(all).subspan(
        static_cast<std::size_t>(rings[r].first), static_cast<std::size_t>(rings[r].second))));
    if (area > largest) {
      largest = area;
      outer = r;
    }
  }
  Rings linked(all);
  const int start = linked.Link(rings[outer].first, rings[outer].second, true);
  std::vector<int> leftmost;
  for (std::size_t r = 0; r < rings.size(); ++r) {
    if (r == outer || rings[r].second < 3) continue;
    leftmost.push_back(linked.Leftmost(linked.Link(rings[r].first, rings[r].second, false)));
  }
  std::stable_sort(leftmost.begin(), leftmost.end(),
                   [&](int a, int b) { return linked.At(a).x < linked.At(b).x; });
  bool joined = true;
  for (const int hole : leftmost) joined = linked.JoinHole(start, hole) && joined;

  EarCutter cutter(all, linked.Walk(start));
  const Result result = cutter.Run(triangles);
  return joined ? result : Result::Stuck;
}

std::string_view Describe(Result result) {
  switch (result) {
    case Result::Complete:
      return "complete";
    case Result::NotFinite:
      return "a point is not finite";
    case Result::Stuck:
      return "the outline or a hole crosses itself or the other";
  }
  return "unknown";
}

}  // namespace Quarn::Geometry::HoleTriangulation
