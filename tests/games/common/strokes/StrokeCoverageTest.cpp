// Coverage of a layer's contours, the samples along a curve, and how finger points feed a stroke.
#include "games/common/strokes/StrokeCoverage.h"

#include <gtest/gtest.h>

#include <vector>

#include "games/common/strokes/StrokePointFeed.h"
#include "platform/render/BezierCurve.h"
#include "platform/testing/EngineTest.h"

namespace Velmoor::App::Common {
namespace {

using Platform::Vector2;
using Platform::Vector3;

class StrokeCurveTest : public Platform::Testing::EngineTest {
 protected:
  Platform::Ref<Platform::BezierCurve> StraightCurve(Vector3 from, Vector3 to) {
    auto curve = CreateWith<Platform::BezierCurve>("Stroke");
    curve->SetPoints({{from, {}, {}}, {to, {}, {}}});
    return curve;
  }
};

TEST_F(StrokeCurveTest, SamplesSplitTheCurveIntoEqualLengthsFromStartToEnd) {
  auto curve = StraightCurve({0, 0, 0}, {10, 0, 0});
  struct Case {
    float segments, segmentation;
    std::size_t count;
  };
  for (const Case& c : {Case{10, 1, 11}, Case{10, 0.25f, 41}, Case{10, 3, 4}, Case{0.5f, 1, 1}}) {
    const auto points = StrokeCoverage::CreatePointsFromCurve(*curve, c.segments, c.segmentation);
    ASSERT_EQ(points.size(), c.count) << c.segments << " / " << c.segmentation;
    EXPECT_NEAR(points.front().x, 0.0f, 1e-4f);
    if (c.count > 1) {
      EXPECT_NEAR(points.back().x, 10.0f, 1e-4f);
    }
  }
  const auto thirds = StrokeCoverage::CreatePointsFromCurve(*curve, 10, 3);
  // Fractions of the length, as near as the curve's length table gets.
  EXPECT_NEAR(thirds[1].x, 10.0f / 3.0f, 1e-2f);
}

TEST_F(StrokeCurveTest, ANonPositiveSegmentationIsLoggedAndGivesTheStartAlone) {
  auto curve = StraightCurve({1, 2, 0}, {10, 2, 0});
  const auto points = StrokeCoverage::CreatePointsFromCurve(*curve, 9, 0);
  ASSERT_EQ(points.size(), 1u);
  EXPECT_NEAR(points[0].x, 1.0f, 1e-4f);
  EXPECT_TRUE(ExpectLog("segmentation", Platform::LogType::Error));
}

// One contour of samples at x = 0, 1, …, 10 on y = 0.
StrokeCoverage Ruler() {
  StrokeCoverage coverage;
  std::vector<Vector2> samples;
  for (int x = 0; x <= 10; ++x) samples.push_back({static_cast<float>(x), 0.0f});
  coverage.AddContour(samples);
  return coverage;
}

std::vector<int> PaintedXs(const StrokeCoverage& coverage) {
  std::vector<int> xs;
  for (std::size_t j = 0; j < coverage.Painted()[0].size(); ++j)
    if (coverage.Painted()[0][j]) xs.push_back(static_cast<int>(j));
  return xs;
}

TEST(StrokeCoverage, TheBrushPaintsSamplesStrictlyInsideItsRadiusAtEachCentre) {
  struct Case {
    const char* name;
    Vector2 a, b;
    float diameter;
    std::vector<int> painted;
  };
  const std::vector<Case> cases = {
      // A tap: one centre; the samples 1 away are on the radius, not inside it.
      {"tap", {5, 0}, {5, 0}, 2.0f, {5}},
      {"tap, wider", {5, 0}, {5, 0}, 2.2f, {4, 5, 6}},
      // Centres at a + dir × r × k for k below trunc(|b − a| / r): 2, 3, 4, 5 (not 6).
      {"drag", {2, 0}, {6, 0}, 2.0f, {2, 3, 4, 5}},
      // Shorter than the radius: still the first centre.
      {"short drag", {7, 0.5f}, {7.5f, 0.5f}, 2.0f, {7}},
      {"off the contour", {5, 3}, {9, 3}, 2.0f, {}},
  };
  for (const Case& c : cases) {
    StrokeCoverage coverage = Ruler();
    coverage.MarkPaintedPoint(c.a, c.b, true, c.diameter);
    EXPECT_EQ(PaintedXs(coverage), c.painted) << c.name;
    EXPECT_EQ(coverage.PaintedCount(), static_cast<int>(c.painted.size())) << c.name;
  }
}

TEST(StrokeCoverage, CountsEveryContourAndNeedsStrictlyMoreThanTheShare) {
  StrokeCoverage coverage = Ruler();
  coverage.AddContour({{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}, {8, 5}});
  ASSERT_EQ(coverage.TotalCount(), 20);
  // Ten of twenty: not more than half.
  coverage.MarkPaintedPoint({0, 0}, {10, 0}, true, 1.0f);
  coverage.MarkPaintedPoint({10, 0}, {10, 0}, true, 1.0f);
  ASSERT_EQ(coverage.PaintedCount(), 11);
  EXPECT_TRUE(coverage.IsCovered(0.5f));
  coverage.MarkPaintedPoint({10, 0}, {10, 0}, false, 1.0f);
  EXPECT_FALSE(coverage.IsCovered(0.5f));
  // At the code default of 1 nothing ever completes: painted can never exceed all.
  coverage.MarkPaintedPoint({0, 0}, {10, 0}, true, 30.0f);
  EXPECT_EQ(coverage.PaintedCount(), 20);
  EXPECT_FALSE(coverage.IsCovered(1.0f));
}

TEST(StrokePointFeed, TheFirstPointIsHeldTwiceAndTheLastFollowsTheFingerUntilFixed) {
  StrokePointFeed feed;
  std::vector<Vector2> points;
  auto first = feed.Add(points, {1, 1}, 0.1f);
  EXPECT_TRUE(first.FirstPoint);
  EXPECT_EQ(points, (std::vector<Vector2>{{1, 1}, {1, 1}}));
  EXPECT_TRUE(feed.IsDrawDrag());

  // Within 0.02 of the fixed point: the provisional point moves, no stamps.
  auto near = feed.Add(points, {1.01f, 1}, 0.1f);
  EXPECT_FALSE(near.GenerateStamps);
  EXPECT_EQ(points, (std::vector<Vector2>{{1, 1}, {1.01f, 1}}));
  EXPECT_EQ(near.From, (Vector2{1, 1}));

  // Far enough: fixed, stamps go up to it, the next point is appended.
  auto far = feed.Add(points, {2, 1}, 0.1f);
  EXPECT_TRUE(far.GenerateStamps);
  EXPECT_FALSE(feed.IsDrawDrag());
  EXPECT_EQ(points, (std::vector<Vector2>{{1, 1}, {2, 1}}));
  auto next = feed.Add(points, {2.01f, 1}, 0.1f);
  EXPECT_FALSE(next.GenerateStamps);
  EXPECT_EQ(points, (std::vector<Vector2>{{1, 1}, {2, 1}, {2.01f, 1}}));
  EXPECT_EQ(next.From, (Vector2{2, 1}));

  // The same point again is dropped, brush and all.
  auto same = feed.Add(points, {2.01f, 1}, 0.1f);
  EXPECT_FALSE(same.Mark);
  EXPECT_EQ(points.size(), 3u);
}

TEST(StrokePointFeed, TheSpeedIsSmoothedOverFrames) {
  StrokePointFeed feed;
  std::vector<Vector2> points;
  feed.Add(points, {0, 0}, 0.1f);
  feed.Add(points, {3, 0}, 0.1f);  // 3 units in 0.1 s
  EXPECT_NEAR(feed.DrawSpeed(), 0.1f * (30.0f / 3.0f), 1e-4f);
  feed.Add(points, {3, 0}, 0.1f);
  EXPECT_NEAR(feed.DrawSpeed(), 0.1f * (2.0f * 1.0f / 3.0f), 1e-4f);
  feed.ResetSpeed();
  EXPECT_EQ(feed.DrawSpeed(), 0.0f);
}

}  // namespace
}  // namespace Velmoor::App::Common
