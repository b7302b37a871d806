// How the layers sample their Bezier curves: segment counts, open and closed samples, and the
// visible parts between a contour's gaps.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "games/colouring/layers/ArtgameDrawingLayerComponent.h"
#include "games/colouring/layers/LineMask.h"
#include "platform/render/BezierCurve.h"
#include "tests/games/colouring/layers/DrawingLayerFixture.h"

namespace Velmoor::App::Artgame::Testing {
namespace {

using Platform::Vector3;

class DrawingLayerCurvesTest : public DrawingLayerTest {
 protected:
  Platform::Ref<Platform::BezierCurve> Curve(const std::vector<Vector3>& points,
                                             bool closed = false) {
    auto curve = CreateWith<Platform::BezierCurve>("Curve");
    std::vector<Platform::BezierControlPoint> control;
    // Both handles keep their default value, so the tests can work out a curve's length from the
    // distances between its points.
    for (const Vector3& p : points) control.push_back({p, {}, {}});
    curve->SetPoints(control);
    curve->SetClosed(closed);
    return curve;
  }
};

// The length is cut down to a whole number, so 7.9 gives 7. The second curve is only 2 long but
// has 3 points, so its count is raised to one more than the points, 4.
TEST_F(DrawingLayerCurvesTest, SegmentsAreTheWholeLengthButMoreThanThePoints) {
  struct Case {
    std::vector<Vector3> points;
    int segments;
  };
  for (const Case& c :
       {Case{{{0, 0, 0}, {7.9f, 0, 0}}, 7}, Case{{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 4}}) {
    auto curve = Curve(c.points);
    EXPECT_EQ(ContourLayer::GetLineSegments(*curve), c.segments) << c.points.size();
  }
}

TEST_F(DrawingLayerCurvesTest, AnOpenCurveGivesOneMorePointThanAClosedOne) {
  auto open = Curve({{0, 0, 0}, {7.9f, 0, 0}});
  const auto samples = ContourLayer::CreatePointsFromCurve(*open, 7, false);
  // Seven segments have eight ends, and an open curve keeps both outer ones. The check stops the
  // test here on a wrong size, before front and back are read.
  ASSERT_EQ(samples.size(), 8u);
  EXPECT_FLOAT_EQ(samples.front().x, 0.0f);
  EXPECT_NEAR(samples.back().x, 7.9f, 1e-4f);

  // A closed curve's last control point goes onto its first before sampling.
  auto closed = Curve({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 0.5f, 0}}, true);
  const auto loop = ContourLayer::CreatePointsFromCurve(*closed, 12, true);
  // The twelfth segment runs back to the first point, which is not stored a second time, so 12
  // segments give 12 points.
  ASSERT_EQ(loop.size(), 12u);
  // Sampling a closed curve changes the curve object itself: its last control point was at (0,
  // 0.5) before the call.
  EXPECT_EQ(closed->Points().back().position, (Vector3{0, 0, 0}));
  EXPECT_EQ(loop.front(), (Vector3{0, 0, 0}));
}

// A mask is a start and a length, both fractions of the curve. A visible part gets its share of
// the 10 segments in whole numbers, but at least one, and one point more than that: a quarter is
// 2.5, so 2 segments and 3 points, while 0.05 is half a segment, raised to 1, so 2 points.
TEST_F(DrawingLayerCurvesTest, MasksCutGapsOutOfTheCurveInTheirOrder) {
  struct Case {
    const char* name;
    std::vector<LineMask> masks;
    // Each visible part's first and last fraction and its point count.
    std::vector<std::pair<float, float>> parts;
    std::vector<std::size_t> counts;
  };
  // A straight curve 10 long, 10 segments: a fraction f lies at x = 10 f.
  for (const Case& c :
       {Case{"no masks", {}, {{0, 1}}, {11}},
        Case{"a gap at the start, one in the middle",
             {{0, 0.25f}, {0.5f, 0.25f}},
             {{0.25f, 0.5f}, {0.75f, 1}},
             {3, 3}},
        Case{"a gap of no length is skipped", {{0.5f, 0}}, {{0, 1}}, {11}},
        Case{"a gap to the end", {{0.5f, 0.5f}}, {{0, 0.5f}}, {6}},
        Case{
            "a short part still has a piece", {{0.05f, 0.9f}}, {{0, 0.05f}, {0.95f, 1}}, {2, 2}}}) {
    auto curve = Curve({{0, 0, 0}, {10, 0, 0}});
    const auto parts = ContourLayer::CreatePointsFromCurve(*curve, c.masks, 10);
    // The loop below indexes the expected parts and counts by the parts returned, so a different
    // number of them must end the test first.
    ASSERT_EQ(parts.size(), c.parts.size()) << c.name;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      EXPECT_NEAR(parts[i].front().x, 10 * c.parts[i].first, 0.01f) << c.name << " " << i;
      EXPECT_NEAR(parts[i].back().x, 10 * c.parts[i].second, 0.01f) << c.name << " " << i;
      EXPECT_EQ(parts[i].size(), c.counts[i]) << c.name << " " << i;
    }
  }
}

}  // namespace
}  // namespace Velmoor::App::Artgame::Testing
