// Tracing a shape: the contours' checkpoints and dots, the accuracy zones, the check rule move by
// move (as a table of strokes), the end of a stroke, a broken stroke's colour, and HideAndDispose.

#include "edition/kit/DrawByContourController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "edition/kit/ContourController.h"
#include "edition/kit/MarwenActivityHelper.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/edition/kit/KitFixture.h"

namespace Velmoor::Marwen::Core::Testing {
namespace {

using Activities::DrawObject::ContourController;
using Activities::DrawObject::DrawByContourAccuracySettings;
using Activities::DrawObject::DrawByContourController;
using Activities::DrawObject::MarwenDrawObjectHierarchy;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;
using DrawResult = DrawByContourController::DrawResult;
using Contours = std::vector<std::vector<Vector3>>;

// Exercises tracing in two layers: ContourController turns curves into checkpoints and laid dots,
// and DrawByContourController judges a stroke against the checkpoints. Most stroke tests skip the
// curves, write checkpoints straight into the contour and feed positions to the handlers, so their
// distances are exact. Two tests press the zone itself to cover the link between the two. Results
// arrive through DrawCompleted and gather in `drawn`, which a test clears before it builds another
// checker.
Vector3 V(float x, float y) { return Vector3(x, y, 0.0f); }

class DrawByContourControllerTest : public KitTest {
 protected:
  // The label starts switched off on the template, so an active label on a laid dot shows that the
  // numbering turned it on. The pen is blue so that the red of a broken stroke cannot be its own
  // colour.
  void SetUp() override {
    KitTest::SetUp();
    dot = CreateObject("Dot");
    startDot = CreateObject("StartDot");
    CreateObject("Label", startDot->Transform())->AddComponent<Platform::RichTextWorld>();
    startDot->Transform()->Find("Label")->GameObject()->SetActive(false);
    pen = CreateObject("Pen");
    pen->AddComponent<Platform::SpriteRenderer>()->SetColor(
        Platform::Color(0.0f, 0.0f, 1.0f, 1.0f));
    zone = CreateWith<Velmoor::Lib::Util::SimpleDraggableBehaviour>("DrawZone");
  }
  void TearDown() override {
    // The checker was built from the contour, so it goes first, and both go before the base class
    // tears down.
    checker.reset();
    contour.reset();
    KitTest::TearDown();
  }
  MarwenDrawObjectHierarchy::LineDescription LineOf(std::vector<Vector3> points, float distance,
                                                    int segments, bool hideLabel = false) {
    MarwenDrawObjectHierarchy::LineDescription line;
    line.BezierCurve = Line(points);
    line.Distance = distance;
    line.SegmentCount = segments;
    line.HideLabel = hideLabel;
    return line;
  }
  // A checker over exactly these checkpoints.
  void Make(Contours checkpoints, DrawByContourAccuracySettings zones = {},
            bool allowFinish = false) {
    // No lines are given, so nothing is built from curves and the checkpoints set below are the
    // whole shape. The old contour is let go here, before the old checker is replaced, so a test
    // disposes its checker before it calls Make again.
    contour = std::make_shared<ContourController>(
        std::vector<MarwenDrawObjectHierarchy::LineDescription>{}, dot, startDot, false);
    contour->Contours = std::move(checkpoints);
    checker = std::make_shared<DrawByContourController>(
        *contour, zone, pen, Ref<Platform::Camera>(), zones, allowFinish);
    results = checker->DrawCompleted.Subscribe([this](DrawResult r) { drawn.push_back(r); });
  }
  // Down at the first position, a move to every later one, lifted at the last when `lift`.
  void Stroke(const std::vector<Vector3>& path, bool lift) {
    // Needs at least one position. A path of a single position is not lifted even when `lift` is
    // set, because the lift replaces the last move.
    checker->OnHandlePointerDown(path.front());
    for (std::size_t i = 1; i < path.size(); ++i) {
      if (lift && i + 1 == path.size())
        checker->OnHandleEndDrag(path[i]);
      else
        checker->OnHandleDrag(path[i]);
    }
  }

  Ref<GameObject> dot, startDot, pen;
  Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> zone;
  std::shared_ptr<ContourController> contour;
  std::shared_ptr<DrawByContourController> checker;
  // Results in order of arrival, over all the strokes since the last clear.
  std::vector<DrawResult> drawn;
  Base::Subscription results;
};

TEST_F(DrawByContourControllerTest, CheckpointsComeEveryDistanceWithTheOvershootCarried) {
  // 5 long in 101 steps of about 0.0495: without the carry each checkpoint would drift by up to
  // a step more than the last.
  ContourController built({LineOf({V(0, 0), V(5, 0)}, 0.565f, 100)}, dot, startDot, false);
  const std::vector<Vector3>& checkpoints = built.Contours.at(0);
  // Checkpoints fall at 0, 0.565 and so on to 8 × 0.565 = 4.52; a tenth would need 5.085, beyond
  // the end of the line.
  ASSERT_EQ(checkpoints.size(), 9u);
  for (std::size_t k = 0; k < checkpoints.size(); ++k) {
    EXPECT_GE(checkpoints[k].x, 0.565f * static_cast<float>(k) - 1e-4f) << k;
    // A checkpoint may lie up to one step past its ideal place. Without the carry each gap would
    // be 12 steps, about 0.594, and the checkpoint for k = 2 at 1.188 would already exceed the
    // limit of about 1.180.
    EXPECT_LE(checkpoints[k].x, 0.565f * static_cast<float>(k) + 5.0f / 101.0f + 1e-4f) << k;
  }
  EXPECT_EQ(built.Dots().size(), 9u);
}

TEST_F(DrawByContourControllerTest, DotsCloserThanTheMergeDistanceAreLaidOnceExceptANumberedStart) {
  // The second line starts 0.3 from the first's end (0.09 < 0.1 squared).
  const auto lines = std::vector<MarwenDrawObjectHierarchy::LineDescription>{
      LineOf({V(0, 0), V(2, 0)}, 0.5f, 200), LineOf({V(2, 0.3f), V(2, 2.3f)}, 0.5f, 200)};
  ContourController plain(lines, dot, startDot, false);
  ASSERT_EQ(plain.Contours.size(), 2u);
  EXPECT_EQ(plain.Contours[1].front(), V(2, 0.3f)) << "still a checkpoint";
  const std::size_t plainDots = plain.Dots().size();
  EXPECT_EQ(plainDots, plain.Contours[0].size() + plain.Contours[1].size() - 1);
  plain.Dispose();

  ContourController numbered(lines, dot, startDot, true);
  // The end dot of line 1 gave way to line 2's numbered start dot.
  ASSERT_EQ(numbered.Dots().size(), plainDots + 1);
  Step();
  int labels = 0;
  for (const auto& laid : numbered.Dots()) {
    // Entries of the list can be empty, so the size checked above is not the number of dots in the
    // scene.
    if (!laid) continue;
    // The argument true includes inactive children, since labels are off on the template; the
    // ActiveSelf test then picks the ones that were switched on.
    const auto text = laid->GetComponentInChildren<Platform::RichTextWorld>(true);
    if (text && text->GameObject()->ActiveSelf()) {
      ++labels;
      EXPECT_TRUE(text->Text() == MarwenActivityHelper::ConvertIntToSpriteSequence(1) ||
                  text->Text() == MarwenActivityHelper::ConvertIntToSpriteSequence(2));
    }
  }
  EXPECT_EQ(labels, 2);
}

TEST_F(DrawByContourControllerTest, MendedLineValuesAreLoggedAndTheDefaultsServe) {
  ContourController built({LineOf({V(0, 0), V(2.3f, 0)}, 0.0f, -5)}, dot, startDot, false);
  // With 0.565 in place of the zero distance, checkpoints fall near 0, 0.565, 1.13, 1.695 and
  // 2.26, and the line ends at 2.3.
  EXPECT_EQ(built.Contours.at(0).size(), 5u) << "0.565 apart over 500 segments";
  EXPECT_EQ(CountLog("Distance 0.000000 is not above 0"), 1);
  EXPECT_EQ(CountLog("SegmentCount -5 is negative"), 1);
}

TEST_F(DrawByContourControllerTest, ZonesDefaultAndScaleWithTheCoefficient) {
  const DrawByContourAccuracySettings zones;
  EXPECT_FLOAT_EQ(zones.DrawZoneSizeSqr, 0.36f);
  EXPECT_FLOAT_EQ(zones.FirstPointZoneSqr, 1.44f);
  // Compared exactly, unlike the two above: the float nearest to 3.24 is the neighbour of this
  // value and would fail here, while EXPECT_FLOAT_EQ would accept it.
  EXPECT_EQ(zones.LastPointZoneSqr, 3.2400002f);
  // The zones are squared distances, so a coefficient has to be squared too: a factor of 2 on the
  // radius 0.6 is 4 on 0.36, which gives 1.44, the square of 1.2.
  const DrawByContourAccuracySettings doubled = (2.0f * 2.0f) * zones;
  EXPECT_NEAR(std::sqrt(doubled.DrawZoneSizeSqr), 1.2f, 1e-5f);
  EXPECT_NEAR(std::sqrt(doubled.FirstPointZoneSqr), 2.4f, 1e-5f);
  EXPECT_NEAR(std::sqrt(doubled.LastPointZoneSqr), 3.6f, 1e-5f);
  EXPECT_EQ(zones.Clone(), zones);
}

// One row of the rule table: the strokes to draw and the state expected after the last of them.
struct StrokeCase {
  const char* name;
  std::vector<std::vector<Vector3>> strokes;  // every stroke but the last is lifted
  bool broken;
  int contourIndex;
  int pointIndex;
  // A line that must appear exactly once in the log, or null when the row checks no log.
  const char* logged;
};

TEST_F(DrawByContourControllerTest, TheCheckRule) {
  const Contours shape = {{V(0, 0), V(1.5f, 0), V(3, 0)},
                          {V(0, 3), V(1.5f, 3), V(3, 3), V(4.5f, 3)}};
  // The limits are compared as squares. A first move 1.0 away gives 1.0, below 1.44, and holds;
  // 1.3 gives 1.69 and breaks. A move 0.5 from the next checkpoint gives 0.25, below 0.36, and
  // advances. In the last row the first move of the second stroke is 1.5 from that contour's first
  // checkpoint, 2.25, and the indices stay at the end of the first contour because the change of
  // contour was not reached.
  const std::vector<StrokeCase> cases = {
      {"a first move 1.0 from the first checkpoint holds",
       {{V(0, 0), V(0, 1.0f)}},
       false,
       0,
       0,
       nullptr},
      {"1.3 from it breaks", {{V(0, 0), V(0, 1.3f)}}, true, 0, 0, "[Line] Broken 0.0 Out of zone"},
      {"within 0.6 of the second advances to it",
       {{V(0, 0), V(1.5f, 0.5f)}},
       false,
       0,
       1,
       "[Line] PointIndex 0.1 1"},
      {"a step back on the first contour breaks",
       {{V(0, 0), V(1.5f, 0), V(0.2f, 0)}},
       true,
       0,
       1,
       "[Line] Broken 0.1 Out of zone"},
      {"a step back on a later contour is tolerated",
       {{V(0, 0), V(1.5f, 0), V(3, 0)}, {V(0, 3), V(0.1f, 3), V(1.5f, 3), V(0.2f, 3)}},
       false,
       1,
       1,
       "[Line] Contour changed 1"},
      {"far from the next contour after a finished one breaks",
       {{V(0, 0), V(1.5f, 0), V(3, 0)}, {V(0, 3), V(1.5f, 3)}},
       true,
       0,
       2,
       "[Line] Broken 0.2 2"},
  };
  for (const StrokeCase& c : cases) {
    ClearLog();
    drawn.clear();
    Make(shape);
    // The last stroke stays down, so the state seen is that of the moves, without the effect of a
    // lift. A break during a move keeps the indices where it happened.
    for (std::size_t s = 0; s < c.strokes.size(); ++s)
      Stroke(c.strokes[s], s + 1 < c.strokes.size());
    EXPECT_EQ(checker->Broken(), c.broken) << c.name;
    EXPECT_EQ(checker->ContourIndex(), c.contourIndex) << c.name;
    EXPECT_EQ(checker->PointIndex(), c.pointIndex) << c.name;
    if (c.logged) {
      EXPECT_EQ(CountLog(c.logged), 1) << c.name;
    }
    checker->Dispose();
  }
}

TEST_F(DrawByContourControllerTest, OneCheckAdvancesAtMostOneCheckpoint) {
  Make({{V(0, 0), V(0.2f, 0), V(0.4f, 0), V(0.6f, 0), V(0.8f, 0)}});
  checker->OnHandlePointerDown(V(0.56f, 0));
  checker->OnHandleDrag(V(0.6f, 0));  // shorter than two check steps: one check
  // From 0.6 the checkpoints at 0.2, 0.4, 0.6 and 0.8 are all within the 0.6 zone, yet the single
  // check moves on by one.
  EXPECT_EQ(checker->PointIndex(), 1);
  checker->OnHandleDrag(V(0.0f, 0));
  checker->OnHandleDrag(V(0.6f, 0));  // twelve checks catch up
  // Index 4 is the last of the five checkpoints. A long move is divided into checks along its way,
  // so a fast finger does not fall behind.
  EXPECT_EQ(checker->PointIndex(), 4);
  EXPECT_FALSE(checker->Broken());
}

TEST_F(DrawByContourControllerTest, LiftingAtTheSecondToLastCheckpointCompletesEarlierBreaksRed) {
  const Contours line = {{V(0, 0), V(1, 0), V(2, 0), V(3, 0)}};
  Make(line);
  // Lifted at index 2 of 0 to 3, one short of the end, which is enough to complete.
  Stroke({V(0, 0), V(1, 0), V(2, 0)}, true);
  EXPECT_EQ(drawn, std::vector<DrawResult>{DrawResult::Completed});
  EXPECT_EQ(checker->CompletedContours(), 1);
  checker->Dispose();

  drawn.clear();
  Make(line);
  Stroke({V(0, 0), V(1, 0)}, true);
  EXPECT_EQ(drawn, std::vector<DrawResult>{DrawResult::Broken});
  EXPECT_TRUE(checker->Broken());
  // A stroke broken by lifting too early goes back to its start, while its drawn points stay and
  // turn red.
  EXPECT_EQ(checker->ContourIndex(), 0);
  EXPECT_EQ(checker->PointIndex(), 0);
  EXPECT_EQ(checker->Color(), Platform::Color(1.0f, 0.0f, 0.0f, 1.0f));
  const auto red = checker->GetPoints();
  EXPECT_GT(red.size(), 5u);
  checker->Dispose();

  drawn.clear();
  // The same stroke that broke above, now with allowFinish set.
  Make(line, {}, true);
  Stroke({V(0, 0), V(1, 0)}, true);
  EXPECT_EQ(drawn, std::vector<DrawResult>{DrawResult::Completed}) << "allowed to finish anywhere";
}

TEST_F(DrawByContourControllerTest, TwoContoursOneAtATimeThenTheShape) {
  Make({{V(0, 0), V(1, 0), V(2, 0)}, {V(0, 2), V(1, 2), V(2, 2)}});
  Stroke({V(0, 0), V(1, 0), V(2, 0)}, true);
  EXPECT_EQ(checker->CompletedContours(), 1);
  Stroke({V(0, 2), V(0.1f, 2), V(1, 2), V(2, 2)}, true);
  // Finishing a contour while another remains reports NotCompleted, although the contour is
  // already counted; Completed comes with the last one.
  EXPECT_EQ(drawn, (std::vector<DrawResult>{DrawResult::NotCompleted, DrawResult::Completed}));
}

TEST_F(DrawByContourControllerTest, ATapLaysOneDotAndChecksNothingThroughTheZone) {
  Make({{V(0, 0), V(1, 0), V(2, 0)}});
  int began = 0;
  const Base::Subscription counting = checker->DrawBegan.Subscribe([&] { ++began; });
  Platform::PointerEventData data({});
  data.SetPosition(Platform::Vector2(5.0f, 5.0f));
  // Goes through the zone and not the handler, so this also covers the subscription. The position
  // (5, 5) is far from every checkpoint, and still nothing breaks, because a press alone is not
  // checked.
  zone->OnPointerDown(data);
  EXPECT_EQ(began, 1);
  EXPECT_FALSE(data.UseDragThreshold());
  EXPECT_EQ(checker->GetPoints(), std::vector<Vector3>{V(5, 5)});
  EXPECT_FALSE(checker->Broken());
  EXPECT_THROW(checker->OnHandlePointerUp(V(5, 5), false), Base::NotImplementedException);
}

TEST_F(DrawByContourControllerTest, HideAndDisposeLetsGoOfTheZoneAtOnceAndFadesTheDots) {
  Make({{V(0, 0), V(1, 0), V(2, 0)}});
  Stroke({V(0, 0), V(1, 0)}, false);
  // Collected before the hiding starts, so the same objects can be followed through the fade. The
  // pen is left out, as it is the template and not part of the stroke.
  const std::vector<Ref<Platform::SpriteRenderer>> dots = [&] {
    std::vector<Ref<Platform::SpriteRenderer>> found;
    for (const auto& object : Platform::Object::FindObjectsOfType<Platform::SpriteRenderer>())
      if (object->GameObject() != pen) found.push_back(object);
    return found;
  }();
  ASSERT_FALSE(dots.empty());
  checker->HideAndDispose(0.5f);
  int began = 0;
  const Base::Subscription counting = checker->DrawBegan.Subscribe([&] { ++began; });
  Platform::PointerEventData data({});
  zone->OnPointerDown(data);
  // The zone is released within the call, although the checker itself is disposed only when the
  // fade is over.
  EXPECT_EQ(began, 0);
  // Halfway through the 0.5 s fade, so the alpha is somewhere in the middle. The next wait brings
  // the total to 0.6 s, past its end.
  StepSeconds(0.25f);
  EXPECT_GT(dots.front()->Color().a, 0.2f);
  EXPECT_LT(dots.front()->Color().a, 0.8f);
  StepSeconds(0.35f);
  EXPECT_TRUE(checker->IsDisposed());
  for (const auto& laid : dots) EXPECT_FALSE(laid);
}

}  // namespace
}  // namespace Velmoor::Marwen::Core::Testing
