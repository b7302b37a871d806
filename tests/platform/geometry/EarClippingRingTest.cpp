/*
 * Tests a ring of polygon corners, linked by index, that shrinks corner by corner and reports
 * which live corners lie near a triangle. The links are checked by hand on five points. The
 * triangle query is compared with a plain scan over pseudo-random points, with the two geometry
 * helpers as the reference. The query may offer extra corners outside the triangle, but it must
 * not miss one inside. Early stopping and an empty ring come last.
 */
#include "platform/geometry/EarClippingRing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

namespace Platform {
namespace {

// Twice the signed area of o, a, b: positive when the turn is counterclockwise, zero when the
// points are in line. The lattice coordinates are multiples of 0.25, so the comparisons with zero
// are exact.
double Cross(const Vector2& o, const Vector2& a, const Vector2& b) {
  return (static_cast<double>(a.x) - o.x) * (static_cast<double>(b.y) - o.y) -
         (static_cast<double>(a.y) - o.y) * (static_cast<double>(b.x) - o.x);
}

// In or on the triangle, either winding.
bool InClosedTriangle(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c) {
  const double d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
  return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
}

TEST(EarClippingRing, LinksTheCornersAndUnlinksRemovedOnes) {
  const std::vector<Vector2> points{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {-1, 0}};
  EarClippingRing ring(points);
  EXPECT_EQ(ring.Count(), 5);
  EXPECT_EQ(ring.Prev(0), 4);
  EXPECT_EQ(ring.Next(4), 0);
  ring.Remove(0);
  ring.Remove(0);  // already gone: nothing
  EXPECT_EQ(ring.Count(), 4);
  EXPECT_FALSE(ring.IsLive(0));
  EXPECT_EQ(ring.Next(4), 1);
  EXPECT_EQ(ring.Prev(1), 4);
  EXPECT_EQ(ring.First(), 1);
  ring.Remove(1);
  EXPECT_EQ(ring.First(), 2);
}

// Every live corner in or on the triangle is offered (the points sit on a coarse lattice, so
// that many lie exactly on edges and corners); removed ones never are.
TEST(EarClippingRing, OffersEveryLiveCornerInOrOnTheTriangle) {
  std::uint32_t x = 7;
  // The fixed seed repeats the same points on each run. The low 8 bits are dropped because they
  // repeat after short periods in such a generator.
  auto next = [&x](int range) {
    x = x * 1664525u + 1013904223u;
    return static_cast<float>((x >> 8) % static_cast<std::uint32_t>(range));
  };
  for (int round = 0; round < 200; ++round) {
    std::vector<Vector2> points;
    const int n = 3 + static_cast<int>(next(200));
    for (int i = 0; i < n; ++i) points.push_back({next(17) * 0.25f, next(9) * 0.5f});
    EarClippingRing ring(points);
    for (int i = 0; i < n; i += 3) ring.Remove(i);
    const Vector2 a{next(17) * 0.25f, next(9) * 0.5f}, b{next(17) * 0.25f, next(9) * 0.5f},
        c{next(17) * 0.25f, next(9) * 0.5f};
    if (Cross(a, b, c) == 0) continue;  // no ear is flat
    std::set<int> offered, expected;
    ring.AnyNearTriangle(a, b, c, [&](int corner) {
      EXPECT_TRUE(offered.insert(corner).second) << "offered twice";
      return false;
    });
    for (int i = 0; i < n; ++i) {
      if (ring.IsLive(i) && InClosedTriangle(points[i], a, b, c)) expected.insert(i);
    }
    // Offered corners need only be live; lying outside the triangle is no failure.
    for (int corner : offered) EXPECT_TRUE(ring.IsLive(corner));
    for (int corner : expected) EXPECT_TRUE(offered.count(corner)) << "missed " << corner;
  }
}

TEST(EarClippingRing, StopsAtTheFirstCornerTheTestAccepts) {
  const std::vector<Vector2> points{{0, 0}, {4, 0}, {0, 4}, {1, 1}, {1, 2}};
  EarClippingRing ring(points);
  int calls = 0;
  EXPECT_TRUE(ring.AnyNearTriangle(points[0], points[1], points[2], [&](int corner) {
    ++calls;
    // Corners 3 and 4 both lie inside, so whichever comes first ends the walk with true.
    return corner >= 3;
  }));
  EXPECT_LE(calls, 5);
  EXPECT_FALSE(ring.AnyNearTriangle(points[0], points[1], points[2], [](int) { return false; }));
  EXPECT_FALSE(
      EarClippingRing({}).AnyNearTriangle({0, 0}, {1, 0}, {0, 1}, [](int) { return true; }));
}

}  // namespace
}  // namespace Platform
