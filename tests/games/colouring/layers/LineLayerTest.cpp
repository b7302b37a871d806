// The line layer under a scripted finger: samples, outlines, guide lines, capsules and mask
// lines, strokes on the capsules, fades, orders and thumbnails.
#include "games/colouring/layers/ArtgameLineDrawingLayerComponent.h"

#include <gtest/gtest.h>

#include <vector>

#include "games/colouring/data/ArtgameLevelData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/3d/CapsuleCollider.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "tests/games/colouring/layers/AreaLayerFixture.h"

namespace Velmoor::App::Artgame::Testing {
namespace {

using Platform::Ref;
using Platform::Vector2;

// A straight curve 7.9 long through `points` evenly spaced control points.
Polyline Straight(int points, float length = 7.9f) {
  // Centred on x = 0, so the default length ends at x = -3.95 and 3.95, the ends the tracing test
  // drags between. Needs at least two points: the step divides by `points - 1`. Three points give
  // -3.95, 0 and 3.95.
  Polyline line;
  for (int i = 0; i < points; ++i)
    line.push_back(
        {-length / 2 + length * static_cast<float>(i) / static_cast<float>(points - 1), 0.0f});
  return line;
}

// Keeps the layer started last and counts completions. The count is never reset, so it would add
// up over all layers a test starts.
class LineLayerTest : public ColouringLayerTest {
 protected:
  Ref<ArtgameLineDrawingLayerComponent> StartLayer(const std::vector<Polyline>& curves,
                                                   int layerIndex = 0, int completedIndex = 0) {
    layer = AddLineLayer("Lines", curves);
    // Subscribed before the layer starts, so no completion can slip past the counter.
    layer->Complete().Subscribe([this](ArtgameDrawingLayerComponent&) { ++completions; });
    Start(*layer, layerIndex, completedIndex);
    return layer;
  }

  Ref<ArtgameLineDrawingLayerComponent> layer;
  int completions = 0;
};

TEST_F(LineLayerTest, CoverageTakesTheWholeLengthAndCollidersTheSegmentRule) {
  struct Case {
    const char* name;
    Polyline curve;
    // trunc(length) segments, one more sample.
    std::size_t coverage;
    // trunc(length), at least the point count + 1.
    std::size_t capsules;
  };
  // The two rules traced: 7.9 truncates to 7 segments, so 8 samples, and the capsules are max(7, 2
  // + 1) = 7. With 8 control points the second term wins, max(7, 8 + 1) = 9. A length of 0.6
  // truncates to 0, which coverage raises to 1 segment (2 samples), while the colliders get max(0,
  // 3) = 3.
  for (const Case& c : {Case{"7.9 units, 2 points: 7 segments both ways", Straight(2), 8, 7},
                        Case{"7.9 units, 8 points: 9 collider segments", Straight(8), 8, 9},
                        Case{"0.6 units: one segment at least", Straight(2, 0.6f), 2, 3}}) {
    StartLayer({c.curve});
    EXPECT_EQ(static_cast<std::size_t>(layer->ContourPointsTotalCount()), c.coverage) << c.name;
    ASSERT_EQ(layer->Coverage().Points().size(), 1u) << c.name;
    // The samples stretch over the whole curve: 7 segments on 7.9 units are about 1.13 long each,
    // and the fraction cut off by the truncation is not lost at the end.
    EXPECT_NEAR(layer->Coverage().Points()[0].front().x, c.curve.front().x, kCurveNear) << c.name;
    EXPECT_NEAR(layer->Coverage().Points()[0].back().x, c.curve.back().x, kCurveNear) << c.name;
    ASSERT_EQ(layer->OutlineRenderers()->size(), 1u) << c.name;
    EXPECT_EQ(static_cast<std::size_t>(layer->OutlineRenderers()->front()->PositionCount()),
              c.coverage)
        << c.name;
    EXPECT_EQ(layer->Colliders().size(), c.capsules) << c.name;
    // The guide line runs through the joints of the capsules, so it has one position more than
    // there are capsules, and its count differs from the outline's when the collider rule gives
    // more segments.
    EXPECT_EQ(static_cast<std::size_t>(layer->DottedLineRenderers()->front()->PositionCount()),
              c.capsules + 1)
        << c.name;
    // The mask line: the curve's resolution (30) as segment count.
    EXPECT_EQ(layer->StencilMaskRenderers()->front()->PositionCount(), 31) << c.name;
    // The layer is destroyed and a frame run before the next curve, so that two layers never share
    // the scene.
    Platform::Object::Destroy(layer->GameObject());
    Step();
  }
}

TEST_F(LineLayerTest, ActivationBuildsOutlinesGuidesMasksAndCapsulesInTheirOrders) {
  // Layer 1, third in the completed order: D = 1000.
  StartLayer({Straight(2), {{-3.05f, 2}, {3.05f, 2}}}, 1, 2);
  ASSERT_EQ(layer->OutlineRenderers()->size(), 2u);
  const auto outline = layer->OutlineRenderers()->front();
  EXPECT_EQ(outline->GameObject()->Name(), "Outline");
  // The orders build on D: the outline lies at D, the guide line at D + 2 and a new mask line at D
  // + 1002, which is 2002 here.
  EXPECT_EQ(outline->SortingOrder(), 1000);
  EXPECT_FLOAT_EQ(outline->WidthMultiplier(), 0.5f);  // _width ÷ 2 + _areaOutlineWidth
  // Outline and guide line start transparent and fade in; their final strengths are checked
  // further down, once 1.1 s have passed.
  EXPECT_FLOAT_EQ(OwnAlpha(outline), 0.0f);
  const auto guide = layer->DottedLineRenderers()->front();
  EXPECT_EQ(guide->SortingOrder(), 1002);
  EXPECT_FLOAT_EQ(OwnAlpha(guide), 0.0f);
  const auto mask = layer->StencilMaskRenderers()->at(1);
  EXPECT_EQ(mask->GameObject()->Name(), "Stencil Mask 1");
  EXPECT_EQ(mask->SortingOrder(), 2002);
  EXPECT_FLOAT_EQ(mask->WidthMultiplier(), 0.5f);
  EXPECT_EQ(mask->Material()->GetInt("_StencilMask"), 0);
  const auto capsule = layer->Colliders().front();
  // Capsule names count from 1, mask line names from 0: the mask named 1 above is the second, this
  // capsule is the first.
  EXPECT_EQ(capsule->GameObject()->Name(), "Lines Line Collider 1");
  EXPECT_EQ(capsule->GameObject()->Layer(), kContourLayer);
  EXPECT_EQ(capsule->Transform()->Parent(), layer->Transform());
  EXPECT_FLOAT_EQ(capsule->Radius(), 0.5f);
  EXPECT_EQ(capsule->Direction(), 2);
  // 7 capsules along the first curve, 6 along the 6.1-unit second one.
  EXPECT_EQ(layer->Colliders().size(), 13u);

  StepSeconds(1.1f);
  EXPECT_FLOAT_EQ(OwnAlpha(outline), 0.5f);  // the outline material's
  EXPECT_FLOAT_EQ(OwnAlpha(guide), 1.0f);
}

TEST_F(LineLayerTest, TracingTheLinePaintsItAndCompletesAfterTheRelease) {
  StartLayer({Straight(2)});
  // The last argument keeps the finger down at the end of the path, so the line is fully painted
  // while the stroke is still open.
  Drag({{-3.95f, 0}, {3.95f, 0}}, 0.2f, false);
  EXPECT_EQ(layer->Coverage().PaintedCount(), 8);
  // A second with the finger down completes nothing, though 0.6 s after the release are enough:
  // the wait does not run out under a held finger.
  StepSeconds(1.0f);
  EXPECT_EQ(completions, 0);
  Release();
  StepSeconds(0.6f);
  EXPECT_EQ(completions, 1);
  ASSERT_EQ(layer->Lines().size(), 1u);
  EXPECT_EQ(layer->Lines()[0]->SubIndex, 0);
  EXPECT_EQ(layer->Lines()[0]->ParentTransform, layer->Transform());
  // The capsules go at once, the outlines and guide lines after their fade.
  EXPECT_TRUE(layer->Colliders().empty());
  StepSeconds(1.1f);
  // The lists themselves are reset, not just emptied. The mask lines outlive the completion, and a
  // reference tests true only while its object exists.
  EXPECT_FALSE(layer->OutlineRenderers().has_value());
  EXPECT_FALSE(layer->DottedLineRenderers().has_value());
  EXPECT_TRUE(layer->StencilMaskRenderers()->front());
}

TEST_F(LineLayerTest, AStrokeSlidingOntoTheLineStartsWhereTheFingerWasAndEndsOnItsLastPoint) {
  StartLayer({Straight(2)});
  // Two units off the line and so outside the capsules of radius 0.5: the press alone starts no
  // stroke, the move onto the line does.
  Press({0, 2});
  EXPECT_TRUE(layer->Lines().empty());
  MoveTo({0, 0});
  MoveTo({2, 0});
  MoveTo({2, 2});
  Release();
  ASSERT_EQ(layer->Lines().size(), 1u);
  const auto& points = layer->Lines()[0]->Points;
  // The hit test asks the camera ray through the pointer, which every sample of the entry walk
  // passes: the stroke starts at the previous pointer position.
  EXPECT_NEAR(points.front().x, 0.0f, kCurveNear);
  EXPECT_NEAR(points.front().y, 2.0f, kCurveNear);
  // The exit walk fails at once and adds the stroke's last point again.
  ASSERT_GE(points.size(), 2u);
  // The finger leaves from (2, 0) towards (2, 2), so the stroke ends with (2, 0) twice and takes
  // no point from outside the line.
  EXPECT_EQ(points.back(), points[points.size() - 2]);
  EXPECT_NEAR(points.back().x, 2.0f, kCurveNear);
  EXPECT_NEAR(points.back().y, 0.0f, kCurveNear);
}

TEST_F(LineLayerTest, DeactivationDropsTheMasksToTheInactiveOrderAndHidesThemWhenHidden) {
  // D = 0, S = -31000.
  for (const bool hidden : {false, true}) {
    StartLayer({Straight(2)}, 0, 1);
    // Lets the fade-in finish, so that the outline starts its way out from its full 0.5 and the
    // bounds checked halfway hold.
    StepSeconds(1.1f);
    layer->SetIsHidden(hidden);
    layer->DeactivateDrawingMode(false);
    EXPECT_TRUE(layer->Colliders().empty()) << hidden;
    // This reference is held across the reactivation below, which must bring back the same mask
    // line, not a new one. While inactive it lies at S + 2 = -30998.
    const auto mask = layer->StencilMaskRenderers()->front();
    EXPECT_EQ(mask->SortingOrder(), -30998) << hidden;
    EXPECT_EQ(mask->GameObject()->ActiveSelf(), !hidden) << hidden;
    const auto outline = layer->OutlineRenderers()->front();
    // Half a second leaves the fade-out under way; 0.6 s more, 1.1 s in all, is past its end, when
    // the outline is destroyed.
    StepSeconds(0.5f);
    EXPECT_GT(OwnAlpha(outline), 0.0f) << hidden;
    EXPECT_LT(OwnAlpha(outline), 0.5f) << hidden;
    StepSeconds(0.6f);
    EXPECT_FALSE(outline) << hidden;
    EXPECT_FALSE(layer->DottedLineRenderers().has_value()) << hidden;
    // Shown again, at the created order, on the next activation.
    layer->ActivateDrawingMode(nullptr);
    // The hidden flag is still set in the second round: activation alone makes the mask line
    // active again.
    EXPECT_TRUE(mask->GameObject()->ActiveSelf()) << hidden;
    EXPECT_EQ(mask->SortingOrder(), 1002) << hidden;
    Platform::Object::Destroy(layer->GameObject());
    Step();
  }
}

TEST_F(LineLayerTest, ReactivatingWhileTheGuideLinesStillFadeOnlyRebuildsTheColliders) {
  StartLayer({Straight(2)});
  StepSeconds(1.1f);
  const auto oldCapsule = layer->Colliders().front();
  layer->DeactivateDrawingMode(false);
  // Short enough that the fade-out is still running, so the old guide lines and outlines exist
  // when the layer is activated again.
  StepSeconds(0.4f);
  // Copies of the lists, taken before the activation, so the comparisons below show that the very
  // same renderers are kept.
  const auto guides = *layer->DottedLineRenderers();
  const auto outlines = *layer->OutlineRenderers();
  layer->ActivateDrawingMode(nullptr);
  EXPECT_EQ(*layer->DottedLineRenderers(), guides);
  EXPECT_EQ(*layer->OutlineRenderers(), outlines);
  EXPECT_EQ(layer->Colliders().size(), 7u);
  EXPECT_NE(layer->Colliders().front(), oldCapsule);
  StepSeconds(1.1f);
  // The interrupted fade-out must not destroy the guide lines later: well past its end they exist
  // and are back at full strength.
  ASSERT_TRUE(guides.front());
  EXPECT_FLOAT_EQ(OwnAlpha(guides.front()), 1.0f);
}

TEST_F(LineLayerTest, MaskLinesHaveCopiesWhileTheLayerMovesBetweenOrders) {
  // D = 1000, S = -31000.
  StartLayer({Straight(2)}, 1, 1);
  // Gives the layer a stroke before it changes its order.
  Tap({0, 0});
  ASSERT_EQ(layer->Lines().size(), 1u);
  layer->DeactivateDrawingMode(false);
  const auto mask = layer->StencilMaskRenderers()->front();
  // The mask line itself jumps to S + 2 at once, while its copy stays behind at D + 1001 = 2001
  // until the transition ends.
  EXPECT_EQ(mask->SortingOrder(), -30998);
  ASSERT_TRUE(layer->StencilMaskRenderersTransition().has_value());
  auto copy = layer->StencilMaskRenderersTransition()->front();
  EXPECT_EQ(copy->GameObject()->Name(), "Stencil Mask 0 transition");
  EXPECT_EQ(copy->SortingOrder(), 2001);
  StepSeconds(1.1f);
  EXPECT_FALSE(copy);
  EXPECT_FALSE(layer->StencilMaskRenderersTransition().has_value());

  layer->ActivateDrawingMode(nullptr);
  ASSERT_TRUE(layer->StencilMaskRenderersTransition().has_value());
  copy = layer->StencilMaskRenderersTransition()->front();
  // On the way back the copy has the same order as on the way out, and the mask line ends at 2001
  // too, one below the D + 1002 of a newly created one.
  EXPECT_EQ(copy->SortingOrder(), 2001);
  StepSeconds(1.1f);
  EXPECT_FALSE(copy);
  EXPECT_EQ(mask->SortingOrder(), 2001);
}

// Builds the layer by the thumbnail calls in place of `Start`, initialising before generating. The
// picture's corner is (-8, -5), the scale 0.5 and the view stands at (10, 0); `saved` may be null
// for a layer without strokes.
class LineLayerThumbnailTest : public LineLayerTest {
 protected:
  void Build(bool completed, const LayerData* saved) {
    view.position = {10, 0};
    record.IsCompleted = completed;
    record.DrawingPosition = Vector2{-8, -5};
    layer = AddLineLayer("Lines", {Straight(2), {{-3, 2}, {3, 2}}});
    layer->InitializeThumbnail(&view, 0, 0);
    layer->GenerateThumbnail(&view, record, saved, {-8, -5}, 0.5f);
  }

  ArtgameLevelData record;
};

TEST_F(LineLayerThumbnailTest, ALayerWithSavedStrokesShowsTheFillTheMaskLinesAndTheStrokes) {
  LayerData saved;
  LineData stroke;
  stroke.Color = Platform::Color{0, 0, 1, 1};
  // Two equal points are what a tap leaves: a single dot whose centre can be checked.
  stroke.Points = {Vector2{0, 0}, Vector2{0, 0}};
  saved.Lines.push_back(stroke);
  Build(false, &saved);
  EXPECT_TRUE(layer->StencilFill255());
  ASSERT_TRUE(layer->StencilMaskRenderers().has_value());
  ASSERT_EQ(layer->StencilMaskRenderers()->size(), 2u);
  const auto mask = layer->StencilMaskRenderers()->front();
  EXPECT_FLOAT_EQ(mask->WidthMultiplier(), 0.25f);  // the outline width × the scale
  // Two above -32000, as the inactive mask lines of the layer with completed index 1 lie two above
  // -31000.
  EXPECT_EQ(mask->SortingOrder(), -31998);
  ASSERT_EQ(layer->Lines().size(), 1u);
  ASSERT_TRUE(layer->Lines()[0]->Renderer);
  // (0, 0) from the corner (-8, -5), halved, from (10, 0).
  const auto centre = layer->Lines()[0]->Renderer->Bounds().Center();
  // Traced: x = 10 + (0 + 8) × 0.5 = 14 and y = 0 + (0 + 5) × 0.5 = 2.5.
  EXPECT_NEAR(centre.x, 14.0f, kCurveNear);
  EXPECT_NEAR(centre.y, 2.5f, kCurveNear);
  EXPECT_FALSE(layer->DottedLineRenderers().has_value());
  EXPECT_FALSE(layer->OutlineRenderers().has_value());
  EXPECT_TRUE(layer->Colliders().empty());
}

TEST_F(LineLayerThumbnailTest, ALayerWithoutStrokesDrawsItsCurvesAlsoWhenThePictureIsFinished) {
  // The finished flag must make no difference: without saved strokes both rounds expect the same
  // lines.
  for (const bool completed : {false, true}) {
    Build(completed, nullptr);
    EXPECT_FALSE(layer->StencilFill255()) << completed;
    EXPECT_FALSE(layer->StencilMaskRenderers().has_value()) << completed;
    ASSERT_TRUE(layer->DottedLineRenderers().has_value()) << completed;
    const auto& lines = *layer->DottedLineRenderers();
    ASSERT_EQ(lines.size(), 2u) << completed;
    for (const auto& line : lines) {
      // Sampled at the curve's resolution, 30 segments and so 31 positions, not by the length as
      // the guide lines of an active layer are.
      EXPECT_EQ(line->PositionCount(), 31) << completed;
      EXPECT_EQ(line->SortingOrder(), 1002) << completed;
      EXPECT_FLOAT_EQ(line->WidthMultiplier(), 0.5f) << completed;
      EXPECT_FLOAT_EQ(line->SharedMaterial()->MainTextureScale().x, 2.0f) << completed;
      // Visible at once: no frame has run since the build, so these lines do not wait for a fade.
      EXPECT_GT(line->SharedMaterial()->Color().a, 0.0f) << completed;
    }
    // Each line its own copy.
    EXPECT_NE(lines[0]->SharedMaterial(), lines[1]->SharedMaterial()) << completed;
    // The template's own material must keep its scale of 1. Were the 2 written to it, every later
    // line made from the template would start from the changed value.
    EXPECT_FLOAT_EQ(contourTemplate->SharedMaterial()->MainTextureScale().x, 1.0f);
    Platform::Object::Destroy(layer->GameObject());
    Step();
  }
}

}  // namespace
}  // namespace Velmoor::App::Artgame::Testing
