// The hint hands: the tap hint's rhythm (absent for the delay, shown 1.5 s), ShowOnce, a hint on
// a moving target, the drag hint's run and repeat with and without its accompanying object, the
// rotate hint's turn, the trace hint over the contours from a start contour, and disposal.

#include "edition/kit/MarwenTutorialHands.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::Marwen::Core {
namespace {

using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;

// Tests name moments in seconds and the fixture turns them into steps, so an expected schedule can
// be read straight from the numbers.
class MarwenTutorialHandsTest : public Velmoor::App::Testing::ShellAppTest {
 protected:
  void SetUp() override {
    ShellAppTest::SetUp();
    hand = CreateObject("Hand");
    // The template is inactive, so a hand that a test finds active was switched on by its
    // controller.
    hand->SetActive(false);
  }
  // Steps to `time` seconds after the test's first Show.
  void At(float time) {
    // Moments must be given in rising order. At(0.2) then At(1.7) steps 0.2 s and then 1.5 s. An
    // earlier time steps nothing but still becomes the base for the next difference.
    if (time > elapsed) StepSeconds(time - elapsed);
    elapsed = time;
  }
  // Compares x and y only. The 0.05 tolerance leaves room for a hand read a little before or after
  // its exact moment. A failed ASSERT_TRUE leaves this helper, not the calling test.
  static void ExpectAt(const Ref<GameObject>& object, const Vector3& expected) {
    ASSERT_TRUE(object);
    const Vector3 actual = object->Transform()->Position();
    EXPECT_NEAR(actual.x, expected.x, 0.05f);
    EXPECT_NEAR(actual.y, expected.y, 0.05f);
  }

  // A Ref tests false once its object is destroyed; the tests below keep old references to see
  // that a hand is really gone.
  Ref<GameObject> hand;
  float elapsed = 0.0f;
};

TEST_F(MarwenTutorialHandsTest, ClickHintWithADelayIsAbsentForTheDelayAndShownForOneAndAHalf) {
  MarwenClickTutorialHandController hint(hand);
  hint.Show(Vector3(3.0f, 1.0f, 0.0f), 2.0f);
  struct Moment {
    float time;
    bool shown;
  };
  // The cycle is 2 s absent plus 1.5 s shown, 3.5 s in all, so the hand is due from 2.0 to 3.5 and
  // from 5.5 to 7.0. Each sample but the first lies 0.2 s or 0.3 s to one side of an edge.
  for (const Moment& moment :
       {Moment{1.0f, false}, Moment{2.2f, true}, Moment{3.3f, true}, Moment{3.7f, false},
        Moment{5.3f, false}, Moment{5.7f, true}, Moment{6.8f, true}, Moment{7.2f, false}}) {
    At(moment.time);
    EXPECT_EQ(static_cast<bool>(hint.Hand()), moment.shown) << "at " << moment.time;
  }
}

TEST_F(MarwenTutorialHandsTest, ClickHintWithoutDelayIsRecreatedEveryOneAndAHalf) {
  MarwenClickTutorialHandController hint(hand);
  hint.Show(Vector3(3.0f, 1.0f, 0.0f), 0.0f);
  // With no gap between hands, replacements fall at 1.5 s and 3.0 s. The samples at 0.2, 1.7 and
  // 3.2 each read a hand 0.2 s after it was made.
  At(0.2f);
  const Ref<GameObject> first = hint.Hand();
  ExpectAt(first, Vector3(3.0f, 1.0f, 0.0f));
  At(1.7f);
  const Ref<GameObject> second = hint.Hand();
  ASSERT_TRUE(second);
  // The old reference is now empty, so the first hand was destroyed and not just moved or hidden.
  EXPECT_FALSE(first);
  EXPECT_NE(first, second);
  At(3.2f);
  EXPECT_TRUE(hint.Hand());
  EXPECT_FALSE(second);
}

TEST_F(MarwenTutorialHandsTest, ShowOnceShowsTheHandOnceForOneAndAHalf) {
  MarwenClickTutorialHandController hint(hand);
  hint.ShowOnce(Vector3(), 0.0f);
  At(0.2f);
  const Ref<GameObject> shown = hint.Hand();
  EXPECT_TRUE(shown);
  At(1.7f);
  EXPECT_FALSE(shown);
  EXPECT_FALSE(hint.Hand());
  // Four periods of 1.5 s have passed by now, so a hint that repeated would have had time to show
  // again.
  At(6.0f);
  EXPECT_FALSE(hint.Hand());
}

TEST_F(MarwenTutorialHandsTest, ClickHintOnATransformFollowsIt) {
  const Ref<GameObject> target = CreateObject("Target");
  target->Transform()->SetPosition(Vector3(1.0f, 1.0f, 0.0f));
  MarwenClickTutorialHandController hint(hand);
  hint.Show(target->Transform(), 0.0f);
  At(0.2f);
  ExpectAt(hint.Hand(), Vector3(1.0f, 1.0f, 0.0f));
  // No frame runs between this move and the check, so the hand must follow at once and not on a
  // later update.
  target->Transform()->SetPosition(Vector3(4.0f, -2.0f, 0.0f));
  ExpectAt(hint.Hand(), Vector3(4.0f, -2.0f, 0.0f));
}

TEST_F(MarwenTutorialHandsTest, DragHintPausesMovesPausesHidesAndRepeats) {
  MarwenDragTutorialController hint(hand, 1.0f, Vector3(), Vector3(4.0f, 0.0f, 0.0f));
  hint.Show(0.0f);
  At(0.25f);
  const Ref<GameObject> drawn = hint.TutorialHand();
  ASSERT_TRUE(drawn);
  EXPECT_TRUE(drawn->ActiveSelf());
  ExpectAt(drawn, Vector3());
  At(1.5f);
  // The bounds are wide on purpose: they show that the hand is under way between 0 and 4 without
  // fixing its easing.
  const float x = drawn->Transform()->Position().x;
  EXPECT_GT(x, 0.5f);
  EXPECT_LT(x, 3.5f);
  At(2.75f);
  ExpectAt(drawn, Vector3(4.0f, 0.0f, 0.0f));
  EXPECT_TRUE(drawn->ActiveSelf());
  At(3.5f);
  EXPECT_FALSE(drawn->ActiveSelf());
  // This is 4 s after the first sample, and the hand is again visible at its start, so the run has
  // begun anew.
  At(4.25f);
  EXPECT_TRUE(drawn->ActiveSelf());
  ExpectAt(drawn, Vector3());
  // Unlike the click hint, which makes a new hand for each showing, the drag hint hides its hand
  // and uses it again.
  EXPECT_EQ(hint.TutorialHand(), drawn) << "one hand for every run";
}

TEST_F(MarwenTutorialHandsTest, DragHintFromATransformStartsWhereTheSourceIsNow) {
  const Ref<GameObject> source = CreateObject("Source");
  MarwenDragTutorialController hint(hand, 1.0f, source->Transform(), Vector3(4.0f, 0.0f, 0.0f));
  hint.Show(0.0f);
  At(0.25f);
  ExpectAt(hint.TutorialHand(), Vector3());
  // The source moves after the first run has read its start. The check at 4.25 s falls in the next
  // run, so it passes only if the start is read again for each run.
  source->Transform()->SetPosition(Vector3(0.0f, 3.0f, 0.0f));
  At(4.25f);
  ExpectAt(hint.TutorialHand(), Vector3(0.0f, 3.0f, 0.0f));
}

TEST_F(MarwenTutorialHandsTest, DragHintMakesItsAccompanyingObjectOnceAndShowsAndHidesIt) {
  int made = 0;
  std::vector<float> showing, hiding;
  MarwenDragTutorialController hint(hand, 1.0f, Vector3(), Vector3(4.0f, 0.0f, 0.0f));
  hint.AppendUnderlineObject(
          [&] {
            ++made;
            return CreateObject("Underline");
          },
          [&](Ref<GameObject>, float value) { showing.push_back(value); },
          [&](Ref<GameObject>, float value) { hiding.push_back(value); })
      .Show(0.0f);
  At(2.75f);
  const Ref<GameObject> underline = hint.UnderlineObject();
  ASSERT_TRUE(underline);
  // Being a child of the hand, the object is carried along by the drag, which is why it stands at
  // the end point in the next check.
  EXPECT_EQ(underline->Transform()->Parent(), hint.TutorialHand()->Transform());
  ExpectAt(underline, Vector3(4.0f, 0.0f, 0.0f));
  // Long enough for two whole runs and the start of a third, yet the factory may have been called
  // only once.
  At(8.5f);
  EXPECT_EQ(made, 1);
  ASSERT_GE(showing.size(), 2u);
  EXPECT_LT(showing.front(), 0.2f);
  EXPECT_FLOAT_EQ(showing.back(), 1.0f);
  // Progress may fall only where a new run begins, right after a finished 1.0. The values 0.5,
  // 1.0, 0.1 pass, while 0.5, 0.1 fail.
  for (std::size_t i = 1; i < showing.size(); ++i) {
    if (showing[i] < showing[i - 1]) {
      EXPECT_FLOAT_EQ(showing[i - 1], 1.0f) << "a new run";
    }
  }
  ASSERT_FALSE(hiding.empty());
  // Hiding reports its progress upwards as well, so its last value is 1 and not 0.
  EXPECT_FLOAT_EQ(hiding.back(), 1.0f);
}

TEST_F(MarwenTutorialHandsTest, RotateHintTurnsItsObjectByTheHandsSignedAngle) {
  const Ref<GameObject> arrow = CreateObject("Arrow");
  arrow->Transform()->SetLocalEulerAngles(Vector3(0.0f, 0.0f, 30.0f));
  MarwenRotateTutorialController hint(hand, 1.0f, Vector3(2.0f, 0.0f, 0.0f),
                                      Vector3(0.0f, 2.0f, 0.0f));
  // The factory hands over an existing object, and the show and hide callbacks are left empty,
  // which the controller must accept.
  hint.AppendUnderlineObject([&] { return arrow; }, {}, {});
  hint.Show(0.0f);
  At(0.25f);
  EXPECT_NEAR(hint.StartAngle(), 30.0f, 0.01f);
  EXPECT_NEAR(arrow->Transform()->LocalEulerAngles().z, 30.0f, 0.5f);
  // The turn is added to the angle the object started with: 30 + 90 = 120. With the opposite sign
  // it would be 30 - 90 = -60.
  At(2.75f);
  // From (2, 0) to (0, 2) around the origin: a quarter turn counter-clockwise.
  EXPECT_NEAR(arrow->Transform()->LocalEulerAngles().z, 120.0f, 0.5f);
}

TEST_F(MarwenTutorialHandsTest, TraceHintFromContourOneSkipsContourZeroAndJumpsToContourTwo) {
  const std::vector<std::vector<Vector3>> contours = {
      {Vector3(-5.0f, -5.0f, 0.0f), Vector3(-4.0f, -5.0f, 0.0f)},
      {Vector3(0.0f, 0.0f, 0.0f), Vector3(1.0f, 0.0f, 0.0f)},
      {Vector3(5.0f, 5.0f, 0.0f), Vector3(6.0f, 5.0f, 0.0f)}};
  MarwenDrawPathTutorialController hint(contours, hand, 1, 6.0f);
  // At speed 1 a contour of length 1 takes one second. Being at x = 0.5 at 1.0 s therefore means
  // that the move began at about 0.5 s, after a pause on the first point.
  hint.SetSpeed(1.0f);
  hint.Show(0.0f);
  At(0.2f);
  ExpectAt(hint.TutorialHand(), Vector3());
  At(1.0f);
  ExpectAt(hint.TutorialHand(), Vector3(0.5f, 0.0f, 0.0f));
  At(2.1f);
  ExpectAt(hint.TutorialHand(), Vector3(1.0f, 0.0f, 0.0f));
  // The hand still rested at (1, 0) at 2.1 s and is now 0.1 along the next contour. It cannot have
  // travelled between them at speed 1, so it jumped at about 2.2 s.
  At(2.3f);
  ExpectAt(hint.TutorialHand(), Vector3(5.1f, 5.0f, 0.0f));
  At(3.9f);
  EXPECT_FALSE(hint.TutorialHand()->ActiveSelf());
}

TEST_F(MarwenTutorialHandsTest, TraceHintWithADelayIsHiddenThenShownAtTheStart) {
  MarwenDrawPathTutorialController hint({{Vector3(1.0f, 1.0f, 0.0f), Vector3(2.0f, 1.0f, 0.0f)}},
                                        hand, 0, 6.0f);
  hint.Show(3.0f);
  At(2.8f);
  // The hand already exists during the delay and is only inactive, whereas the click hint has no
  // hand at all while it waits.
  EXPECT_FALSE(hint.TutorialHand()->ActiveSelf());
  At(3.2f);
  EXPECT_TRUE(hint.TutorialHand()->ActiveSelf());
  ExpectAt(hint.TutorialHand(), Vector3(1.0f, 1.0f, 0.0f));
}

TEST_F(MarwenTutorialHandsTest, TraceHintFromAMissingOrEmptyContourLogsAndShowsNothing) {
  // There are two contours, the second without points: 3 lies past the end, -1 before the
  // beginning, and 1 picks the empty one.
  for (const std::int32_t start : {3, -1, 1}) {
    MarwenDrawPathTutorialController hint({{Vector3(), Vector3(1.0f, 0.0f, 0.0f)}, {}}, hand, start,
                                          6.0f);
    hint.Show(0.0f);
    Step(5);
    EXPECT_FALSE(hint.TutorialHand()) << start;
  }
  // One message for each of the three starts, counted together because the log is kept for the
  // whole test.
  EXPECT_EQ(CountLog("No points to trace from contour"), 3);
}

TEST_F(MarwenTutorialHandsTest, DisposalMidMoveLeavesNoHand) {
  auto drag = std::make_shared<MarwenDragTutorialController>(hand, 1.0f, Vector3(),
                                                             Vector3(4.0f, 0.0f, 0.0f));
  auto trace = std::make_shared<MarwenDrawPathTutorialController>(
      std::vector<std::vector<Vector3>>{{Vector3(), Vector3(1.0f, 0.0f, 0.0f)}}, hand, 0, 6.0f);
  auto click = std::make_shared<MarwenClickTutorialHandController>(hand);
  drag->Show(0.0f);
  trace->Show(0.0f);
  click->Show(Vector3(), 0.0f);
  // The click hand lasts until 1.5 s, so at 1.2 s all three hands exist and can be caught in use.
  At(1.2f);
  // The references are taken before disposal so that the objects themselves can be checked
  // afterwards, not what the controllers return.
  const std::vector<Ref<GameObject>> hands = {drag->TutorialHand(), trace->TutorialHand(),
                                              click->Hand()};
  for (const auto& shown : hands) ASSERT_TRUE(shown);
  drag->Dispose();
  trace->Dispose();
  click->Dispose();
  At(12.0f);
  for (const auto& shown : hands) EXPECT_FALSE(shown);
  // Disposal may destroy only the copies, since other hints are made from the same template.
  EXPECT_TRUE(hand) << "the template stays";
}

}  // namespace
}  // namespace Velmoor::Marwen::Core
