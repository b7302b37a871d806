/*
 * Builds a lesson with two ladders of five steps and a sixth box at the top, plays the child on
 * it, and checks the mascot's walk, the spoken hints and the log. The fixture fills the lesson
 * while its root is inactive; Show then activates it and deals the shelves, Build places boxes by
 * value, and Accept runs the result while recording the mascot's animator states. The left ladder
 * has to read 1 to 5 and the right one 5 to 1. Random draws are scripted where one exact deal
 * matters, and the mascot's controller is swapped where waits have to fail.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/Format.h"
#include "classroom/activities/numbers/MathMoveNumbers5_1.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/classroom/activities/numbers/MathMoveNumbersFixture.h"
#include "tests/classroom/activities/numbers/NumberLessonControllers.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

using Platform::Ref;
using Platform::Vector3;
using Ladders = MathMoveNumbers5_1;
using ResultType = ClassroomActivityBase::ResultType;

constexpr const char* kLaddersTask = "Ladders_Task";
// Steps per ladder. The sixth box at the top is kept apart and is not counted here.
constexpr int kLaddersSteps = 5;

// The lesson is put together in code, with step positions and crystal counts that follow from the
// index, so a test can tell the wanted number of any step.
class LaddersTest : public MoveNumbersTest {
 protected:
  void SetUp() override {
    MoveNumbersTest::SetUp();
    root = CreateObject("Ladders lesson");
    // Kept inactive until Show, so the component has all its references before the lesson becomes
    // active.
    root->SetActive(false);
    lesson = root->AddComponent<Ladders>();
    lesson->_camera = camera;
    lesson->TaskExplanationPhrase = kLaddersTask;
    mascot =
        Animated(CreateObject("Mossel", root->Transform()), kLaddersMascotController, "Mossel");
    lesson->_mossel = mascot;
    lesson->_helpHand = CreateObject("HelpHand");
    lesson->_helpHand->SetActive(false);
    lesson->_movingHelpHand = CreateObject("MovingHand");
    lesson->_movingHelpHand->SetActive(false);
    // The phrase names are read from the lesson's own fields and templates, so they follow a
    // change there. The loops add comparisons 1 to 6 and "one less" phrases 1 to 5.
    std::vector<std::string> phrases = {kLaddersTask,
                                        lesson->_letsPlaceNumbersInOrderAudioName,
                                        lesson->_lookAtNumbersOrderAudioName,
                                        lesson->_firstLetsBuildLadderToUpAudioName,
                                        lesson->_letsFindStepWithSameNumberAudioName,
                                        lesson->_andOneMoreAudioName};
    for (int c = 1; c <= 6; ++c)
      phrases.push_back(Base::Format(lesson->_nowLetsCompareAudioNameTemplate, c));
    for (int n = 1; n <= 5; ++n)
      phrases.push_back(Base::Format(lesson->_oneLessAudioNameTemplate, n));
    Phrases(phrases);

    lesson->_box6 = MakeStep("Box6", {5.0f, 6.0f, 0.0f}, 6);
    // Left step k lies at (k, k) with k + 1 crystals. Right step k lies at (10 - k, 5 - k) with 5
    // - k crystals, so index 0 is the highest step on the right but the lowest on the left.
    for (int k = 0; k < kLaddersSteps; ++k) {
      const float f = static_cast<float>(k);
      lesson->_dropPointsLeft.push_back(MakeStep("Left" + std::to_string(k), {f, f, 0.0f}, k + 1));
      lesson->_dropPointsRight.push_back(
          MakeStep("Right" + std::to_string(k), {10.0f - f, 5.0f - f, 0.0f}, 5 - k));
      lesson->_dragBoxesLeft.push_back(
          MakeBox("LeftBox" + std::to_string(k), root->Transform(), {f, -4.0f, 0.0f}));
      lesson->_dragBoxesRight.push_back(
          MakeBox("RightBox" + std::to_string(k), root->Transform(), {6.0f + f, -4.0f, 0.0f}));
    }
    lesson->_dragHandStart = Place("HandStart", root->Transform(), {0.0f, -4.0f, 0.0f});
    lesson->_dragHandTarget = Place("HandTarget", root->Transform(), {0.0f, 0.0f, 0.0f});
  }

  // A step with a "Crystals" child of `crystals` crystals, each with an "Outline".
  Ref<Platform::Transform> MakeStep(const std::string& name, const Vector3& at, int crystals) {
    // The lesson finds the crystals through children named "Crystals" and "Outline", so these
    // names matter. The outlines start hidden.
    const auto step = Place(name, root->Transform(), at);
    const auto holder = Place("Crystals", step, at);
    for (int c = 0; c < crystals; ++c) {
      const auto crystal = CreateObject("Crystal" + std::to_string(c), holder);
      crystal->AddComponent<Platform::SpriteRenderer>();
      const auto outline = CreateObject("Outline", crystal->Transform());
      outline->AddComponent<Platform::SpriteRenderer>();
      outline->SetActive(false);
    }
    return step;
  }
  void Show(int number = 1) {
    root->SetActive(true);
    lesson->Show(screen, {}, DataWith({{"number", std::to_string(number)}}));
  }
  // The shelves are shuffled, so a box is found by its value: first the choice index for the
  // value, then the draggable of that choice. The value must be on the shelf.
  Ref<Draggable> LeftWith(int value) const {
    return lesson->ChoiceLeft().DraggableOf(lesson->ChoiceLeft().GetChoiceIndexForValue(value));
  }
  Ref<Draggable> RightWith(int value) const {
    return lesson->ChoiceRight().DraggableOf(lesson->ChoiceRight().GetChoiceIndexForValue(value));
  }
  // The order of the values is the order of the steps, left from the bottom up and right from the
  // top down. A short list leaves the last steps empty. The half second lets the boxes settle.
  void Build(const std::vector<int>& left, const std::vector<int>& right) {
    for (int v : left) Drop(LeftWith(v));
    for (int v : right) Drop(RightWith(v));
    StepSeconds(0.5f);
  }
  // Running phrases are stopped and old states cleared, so the record covers this walk alone.
  // `ended` is a member, so a test can go on waiting for the same result with Follow after this
  // limit has run out.
  bool Accept(float seconds = 30.0f) {
    ClassroomActivityBase::StopPlayingAllPhrases();
    ended = false;
    states.clear();
    lesson->UpdateResult([this] { ended = true; });
    return Follow(mascot, {}, seconds, ended);
  }
  // A failed ASSERT leaves just this helper; the calling test carries on.
  void AcceptAndRestart() {
    ASSERT_TRUE(Accept());
    lesson->ResetState(ResultType::Passed);
  }

  Ref<Platform::GameObject> root;
  Ref<Ladders> lesson;
  Ref<Platform::Animator> mascot;
  bool ended = false;
};

TEST_F(LaddersTest, BothShelvesShowOneToFiveInOneShuffledOrderAndTheLaddersComplete) {
  Show();
  std::vector<std::string> left;
  std::vector<std::string> right;
  for (int k = 0; k < kLaddersSteps; ++k) {
    left.push_back(LabelOf(lesson->_dragBoxesLeft[static_cast<std::size_t>(k)]));
    right.push_back(LabelOf(lesson->_dragBoxesRight[static_cast<std::size_t>(k)]));
  }
  EXPECT_EQ(left, right);
  // A multiset keeps repeats, so a number dealt twice would be noticed.
  EXPECT_EQ(std::multiset<std::string>(left.begin(), left.end()),
            (std::multiset<std::string>{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(lesson->StartNumber(), 1);
  EXPECT_FALSE(lesson->_box6->Find("Crystals")->GameObject()->ActiveSelf());

  Build({1, 2, 3, 4, 5}, {5, 4, 3, 2, 1});
  EXPECT_EQ(lesson->ChoiceLeft().GetValueInDropPoint(0), 1);
  // The right ladder is filled from the top, so its first drop point holds 5.
  EXPECT_EQ(lesson->ChoiceRight().GetValueInDropPoint(0), 5);
  ASSERT_EQ(lesson->CheckResult(), ResultType::Completed);
  ASSERT_TRUE(Accept());
  EXPECT_EQ(mascot->GetInteger("FailIndex"), -1);
  EXPECT_EQ(states.back(), "Idle_End");
  // Eleven jumps: six up, the last of them onto the top box, and five down the right ladder.
  EXPECT_EQ(std::count_if(states.begin(), states.end(),
                          [](const std::string& s) { return s.rfind("Jump", 0) == 0; }),
            11);
  EXPECT_EQ(lesson->Result().Result, ResultType::Completed);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(LaddersTest, TheWalkBreaksOffAtTheFirstWrongStep) {
  struct Case {
    const char* name;
    std::vector<int> left, right;
    int failIndex;
    std::string fall;
    std::vector<std::string> passed;
  };
  // The fail index runs over both ladders, left 0 to 4 and right 5 to 9: the fourth step on the
  // right is 5 + 3 = 8. The fall is named after the number the step wants, here 2. The mascot
  // still jumps onto the wrong step before it falls.
  const std::vector<Case> cases = {
      {"second left", {1, 3, 2, 4, 5}, {5, 4, 3, 2, 1}, 1, "Fall_2", {"Jump_1", "Jump_2"}},
      {"first right",
       {1, 2, 3, 4, 5},
       {4, 5, 3, 2, 1},
       5,
       "Fall_Right_5",
       {"Jump_1", "Jump_2", "Jump_3", "Jump_4", "Jump_5", "Jump_6", "Jump_down_5"}},
      {"empty step",
       {1, 2, 3, 4},
       {5, 4, 3, 2, 1},
       4,
       "Fall_5",
       {"Jump_1", "Jump_2", "Jump_3", "Jump_4", "Jump_5"}},
      {"fourth right",
       {1, 2, 3, 4, 5},
       {5, 4, 3, 1, 2},
       8,
       "Fall_Right_2",
       {"Jump_1", "Jump_2", "Jump_3", "Jump_4", "Jump_5", "Jump_6", "Jump_down_5", "Jump_down_4",
        "Jump_down_3", "Jump_down_2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Show();
    Build(c.left, c.right);
    ASSERT_EQ(lesson->CheckResult(), ResultType::Failed);
    ASSERT_TRUE(Accept());
    EXPECT_EQ(mascot->GetInteger("FailIndex"), c.failIndex);
    std::vector<std::string> expected = c.passed;
    expected.push_back(c.fall);
    // The record may or may not begin with the rest state, depending on when the first state is
    // read, so it is removed before comparing.
    if (!states.empty() && states.front() == "Idle_Start") states.erase(states.begin());
    EXPECT_EQ(states, expected) << "it ends as the fall begins";
    EXPECT_EQ(lesson->Result().Result, ResultType::Failed);
    lesson->ResetState(ResultType::Passed);
    Step(2);
    EXPECT_TRUE(mascot->GetCurrentAnimatorStateInfo(0).IsName("Idle_Start")) << "\"Reset\"";
    // The same lesson serves all cases. Without this the failures would add up, and the hints for
    // repeated mistakes would start in the middle of the table.
    lesson->FailureCounter = 0;
    StepSeconds(1.0f);
  }
}

TEST_F(LaddersTest, AScriptedChildThroughTheTutorialAndTheHints) {
  // Crystals without an outline are still counted (pinged without one).
  for (const auto& step : {lesson->_dropPointsLeft[2], lesson->_box6}) {
    const auto crystals = step->Find("Crystals");
    const auto last = crystals->GetChild(crystals->ChildCount() - 1);
    // Must be gone before Show; DestroyImmediate takes effect at once, without a frame in between.
    Platform::Object::DestroyImmediate(last->Find("Outline")->GameObject());
  }
  Show();
  StepSeconds(10.2f);
  // The hand was created without a parent, so finding it below the root shows that the lesson has
  // attached it there.
  const auto hand = root->Transform()->Find("MovingHand");
  ASSERT_TRUE(hand) << "5 s, then 5 s without a tap";
  EXPECT_TRUE(hand->GameObject()->ActiveSelf());
  Tap();

  // The first mistake, with the two lowest steps swapped, leads to the short hint. The second one
  // below, with the right ladder upside down, leads to the long one.
  Build({2, 1, 3, 4, 5}, {5, 4, 3, 2, 1});
  AcceptAndRestart();
  bool hinted = false;
  for (int f = 0; f < 60 && !hinted; ++f, Step())
    hinted = Speaking() == lesson->_letsPlaceNumbersInOrderAudioName;
  EXPECT_TRUE(hinted);
  StepSeconds(kMoveNumbersPhraseSeconds + 0.1f);

  Build({1, 2, 3, 4, 5}, {1, 2, 3, 4, 5});
  AcceptAndRestart();
  ASSERT_EQ(lesson->FailureCounter, 2);
  std::vector<std::string> heard;
  bool rewound = false;
  int nono = 0;
  bool wrongTried = false;
  for (int frame = 0; frame < 60 * 120 && !rewound; ++frame) {
    const std::string now = Speaking();
    // A phrase lasts many frames, so it is noted only when it differs from the last one heard.
    if (!now.empty() && (heard.empty() || heard.back() != now)) heard.push_back(now);
    if (now == config->NowTryToSolveItYourselfAudioName()) rewound = true;
    // The scripted child acts just while the hint has unlocked the screen, and makes at most one
    // move per frame, so the lesson can react between moves.
    if (lesson->IsWorkingOnMistakes && !ScreenLocked()) {
      bool dropped = false;
      for (int k = 0; k < kLaddersSteps && !dropped; ++k) {
        if (lesson->ChoiceLeft().GetValueInDropPoint(k) == k + 1) continue;
        // A wrong box on the step is moved off first. The right box follows in a later frame, once
        // the step reads as empty, which is a negative value.
        if (lesson->ChoiceLeft().GetValueInDropPoint(k) >= 0) {
          Drop(lesson->ChoiceLeft().DraggableOf(
              lesson->ChoiceLeft().PlacedDropPoints[static_cast<std::size_t>(k)]));
        } else if (!wrongTried && k == 2) {
          // One wrong box while the hint works on mistakes: the mascot says no.
          wrongTried = true;
          Drop(LeftWith(5));
          nono = mascot->GetBool("Nonono") ? 1 : 0;
        } else {
          Drop(LeftWith(k + 1));
        }
        dropped = true;
      }
      // The right ladder is touched only when no move was needed on the left, and there step a
      // wants 5 - a.
      for (int a = 0; a < kLaddersSteps && !dropped; ++a) {
        if (lesson->ChoiceRight().GetValueInDropPoint(a) == 5 - a) continue;
        Drop(RightWith(5 - a));
        dropped = true;
      }
    }
    Step();
  }
  ASSERT_TRUE(rewound);
  EXPECT_EQ(nono, 1);
  std::vector<std::string> compares;
  std::vector<std::string> oneLess;
  for (const std::string& phrase : heard) {
    // The last character is enough to tell the phrases apart, because their numbers have one
    // digit.
    if (phrase.rfind("Classroom_Math_Block2_Move_Numbers_5_1_Mis2_", 0) == 0)
      compares.push_back(phrase.substr(phrase.size() - 1));
    if (phrase.rfind("Classroom_Math_Block1_Make_Mathrack_OneMoreOneLess_Mis2_", 0) == 0)
      oneLess.push_back(phrase.substr(phrase.size() - 1));
  }
  EXPECT_EQ(compares, (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
  EXPECT_EQ(oneLess, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
  ASSERT_GE(heard.size(), 4u);
  EXPECT_EQ(heard[0], lesson->_lookAtNumbersOrderAudioName);
  EXPECT_EQ(heard[1], lesson->_firstLetsBuildLadderToUpAudioName);
  EXPECT_EQ(heard[2], MoveNumbersNumber(1)) << "the lowest step: one crystal, no \"and one more\"";
  EXPECT_EQ(lesson->CheckResult(), ResultType::Completed);
  for (const auto& box : lesson->_dragBoxesRight) EXPECT_FALSE(box->Enabled());

  // Gives the rewind time to finish; the right shelf, still disabled when the phrase began, must
  // be usable again afterwards.
  StepSeconds(8.0f);
  for (const auto& box : lesson->_dragBoxesLeft) EXPECT_TRUE(box->Enabled());
  for (const auto& box : lesson->_dragBoxesRight) EXPECT_TRUE(box->Enabled());
  EXPECT_EQ(lesson->CheckResult(), ResultType::Failed) << "the rewind dealt anew";
  EXPECT_FALSE(lesson->_box6->Find("Crystals")->GameObject()->ActiveSelf());

  StepSeconds(kMoveNumbersPhraseSeconds);
  Build({1, 2, 3, 4, 5}, {5, 4, 3, 2, 1});
  ASSERT_TRUE(Accept());
  EXPECT_EQ(lesson->Result().Result, ResultType::Completed);
}

TEST_F(LaddersTest, WaitsOnMissingStatesEndLoggedAndStuckStatesEndAtTheLimit) {
  Recontrol(mascot, kBareMascotController);
  Show();
  Build({1, 3, 2, 4, 5}, {5, 4, 3, 2, 1});
  // The limit of 2 s is short on purpose: a missing state has to be noticed at once and not waited
  // for.
  ASSERT_TRUE(Accept(2.0f)) << "no state to wait for: it ends at once";
  EXPECT_GE(CountLog("has no state Idle_Start"), 1);
  EXPECT_GE(CountLog("has no state Fall_2"), 1);
  lesson->ResetState(ResultType::Passed);
  Build({1, 2, 3, 4, 5}, {5, 4, 3, 2, 1});
  ASSERT_TRUE(Accept(2.0f));
  EXPECT_GE(CountLog("has no state Idle_End"), 1);

  // A controller that stays in its rest state: each wait gives up after its limit.
  Recontrol(mascot, R"({
    "parameters": [{"name": "Jump", "type": "Trigger"}, {"name": "Fall", "type": "Trigger"},
                   {"name": "Reset", "type": "Trigger"}, {"name": "FailIndex", "type": "Int"}],
    "clips": [{"name": "Rest", "length": 1, "wrapMode": "Loop"}],
    "layers": [{"name": "Base Layer", "states": [{"name": "Idle_Start", "motion": "Rest"},
                                                 {"name": "Idle_End", "motion": "Rest"}]}]})");
  lesson->ResetState(ResultType::Passed);
  Build({1, 2, 3, 4, 5}, {5, 4, 3, 2, 1});
  // Two waits run out one after the other, leaving the start state and reaching the end state. One
  // second before twice the limit the result must still be open, and the following 3 s are enough
  // to end it.
  EXPECT_FALSE(Accept(2.0f * Ladders::MosselStateWaitLimit - 1.0f));
  ASSERT_TRUE(Follow(mascot, {}, 3.0f, ended));
  EXPECT_GE(CountLog("stays in its state Idle_Start"), 1);
  EXPECT_GE(CountLog("did not reach its state Idle_End"), 1);
}

TEST_F(LaddersTest, AShelfDrawThatKeepsHittingATakenSlotGivesUpLogged) {
  // The first scripted 2 puts number 1 into slot 2. The hundred that follow all hit that taken
  // slot while number 2 is being placed, so it falls back to the first free slot, 0. The right
  // shelf repeats the order of the left.
  Platform::Random::Script({2});
  for (int t = 0; t < 100; ++t) Platform::Random::Script({2});
  Show();
  EXPECT_EQ(LabelOf(lesson->_dragBoxesLeft[2]), "1");
  EXPECT_EQ(LabelOf(lesson->_dragBoxesLeft[0]), "2") << "the first free slot after the tries";
  EXPECT_EQ(LabelOf(lesson->_dragBoxesRight[0]), "2");
  EXPECT_GE(CountLog("No free shelf slot was drawn"), 1);
}

TEST_F(LaddersTest, ShelvesOfUnequalSizeAreLoggedAndEveryBoxStillGetsANumber) {
  Platform::Object::DestroyImmediate(lesson->_dragBoxesRight.back()->GameObject());
  lesson->_dragBoxesRight.pop_back();
  // The drop point goes together with its box, so the right side is consistent in itself with four
  // of each and differs only from the left.
  lesson->_dropPointsRight.pop_back();
  Show();
  EXPECT_GE(CountLog("The shelves hold 5 and 4 boxes"), 1);
  std::set<std::string> right;
  for (const auto& box : lesson->_dragBoxesRight) right.insert(LabelOf(box));
  EXPECT_EQ(right.size(), 4u) << "no two right boxes share a number";
  EXPECT_EQ(right, (std::set<std::string>{"1", "2", "3", "4"}));
  // The four boxes on the right carry 1 to 4, so the top step gets a 4 where 5 is wanted and the
  // answer fails even with every box placed.
  Build({1, 2, 3, 4, 5}, {4, 3, 2, 1});
  EXPECT_EQ(lesson->CheckResult(), ResultType::Failed) << "the right ladder still wants a 5";
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing
