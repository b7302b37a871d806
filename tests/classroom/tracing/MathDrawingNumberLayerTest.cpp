// The digit layer: where strokes may start and grow, what they cover, when a digit counts as
// traced, and how a stroke is stamped and merged.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "classroom/activities/tracing/MathDrawingNumberLine.h"
#include "platform/assets/DocumentLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "tests/classroom/tracing/TracingFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace tracing_layer_tests {

using Platform::Ref;
using Platform::Vector2;

using TracingLayerTest = TracingTest;

// Collects the names of the objects under the layer that carry a MeshRenderer. The contour curves
// and the filled sprite are children too but have no such renderer, so a list from here shows just
// a stroke's stamps or the merged stroke.
std::vector<std::string> ChildNames(const Ref<Layer>& layer) {
  std::vector<std::string> names;
  for (const auto& renderer : layer->GetComponentsInChildren<Platform::MeshRenderer>(true)) {
    names.push_back(renderer->GameObject()->Name());
  }
  return names;
}

TEST(MathDrawingNumberLine, StampAnglesLookRandomAndRepeat) {
  // The angles fit k² × 10000 modulo 360: k = 1 leaves 280, k = 2 gives 40000 and leaves 40, k = 3
  // gives 90000 and leaves 0. 464 is the first k whose product passes 2147483647, since 463² ×
  // 10000 is 2143690000 and still fits; 2152960000 wraps to -2142007296, which leaves -96.
  struct Case {
    std::int32_t k;
    float degrees;
  };
  // 464² × 10000 no longer fits 32 bits: the product wraps and the remainder turns negative.
  for (const Case& c :
       {Case{0, 0.0f}, Case{1, 280.0f}, Case{2, 40.0f}, Case{3, 0.0f}, Case{464, -96.0f}}) {
    EXPECT_FLOAT_EQ(MathDrawingNumberLine::StampAngle(c.k), c.degrees) << "stamp " << c.k;
  }
}

// Loads both templates from JSON text and checks that the keys of "fields" reach the members of
// the same name, whether plain numbers, nested objects, lists or references to other objects.
// Renaming a member therefore breaks existing documents, and this test.
TEST_F(TracingLayerTest, TemplatesSetTheLessonsAndTheLayersFieldsByName) {
  constexpr const char* kDigit = R"({"name": "Digit", "components": [
      {"type": "Velmoor.App.Classroom.MathDrawingNumberDescriptor", "fields": {
        "_drawingLayer": {"ref": "Layer", "component":
                          "Velmoor.App.Classroom.MathDrawingNumberLayerComponent"},
        "_showAllMask": {"ref": "Mask"}}}],
    "children": [
      {"name": "Mask", "active": false},
      {"name": "Layer", "components": [
        {"type": "Velmoor.App.Classroom.MathDrawingNumberLayerComponent", "fields": {
          "_lines": [{"ref": "Layer/Line0", "component": "Platform.BezierCurve"}],
          "_width": 1.5, "_drawingFingerWidth": 2, "_lineSegmentation": 0.25,
          "_contourCollisionLayerMask": {"value": 256}, "_drawingCompleteLengthCoef": 0.7}}],
        "children": [{"name": "Line0", "components": [{"type": "Platform.BezierCurve"}]}]}]})";
  // References are paths from the template's root, not from the object that holds them: the layer
  // component sits on "Layer" and still names its curve "Layer/Line0". Without a "component" key,
  // as for "Mask", the reference is to the object itself.
  const auto digit = Platform::DocumentLoader::LoadTemplate(kDigit, "Digit.prefab.json", "Digit")
                         ->GetComponent<MathDrawingNumberDescriptor>();
  ASSERT_TRUE(digit);
  const auto layer = digit->DrawingLayer();
  ASSERT_TRUE(layer);
  EXPECT_EQ(layer->_lines.size(), 1u);
  EXPECT_TRUE(layer->_lines[0]);
  EXPECT_FLOAT_EQ(layer->Width(), 1.5f);
  EXPECT_FLOAT_EQ(layer->DrawingFingerWidth(), 2.0f);
  // The mask arrives as a nested object with a "value". 256 is bit 8, the physics layer that the
  // fixture puts its contours on.
  EXPECT_EQ(layer->_contourCollisionLayerMask.value, 256);
  EXPECT_FLOAT_EQ(layer->_drawingCompleteLengthCoef, 0.7f);
  EXPECT_TRUE(digit->ShowAllMask());

  constexpr const char* kLesson = R"({"name": "Lesson", "components": [
      {"type": "Velmoor.App.Classroom.MathDrawingNumberActivity", "fields": {
        "_drawingConfig": {"MeshPointStep": 3, "MaxLinesCountPerLayer": 5},
        "_appleDelay": 0.5, "_numberTids": ["zero", "one"]}}]})";
  const auto lesson =
      Platform::DocumentLoader::LoadTemplate(kLesson, "Lesson.prefab.json", "Lesson")
          ->GetComponent<MathDrawingNumberActivity>();
  ASSERT_TRUE(lesson);
  // The nested config is compared as a whole, so MeshPointStep, written as the integer 3, must
  // arrive as 3.0 and MaxLinesCountPerLayer as 5.
  EXPECT_EQ(lesson->DrawingConfig(), (ClassroomActivityDrawingConfig{3.0f, 5}));
  EXPECT_FLOAT_EQ(lesson->_appleDelay, 0.5f);
  EXPECT_EQ(lesson->_numberTids, (std::vector<std::string>{"zero", "one"}));
  // The document does not mention this field, so the value checked is the member's own default,
  // which loading must leave in place.
  EXPECT_EQ(lesson->_letsLookTogetherHowToAudioName, "Classroom_Math_Block1_Drawing_Mis1");
}

// The 7 is one vertical contour from y = 4 to y = -4. 16 segments need 17 points, because both
// ends are points of the contour.
TEST_F(TracingLayerTest, ContourPointsEverySegmentationWithBothEnds) {
  Show(7);
  const auto layer = LayerAt(0);
  ASSERT_EQ(layer->ContourPoints().size(), 1u);
  EXPECT_EQ(layer->ContourPointsTotalCount(), 17) << "8 units / 0.5: 16 segments";
  // The points are in world space: the contour is at x = 0 within the digit, and the lesson's
  // position adds the 100.
  EXPECT_NEAR(First(layer, 0).x, kActivityX, 1e-4f);
  EXPECT_NEAR(First(layer, 0).y, 4.0f, 1e-4f);
  EXPECT_NEAR(Last(layer, 0).y, -4.0f, 1e-4f);
}

TEST_F(TracingLayerTest, AStrokeStartsOnlyFromANewPressAtTheContoursFirstPoint) {
  Show(7);
  const auto layer = LayerAt(0);
  const Vector2 start = First(layer, 0);
  struct Case {
    const char* what;
    Vector2 at;
    bool firstPress;
    bool forced;
    bool draws;
  };
  // The order matters, since the cases share one layer and none of them lifts the finger. The
  // refused ones must leave no stroke behind, and the one that draws comes last because it
  // occupies the contour. All five positions are inside the 20 × 20 collider, hence the same
  // IsDrawingLine for each.
  const Case cases[] = {
      {"a press in the middle of the contour", start + Vector2{0.0f, -4.0f}, true, false, false},
      {"a finger sliding onto the start without a press", start, false, false, false},
      {"a forced point with no stroke in progress", start, true, true, false},
      {"a press just off the first point, beyond half the finger", start + Vector2{0.6f, 0.0f},
       true, false, false},
      {"a press within half the finger width of the first point", start + Vector2{0.4f, 0.0f}, true,
       false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(layer->TryDraw(false, c.firstPress, c.at, c.forced), c.draws) << c.what;
    EXPECT_EQ(layer->Lines().size(), c.draws ? 1u : 0u) << c.what;
    EXPECT_TRUE(layer->IsDrawingLine) << c.what << ": the finger is on the digit";
  }
}

TEST_F(TracingLayerTest, AStrokeThatLeavesItsCoveredGroundEndsThere) {
  Show(7);
  const auto layer = LayerAt(0);
  // A quarter of the 8 units takes the finger from y = 4 to y = 2. The next call jumps to y = -4,
  // six units further on and far beyond half the finger's width.
  ASSERT_TRUE(Drag(layer, First(layer, 0), Last(layer, 0), 0.25f));
  EXPECT_EQ(layer->CompleteLinesCount(), 0) << "the stroke is in progress";
  // A jump ahead of the covered ground ends the stroke (the lesson wipes it, being short).
  EXPECT_FALSE(layer->TryDraw(false, false, Last(layer, 0), false));
  EXPECT_TRUE(layer->Lines().empty());
  EXPECT_TRUE(layer->IsDrawingLine) << "the finger is still on the digit";
  // Nothing more is drawn until the finger is pressed again, at a contour's start.
  EXPECT_FALSE(layer->TryDraw(false, false, First(layer, 0), false));
  EXPECT_TRUE(layer->Lines().empty());
  // The same position as in the refused call before it; the press flag alone makes the difference.
  // It also shows that wiping the short stroke has freed the contour.
  EXPECT_TRUE(layer->TryDraw(false, true, First(layer, 0), false));
  EXPECT_EQ(layer->Lines().size(), 1u);
}

TEST_F(TracingLayerTest, TheCoveredGroundKeepsUpWithTheFinger) {
  // Each new point needs covered ground within the finger's half (0.5) of it; contour points lie
  // 0.5 apart. Ground covered only from where the finger was leaves a step of 0.45 short of it,
  // so the stroke would stop; covered up to the finger's own reach, every step finds some.
  Show(7);
  const auto layer = LayerAt(0);
  // 8 / 0.45 is 17.8, so Drag makes 18 steps and clips the last one to the contour's end. One
  // refused step is enough to make the result false.
  EXPECT_TRUE(Drag(layer, First(layer, 0), Last(layer, 0), 1.0f, 0.45f));
  ASSERT_EQ(layer->Lines().size(), 1u);
  EXPECT_TRUE(layer->ContourPointsPainted()[0].back()) << "the stroke reached the contour's end";
}

// Covers the one way a stroke ends without the lesson judging it. Half the contour is traced,
// which the lesson would wipe after an ordinary lift, so a stroke that remains shows that the
// lesson was not involved.
TEST_F(TracingLayerTest, LeavingDrawingModeEndsTheStrokeInProgressQuietly) {
  Show(7);
  const auto layer = LayerAt(0);
  ASSERT_TRUE(Drag(layer, First(layer, 0), Last(layer, 0), 0.5f));
  ASSERT_EQ(layer->CompleteLinesCount(), 0) << "the finger is still down";
  layer->DeactivateDrawingMode();
  EXPECT_EQ(layer->CompleteLinesCount(), 1) << "the stroke ended";
  EXPECT_FALSE(layer->IsDrawingLine);
  ASSERT_EQ(layer->Lines().size(), 1u) << "the lesson was not told, so nothing was wiped";
  Step(1);
  // The quiet ending still merges the stamps: one frame later a single renderer is left in their
  // place.
  EXPECT_EQ(ChildNames(layer), (std::vector<std::string>{"Drawline batched 0"}));
  // The test controller leaves Idle on the Sad or Fun trigger alone, so Idle here means the mascot
  // did not react.
  EXPECT_TRUE(MascotIn("Idle"));
  // Back in drawing mode, a new press on another contour's start would draw; this one has its
  // stroke.
  layer->ActivateDrawingMode(true);
  // The stroke covers just half of the contour and still blocks a new one, because what counts is
  // that the contour has a stroke, not how much of it is covered.
  EXPECT_FALSE(layer->TryDraw(false, true, First(layer, 0), false));
}

TEST_F(TracingLayerTest, AContourWithAStrokeTakesNoSecondOne) {
  Show(7);
  const auto layer = LayerAt(0);
  TraceAll(layer);
  ASSERT_EQ(layer->Lines().size(), 1u);
  EXPECT_FALSE(layer->TryDraw(false, true, First(layer, 0), false));
  EXPECT_EQ(layer->Lines().size(), 1u);
  EXPECT_EQ(layer->CompleteLinesCount(), 1);
}

// When the finger is no longer over a digit, the stroke is not cut off at the last drawn point but
// extended to about the edge of the object it was on. The contour was traced to its end
// beforehand, so the lesson does not wipe the stroke and its last point can be read.
TEST_F(TracingLayerTest, AStrokeLeavingTheCollidersReachesAsFarAsTheObjectItWasOn) {
  Show(7);
  const auto layer = LayerAt(0);
  ASSERT_TRUE(Drag(layer, First(layer, 0), Last(layer, 0)));
  // The collider ends 10 below the digit's centre; the finger jumps to 15 below.
  EXPECT_FALSE(layer->TryDraw(false, false, {kActivityX, -15.0f}, false));
  EXPECT_FALSE(layer->IsDrawingLine);
  EXPECT_FALSE(layer->CurrentCollisionObject());
  ASSERT_EQ(layer->Lines().size(), 1u);
  // The last point must lie between y = -10.1 and y = -8.9. The drag stopped at -4 and the finger
  // is at -15, so neither of those would pass.
  EXPECT_NEAR(layer->Lines().front()->Points.back().y, -9.5f, 0.6f);
  EXPECT_EQ(layer->CompleteLinesCount(), 1);
}

TEST_F(TracingLayerTest, CompletionNeedsStrictlyMoreThanTheCoefficientOfAllPoints) {
  // One straight contour 99.5 long, one point per unit: 100 points. Walking the forced finger
  // from point to point covers every point behind it.
  templates[1] = Digit("Long1", {{{-40.0f, 0.0f, 0.0f}, {59.5f, 0.0f, 0.0f}}}, 0.8f);
  templates[1]->DrawingLayer()->_lineSegmentation = 1.0f;
  // The fixture's box reaches 10 units to either side, but this contour runs from x = -40 to x =
  // 59.5. A box 200 wide keeps the finger on the digit all the way.
  templates[1]->DrawingLayer()->GameObject()->GetComponent<Platform::BoxCollider2D>()->SetSize(
      {200.0f, 10.0f});
  // SetUp handed the lesson the list with the old template, so the changed list is assigned again
  // before Show builds the digit from it.
  activity->_numberDescriptors = templates;
  struct Case {
    int covered;
    bool completed;
  };
  // With the coefficient at 0.8 the limit is 80 of 100 points: 80 covered is equal and not enough,
  // 81 is more.
  for (const Case& c : {Case{80, false}, Case{81, true}}) {
    Show(1);
    const auto layer = LayerAt(0);
    ASSERT_EQ(layer->ContourPointsTotalCount(), 100);
    const auto& points = layer->ContourPoints()[0];
    // A forced point cannot begin a stroke, so the first call is an ordinary press and the later
    // ones are forced.
    ASSERT_TRUE(layer->TryDraw(false, true, points[0], false));
    // The finger covers the points under it, ahead of it too: it walks until c.covered are.
    int j = 0;
    // The bound on j keeps points[++j] within the 100 points; index 99 is the last one read.
    while (layer->CoveredPointsCount() < c.covered && j < 99)
      layer->TryDraw(false, true, points[++j], true);
    EXPECT_EQ(layer->CoveredPointsCount(), c.covered);
    EXPECT_EQ(layer->IsCompleted(), c.completed) << c.covered << " of 100";
    // Ends the stroke where the finger stands, so that the next round does not begin with one in
    // progress.
    Lift(layer, points[j]);
  }
}

TEST_F(TracingLayerTest, WithTheDefaultCoefficientCoveringNeverCompletes) {
  // The coefficient is passed explicitly because the Digit helper uses 0.8 when it is left out. At
  // 1.0 the limit is all 17 points, and 17 is not strictly more than 17.
  templates[7] = Digit("Strict7", {{{0.0f, 4.0f, 0.0f}, {0.0f, -4.0f, 0.0f}}}, 1.0f);
  activity->_numberDescriptors = templates;
  Show(7);
  const auto layer = LayerAt(0);
  TraceAll(layer);
  EXPECT_EQ(layer->CoveredPointsCount(), layer->ContourPointsTotalCount());
  EXPECT_FALSE(layer->IsCompleted());
}

TEST_F(TracingLayerTest, AFingerCoversOnlyTheStretchNearerTheContoursStart) {
  // A contour that doubles back: down 4, then up again beside itself.
  templates[7] = Digit("Back7", {{{0.0f, 4.0f, 0.0f}, {0.0f, 0.0f, 0.0f}}}, 0.8f);
  // The Digit helper builds contours of two points, so the curve's points are replaced here by
  // three to make the turn.
  auto curve = templates[7]->DrawingLayer()->_lines[0];
  curve->SetPoints(
      {{{0.0f, 4.0f, 0.0f}, {}, {}}, {{0.0f, 0.0f, 0.0f}, {}, {}}, {{0.2f, 4.0f, 0.0f}, {}, {}}});
  activity->_numberDescriptors = templates;
  Show(7);
  const auto layer = LayerAt(0);
  ASSERT_TRUE(layer->TryDraw(false, true, First(layer, 0), false));
  const auto& painted = layer->ContourPointsPainted()[0];
  // The far end lies beside the first point, within the finger, but the stretch between is not
  // covered.
  EXPECT_TRUE(painted.front());
  // The far end is at (0.2, 4), 0.2 from the pressed point and inside the finger's half of 0.5. If
  // distance alone decided, the whole contour could be finished near its start.
  EXPECT_FALSE(painted.back());
}

TEST_F(TracingLayerTest, AStrokeIsStampedWhileDrawnAndMergedIntoOneRendererWhenItEnds) {
  activity->_drawingConfig.MeshPointStep = 2.0f;
  Show(7);
  const auto layer = LayerAt(0);
  // 0.99 of the contour is 7.92 units, which stays short of the fifth stamp due at 8. Dragging the
  // full 8 would leave the number of stamps to rounding.
  ASSERT_TRUE(Drag(layer, First(layer, 0), Last(layer, 0), 0.99f));
  const auto& line = *layer->Lines().front();
  // Stamps at 0, 2, 4 and 6 along the stroke.
  EXPECT_EQ(line.StampsCount(), 4);
  EXPECT_EQ(ChildNames(layer), (std::vector<std::string>{"Point", "Point", "Point", "Point"}));
  // An Euler angle may be read back as -80 instead of 280. Adding 360 before the remainder maps
  // both to 280, the angle for k = 1.
  EXPECT_NEAR(std::fmod(line.Stamps()[1]->Transform()->LocalEulerAngles().z + 360.0f, 360.0f),
              280.0f, 1e-2f);
  // Lifting at the stroke's own last point ends it without a jump, and it reaches close enough to
  // the contour's end to be kept, so the reference in line stays usable.
  Lift(layer, line.Points.back());
  Step(1);
  EXPECT_EQ(ChildNames(layer), (std::vector<std::string>{"Drawline batched 0"}));
  const auto merged = line.MergedRenderer();
  ASSERT_TRUE(merged);
  EXPECT_EQ(merged->Transform()->LocalPosition(), (Platform::Vector3{0.0f, 0.0f, 2.0f}));
  // Four stamps with four vertices each make the 16, so the merged mesh holds every stamp of the
  // stroke.
  EXPECT_EQ(merged->GetComponent<Platform::MeshFilter>()->SharedMesh()->VertexCount(), 16);
  EXPECT_EQ(merged->SortingOrder(), 0);
}

TEST_F(TracingLayerTest, ResetIncompleteLinesWipesOnlyStrokesShortOfTheirContour) {
  Show(4);
  const auto layer = LayerAt(0);
  Drag(layer, First(layer, 0), Last(layer, 0));
  Lift(layer, Last(layer, 0));
  // The second contour of the 4 is 6 units long, so 0.3 of it is 1.8 units: enough for a stroke to
  // exist, too little for it to be kept.
  Drag(layer, First(layer, 1), Last(layer, 1), 0.3f);
  Lift(layer, Last(layer, 1));
  ASSERT_EQ(layer->Lines().size(), 1u) << "the lesson wiped the short stroke as it ended";
  EXPECT_EQ(layer->Lines().front()->Index(), 0);
  // The coverage goes together with the stroke. The press below then begins the contour afresh,
  // which a contour with a stroke would refuse.
  for (bool flag : layer->ContourPointsPainted()[1]) EXPECT_FALSE(flag);
  // The wiped contour can be started again.
  EXPECT_TRUE(layer->TryDraw(false, true, First(layer, 1), false));
}

TEST_F(TracingLayerTest, ACompletionIsReportedOncePerActivation) {
  Show(7);
  const auto layer = LayerAt(0);
  int completions = 0;
  layer->_onCompleted.AddListener([&completions] { ++completions; });
  TraceAll(layer);
  EXPECT_TRUE(layer->IsCompleted());
  EXPECT_EQ(completions, 1);
  // Another lift after completion goes through TryDraw again but must not raise the event a second
  // time.
  layer->TryDraw(true, false, First(layer, 0), false);
  EXPECT_EQ(completions, 1);
  layer->ResetCompletion();
  EXPECT_FALSE(layer->IsCompleted()) << "the strokes stay, their coverage is gone";
  EXPECT_EQ(layer->Lines().size(), 1u);
}

TEST_F(TracingLayerTest, ADigitWithoutCurvesIsLoggedAndDrawsNothing) {
  // An empty contour list gives a layer whose _lines is empty; its collider is still there, so the
  // press below does hit the digit.
  templates[7] = Digit("Empty7", {});
  activity->_numberDescriptors = templates;
  Show(7);
  EXPECT_TRUE(ExpectLog("The digit has no contour curves", Platform::LogType::Error));
  const auto layer = LayerAt(0);
  EXPECT_FALSE(layer->TryDraw(false, true, {kActivityX, 4.0f}, false));
  EXPECT_TRUE(layer->Lines().empty());
  // No points at all must not pass for complete: zero covered is not strictly more than a share of
  // zero.
  EXPECT_FALSE(layer->IsCompleted());
  EXPECT_EQ(activity->CheckResult(), ClassroomActivityResult::ResultType::Failed);
  bool goesOn = false;
  // The result is Failed, yet the callback must still run within the two seconds stepped here, or
  // the lesson would hold up the level.
  activity->UpdateResult([&goesOn] { goesOn = true; });
  StepSeconds(2.0f);
  EXPECT_TRUE(goesOn) << "the level goes on";
}

TEST_F(TracingLayerTest, AContourGetsAtLeastOneSegment) {
  struct Case {
    float segmentation;
    bool logged;
  };
  // Zero and a negative length cannot divide a contour and are logged as errors. 100 is a valid
  // length, but 8 / 100 comes to less than one segment, so it is raised to one without a log. In
  // each case the two ends remain as points.
  for (const Case& c : {Case{0.0f, true}, Case{-1.0f, true}, Case{100.0f, false}}) {
    templates[7]->DrawingLayer()->_lineSegmentation = c.segmentation;
    activity->_numberDescriptors = templates;
    // Each round counts its own log entries; without clearing, the errors of the first two would
    // fail the third, which expects none.
    ClearLog();
    Show(7);
    EXPECT_EQ(LayerAt(0)->ContourPointsTotalCount(), 2) << c.segmentation;
    EXPECT_EQ(CountLog("segmentation", Platform::LogType::Error) > 0, c.logged) << c.segmentation;
  }
}

}  // namespace tracing_layer_tests
}  // namespace Velmoor::App::Classroom::Testing
