/*
 * Does the polygon work of the navigation plan: union, difference and offset through the Clipper
 * library, and area, hull and ellipse by hand. The Clipper operations convert rings to its paths,
 * run there and convert back through one cleaning step, so their results share the same ring form.
 * Empty input gives an empty result.
 */
#include "platform/navigation/detail/PlanClipping.h"

#include <clipper.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace Platform::detail {

namespace {

ClipperLib::Paths ToClipper(const std::vector<PlanRing>& rings) {
  ClipperLib::Paths paths;
  paths.reserve(rings.size());
  for (const PlanRing& ring : rings) {
    ClipperLib::Path path;
    path.reserve(ring.size());
    for (const PlanPoint& p : ring) path.emplace_back(p.x, p.y);
    paths.push_back(std::move(path));
  }
  return paths;
}

// Cleaning can collapse a path to fewer than three points; such a path encloses nothing and is
// dropped.
std::vector<PlanRing> FromClipper(ClipperLib::Paths paths) {
  // Corners closer than about 1.4 plan units (well under a millimetre) only make thin slivers.
  ClipperLib::CleanPolygons(paths);
  std::vector<PlanRing> rings;
  rings.reserve(paths.size());
  for (const ClipperLib::Path& path : paths) {
    if (path.size() < 3) continue;
    PlanRing ring;
    ring.reserve(path.size());
    for (const ClipperLib::IntPoint& p : path) ring.push_back({p.X, p.Y});
    rings.push_back(std::move(ring));
  }
  return rings;
}

std::vector<PlanRing> RunClipper(ClipperLib::ClipType type, const std::vector<PlanRing>& subject,
                                 const std::vector<PlanRing>& cut) {
  ClipperLib::Clipper clipper;
  clipper.AddPaths(ToClipper(subject), ClipperLib::ptSubject, true);
  if (!cut.empty()) clipper.AddPaths(ToClipper(cut), ClipperLib::ptClip, true);
  ClipperLib::Paths solution;
  // Under the non-zero rule overlapping rings of the same winding merge, while a ring wound the
  // other way inside another cuts a hole.
  clipper.Execute(type, solution, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
  return FromClipper(std::move(solution));
}

}  // namespace

std::vector<PlanRing> PlanUnion(const std::vector<PlanRing>& rings) {
  if (rings.empty()) return {};
  return RunClipper(ClipperLib::ctUnion, rings, {});
}

std::vector<PlanRing> PlanDifference(const std::vector<PlanRing>& subject,
                                     const std::vector<PlanRing>& cut) {
  if (subject.empty()) return {};
  // Even with nothing to cut, the subject goes through a union, so its overlapping rings come back
  // merged as they would from a difference.
  if (cut.empty()) return PlanUnion(subject);
  return RunClipper(ClipperLib::ctDifference, subject, cut);
}

// A positive delta widens the rings and a negative one shrinks them.
std::vector<PlanRing> PlanOffset(const std::vector<PlanRing>& rings, double delta) {
  if (rings.empty()) return {};
  // The miter limit of 2 keeps a right angle pointed (its tip lies about 1.41 deltas out) and cuts
  // off corners sharper than 60 degrees.
  ClipperLib::ClipperOffset offset(2.0);
  offset.AddPaths(ToClipper(rings), ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
  ClipperLib::Paths solution;
  offset.Execute(solution, delta);
  // The offset keeps the input's nesting; a union gives the ring rule back.
  return RunClipper(ClipperLib::ctUnion, FromClipper(std::move(solution)), {});
}

// Twice the signed area, positive for counterclockwise rings: (0,0), (2,0), (2,3) gives 6 for an
// area of 3.
double PlanArea2(const PlanRing& ring) {
  double area = 0;
  for (std::size_t i = 0, n = ring.size(); i < n; ++i) {
    const PlanPoint& a = ring[i];
    const PlanPoint& b = ring[(i + 1) % n];
    area += static_cast<double>(a.x) * static_cast<double>(b.y) -
            static_cast<double>(b.x) * static_cast<double>(a.y);
  }
  return area;
}

PlanRing PlanConvexHull(std::vector<PlanPoint> points) {
  std::sort(points.begin(), points.end(), [](const PlanPoint& a, const PlanPoint& b) {
    return a.x != b.x ? a.x < b.x : a.y < b.y;
  });
  // An upright box projects its eight corners onto four points, so duplicates are normal here.
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() < 3) return {};
  auto cross = [](const PlanPoint& o, const PlanPoint& a, const PlanPoint& b) {
    return static_cast<std::int64_t>(a.x - o.x) * (b.y - o.y) -
           static_cast<std::int64_t>(a.y - o.y) * (b.x - o.x);
  };
  // Andrew's monotone chain.
  PlanRing hull(2 * points.size());
  // k counts the hull points so far. A point that makes no left turn is popped, which also drops
  // points in the middle of an edge.
  std::size_t k = 0;
  for (const PlanPoint& p : points) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  // Walks back for the upper chain; the bound lower keeps it from popping the finished lower
  // chain.
  for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  // The walk ends on the starting point again, so the last entry is dropped. Points all on one
  // line leave two and give an empty ring.
  hull.resize(k - 1);
  if (hull.size() < 3) return {};
  return hull;
}

PlanRing PlanEllipse(PlanPoint center, double halfX, double halfY, int corners) {
  // Written as negated comparisons so that NaN is rejected too.
  if (!(halfX > 0) || !(halfY > 0) || corners < 3) return {};
  PlanRing ring;
  ring.reserve(static_cast<std::size_t>(corners));
  for (int i = 0; i < corners; ++i) {
    const double angle = 2.0 * std::numbers::pi * i / corners;
    ring.push_back({center.x + std::llround(halfX * std::cos(angle)),
                    center.y + std::llround(halfY * std::sin(angle))});
  }
  return ring;
}

}  // namespace Platform::detail
