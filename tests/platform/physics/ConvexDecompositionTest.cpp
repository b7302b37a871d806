#include "platform/physics/2d/detail/ConvexDecomposition.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Platform::detail {
namespace {

double Area(const std::vector<Vector2>& p) {
  double a = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Vector2& u = p[i];
    const Vector2& v = p[(i + 1) % p.size()];
    a += static_cast<double>(u.x) * v.y - static_cast<double>(v.x) * u.y;
  }
  return a / 2;
}

bool Convex(const std::vector<Vector2>& p) {
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Vector2& a = p[i];
    const Vector2& b = p[(i + 1) % p.size()];
    const Vector2& c = p[(i + 2) % p.size()];
    if ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) < -1e-6f) return false;
  }
  return true;
}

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
    total += Area(piece);
  }
  EXPECT_NEAR(total, shape.area, 1e-3);
}

const double kStarArea = std::abs(Area(Star(7)));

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
  EXPECT_TRUE(DecomposeConvex({{0, 0}, {NAN, 1}, {2, 2}}).empty());
}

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
  return (static_cast<double>(a.x) - o.x) * (static_cast<double>(b.y) - o.y) -
         (static_cast<double>(a.y) - o.y) * (static_cast<double>(b.x) - o.x);
}

std::vector<std::array<int, 3>> ReferenceClipEars(const std::vector<Vector2>& p) {
  auto inTriangle = [](const Vector2& v, const Vector2& a, const Vector2& b, const Vector2& c) {
    return ReferenceCross(a, b, v) >= 0 && ReferenceCross(b, c, v) >= 0 &&
           ReferenceCross(c, a, v) >= 0;
  };
  std::vector<std::array<int, 3>> triangles;
  std::vector<int> ring(p.size());
  for (std::size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(i);
  while (ring.size() > 3) {
    const std::size_t n = ring.size();
    std::size_t ear = n;
    std::size_t anyConvex = n;
    for (std::size_t i = 0; i < n && ear == n; ++i) {
      int ia = ring[(i + n - 1) % n], ib = ring[i], ic = ring[(i + 1) % n];
      if (ReferenceCross(p[ia], p[ib], p[ic]) <= 0) continue;
      if (anyConvex == n) anyConvex = i;
      bool blocked = false;
      for (std::size_t j = 0; j < n && !blocked; ++j) {
        int iv = ring[j];
        if (iv == ia || iv == ib || iv == ic) continue;
        const Vector2& v = p[iv];
        if ((v - p[ia]).SqrMagnitude() <= 1e-9f || (v - p[ib]).SqrMagnitude() <= 1e-9f ||
            (v - p[ic]).SqrMagnitude() <= 1e-9f)
          continue;
        blocked = inTriangle(v, p[ia], p[ib], p[ic]);
      }
      if (!blocked) ear = i;
    }
    if (ear == n) ear = anyConvex;
    if (ear == n) break;
    int ia = ring[(ear + n - 1) % n], ib = ring[ear], ic = ring[(ear + 1) % n];
    triangles.push_back({ia, ib, ic});
    ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ear));
  }
  if (ring.size() == 3 && ReferenceCross(p[ring[0]], p[ring[1]], p[ring[2]]) > 0)
    triangles.push_back({ring[0], ring[1], ring[2]});
  return triangles;
}

// Deterministic outlines of every kind the clipping meets: star-shaped with random radii,
// grid-aligned (collinear and touching corners), and random points that cross themselves.
std::vector<Vector2> RandomOutline(std::uint32_t seed, int kind) {
  std::uint32_t x = seed * 2654435761u + 1u;
  auto next = [&x] {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return static_cast<float>(x % 10000) / 10000.0f;
  };
  const int n = 4 + static_cast<int>(next() * 60);
  std::vector<Vector2> p;
  for (int i = 0; i < n; ++i) {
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
  EXPECT_EQ(ClipEars({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), (T{{3, 0, 1}, {1, 2, 3}}));
  EXPECT_EQ(ClipEars({{0, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}}),
            (T{{1, 2, 3}, {0, 1, 3}, {0, 3, 4}}));
}

}  // namespace
}  // namespace Platform::detail
