// The draw orders of a layer's pieces, completion and its wait, the stroke limit.
#include "games/common/strokes/StrokeSortingOrders.h"

#include <gtest/gtest.h>

#include <vector>

#include "games/common/strokes/IStrokeLayerHost.h"
#include "games/common/strokes/StrokeCompletion.h"
#include "games/common/strokes/StrokeCoverage.h"
#include "platform/testing/EngineTest.h"

namespace Velmoor::App::Common {
namespace {

TEST(StrokeSortingOrders, FollowTheLayerInDrawingModeAndItsAfterCompletionPlaceOtherwise) {
  StrokeSortingOrders orders;
  // The first argument sets the base while drawing, 1000 + 2 × 1000 = 3000, and the second the
  // base after completion, 1 × 1000 − 32000 = −31000.
  orders.Set(2, 1);  // L = 2, S = 1000 − 32000
  ASSERT_EQ(orders.StartingAfterCompletion, -31000);
  struct Case {
    const char* piece;
    int drawing, otherwise;
  };
  // Most pieces have one order while drawing and another otherwise. The outline, the shape fill
  // and the batched stroke have a single order, so they repeat the same call in both columns.
  const std::vector<Case> table = {
      {"outline", StrokeSortingOrders::Outline(), StrokeSortingOrders::Outline()},
      {"shape fill", StrokeSortingOrders::ShapeFill(), StrokeSortingOrders::ShapeFill()},
      {"stencil fill", orders.StencilFill(true), orders.StencilFill(false)},
      {"masks created", orders.MaskCreated(true), orders.MaskCreated(false)},
      {"masks shown again", orders.Silhouette(true), orders.Silhouette(false)},
      {"live stamps", orders.Stamps(true), orders.Stamps(false)},
      {"batched stroke", orders.Batched(), orders.Batched()},
  };
  // Matched to the table by index, so a row added there needs its pair at the same place here. The
  // stencil fill, for example, is 3000 + 1 while drawing and −31000 + 1 otherwise.
  const std::vector<std::pair<int, int>> expected = {{1002, 1002},   {1003, 1003},   {3001, -30999},
                                                     {3002, -30998}, {1001, -30998}, {3003, -30997},
                                                     {3003, 3003}};
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table[i].drawing, expected[i].first) << table[i].piece;
    EXPECT_EQ(table[i].otherwise, expected[i].second) << table[i].piece;
  }
  EXPECT_EQ(orders.LineWhenDrawing(2), 3005);
  EXPECT_EQ(orders.LineWhenCompleted(2), -30995);
  EXPECT_EQ(orders.ErasingWhenDrawing(1), 3003);
  EXPECT_EQ(orders.ErasingWhenCompleted(1), -30997);
  EXPECT_EQ(orders.StencilFillBackToDrawing(), 3000);
  EXPECT_EQ(orders.MaskTransition(), 3001);
  // Absent from the after-completion order.
  orders.Set(0, -1);
  // The −1 goes through the same formula: −1 × 1000 − 32000 = −33000, and the silhouette is 2
  // above it.
  EXPECT_EQ(orders.SilhouetteWhenCompleted(), -32998);
}

TEST(StrokeCompletionRule, NeedsTheShareAndEveryExtraArea) {
  StrokeCoverage coverage;
  coverage.AddContour({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
  // The radius is 0.5, so the centres run from 0 to 2 and reach the samples 0, 1 and 2, but not
  // the one at 3.
  coverage.MarkPaintedPoint({0, 0}, {2.5f, 0}, true, 1.0f);  // 3 of 4
  EXPECT_TRUE(StrokeCompletion::IsReached(coverage, 0.7f, std::vector<bool>{}));
  // The share of 3 / 4 equals 0.75 exactly, and it has to be exceeded, not just met.
  EXPECT_FALSE(StrokeCompletion::IsReached(coverage, 0.75f, std::vector<bool>{}));
  EXPECT_FALSE(StrokeCompletion::IsReached(coverage, 0.7f, std::vector<bool>{true, false}));
  EXPECT_TRUE(StrokeCompletion::IsReached(coverage, 0.7f, std::vector<bool>{true, true}));
  // However much is covered, an untouched area holds it back.
  coverage.MarkPaintedPoint({3, 0}, {3, 0}, true, 1.0f);
  // All four samples are painted now and the needed share is only 0.1, so the single false is what
  // decides.
  EXPECT_FALSE(StrokeCompletion::IsReached(coverage, 0.1f, std::vector<bool>{false}));
}

TEST(StrokeSettings, TheLimitStopsTheStrokeAfterTheLast) {
  StrokeSettings settings;
  EXPECT_EQ(settings.MaxLinesCountPerLayer, 1000);
  EXPECT_EQ(settings.MeshPointStep, 2.0f);
  // The limit is inclusive: 999 is still below it, 1000 has reached it.
  EXPECT_FALSE(settings.IsAtStrokeLimit(999));
  EXPECT_TRUE(settings.IsAtStrokeLimit(1000));
}

// The wait needs an owner object and engine time, which the plain tests above do without.
class StrokeCompletionWaitTest : public Platform::Testing::EngineTest {};

TEST_F(StrokeCompletionWaitTest, RunsOutOnceAndOnlyWhileTheOwnerLives) {
  auto owner = CreateObject("Layer");
  StrokeCompletion wait;
  int runs = 0;
  wait.Start(0.5f, owner, [&runs] { ++runs; });
  EXPECT_TRUE(wait.IsPending());
  // A second start while pending keeps the first wait.
  StepSeconds(0.3f);
  // Adds 10 instead of 1 so the count shows whose callback ran. At 0.6 s the first wait is over
  // and runs is 1; had this start replaced it, nothing would have run before 0.8 s.
  wait.Start(0.5f, owner, [&runs] { runs += 10; });
  StepSeconds(0.3f);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(wait.IsPending());

  // Cancelled: nothing; restarted: the full delay again.
  wait.Start(0.5f, owner, [&runs] { ++runs; });
  StepSeconds(0.4f);
  wait.Cancel();
  wait.Start(0.5f, owner, [&runs] { ++runs; });
  // 0.8 s have passed since the first of these two starts but only 0.4 s since the restart, so
  // nothing is due yet. The next 0.2 s complete the new delay.
  StepSeconds(0.4f);
  EXPECT_EQ(runs, 1);
  StepSeconds(0.2f);
  EXPECT_EQ(runs, 2);

  wait.Start(0.5f, owner, [&runs] { ++runs; });
  Platform::Object::Destroy(owner);
  // Twice the delay goes by, so a callback that ignored the destroyed owner would certainly have
  // run.
  StepSeconds(1.0f);
  EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace Velmoor::App::Common
