// The area layer and its regions under a scripted finger: coverage from the regions' outlines,
// masks, grown outlines, shapes and their orders, strokes per region, fades, saved strokes and
// thumbnails.
#include "games/colouring/layers/ArtgameAreaDrawingLayerComponent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "games/colouring/data/ArtgameLevelData.h"
#include "games/colouring/layers/SubAreaLayerComponent.h"
#include "games/colouring/layers/SubAreaOutline.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/PolygonCollider2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "tests/games/colouring/layers/AreaLayerFixture.h"

namespace Velmoor::App::Artgame::Testing {
namespace {

using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;

struct Box {
  Vector2 min, max;
};

// Reads only x and y, so it takes both Vector2 and Vector3 lists. The box starts inside out, with
// lowest() for the maximum because coordinates can be negative, and the first point sets both
// corners. An empty list returns that inverted box.
template <class V>
Box BoundsOf(const std::vector<V>& points) {
  Box box{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
          {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
  for (const auto& p : points) {
    box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
    box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
  }
  return box;
}

// Checks each axis separately against kCurveNear, since points come from a sampled curve and not
// from the exact corners.
void ExpectNear(const Vector2& actual, const Vector2& expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, kCurveNear) << what;
  EXPECT_NEAR(actual.y, expected.y, kCurveNear) << what;
}

// Two 3 × 3 regions side by side; their colliders (grown by 0.5) meet at x = 0.
const std::vector<AreaSpec> kTwoRegions{{Square({-2, 0}, 3)}, {Square({2, 0}, 3)}};

class AreaLayerTest : public ColouringLayerTest {
 protected:
  // Subscribes before Start, so a completion raised during activation would be counted too. A
  // second call points `layer` at the new layer but leaves the old one in the scene, so looping
  // tests destroy it themselves.
  Ref<ArtgameAreaDrawingLayerComponent> StartLayer(const std::vector<AreaSpec>& areas,
                                                   int layerIndex = 0, int completedIndex = 0,
                                                   float coef = 0.6f) {
    layer = AddAreaLayer("Layer", areas, coef);
    layer->Complete().Subscribe([this](ArtgameDrawingLayerComponent&) { ++completions; });
    Start(*layer, layerIndex, completedIndex);
    return layer;
  }
  Ref<SubAreaLayerComponent> Area(int i) const {
    return layer->Areas()[static_cast<std::size_t>(i)];
  }

  Ref<ArtgameAreaDrawingLayerComponent> layer;
  // Runs on through the whole test; StartLayer does not reset it.
  int completions = 0;
};

TEST_F(AreaLayerTest, CoveragePointsAreTheRegionsWorldOutlinePoints) {
  // The second region stands at (1, 0) with its outline given about its own origin.
  std::vector<AreaSpec> areas{{Square({-2, 0}, 3.05f)}, {Square({1, 0}, 3.05f), {}, {}, {1, 0}}};
  layer = AddAreaLayer("Layer", areas);
  // Initialize alone is enough for the coverage; the layer is never activated in this test.
  layer->Initialize(&view, 0, 0);
  // A 12.2-unit outline of 5 control points: 12 segments, 12 closed samples per region (sides
  // of 3.05: a 12-unit outline measures a hair under 12 along its sampled curve).
  const auto& contours = layer->Coverage().Points();
  ASSERT_EQ(contours.size(), 2u);
  EXPECT_EQ(contours[0].size(), 12u);
  EXPECT_EQ(contours[1].size(), 12u);
  EXPECT_EQ(layer->ContourPointsTotalCount(), 24);
  EXPECT_EQ(layer->Coverage().PaintedCount(), 0);
  ExpectNear(contours[0][0], {-3.525f, -1.525f}, "first region's start, world");
  // Twelve samples over four sides put three on each side, so sample 3 is the second corner: -2 +
  // 1.525 = -0.475.
  ExpectNear(contours[0][3], {-0.475f, -1.525f}, "a quarter along");
  ExpectNear(contours[1][0], {0.475f, -1.525f}, "second region's start, world");
  // The regions keep their samples in their own space.
  ASSERT_EQ(Area(1)->ContourPoints().size(), 12u);
  // The local centre is 1, so the left edge is 1 - 1.525 = -0.525; adding the region's offset of 1
  // gives the 0.475 seen in world space above.
  ExpectNear({Area(1)->ContourPoints()[0].x, Area(1)->ContourPoints()[0].y}, {-0.525f, -1.525f},
             "second region's start, local");
  // Initialising again replaces each region's share instead of adding it twice.
  layer->Initialize(&view, 0, 0);
  EXPECT_EQ(layer->ContourPointsTotalCount(), 24);
}

TEST_F(AreaLayerTest, OutlineAndCollisionPointsAreTheOutlineGrown) {
  // Half the side is 2. The outline width of 0.25 takes it to 2.25, and half of the 0.5 stamp
  // width takes the collider to 2.5. On a rounded corner the point at 45 degrees is at about 2 +
  // 0.25 × 0.707 = 2.18 on both axes, while a sharp corner would be at 2.25 on both, which is why
  // 2.2 separates the two.
  StartLayer({{Square({0, 0}, 4)}});
  const Box outline = BoundsOf(Area(0)->OutlinePoints());
  ExpectNear(outline.min, {-2.25f, -2.25f}, "outline grown by the outline width");
  ExpectNear(outline.max, {2.25f, 2.25f}, "outline grown by the outline width");
  const Box collision = BoundsOf(Area(0)->CollisionPoints());
  ExpectNear(collision.min, {-2.5f, -2.5f}, "collider grown by half the stamp width more");
  ExpectNear(collision.max, {2.5f, 2.5f}, "collider grown by half the stamp width more");
  // Rounded joins: a corner point lies on the arc, not on the square's corner.
  for (const Vector3& p : Area(0)->OutlinePoints())
    EXPECT_FALSE(std::abs(p.x) > 2.2f && std::abs(p.y) > 2.2f) << p.x << ", " << p.y;
}

// Needs no scene, hence the plain TEST. Besides the sign of the width it fixes the failure result:
// an empty input, or a single NaN coordinate, gives an empty polygon and not a partly grown one.
TEST(AreaLayerOutline, GrowGivesTheFirstOffsetPolygonOrNone) {
  const std::vector<Vector3> square{{-2, -2, 0}, {2, -2, 0}, {2, 2, 0}, {-2, 2, 0}};
  const auto grown = SubAreaOutline::Grow(square, -0.5f);  // the width's size counts
  ASSERT_FALSE(grown.empty());
  EXPECT_NEAR(BoundsOf(grown).max.x, 2.5f, kCurveNear);
  EXPECT_TRUE(SubAreaOutline::Grow(std::vector<Vector3>{}, 0.25f).empty());
  const std::vector<Vector3> broken{{0, 0, 0}, {std::nanf(""), 1, 0}, {1, 1, 0}};
  EXPECT_TRUE(SubAreaOutline::Grow(broken, 0.25f).empty());
}

TEST_F(AreaLayerTest, MasksCutGapsOutOfTheContourAndTheCoverage) {
  struct Case {
    const char* name;
    std::vector<LineMask> masks;
    std::vector<std::size_t> partSizes;
    Vector2 firstPoint;
  };
  // A 16.2-unit square outline from (-2.025, -2.025) counter-clockwise: 16 segments.
  constexpr float h = 2.025f;
  // A mask is a start and a length, both as fractions of the outline. With 16 segments, {0, 0.25}
  // removes the first 4 and leaves 12 segments, or 13 points, starting at the second corner. {0.5,
  // 0.25} leaves 8 segments before the gap and 4 after it, or 9 and 5 points. Unmasked, the loop
  // has 16 points because its closing point is not repeated.
  const std::vector<Case> cases{
      {"no masks: the whole closed outline", {}, {16}, {-h, -h}},
      {"a mask at 0 moves the start past it", {{0.0f, 0.25f}}, {13}, {h, -h}},
      {"a mask in the middle splits it", {{0.5f, 0.25f}}, {9, 5}, {-h, -h}},
  };
  for (const Case& c : cases) {
    StartLayer({{Square({0, 0}, 2 * h), c.masks}});
    std::size_t total = 0;
    for (std::size_t n : c.partSizes) total += n;
    EXPECT_EQ(static_cast<std::size_t>(layer->ContourPointsTotalCount()), total) << c.name;
    // Coverage keeps one list per region even when a mask splits the contour: 9 and 5 points count
    // as 14 in a single list. The split shows only in the line renderers.
    ASSERT_EQ(layer->Coverage().Points().size(), 1u) << c.name;
    ExpectNear(layer->Coverage().Points()[0][0], c.firstPoint, c.name);
    const auto& lines = Area(0)->ContourLineRenderers();
    ASSERT_TRUE(lines.has_value()) << c.name;
    ASSERT_EQ(lines->size(), c.partSizes.size()) << c.name;
    for (std::size_t k = 0; k < lines->size(); ++k) {
      EXPECT_EQ(static_cast<std::size_t>((*lines)[k]->PositionCount()), c.partSizes[k]) << c.name;
      // Any mask opens the contour; a looping renderer would draw a line straight across the gap.
      EXPECT_EQ((*lines)[k]->Loop(), c.masks.empty()) << c.name;
      EXPECT_EQ((*lines)[k]->SortingOrder(), 1002) << c.name;
    }
    // The silhouette and the mask still cover the whole region.
    EXPECT_EQ(Area(0)->ContourPoints().size(), 16u) << c.name;
    // The old layer is removed and a frame run before the next case, so layers do not pile up on
    // the same picture.
    Platform::Object::Destroy(layer->GameObject());
    Step();
  }
}

TEST_F(AreaLayerTest, ActivationBuildsTheRegionsShapesInTheirOrdersAndFadesThemIn) {
  // Layer 1, third in the completed order: D = 1000, S = -30000.
  AreaSpec inner{Square({0, 0}, 4)};
  // One open inner line, expected after the outline loop in ContourLineRenderers, at index 1.
  inner.innerLines = {{{-1, 0}, {1, 0}}};
  StartLayer({inner}, 1, 2);
  const auto area = Area(0);
  ASSERT_TRUE(area->SilhouetteRenderer());
  EXPECT_EQ(area->SilhouetteRenderer()->GameObject()->Name(), "Silhouette");
  EXPECT_EQ(area->SilhouetteRenderer()->SortingOrder(), 1001);
  EXPECT_EQ(area->SilhouetteRenderer()->Transform()->Parent(), area->Transform());
  ASSERT_TRUE(area->MainMaskRenderer());
  EXPECT_EQ(area->MainMaskRenderer()->GameObject()->Name(), "MainMask");
  EXPECT_EQ(area->MainMaskRenderer()->SortingOrder(), 2002);
  EXPECT_EQ(area->MainMaskRenderer()->Material()->GetInt("_StencilMask"), 0);
  ASSERT_TRUE(area->OutlineRenderer());
  EXPECT_EQ(area->OutlineRenderer()->GameObject()->Name(), "Outline");
  EXPECT_EQ(area->OutlineRenderer()->SortingOrder(), 1000);
  // The shapes exist as soon as activation returns, but the outline starts transparent; its final
  // alpha is checked after the wait below.
  EXPECT_FLOAT_EQ(OwnAlpha(area->OutlineRenderer()), 0.0f);
  // The outline loop and the inner line, in the region's space.
  ASSERT_EQ(area->ContourLineRenderers()->size(), 2u);
  const auto inner0 = (*area->ContourLineRenderers())[1];
  EXPECT_FALSE(inner0->Loop());
  // A 2-unit line of 2 points: 3 segments, 4 points.
  EXPECT_EQ(inner0->PositionCount(), 4);
  // The generated collider over the collision points, on the contour layer.
  const auto collider = area->GeneratedPolygonCollider();
  ASSERT_TRUE(collider);
  EXPECT_EQ(collider->GameObject()->Name(), "Generated Collider");
  EXPECT_EQ(collider->GameObject()->Layer(), kContourLayer);
  EXPECT_EQ(collider->Transform()->Parent(), area->Transform());
  EXPECT_EQ(collider->Points().size(), area->CollisionPoints().size());
  ASSERT_TRUE(layer->StencilFill255());
  // The fill sorts one below the main mask's 2002, so it is drawn just before it.
  EXPECT_EQ(layer->StencilFill255()->SortingOrder(), 2001);

  // Long enough for the fades to finish. The silhouette ends at 1.0 and not at its material's 0.8,
  // which is where it goes when drawing mode ends.
  StepSeconds(1.1f);
  EXPECT_FLOAT_EQ(OwnAlpha(area->SilhouetteRenderer()), 1.0f);  // _drawingModeBackTransparency
  EXPECT_FLOAT_EQ(OwnAlpha(area->OutlineRenderer()), 0.5f);     // the outline material's
  EXPECT_FLOAT_EQ(OwnAlpha(inner0), 1.0f);
  EXPECT_FLOAT_EQ(layer->OutlineAlpha(), 0.5f);
  EXPECT_FLOAT_EQ(layer->ContourAlpha(), 1.0f);
}

// The slow part of the drag stays in the first region, whose collider reaches x = 0. The jump from
// -0.3 to 2.0 crosses the border within one frame, so the layer has to search along the way: one
// unit on from -0.3 is 0.7, already inside the second collider, and the new stroke starts there
// and not at 2.0.
TEST_F(AreaLayerTest, ADragOverTwoRegionsGivesAStrokeInEach) {
  StartLayer(kTwoRegions);
  Press({-2, 0});
  // The last step is about -0.4. The bound of -0.25 lies clear of the next one, -0.2, so rounding
  // in the repeated addition cannot add a step.
  for (float x = -1.8f; x < -0.25f; x += 0.2f) MoveTo({x, 0});
  MoveTo({-0.3f, 0});
  // One fast frame into the second region, then on.
  MoveTo({2.0f, 0});
  MoveTo({2.6f, 0});
  Release();

  ASSERT_EQ(layer->Lines().size(), 2u);
  const auto& first = *layer->Lines()[0];
  const auto& second = *layer->Lines()[1];
  EXPECT_EQ(first.SubIndex, 0);
  EXPECT_EQ(first.ParentTransform, Area(0)->Transform());
  EXPECT_EQ(second.SubIndex, 1);
  EXPECT_EQ(second.ParentTransform, Area(1)->Transform());
  EXPECT_EQ(second.Index, 1);
  // The first stroke ends at its last point: no exit point was added.
  ASSERT_GE(first.Points.size(), 2u);
  ExpectNear(first.Points.back(), {-0.3f, 0}, "the first stroke's end");
  EXPECT_NE(first.Points[first.Points.size() - 2], first.Points.back());
  // The second starts where the 1-unit walk from the last pointer position first met its region.
  ExpectNear(second.Points.front(), {0.7f, 0}, "the second stroke's start");
  EXPECT_EQ(layer->CurrentSubArea(), Area(1));
  // Both are batched under their regions.
  ASSERT_TRUE(first.Renderer);
  EXPECT_EQ(first.Renderer->Transform()->Parent(), Area(0)->Transform());
  ASSERT_TRUE(second.Renderer);
  EXPECT_EQ(second.Renderer->Transform()->Parent(), Area(1)->Transform());
}

TEST_F(AreaLayerTest, AtTheStrokeLimitSlidingIntoTheNextRegionStartsNothing) {
  // The limit counts strokes of the whole layer: the second region has none of its own, yet the
  // one in the first region uses up the allowance.
  view.settings.MaxLinesCountPerLayer = 1;
  StartLayer(kTwoRegions);
  Drag({{-2, 0}, {2, 0}});
  ASSERT_EQ(layer->Lines().size(), 1u);
  EXPECT_EQ(layer->Lines()[0]->SubIndex, 0);
  EXPECT_FALSE(layer->IsDrawingLine());
}

TEST_F(AreaLayerTest, AStrokeStartsOnlyOnARegionsCollider) {
  StartLayer(kTwoRegions);
  // A contour-layer collider of the layer itself, not of a region.
  auto stray = CreateObject("Stray", layer->Transform());
  stray->SetLayer(kContourLayer);
  stray->AddComponent<Platform::PolygonCollider2D>()->SetPoints({{-1, 3}, {1, 3}, {1, 4}, {-1, 4}});
  // The two taps are refused for different reasons. This one hits a collider on the right physics
  // layer that belongs to no region; the next one hits nothing at all.
  Tap({0, 3.5f});
  Tap({0, -4});
  EXPECT_TRUE(layer->Lines().empty());
  // Shows that the refused taps left the layer able to draw.
  Tap({2, 0});
  ASSERT_EQ(layer->Lines().size(), 1u);
  EXPECT_EQ(layer->Lines()[0]->SubIndex, 1);
}

TEST_F(AreaLayerTest, PaintingAlongTheEdgesCompletesTheLayerAfterTheRelease) {
  StartLayer({{Square({0, 0}, 4)}});
  Polyline around = Square({0, 0}, 4);
  around.push_back(around.front());
  // The last argument leaves the finger down, so the following second shows that a layer painted
  // all round does not complete in the middle of a stroke.
  Drag(around, 0.2f, false);
  StepSeconds(1.0f);
  EXPECT_EQ(completions, 0);
  Release();
  // Just past the 0.5 second completion delay that AddAreaLayer sets by default.
  StepSeconds(0.6f);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(layer->IsCompleted());
  EXPECT_FALSE(layer->IsDrawingMode());
}

TEST_F(AreaLayerTest, DeactivationDropsCollidersAtOnceAndOutlinesAfterTheirFade) {
  struct Case {
    const char* name;
    bool hidden;
    float silhouetteAlpha;
  };
  for (const Case& c : {Case{"visible: the silhouette material's alpha", false, 0.8f},
                        Case{"hidden: transparent", true, 0.0f}}) {
    // One region of each kind, because they are cleaned up differently: the generated collider is
    // destroyed, while the hand-made one belongs to the picture and stays enabled.
    AreaSpec handMade{Square({-2, 0}, 3)};
    handMade.handMadeCollider = true;
    StartLayer({handMade, {Square({2, 0}, 3)}});
    const auto hand = Area(0)->AreaCollider();
    EXPECT_TRUE(hand->Enabled()) << c.name;
    EXPECT_FALSE(Area(0)->GeneratedPolygonCollider()) << c.name;
    const auto generated = Area(1)->GeneratedPolygonCollider();
    ASSERT_TRUE(generated) << c.name;
    StepSeconds(1.1f);

    // Set before deactivation, which then picks the alpha the silhouette fades to.
    layer->SetIsHidden(c.hidden);
    layer->DeactivateDrawingMode(false);
    Step();
    // A Ref tests false once its object is destroyed, so the copy taken earlier reveals the
    // destruction. The outline is still there at this point because it is fading.
    EXPECT_FALSE(generated) << c.name;
    EXPECT_TRUE(hand->Enabled()) << c.name;
    EXPECT_TRUE(Area(1)->OutlineRenderer()) << c.name;
    StepSeconds(1.1f);
    for (int i = 0; i < 2; ++i) {
      EXPECT_FALSE(Area(i)->OutlineRenderer()) << c.name;
      // After the fade the optional itself is empty, which differs from holding an empty list of
      // lines.
      EXPECT_FALSE(Area(i)->ContourLineRenderers().has_value()) << c.name;
      // Silhouettes and masks stay for the picture's life.
      ASSERT_TRUE(Area(i)->SilhouetteRenderer()) << c.name;
      EXPECT_FLOAT_EQ(OwnAlpha(Area(i)->SilhouetteRenderer()), c.silhouetteAlpha) << c.name;
      EXPECT_TRUE(Area(i)->MainMaskRenderer()) << c.name;
    }
    Platform::Object::Destroy(layer->GameObject());
    Step();
  }
}

TEST_F(AreaLayerTest, ReactivatingWhileTheContourLinesStillFadeOnlyRebuildsTheColliders) {
  StartLayer(kTwoRegions);
  StepSeconds(1.1f);
  layer->DeactivateDrawingMode(false);
  // Stops part of the way through the fade-out, while the contour lines and the outline still
  // exist.
  StepSeconds(0.4f);
  // Copies the list, so the same renderers can be compared and checked even if the region replaces
  // its own list.
  const auto lines = *Area(0)->ContourLineRenderers();
  const auto outline = Area(0)->OutlineRenderer();
  layer->ActivateDrawingMode(nullptr);
  EXPECT_EQ(*Area(0)->ContourLineRenderers(), lines);
  EXPECT_EQ(Area(0)->OutlineRenderer(), outline);
  ASSERT_TRUE(Area(0)->GeneratedPolygonCollider());
  // Runs past the moment when the interrupted fade-out would have ended. The lines must survive it
  // at full alpha: reactivation has to cancel their removal as well as turn the fade round.
  StepSeconds(1.1f);
  for (const auto& line : lines) {
    ASSERT_TRUE(line);
    EXPECT_FLOAT_EQ(OwnAlpha(line), 1.0f);
  }
  EXPECT_TRUE(outline);
}

TEST_F(AreaLayerTest, ShapesMoveBetweenTheDrawingAndTheCompletedOrders) {
  // D = 1000, S = -31000.
  StartLayer(kTwoRegions, 1, 1);
  Tap({-2, 0});
  ASSERT_EQ(layer->Lines().size(), 1u);
  layer->DeactivateDrawingMode(false);
  const auto area = Area(0);
  // With S = -31000 the outline and the mask go to S + 1 and the silhouette to S + 2, all at once
  // and before any fade has run.
  EXPECT_EQ(area->OutlineRenderer()->SortingOrder(), -30999);
  EXPECT_EQ(area->MainMaskRenderer()->SortingOrder(), -30999);
  EXPECT_EQ(area->SilhouetteRenderer()->SortingOrder(), -30998);
  // The mask has already moved to its completed order, so a temporary copy keeps the old drawing
  // order of 2001 until the fade ends. Without it the painted region would jump between orders in
  // one frame.
  auto copy = area->MainMaskTransition();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GameObject()->Name(), "MainMask transition");
  EXPECT_EQ(copy->SortingOrder(), 2001);
  StepSeconds(1.1f);
  EXPECT_FALSE(copy);
  EXPECT_FALSE(area->MainMaskTransition());

  layer->ActivateDrawingMode(nullptr);
  // The same exchange in reverse: the real mask goes up to 2001 and the copy holds the completed
  // order of -30999 during the fade.
  EXPECT_EQ(area->MainMaskRenderer()->SortingOrder(), 2001);
  copy = area->MainMaskTransition();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->SortingOrder(), -30999);
  EXPECT_EQ(area->OutlineRenderer()->SortingOrder(), -31000);
  StepSeconds(1.1f);
  // Checked only after the fade, when the silhouette is back at D + 1.
  EXPECT_EQ(area->SilhouetteRenderer()->SortingOrder(), 1001);
  EXPECT_FALSE(copy);
}

TEST_F(AreaLayerTest, SavedStrokesComeBackUnderTheRegionOfTheirSubIndex) {
  StartLayer(kTwoRegions);
  Tap({-2, 0});
  Tap({2, 0});
  LayerData saved;
  layer->SaveLines(saved);
  ASSERT_EQ(saved.Lines.size(), 2u);
  EXPECT_EQ(saved.Lines[0].SubIndex, 0);
  EXPECT_EQ(saved.Lines[1].SubIndex, 1);
  // A stroke of a region the picture no longer has goes to the last one.
  LineData beyond = saved.Lines[1];
  // With two regions, index 5 is clamped to region 1 for the parent only. The stroke keeps 5 as
  // its SubIndex and is saved with 5 again, so loading and saving does not rewrite the data.
  beyond.SubIndex = 5;
  saved.Lines.push_back(beyond);
  // A damaged save's negative index goes to the first region, with an error.
  LineData below = saved.Lines[1];
  below.SubIndex = -1;
  saved.Lines.push_back(below);

  auto again = AddAreaLayer("Again", kTwoRegions);
  again->Initialize(&view, 0, 0);
  // Loading needs Initialize but not activation: the strokes get their parents and renderers here
  // without drawing mode.
  again->LoadLines(saved, false);
  ASSERT_EQ(again->Lines().size(), 4u);
  const auto& regions = again->Areas();
  EXPECT_EQ(again->Lines()[0]->ParentTransform, regions[0]->Transform());
  EXPECT_EQ(again->Lines()[1]->ParentTransform, regions[1]->Transform());
  EXPECT_EQ(again->Lines()[2]->ParentTransform, regions[1]->Transform());
  EXPECT_EQ(again->Lines()[3]->ParentTransform, regions[0]->Transform());
  EXPECT_TRUE(ExpectLog("saved stroke in sub-area -1", Platform::LogType::Error));
  ClearLog();
  EXPECT_EQ(again->Lines()[0]->SubIndex, 0);
  EXPECT_EQ(again->Lines()[1]->SubIndex, 1);
  EXPECT_EQ(again->Lines()[2]->SubIndex, 5);
  ASSERT_TRUE(again->Lines()[1]->Renderer);
  EXPECT_EQ(again->Lines()[1]->Renderer->Transform()->Parent(), regions[1]->Transform());
  LayerData resaved;
  again->SaveLines(resaved);
  EXPECT_EQ(resaved.Lines[2].SubIndex, 5);
}

// Builds thumbnails through their own pair of calls, InitializeThumbnail and then
// GenerateThumbnail, in place of Start. A null `saved` stands for a picture without strokes.
class AreaLayerThumbnailTest : public AreaLayerTest {
 protected:
  // A thumbnail at (10, 0), scale 0.5, of a picture whose corner was (-8, -5).
  void Build(bool completed, const LayerData* saved) {
    view.position = {10, 0};
    record.IsCompleted = completed;
    record.DrawingPosition = Vector2{-8, -5};
    std::vector<AreaSpec> areas = kTwoRegions;
    // Only the first region gets an inner line, so it has two contour renderers and the second
    // region has one.
    areas[0].innerLines = {{{-3, 0}, {-1, 0}}};
    layer = AddAreaLayer("Layer", areas);
    layer->InitializeThumbnail(&view, 0, 0);
    layer->GenerateThumbnail(&view, record, saved, {-8, -5}, 0.5f);
  }

  ArtgameLevelData record;
};

TEST_F(AreaLayerThumbnailTest, AnUnfinishedPictureShowsOnlyTheContourLinesOfALayerWithoutStrokes) {
  Build(false, nullptr);
  for (const auto& area : layer->Areas()) {
    EXPECT_FALSE(area->SilhouetteRenderer());
    EXPECT_FALSE(area->MainMaskRenderer());
    ASSERT_TRUE(area->ContourLineRenderers().has_value());
    const auto line = area->ContourLineRenderers()->front();
    // Sampled open with the curve's own resolution (30) as segment count, from its points.
    EXPECT_EQ(line->PositionCount(), 31);
    EXPECT_FLOAT_EQ(line->WidthMultiplier(), 0.5f);
    EXPECT_FLOAT_EQ(line->SharedMaterial()->MainTextureScale().x, 2.0f);
    // No time has been stepped, so the lines must be visible at once and not wait for a fade.
    EXPECT_GT(line->SharedMaterial()->Color().a, 0.0f);
  }
  // The outline and the inner line of a region share one copy of the template's material.
  const auto& lines = *layer->Areas()[0]->ContourLineRenderers();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->SharedMaterial(), lines[1]->SharedMaterial());
  // The texture scale goes from 1 to 2 for the half-size thumbnail. Set on the template's own
  // material, it would change the lines of every other layer that uses it, hence the copy.
  EXPECT_NE(lines[0]->SharedMaterial(), contourTemplate->SharedMaterial());
  EXPECT_FLOAT_EQ(contourTemplate->SharedMaterial()->MainTextureScale().x, 1.0f);
  EXPECT_FALSE(layer->StencilFill255());
  EXPECT_TRUE(layer->Areas()[0]->OutlinePoints().empty());
}

TEST_F(AreaLayerThumbnailTest, AFinishedPictureShowsSilhouettesAndMasksEvenWithoutStrokes) {
  // Has the same missing strokes as the test before; the completed flag alone swaps contour lines
  // for silhouettes and masks.
  Build(true, nullptr);
  EXPECT_TRUE(layer->StencilFill255());
  for (const auto& area : layer->Areas()) {
    ASSERT_TRUE(area->SilhouetteRenderer());
    // Completed index 0 gives S = -32000, one step of 1000 below the -31000 of index 1, and the
    // silhouette sits at S + 2.
    EXPECT_EQ(area->SilhouetteRenderer()->SortingOrder(), -31998);
    EXPECT_FLOAT_EQ(OwnAlpha(area->SilhouetteRenderer()), 1.0f);
    ASSERT_TRUE(area->MainMaskRenderer());
    EXPECT_EQ(area->MainMaskRenderer()->SortingOrder(), -31998);
    EXPECT_FALSE(area->ContourLineRenderers().has_value());
    // No coverage and no collider for a thumbnail.
    EXPECT_TRUE(area->CollisionPoints().empty());
  }
  EXPECT_EQ(layer->ContourPointsTotalCount(), 0);
}

TEST_F(AreaLayerThumbnailTest, SavedStrokesAreRebuiltAtTheThumbnailsPlaceAndScale) {
  LayerData saved;
  LineData stroke;
  stroke.Color = Platform::Color{1, 0, 0, 1};
  stroke.SubIndex = 1;
  // Two equal points make a dot, so the centre of its bounds is the mapped point itself.
  stroke.Points = {Vector2{2, 0}, Vector2{2, 0}};
  saved.Lines.push_back(stroke);
  Build(false, &saved);
  ASSERT_EQ(layer->Lines().size(), 1u);
  const auto& line = *layer->Lines()[0];
  EXPECT_EQ(line.ParentTransform, layer->Areas()[1]->Transform());
  // The saved index 1 only chooses the parent region here. The rebuilt stroke's own SubIndex is 0,
  // unlike after LoadLines, which keeps the saved value.
  EXPECT_EQ(line.SubIndex, 0);
  ASSERT_TRUE(line.Renderer);
  // (2, 0) relative to the corner (-8, -5), halved, from (10, 0): (15, 2.5).
  const auto bounds = line.Renderer->Bounds();
  ExpectNear({bounds.Center().x, bounds.Center().y}, {15.0f, 2.5f}, "the stamp's place");
  // The picture is unfinished, but one saved stroke is enough for the layer to show silhouettes.
  EXPECT_TRUE(layer->Areas()[1]->SilhouetteRenderer());
}

}  // namespace
}  // namespace Velmoor::App::Artgame::Testing
