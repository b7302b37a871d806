/*
 * Checks how a 2D outline is cleaned, cut into triangles and turned into small convex pieces.
 * DecomposeConvex is judged by properties of its result: convex pieces, three to eight corners
 * each, and the right total area. ClipEars and RemoveRepeatedAndCollinear are held to plain
 * reference versions in this code, which fix the exact output including its order. Hand-made
 * outlines and seeded pseudo-random ones go through both sides, so a mismatch can be reproduced
 * from its seed.
 */
#include "platform/physics/2d/detail/ConvexDecomposition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Platform::detail {
namespace {

// Signed area by the shoelace sum: positive for a counter-clockwise outline, negative for a
// clockwise one. For the unit square the terms are 0, 1, 1 and 0, and half of their sum is 1.
double Area(const std::vector<Vector2>& p) {
  double a = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Vector2& u = p[i];
    const Vector2& v = p[(i + 1) % p.size()];
    a += static_cast<double>(u.x) * v.y - static_cast<double>(v.x) * u.y;
  }
  return a / 2;
}

// Takes the cross product of each pair of successive edges and fails on a right turn, so a
// clockwise outline is rejected too. The small negative bound lets straight corners pass despite
// float rounding.
bool Convex(const std::vector<Vector2>& p) {
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Vector2& a = p[i];
    const Vector2& b = p[(i + 1) % p.size()];
    const Vector2& c = p[(i + 2) % p.size()];
    if ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) < -1e-6f) return false;
  }
  return true;
}

// Makes 2 * tips corners, counter-clockwise, alternating between radius 2 and 0.7. The inner ones
// bend inwards, so Star(7) has 14 corners of which 7 are reflex.
std::vector<Vector2> Star(int tips) {
  std::vector<Vector2> p;
  for (int i = 0; i < tips * 2; ++i) {
    float angle = static_cast<float>(i) * 3.14159265f / static_cast<float>(tips);
    float r = i % 2 == 0 ? 2.0f : 0.7f;
    p.push_back({r * std::cos(angle), r * std::sin(angle)});
  }
  return p;
}

std::vector<Vector2> Circle(int corners) {
  std::vector<Vector2> p;
  for (int i = 0; i < corners; ++i) {
    float angle = static_cast<float>(i) * 6.2831853f / static_cast<float>(corners);
    p.push_back({std::cos(angle), std::sin(angle)});
  }
  return p;
}

// An outline and the absolute area its pieces must add up to, whichever way the outline runs.
struct Shape {
  const char* name;
  std::vector<Vector2> points;
  double area;
};

class Decomposition : public ::testing::TestWithParam<Shape> {};

TEST_P(Decomposition, CoversThePolygonWithConvexPiecesOfAtMostEightCorners) {
  const Shape& shape = GetParam();
  auto pieces = DecomposeConvex(shape.points);
  ASSERT_FALSE(pieces.empty());
  double total = 0;
  for (const auto& piece : pieces) {
    EXPECT_GE(piece.size(), 3u);
    EXPECT_LE(piece.size(), 8u);
    EXPECT_TRUE(Convex(piece));
    EXPECT_GT(Area(piece), 0.0);  // counter-clockwise
    // An overlap between pieces would raise the sum and a gap would lower it.
    total += Area(piece);
  }
  EXPECT_NEAR(total, shape.area, 1e-3);
}

// The star consists of 14 triangles around the centre, each 0.5 * 2 * 0.7 * sin(pi / 7), about
// 0.304, so the area is about 4.25.
const double kStarArea = std::abs(Area(Star(7)));

// The U is a 3 x 3 square less a notch of 1 x 2, hence 9 - 2 = 7. The 40 corners of ManyCorners
// are convex already but exceed the limit of eight, so they have to be split.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Decomposition,
    ::testing::Values(
        Shape{"Square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
        Shape{"ClockwiseSquare", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1},
        Shape{"U", {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 7},
        Shape{"RepeatsAndCollinear", {{0, 0}, {1, 0}, {2, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}, 4},
        Shape{"Star", Star(7), kStarArea},
        Shape{"ManyCorners", Circle(40), std::abs(Area(Circle(40)))}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DecompositionEdges, DegenerateInputGivesNothing) {
  EXPECT_TRUE(DecomposeConvex({}).empty());
  EXPECT_TRUE(DecomposeConvex({{0, 0}, {1, 1}}).empty());
  EXPECT_TRUE(DecomposeConvex({{0, 0}, {1, 1}, {2, 2}}).empty());
  // The point with the NaN is dropped, and the two that remain do not make a polygon.
  EXPECT_TRUE(DecomposeConvex({{0, 0}, {NAN, 1}, {2, 2}}).empty());
}

// A crossing outline has no well-defined inside, so no area is expected: the call has to return,
// and its pieces keep the limit on corners.
TEST(DecompositionEdges, ASelfCrossingOutlineDoesNotHang) {
  auto pieces = DecomposeConvex({{0, 0}, {2, 2}, {2, 0}, {0, 2}});  // a bow tie
  for (const auto& piece : pieces) EXPECT_LE(piece.size(), 8u);
}

}  // namespace
}  // namespace Platform::detail

namespace Platform::detail {
namespace {

// The ear clipping as it was first written: rescans the whole ring for the first ear after
// every cut. Its triangles, in its order, are the behaviour ClipEars keeps.
double ReferenceCross(const Vector2& o, const Vector2& a, const Vector2& b) {
  // Positive when o, a, b turn left. The coordinates are widened before the subtraction, so the
  // differences are not rounded to float.
  return (static_cast<double>(a.x) - o.x) * (static_cast<double>(b.y) - o.y) -
         (static_cast<double>(a.y) - o.y) * (static_cast<double>(b.x) - o.x);
}

// Cuts off one convex corner at a time, if no other corner lies in its triangle. Each triangle is
// written as previous corner, ear, next corner, in indices of p. It expects a counter-clockwise
// outline; n corners give n - 2 triangles when the cutting runs to its end.
std::vector<std::array<int, 3>> ReferenceClipEars(const std::vector<Vector2>& p) {
  // Points on an edge count as inside, so a corner that merely touches the border of the triangle
  // blocks the cut. This holds for a, b, c in counter-clockwise order.
  auto inTriangle = [](const Vector2& v, const Vector2& a, const Vector2& b, const Vector2& c) {
    return ReferenceCross(a, b, v) >= 0 && ReferenceCross(b, c, v) >= 0 &&
           ReferenceCross(c, a, v) >= 0;
  };
  std::vector<std::array<int, 3>> triangles;
  // Holds the indices of the corners not yet cut off, so results refer to p even after the ring
  // has shrunk.
  std::vector<int> ring(p.size());
  for (std::size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(i);
  while (ring.size() > 3) {
    const std::size_t n = ring.size();
    std::size_t ear = n;
    std::size_t anyConvex = n;
    for (std::size_t i = 0; i < n && ear == n; ++i) {
      int ia = ring[(i + n - 1) % n], ib = ring[i], ic = ring[(i + 1) % n];
      // A straight or inward corner cannot be an ear.
      if (ReferenceCross(p[ia], p[ib], p[ic]) <= 0) continue;
      // Remembers the first convex corner as a fallback for rings in which every candidate is
      // blocked, as can happen when the outline crosses itself.
      if (anyConvex == n) anyConvex = i;
      bool blocked = false;
      for (std::size_t j = 0; j < n && !blocked; ++j) {
        int iv = ring[j];
        if (iv == ia || iv == ib || iv == ic) continue;
        const Vector2& v = p[iv];
        // Another corner at the same spot as one of the triangle's own does not block it. Without
        // this, the two lobes that meet at (1, 1) would block each other there. The bound is a
        // squared distance, about 3e-5 in length.
        if ((v - p[ia]).SqrMagnitude() <= 1e-9f || (v - p[ib]).SqrMagnitude() <= 1e-9f ||
            (v - p[ic]).SqrMagnitude() <= 1e-9f)
          continue;
        blocked = inTriangle(v, p[ia], p[ib], p[ic]);
      }
      if (!blocked) ear = i;
    }
    if (ear == n) ear = anyConvex;
    // With no convex corner left there is nothing to cut, and the ring would never get shorter.
    if (ear == n) break;
    int ia = ring[(ear + n - 1) % n], ib = ring[ear], ic = ring[(ear + 1) % n];
    triangles.push_back({ia, ib, ic});
    ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ear));
  }
  // The last three corners count only if they turn left; a flat or reversed rest is dropped.
  if (ring.size() == 3 && ReferenceCross(p[ring[0]], p[ring[1]], p[ring[2]]) > 0)
    triangles.push_back({ring[0], ring[1], ring[2]});
  return triangles;
}

// Numbers in [0, 1) from a xorshift of the seed: the same every run.
struct Noise {
  // Must not start at zero, because shifting and xoring zero gives zero for ever.
  std::uint32_t x;
  float operator()() {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    // Yields multiples of 0.0001, from 0 to 0.9999.
    return static_cast<float>(x % 10000) / 10000.0f;
  }
};

// Deterministic outlines of every kind the clipping meets: star-shaped with random radii,
// grid-aligned (collinear and touching corners), and random points that cross themselves.
std::vector<Vector2> RandomOutline(std::uint32_t seed, int kind) {
  // The multiplication, which wraps around in 32 bits, spreads neighbouring seeds far apart so
  // that their first numbers differ.
  Noise next{seed * 2654435761u + 1u};
  // Between 4 and 63 corners, as 0.9999 * 60 is cut down to 59.
  const int n = 4 + static_cast<int>(next() * 60);
  std::vector<Vector2> p;
  for (int i = 0; i < n; ++i) {
    // The random part stays below 0.8 of a step, so the angles strictly increase and the
    // star-shaped kind cannot cross itself.
    const float angle =
        6.2831853f * (static_cast<float>(i) + 0.8f * next()) / static_cast<float>(n);
    switch (kind) {
      case 0: {  // star-shaped around the origin
        const float r = 0.3f + 2.0f * next();
        p.push_back({r * std::cos(angle), r * std::sin(angle)});
        break;
      }
      case 1: {  // snapped to a coarse grid: collinear runs, repeats and pinches
        const float r = 1.0f + std::floor(next() * 4.0f);
        p.push_back({std::round(r * std::cos(angle)), std::round(r * std::sin(angle))});
        break;
      }
      default:  // anywhere: crosses itself
        // Inside braces the two calls are evaluated from left to right, so x gets the earlier
        // number with any compiler.
        p.push_back({next() * 4.0f, next() * 4.0f});
        break;
    }
  }
  return p;
}

TEST(ClipEars, CutsTheTrianglesOfTheFirstEarScanInItsOrder) {
  std::vector<std::vector<Vector2>> outlines = {
      {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
      {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}},
      {{0, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}},
      {{0, 0}, {2, 0}, {1, 1}, {2, 2}, {0, 2}, {1, 1}},  // two lobes touching at (1, 1)
      {{0, 0}, {2, 2}, {2, 0}, {0, 2}},                  // a bow tie
      Star(7),
      Star(64),
      Circle(40),
  };
  // Adds 3 * 150 = 450 outlines. They go in uncleaned and in either direction, so both versions
  // must also agree on repeated corners and clockwise rings.
  for (int kind = 0; kind < 3; ++kind) {
    for (std::uint32_t seed = 1; seed <= 150; ++seed) outlines.push_back(RandomOutline(seed, kind));
  }
  for (const std::vector<Vector2>& outline : outlines) {
    SCOPED_TRACE(outline.size());
    EXPECT_EQ(ClipEars(outline), ReferenceClipEars(outline));
  }
}

TEST(ClipEars, PinnedTriangles) {
  using T = std::vector<std::array<int, 3>>;
  // Corner 0 is the first ear, between 3 and 1; the remaining ring 1, 2, 3 is the last triangle.
  EXPECT_EQ(ClipEars({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), (T{{3, 0, 1}, {1, 2, 3}}));
  // Corner 3 at (1, 1) lies on the long edge of the triangles at corners 0 and 1 and blocks both,
  // so corner 2 is cut first. Then corner 0 is still blocked, but corner 1 is free.
  EXPECT_EQ(ClipEars({{0, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}}),
            (T{{1, 2, 3}, {0, 1, 3}, {0, 3, 4}}));
}

// The clean-up as it was first written: erases collinear corners from an array while walking it,
// walk after walk until one erases nothing. Its result, in its order, is the behaviour
// RemoveRepeatedAndCollinear keeps.
std::vector<Vector2> ReferenceClean(const std::vector<Vector2>& polygon) {
  std::vector<Vector2> p;
  for (const Vector2& v : polygon) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) continue;
    // Compares with the last corner kept, not with the previous input point, so a point that was
    // not finite in between does not hide a repeat.
    if (p.empty() || (v - p.back()).SqrMagnitude() > 1e-9f) p.push_back(v);
  }
  while (p.size() > 1 && (p.front() - p.back()).SqrMagnitude() <= 1e-9f) p.pop_back();
  bool removed = true;
  while (removed && p.size() >= 3) {
    removed = false;
    // After an erase the next corner moves into place i and is passed over until the next walk. In
    // the long run from (0, 0) to (6, 0) the first walk takes x = 1, 3 and 5, the second 2 and the
    // third 4. Near the tolerance this order decides which corners survive.
    for (std::size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
      // Both refer into p and go stale once the erase shifts its elements; nothing reads them
      // after that.
      const Vector2& prev = p[(i + p.size() - 1) % p.size()];
      const Vector2& next = p[(i + 1) % p.size()];
      // The tolerance grows with the squared distance between the neighbours: at a distance of 4
      // it is 16 * 1e-9. A corner that was kept can therefore go later, once its neighbours lie
      // further apart.
      double scale = std::max(1.0, static_cast<double>((next - prev).SqrMagnitude()));
      if (std::abs(ReferenceCross(prev, p[i], next)) <= 1e-9 * scale) {
        p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
        removed = true;
      }
    }
  }
  if (p.size() < 3) return {};
  // Reversing makes the outline counter-clockwise, and the last corner becomes the first.
  if (Area(p) < 0) std::reverse(p.begin(), p.end());
  return p;
}

// Nearly straight outlines, where the tolerance decides: a shallow arc whose corners are just
// off the line of their neighbours until one of them goes (then the wider span takes the next),
// wobbling runs along the sides of a box, and random points snapped to a fine grid.
std::vector<Vector2> NearlyStraight(std::uint32_t seed, int kind) {
  Noise next{seed * 2246822519u + 7u};
  const int n = 5 + static_cast<int>(next() * 120);
  std::vector<Vector2> p;
  switch (kind) {
    case 0: {  // a shallow arc closed by a far corner
      // The bend is at most about 4.2e-5. At the ends, where t * t is 0.25, the arc rises by 25
      // times that, roughly 0.001 over a width of 4.
      const float bend = 1e-5f * (0.2f + 4.0f * next());
      for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n - 1) - 0.5f;
        p.push_back({t * 4.0f, bend * t * t * 100.0f});
      }
      p.push_back({0, 3});
      break;
    }
    case 1: {  // a box whose sides wobble by less than the tolerance or a little more
      const float wobble = next() < 0.5f ? 1e-7f : 1e-4f;
      // Each side gets 2 to 32 points. It leaves out its end corner, with which the next side
      // begins.
      const int side = n / 4 + 1;
      const Vector2 corners[] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
      for (int c = 0; c < 4; ++c) {
        const Vector2 a = corners[c], b = corners[(c + 1) % 4];
        for (int i = 0; i < side; ++i) {
          const float t = static_cast<float>(i) / static_cast<float>(side);
          const float off = wobble * (next() - 0.5f);
          p.push_back({a.x + (b.x - a.x) * t + off, a.y + (b.y - a.y) * t + off});
        }
      }
      // Start the ring in the middle of a side, so that a run wraps around.
      std::rotate(p.begin(), p.begin() + static_cast<std::ptrdiff_t>(side / 2), p.end());
      break;
    }
    default:  // a fine grid: collinear triples, repeats and runs anywhere
      // The grid has just 5 x 4 = 20 places for up to 124 points, so repeats are frequent.
      for (int i = 0; i < n; ++i)
        p.push_back({std::round(next() * 4.0f), std::round(next() * 3.0f)});
      break;
  }
  return p;
}

TEST(RemoveRepeatedAndCollinear, Cases) {
  using P = std::vector<Vector2>;
  struct Case {
    const char* name;
    P polygon;
    P cleaned;
  };
  // In the spike, the tip at (4, 0) is on the line through its neighbours although not between
  // them; the cross product alone decides, so it goes. The clockwise case comes out starting at
  // its last corner, because the result is reversed.
  const Case cases[] = {
      {"a run at the start",
       {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}},
       {{0, 0}, {2, 0}, {2, 2}, {0, 2}}},
      {"a run at the end",
       {{2, 0}, {2, 2}, {0, 2}, {0, 1}, {0, 0}},
       {{2, 0}, {2, 2}, {0, 2}, {0, 0}}},
      {"the first corner between the last and the second",
       {{1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}},
       {{2, 0}, {2, 2}, {0, 2}, {0, 0}}},
      {"a run across the wrap",
       {{3, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}, {1, 0}, {2, 0}},
       {{4, 0}, {4, 4}, {0, 4}, {0, 0}}},
      {"a long run",
       {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {6, 6}},
       {{0, 0}, {6, 0}, {6, 6}}},
      {"all collinear", {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {1.5f, 1.5f}}, {}},
      {"repeats, also of the first at the end",
       {{0, 0}, {0, 0}, {2, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}},
       {{0, 0}, {2, 0}, {2, 2}, {0, 2}}},
      {"a spike folding back on itself",
       {{0, 0}, {2, 0}, {4, 0}, {2, 0}, {2, 2}},
       {{0, 0}, {2, 0}, {2, 2}}},
      {"clockwise, turned round",
       {{0, 0}, {0, 2}, {0, 4}, {4, 4}, {4, 0}},
       {{4, 0}, {4, 4}, {0, 4}, {0, 0}}},
      {"points that are not finite",
       {{0, 0}, {NAN, 0}, {3, 0}, {INFINITY, 1}, {0, 3}},
       {{0, 0}, {3, 0}, {0, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RemoveRepeatedAndCollinear(c.polygon), c.cleaned);
    // Holds the reference itself to the table, so the random comparison rests on a checked model.
    EXPECT_EQ(ReferenceClean(c.polygon), c.cleaned);
  }
}

TEST(RemoveRepeatedAndCollinear, GivesWhatTheErasingWalkGave) {
  std::vector<std::vector<Vector2>> outlines;
  for (int kind = 0; kind < 3; ++kind) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
      outlines.push_back(NearlyStraight(seed, kind));
      outlines.push_back(RandomOutline(seed, kind));
    }
  }
  int changed = 0;
  for (const std::vector<Vector2>& outline : outlines) {
    SCOPED_TRACE(outline.size());
    const std::vector<Vector2> cleaned = ReferenceClean(outline);
    EXPECT_EQ(RemoveRepeatedAndCollinear(outline), cleaned);
    changed += cleaned.size() != outline.size();
  }
  // Of the 3 * 200 * 2 = 1200 outlines more than 300 must lose corners; otherwise the comparison
  // would mostly cover input that passes through unchanged.
  EXPECT_GT(changed, 300) << "most outlines lose corners";
}

}  // namespace
}  // namespace Platform::detail
