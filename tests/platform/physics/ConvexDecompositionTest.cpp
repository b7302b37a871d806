#include "platform/physics/2d/detail/ConvexDecomposition.h"

#include <gtest/gtest.h>

#include <cmath>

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
