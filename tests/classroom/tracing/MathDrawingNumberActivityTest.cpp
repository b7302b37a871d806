// The digit-tracing lesson: the digits it lays out, strokes given up half way, the answer, the
// apples of the success animation, the inactivity hand and the first hint.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classroom/activities/tracing/MathDrawingNumberLine.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/classroom/tracing/TracingFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace tracing_activity_tests {

using Platform::Ref;
using Platform::Vector3;
using ResultType = ClassroomActivityResult::ResultType;

using TracingActivityTest = TracingTest;

// A single digit stands at the lesson's centre, and two digits stand 2 units to either side of it
// with the tens on the left. Out of range numbers are clamped and logged: 120 becomes 99 and -3
// becomes 0.
TEST_F(TracingActivityTest, TheNumberLaysOutItsDigits) {
  struct Case {
    int number;
    std::vector<std::string> digits;
    std::vector<float> x;
    bool logged;
  };
  const Case cases[] = {
      {7, {"Digit7"}, {kActivityX}, false},
      {0, {"Digit0"}, {kActivityX}, false},
      {40, {"Digit4", "Digit0"}, {kActivityX - 2.0f, kActivityX + 2.0f}, false},
      {10, {"Digit1", "Digit0"}, {kActivityX - 2.0f, kActivityX + 2.0f}, false},
      // Outside 0 to 99 the number is clamped.
      {120, {"Digit9", "Digit9"}, {kActivityX - 2.0f, kActivityX + 2.0f}, true},
      {-3, {"Digit0"}, {kActivityX}, true},
  };
  for (const Case& c : cases) {
    // Without clearing, the error logged for 120 would still be counted in the case after it.
    ClearLog();
    Show(c.number);
    const auto& digits = activity->DrawingDescriptors();
    // Stops the test on a mismatch, as the loop below indexes the expected lists by the same i.
    // Going from the two digits of 120 to the one of -3 also shows that the previous digits are
    // dropped.
    ASSERT_EQ(digits.size(), c.digits.size()) << c.number;
    for (std::size_t i = 0; i < digits.size(); ++i) {
      EXPECT_EQ(digits[i]->GameObject()->Name(), c.digits[i]) << c.number;
      EXPECT_FLOAT_EQ(digits[i]->Transform()->Position().x, c.x[i]) << c.number;
      EXPECT_EQ(digits[i]->Transform()->Parent(), activity->Transform());
      EXPECT_FALSE(digits[i]->ShowAllMask()->ActiveSelf());
      EXPECT_TRUE(digits[i]->DrawingLayer()->CanDraw());
      EXPECT_TRUE(digits[i]->DrawingLayer()->IsDrawingMode);
    }
    EXPECT_EQ(CountLog("is outside 0 to 99", Platform::LogType::Error) > 0, c.logged) << c.number;
  }
}

TEST_F(TracingActivityTest, TheDrawingAreaIsTakenAsTheLessonBecomesActive) {
  auto area = CreateObject("DrawingArea");
  area->Transform()->SetPosition({kActivityX, 1.0f, 0.0f});
  auto bounds = area->AddComponent<Platform::BoxCollider2D>();
  bounds->SetSize({10.0f, 6.0f});
  Step(1);
  // The area is read on activation, so the lesson is switched off, given its collider and switched
  // on again. Setting the field on an active lesson would not exercise that step.
  activity->GameObject()->SetActive(false);
  activity->_boundsCollider = bounds;
  activity->GameObject()->SetActive(true);
  // Half the size is taken from the centre: y is 1 - 6/2 = -2, and x is 10/2 = 5 left of the
  // lesson.
  EXPECT_EQ(activity->BottomLeftCorner(), (Vector3{kActivityX - 5.0f, -2.0f, 0.0f}));
  EXPECT_FALSE(bounds->Enabled()) << "the area is not touched";
}

TEST_F(TracingActivityTest, TheFingerTracesThroughThePointer) {
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(10.0f);
  camera->Transform()->SetPosition({kActivityX, 0.0f, -10.0f});
  Show(7);
  const auto layer = LayerAt(0);
  // The pointer works in screen coordinates while the digit's contours are in world units, so
  // positions pass through the same camera that is set up above.
  const auto screen = [this](Platform::Vector2 world) {
    const Vector3 p = camera->WorldToScreenPoint({world.x, world.y, 0.0f});
    return Platform::Vector2{p.x, p.y};
  };
  const Platform::Vector2 from = First(layer, 0);
  const Platform::Vector2 to = Last(layer, 0);
  // Sliding onto the digit from outside draws nothing.
  pointer->Press(screen({kActivityX + 15.0f, 4.0f}));
  // This frame lets the press register outside the digit. A stroke must begin with a press on the
  // digit, so moving onto it with the finger already down leaves no line.
  Step(1);
  pointer->MoveTo(screen(from));
  Step(2);
  EXPECT_TRUE(layer->Lines().empty());
  pointer->Release(screen(from));
  Step(2);

  pointer->Press(screen(from));
  Step(1);
  // The finger moves 1/80 of the way per frame, so the stroke is followed as a continuous drag and
  // not as one jump to the end.
  for (int k = 1; k <= 80; ++k) {
    pointer->MoveTo(screen(from + (to - from) * (static_cast<float>(k) / 80.0f)));
    Step(1);
  }
  EXPECT_TRUE(activity->IsDraw());
  // Reaching the end of the contour is not enough: the line counts as complete when the finger
  // lifts.
  EXPECT_EQ(layer->CompleteLinesCount(), 0);
  pointer->Release(screen(to));
  Step(2);
  EXPECT_FALSE(activity->IsDraw());
  EXPECT_EQ(layer->CompleteLinesCount(), 1);
  EXPECT_TRUE(layer->IsCompleted());
  EXPECT_EQ(activity->CheckResult(), ResultType::Completed);
}

// Judging ends the stroke while the finger is still down. The drawing state must be let go there,
// or the next press would be taken as part of a stroke that no longer exists.
TEST_F(TracingActivityTest, AFingerHeldThroughTheJudgementDrawsAgainAfterTheReset) {
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(10.0f);
  camera->Transform()->SetPosition({kActivityX, 0.0f, -10.0f});
  Show(7);
  const auto layer = LayerAt(0);
  const auto screen = [this](Platform::Vector2 world) {
    const Vector3 p = camera->WorldToScreenPoint({world.x, world.y, 0.0f});
    return Platform::Vector2{p.x, p.y};
  };
  const Platform::Vector2 from = First(layer, 0);
  const Platform::Vector2 to = Last(layer, 0);
  pointer->Press(screen(from));
  Step(1);
  // Stops at 20 of 80 steps, a quarter of the way, with the finger still held.
  for (int k = 1; k <= 20; ++k) {
    pointer->MoveTo(screen(from + (to - from) * (static_cast<float>(k) / 80.0f)));
    Step(1);
  }
  ASSERT_TRUE(activity->IsDraw());
  bool done = false;
  activity->UpdateResult([&done] { done = true; });
  // Long enough for the reaction to the wrong answer and the wipe after it, which end with the
  // callback.
  StepSeconds(2.0f);
  ASSERT_TRUE(done);
  EXPECT_FALSE(activity->IsDraw()) << "the stroke did not outlive the judgement";
  // The old press is released first, so the next one is a new touch. Exactly one line afterwards
  // means nothing of the interrupted stroke is left.
  pointer->Release(screen(from));
  Step(2);
  pointer->Press(screen(from));
  Step(2);
  EXPECT_EQ(layer->Lines().size(), 1u) << "one finger starts a stroke again";
  EXPECT_TRUE(activity->IsDraw());
  pointer->Release(screen(from));
  Step(1);
}

// The answer is Completed when all digits are traced. With 10, tracing the 1 completes its own
// layer but the result stays Failed until the 0 is done too.
TEST_F(TracingActivityTest, EveryDigitMustBeTraced) {
  Show(10);
  EXPECT_EQ(activity->CheckResult(), ResultType::Failed);
  TraceAll(LayerAt(0));
  EXPECT_TRUE(LayerAt(0)->IsCompleted());
  EXPECT_EQ(activity->CheckResult(), ResultType::Failed) << "one of two digits traced";
  TraceAll(LayerAt(1));
  EXPECT_EQ(activity->CheckResult(), ResultType::Completed);
}

TEST_F(TracingActivityTest, AStrokeLiftedHalfWayIsWipedWithASadMascot) {
  Show(4);
  const auto layer = LayerAt(0);
  Drag(layer, First(layer, 0), Last(layer, 0));
  Lift(layer, Last(layer, 0));
  Step(2);
  EXPECT_TRUE(MascotIn("Idle")) << "a stroke traced to its end";
  ASSERT_EQ(layer->Lines().size(), 1u);

  Drag(layer, First(layer, 1), Last(layer, 1), 0.5f);
  // Lifts at the last point the line recorded, so the lift itself does not carry the stroke any
  // further than the half way mark.
  Lift(layer, layer->Lines().back()->Points.back());
  // Checked before any frame passes: the drawing state ends with the lift, while the mascot's
  // reaction is given two frames.
  EXPECT_FALSE(activity->IsDraw());
  Step(2);
  EXPECT_TRUE(MascotIn("Sad_no_cycle"));
  ASSERT_EQ(layer->Lines().size(), 1u) << "the traced stroke stays";
  // Index 0 is the first contour, so the line removed was the unfinished second one.
  EXPECT_EQ(layer->Lines().front()->Index(), 0);
}

TEST_F(TracingActivityTest, ARightAnswerRollsInOneAppleAUnitThenMovesOut) {
  auto first = CreateObject("AppleA");
  auto second = CreateObject("AppleB");
  activity->_appleTemplates = {first, second};
  activity->_appleCenterPosition = CreateObject("AppleRow")->Transform();
  activity->_appleCenterPosition->SetPosition({10.0f, -5.0f, 0.0f});
  Show(8);
  TraceAll(LayerAt(0));
  bool completed = false;
  // The result can be read as soon as this call returns, but the callback waits until the apples
  // have rolled in and out again.
  activity->UpdateResult([&completed] { completed = true; });
  EXPECT_EQ(activity->Result().Result, ResultType::Completed);
  StepSeconds(0.05f);
  ASSERT_TRUE(MascotIn("Fun"));
  EXPECT_TRUE(activity->Apples().empty()) << "the apples wait for the mascot's joy";
  // Waits for the first apple frame by frame, with a limit of 120, so the times below count from
  // its arrival and not from the length of the mascot's animation.
  for (int frame = 0; frame < 120 && activity->Apples().empty(); ++frame) Step(1);
  ASSERT_EQ(activity->Apples().size(), 1u);
  // The last of eight apples comes 7 × 0.3 s after the first.
  StepSeconds(2.0f);
  // At 2.0 s the apples due at 0, 0.3 and so on up to 1.8 s are there, which makes seven. The
  // eighth is due at 2.1 s and is there at 2.15 s.
  EXPECT_EQ(activity->Apples().size(), 7u);
  StepSeconds(0.15f);
  ASSERT_EQ(activity->Apples().size(), 8u);
  // Gives the last apple time to reach its place before the positions are read.
  StepSeconds(1.4f);
  std::vector<std::string> names;
  for (const auto& apple : activity->Apples()) names.push_back(apple->Name());
  // The first five apples use the first template and the rest the second, so 8 splits into 5 and
  // 3.
  EXPECT_EQ(names, (std::vector<std::string>{"AppleA", "AppleA", "AppleA", "AppleA", "AppleA",
                                             "AppleB", "AppleB", "AppleB"}));
  // The row is centred on x = 10. Eight apples one unit apart span 7 units, so the ends lie 3.5 to
  // each side, at 6.5 and 13.5.
  EXPECT_NEAR(activity->Apples().front()->Transform()->Position().x, 10.0f - 3.5f, 1e-3f);
  EXPECT_NEAR(activity->Apples().back()->Transform()->Position().x, 10.0f + 3.5f, 1e-3f);
  EXPECT_FLOAT_EQ(activity->Apples().back()->Transform()->Position().y, -5.0f);
  EXPECT_FALSE(completed);
  StepSeconds(8.0f);
  EXPECT_TRUE(activity->Apples().empty()) << "rolled out";
  EXPECT_TRUE(completed);
}

TEST_F(TracingActivityTest, ZeroRollsInNoApple) {
  activity->_appleTemplates = {CreateObject("AppleA"), CreateObject("AppleB")};
  Show(0);
  // Calls the roll-in directly, without an answer or a mascot before it. One second is well past
  // the 0.3 s between apples, so a stray one would have shown.
  activity->RollInApples(0);
  StepSeconds(1.0f);
  EXPECT_TRUE(activity->Apples().empty());
}

TEST_F(TracingActivityTest, AWrongAnswerIsSadAndDrawsAfresh) {
  Show(7);
  const auto layer = LayerAt(0);
  // There is no lift after this drag, so the stroke is still open when the answer is judged.
  Drag(layer, First(layer, 0), Last(layer, 0), 0.5f);
  bool done = false;
  activity->UpdateResult([&done] { done = true; });
  // The order inside the judgement shows here: the result is Failed because it is settled with the
  // stroke open, and the stroke is closed afterwards, which is why it then counts as a line.
  // Closing it first could change the answer.
  EXPECT_EQ(activity->Result().Result, ResultType::Failed) << "the stroke was still in progress";
  EXPECT_EQ(activity->FailureCounter, 1);
  // Drawing stays blocked from the judgement until the wipe has finished, so no new line can be
  // started and then lost.
  EXPECT_FALSE(layer->CanDraw());
  EXPECT_EQ(layer->CompleteLinesCount(), 1) << "judging ended the open stroke";
  EXPECT_FALSE(layer->IsDrawingLine);
  StepSeconds(0.1f);
  EXPECT_TRUE(MascotIn("Sad_no_cycle"));
  StepSeconds(1.5f);
  EXPECT_TRUE(done);
  EXPECT_TRUE(layer->Lines().empty());
  EXPECT_TRUE(layer->CanDraw());
}

TEST_F(TracingActivityTest, TheHandShowsTheStrokesLeftUntilTheChildDraws) {
  Show(44);
  const auto layer = LayerAt(0);
  Drag(layer, First(layer, 0), Last(layer, 0));
  Lift(layer, Last(layer, 0));
  ASSERT_EQ(layer->CompleteLinesCount(), 1);
  // Inactive children are searched too, so a hidden hand is still found and can be told apart from
  // one that was not created yet, for which this returns null.
  const auto hand = [this] {
    for (const auto& child : activity->GetComponentsInChildren<Platform::Transform>(true)) {
      if (child->GameObject()->Name() == "HelpHand") return child->GameObject();
    }
    return Ref<Platform::GameObject>{};
  };
  // The two checks, at 4.9 s and 5.2 s after the stroke, bracket a wait of about 5 s without
  // drawing.
  StepSeconds(4.9f);
  EXPECT_FALSE(hand());
  StepSeconds(0.3f);
  ASSERT_TRUE(hand());
  EXPECT_TRUE(hand()->ActiveSelf());
  // The drawn first stroke is skipped: the hand starts at the second contour.
  EXPECT_NEAR(hand()->Transform()->Position().x, First(layer, 1).x, 0.2f);
  // Reports drawing directly, without a pointer, and the hand must hide within the call. Hiding it
  // is not enough, as a demonstration still running would show it again on the next digit.
  activity->OnDrawingLine();
  EXPECT_FALSE(hand()->ActiveSelf());
  // Past the moment the demonstration would have gone on to the second digit.
  StepSeconds(3.0f);
  EXPECT_FALSE(hand()->ActiveSelf()) << "the demonstration stopped with the tutorial";
}

TEST_F(TracingActivityTest, TheFirstHintDrawsEveryDigitWhileTheScreenIsLocked) {
  Phrase("Classroom_Math_Block1_Drawing_Mis1", 1.0f);
  Show(7);
  // Nothing is traced, so this counts as a failure, which ResetState() below then answers with the
  // hint.
  activity->UpdateResult({});
  StepSeconds(1.5f);
  activity->ResetState(ResultType::Passed);
  Step(1);
  const auto layer = LayerAt(0);
  EXPECT_TRUE(ScreenLocked());
  EXPECT_FALSE(layer->CanDraw());
  EXPECT_EQ(Speaking(), "Classroom_Math_Block1_Drawing_Mis1");
  int completions = 0;
  // Added while the phrase is still playing, before the demonstration draws, so its one completion
  // is caught.
  layer->_onCompleted.AddListener([&completions] { ++completions; });
  // 3.4 s falls after the phrase and the drawing, 1 + 2.1 = 3.1 s, and before the wipe 2 s later
  // at about 5.1 s. The traced line is therefore still there, and the next 2 s step passes the
  // wipe.
  StepSeconds(1.2f + 2.0f + 0.2f);
  EXPECT_EQ(completions, 1) << "the demonstrated stroke traced the digit";
  EXPECT_EQ(layer->Lines().size(), 1u);
  StepSeconds(2.0f);
  EXPECT_FALSE(ScreenLocked());
  EXPECT_TRUE(layer->Lines().empty());
  EXPECT_TRUE(layer->CanDraw());
}

TEST_F(TracingActivityTest, TheSecondHintLeavesAWholeCopyAndKeepsDemonstratingUntilTheAnswer) {
  Phrase("Classroom_Math_Block1_Drawing_Mis1", 1.0f);
  Phrase("Classroom_Math_Block1_Drawing_Mis2", 1.0f);
  // Set on the template before Show(), because the digits are laid out from it. The copy must then
  // drop this masking, or it would show only where the mask lies and not as a whole digit.
  templates[7]->DrawingLayer()->FilledSprite()->SetMaskInteraction(
      Platform::SpriteMaskInteraction::VisibleInsideMask);
  activity->_helpingFilledColor = Platform::Color{0.2f, 0.4f, 0.6f, 0.5f};
  Show(7);
  for (int failure = 1; failure <= 2; ++failure) {
    activity->UpdateResult({});
    StepSeconds(1.5f);
    activity->ResetState(ResultType::Passed);
    // Lets the first hint run to its end before the second failure. After the second there is no
    // wait, so the checks below see its hint from the start.
    if (failure == 1) StepSeconds(6.0f);
  }
  ASSERT_EQ(activity->FailureCounter, 2);
  const auto layer = LayerAt(0);
  ASSERT_EQ(activity->WorkOnMistakesFilledSprites().size(), 1u);
  const auto copy = activity->WorkOnMistakesFilledSprites()[0];
  EXPECT_EQ(copy->Transform()->Parent(), layer->Transform());
  EXPECT_EQ(copy->Color(), activity->_helpingFilledColor);
  EXPECT_FALSE(layer->CanDraw());
  const auto hand = [this] {
    for (const auto& child : activity->GetComponentsInChildren<Platform::Transform>(true)) {
      if (child->GameObject()->Name() == "HelpHand") return child->GameObject();
    }
    return Ref<Platform::GameObject>{};
  };
  // Phrase 1 s, the drawn demonstration 2.1 s, then 2 s before the child draws again.
  StepSeconds(5.3f);
  EXPECT_TRUE(layer->CanDraw());
  EXPECT_TRUE(layer->Lines().empty());
  EXPECT_EQ(copy->MaskInteraction(), Platform::SpriteMaskInteraction::None);
  EXPECT_EQ(copy->SortingOrder(), -1);
  ASSERT_TRUE(hand());
  EXPECT_TRUE(hand()->ActiveSelf()) << "the looping demonstration";
  // The hand is seen at 5.3 s, gone at 7.3 s and back at 9.6 s, which shows a repeating loop and
  // not one long demonstration.
  StepSeconds(2.0f);
  EXPECT_FALSE(hand()->ActiveSelf()) << "between two demonstrations";
  StepSeconds(2.3f);
  EXPECT_TRUE(hand()->ActiveSelf()) << "again";
  TraceAll(layer);
  activity->UpdateResult({});
  EXPECT_EQ(activity->Result().Result, ResultType::Completed);
  // The right answer hides the hand and removes the copies within the call, before any frame
  // passes.
  EXPECT_FALSE(hand()->ActiveSelf());
  EXPECT_TRUE(activity->WorkOnMistakesFilledSprites().empty());
  // Longer than the 4.3 s between the two sightings of the hand above, so a loop still running
  // would have had time to show it again.
  StepSeconds(5.0f);
  EXPECT_FALSE(hand()->ActiveSelf()) << "the loop ended with the answer";
}

}  // namespace tracing_activity_tests
}  // namespace Velmoor::App::Classroom::Testing
