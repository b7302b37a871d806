/*
 * Runs the ladder lesson on a hand-built scene, in which five columns of one to five blocks have
 * to stand in rising order on five places. The fixture scripts the random draws, so each shuffle
 * gives a known order, and then plays the child by dragging columns and asking for a result while
 * time is stepped frame by frame. Checks read the lesson's order, the monkey's animator state, the
 * block colours and the phrases being spoken. A script has to be set before the Show, reset or
 * rewind that uses it. The last cases cover a monkey without working states, a missing column and
 * loading from a template.
 */
#include "classroom/activities/manipulatives/MathCuisenaireRodsMakeLadder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Format.h"
#include "classroom/activities/kit/Mathpath.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/animation/Animator.h"
#include "platform/assets/DocumentLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/classroom/activities/ActivityFixture.h"
#include "tests/classroom/activities/numbers/ChoiceSetFixture.h"
#include "tests/classroom/activities/numbers/NumberLessonControllers.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

using Platform::Ref;
using Platform::Vector3;
using Ladder = MathCuisenaireRodsMakeLadder;
using Column = Velmoor::Lib::Util::DraggableObject;
using ResultType = ClassroomActivityBase::ResultType;

// Jump climbs (WrongRodIndex 0) or falls at step WrongRodIndex - 1.
std::string LadderMonkeyController(bool withSadStates) {
  // Both conditions must hold, so WrongRodIndex has to be set by the time Jump fires. Value 0 is
  // kept for the climb, which is why the falls count from 1.
  std::string transitions = R"({"to": "Happy_loop", "conditions": [
      {"mode": "If", "parameter": "Jump"},
      {"mode": "Equals", "parameter": "WrongRodIndex", "threshold": 0}]})";
  // The climb and the falls stay: a "Reset" left set would leave them at once.
  std::string states = R"({"name": "Happy_loop", "motion": "Loop"})";
  // State names count from 0 and thresholds from 1: a first wrong step of 2 is sent as 3 and ends
  // in Sad_loop_pos_2. Without sad states neither the states nor their transitions exist. Braces
  // are doubled here because these strings pass through Format, unlike the ones around them.
  for (int f = 0; f < 5 && withSadStates; ++f) {
    transitions += Base::Format(R"(, {{"to": "Sad_loop_pos_{0}", "conditions": [
        {{"mode": "If", "parameter": "Jump"}},
        {{"mode": "Equals", "parameter": "WrongRodIndex", "threshold": {1}}}]}})",
                                f, f + 1);
    states += Base::Format(R"(, {{"name": "Sad_loop_pos_{0}", "motion": "Loop"}})", f);
  }
  return R"({"parameters": [{"name": "Reset", "type": "Trigger"}, {"name": "Jump", "type": "Trigger"},
                 {"name": "WrongRodIndex", "type": "Int"}, {"name": "JumpWait", "type": "Bool"}],
  "clips": [{"name": "Loop", "length": 1, "wrapMode": "Loop"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "motion": "Loop", "transitions": [)" +
         transitions + "]}, " + states + "]}]}";
}

constexpr float kLadderPhraseSeconds = 0.5f;
constexpr float kLadderNumberSeconds = 0.2f;
constexpr const char* kLadderTask = "Ladder_Task";

// Two columns are enough to show that lists, component references, colours and positions load. The
// swap phrase is left out on purpose, so that its default can be checked.
constexpr const char* kLadderView = R"({
  "name": "Ladder",
  "components": [{"type": "Velmoor.App.Classroom.MathCuisenaireRodsMakeLadder", "fields": {
    "_columns": [{"ref": "C0", "component": "Velmoor.Lib.Util.DraggableObject"},
                 {"ref": "C1", "component": "Velmoor.Lib.Util.DraggableObject"}],
    "_dropPoints": [{"ref": "P0"}, {"ref": "P1"}],
    "_columnColors": [[1, 0, 0, 1], [0, 1, 0, 1]],
    "_mathpath": {"ref": "Strip", "component": "Velmoor.App.Classroom.Mathpath"},
    "_monkey1": {"ref": "Monkey", "component": "Platform.Animator"},
    "_handStart": {"ref": "P0"},
    "_handTarget": {"ref": "P1"},
    "_columnsOneAudioNameTemplate": "Step_{0}"}}],
  "children": [
    {"name": "C0", "components": [{"type": "Velmoor.Lib.Util.DraggableObject"}]},
    {"name": "C1", "components": [{"type": "Velmoor.Lib.Util.DraggableObject"}]},
    {"name": "P0"}, {"name": "P1", "transform": {"position": [2, 0, 0]}},
    {"name": "Strip", "components": [{"type": "Velmoor.App.Classroom.Mathpath"}]},
    {"name": "Monkey", "components": [{"type": "Platform.Animator"}]}
  ]
})";

std::string LadderNumber(int n) { return "classroom_number_" + std::to_string(n); }

// The draws of RemoveRandom that put columns in `order` onto places 0 to 4.
void LadderScriptOrder(std::vector<int> order) {
  // Each draw is an index into the columns still left, not a column number. For the order 2, 0, 1,
  // 3, 4 the draws are 2, 0, 0, 0, 0, since after each removal the next wanted column is at the
  // front. The order must be a permutation of 0 to 4, because erase needs an element that was
  // found.
  std::vector<int> left = {0, 1, 2, 3, 4};
  std::vector<int> draws;
  for (int c : order) {
    const auto it = std::find(left.begin(), left.end(), c);
    draws.push_back(static_cast<int>(it - left.begin()));
    left.erase(it);
  }
  Platform::Random::Script({draws[0], draws[1], draws[2], draws[3], draws[4]});
}

// Places at (2p, 0) in a lesson standing at (1, 1); column k has k + 1 "block" sprites and a
// "Shadow" sprite, a unit box collider; a six-tile number strip.
class RodLadderTest : public ActivityTest {
 protected:
  void SetUp() override {
    ActivityTest::SetUp();
    root = CreateObject("Ladder lesson");
    // The root stays inactive until the end of SetUp, so the lesson becomes active only when its
    // fields, columns and number strip are in place.
    root->SetActive(false);
    lesson = root->AddComponent<Ladder>();
    lesson->_camera = camera;
    lesson->TaskExplanationPhrase = kLadderTask;
    lesson->_mossel =
        Animated(CreateObject("Mossel", root->Transform()), kNumberMascotController, "Mossel");
    // Kept in a member so that the text behind c_str() lives as long as the fixture.
    monkeyDocument = LadderMonkeyController(true);
    lesson->_monkey1 =
        Animated(CreateObject("Monkey", root->Transform()), monkeyDocument.c_str(), "Monkey");
    lesson->_helpHand = CreateObject("HelpHand");
    lesson->_helpHand->SetActive(false);
    lesson->_movingHelpHand = CreateObject("MovingHand");
    lesson->_movingHelpHand->SetActive(false);
    Phrase(kLadderTask, kLadderPhraseSeconds);
    Phrase(config->NowTryToSolveItYourselfAudioName(), kLadderPhraseSeconds);
    Phrase(lesson->_weNeedToSwapColumnsAudioName, kLadderPhraseSeconds);
    Phrase(lesson->_letsHelpMonkeyAudioName, kLadderPhraseSeconds);
    // Eleven step phrases and the numbers 0 to 5 get a length, which covers what the step-by-step
    // staircase speaks.
    for (int n = 1; n <= 11; ++n) Phrase(StepPhrase(n), kLadderPhraseSeconds);
    for (int n = 0; n <= 5; ++n) Phrase(LadderNumber(n), kLadderNumberSeconds);

    for (int k = 0; k < Ladder::ColumnCount; ++k) {
      const auto place = CreateObject("Place" + std::to_string(k), root->Transform());
      place->Transform()->SetPosition({2.0f * static_cast<float>(k), 0.0f, 0.0f});
      lesson->_dropPoints.push_back(place->Transform());
      const auto column = CreateObject("Column" + std::to_string(k), root->Transform());
      column->Transform()->SetPosition({2.0f * static_cast<float>(k), 0.0f, 0.0f});
      column->AddComponent<Platform::BoxCollider2D>();
      // Column k gets blocks 0 to k, so its height is also its rank: the right order is column k
      // on place k.
      for (int b = 0; b <= k; ++b)
        CreateWith<Platform::SpriteRenderer>("block" + std::to_string(b), column->Transform());
      // A sprite whose name is not a block's, there to show that colouring leaves other sprites
      // alone.
      CreateWith<Platform::SpriteRenderer>("Shadow", column->Transform());
      lesson->_columns.push_back(column->AddComponent<Column>());
      lesson->_columnColors.push_back(
          Platform::Color(0.1f * static_cast<float>(k + 1), 0.5f, 0.2f, 1.0f));
    }
    const auto strip = CreateObject("Mathpath", root->Transform());
    lesson->_mathpath = strip->AddComponent<Mathpath>();
    // Six tiles for five columns, because the strip starts at 0.
    for (int i = 0; i <= 5; ++i) {
      auto tile = CreateObject(Base::Format("Tile{0}", i), strip->Transform());
      CreateWith<Platform::RichTextWorld>("Label", tile->Transform())->SetText(std::to_string(i));
      CreateWith<Platform::SpriteRenderer>("Back", tile->Transform());
      lesson->_mathpath->_numbers.push_back(tile);
    }
    lesson->_handStart = CreateObject("HandStart", root->Transform())->Transform();
    lesson->_handTarget = CreateObject("HandTarget", root->Transform())->Transform();
    lesson->_handTarget->SetPosition({4.0f, 0.0f, 0.0f});
    // Off the origin: homes are the places' positions in the columns' parent.
    root->Transform()->SetPosition({1.0f, 1.0f, 0.0f});
    root->SetActive(true);
  }

  std::string StepPhrase(int n) const {
    return Base::Format(lesson->_columnsOneAudioNameTemplate, n);
  }
  void Show(std::vector<int> order) {
    // Scripted first, because Show shuffles straight away and takes its draws from the script.
    LadderScriptOrder(std::move(order));
    lesson->Show(screen, {}, DataWith({}));
  }
  // The index is the place and the value is the column on it: {1, 0, 2, 3, 4} has column 1 on
  // place 0.
  std::vector<int> Order() const { return lesson->Choice().PlacedDropPoints; }
  Vector3 Place(int p) const {
    return lesson->_dropPoints[static_cast<std::size_t>(p)]->Position();
  }
  // Column k dragged and released at `at` (world).
  void Drop(int k, const Vector3& at) {
    const auto column = lesson->_columns[static_cast<std::size_t>(k)];
    // The release is judged by where the column is at the end of the drag, so the move has to lie
    // between the two calls. No frame passes here: the new order can be read at once, but the
    // columns need steps to glide to their places.
    column->CallBeginDrag(Base::DateTime::Now());
    column->Transform()->SetPosition(at);
    column->CallEndDrag(Base::DateTime::Now());
  }
  Platform::Color BlockColor(int column, const char* child) const {
    return lesson->_columns[static_cast<std::size_t>(column)]
        ->Transform()
        ->Find(child)
        ->GetComponent<Platform::SpriteRenderer>()
        ->Color();
  }
  std::string MonkeyState() const {
    // Answers "Idle" for any state that is neither a fall nor the climb.
    for (int f = 0; f < 5; ++f)
      if (lesson->_monkey1->GetCurrentAnimatorStateInfo(0).IsName("Sad_loop_pos_" +
                                                                  std::to_string(f)))
        return "Sad_loop_pos_" + std::to_string(f);
    if (lesson->_monkey1->GetCurrentAnimatorStateInfo(0).IsName("Happy_loop")) return "Happy_loop";
    return "Idle";
  }
  void AcceptAndRestart(std::vector<int> nextOrder) {
    // Silences the current phrase, lets the result play out and then starts the next round. The
    // 2.6 s cover the whole reaction to a wrong ladder, and the order is scripted before
    // ResetState because that shuffles again.
    ClassroomActivityBase::StopPlayingAllPhrases();
    bool ended = false;
    lesson->UpdateResult([&ended] { ended = true; });
    StepSeconds(2.6f);
    EXPECT_TRUE(ended);
    LadderScriptOrder(std::move(nextOrder));
    lesson->ResetState(ResultType::Passed);
  }

  Ref<Platform::GameObject> root;
  Ref<Ladder> lesson;
  std::string monkeyDocument;
};

TEST_F(RodLadderTest, TheShuffleIsTheOrderAndTheFailIndexItsFirstWrongStep) {
  struct Case {
    std::vector<int> order;
    int fail;
  };
  // The fail index is the first place whose column is not its own. In {0, 1, 3, 2, 4} places 0 and
  // 1 match and place 2 holds column 3, so it is 2; a right ladder gives −1.
  const std::vector<Case> cases = {
      {{0, 1, 2, 3, 4}, -1}, {{1, 0, 2, 3, 4}, 0}, {{0, 1, 3, 2, 4}, 2}, {{0, 1, 2, 4, 3}, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.order));
    Show(c.order);
    EXPECT_EQ(Order(), c.order);
    EXPECT_EQ(lesson->GetFailIndex(), c.fail);
    EXPECT_EQ(lesson->CheckResult(), c.fail < 0 ? ResultType::Completed : ResultType::Failed);
    // The order is known at once, but the columns take a moment to reach their places.
    StepSeconds(0.7f);
    for (int p = 0; p < 5; ++p) {
      EXPECT_TRUE(NearPosition(
          lesson->_columns[static_cast<std::size_t>(c.order[static_cast<std::size_t>(p)])]
              ->Transform()
              ->Position(),
          lesson->_dropPoints[static_cast<std::size_t>(p)]->Position()))
          << "column on place " << p;
    }
  }
}

TEST_F(RodLadderTest, AWrongLadderDropsTheMonkeyAtTheFirstWrongStepAndThatColumnGlows) {
  Show({0, 1, 3, 2, 4});
  StepSeconds(kLadderPhraseSeconds + 0.1f);
  bool ended = false;
  lesson->UpdateResult([&ended] { ended = true; });
  // The monkey jumps about 1 s after the result is asked for: the index is still 0 at 0.9 s and
  // set at 1.1 s.
  StepSeconds(0.9f);
  EXPECT_EQ(lesson->_monkey1->GetInteger("WrongRodIndex"), 0);
  StepSeconds(0.2f);
  // Fail index 2 plus 1, since 0 would make the monkey climb.
  EXPECT_EQ(lesson->_monkey1->GetInteger("WrongRodIndex"), 3);
  StepSeconds(0.3f);
  EXPECT_EQ(MonkeyState(), "Sad_loop_pos_2");
  // Columns 2 and 3 both have a block2, so the same block can be compared in the glowing column
  // and in a calm one.
  const auto glowing =
      lesson->_columns[3]->Transform()->Find("block2")->GetComponent<Platform::SpriteRenderer>();
  const auto calm =
      lesson->_columns[2]->Transform()->Find("block2")->GetComponent<Platform::SpriteRenderer>();
  EXPECT_LT(glowing->Color().a, 1.0f) << "column 3 stands on place 2 and glows";
  EXPECT_FLOAT_EQ(calm->Color().a, 1.0f);
  // 2.8 s have passed in total, by which time the result must have been delivered.
  StepSeconds(1.4f);
  EXPECT_TRUE(ended);
  EXPECT_EQ(lesson->Result().Result, ResultType::Failed);
  EXPECT_EQ(lesson->FailureCounter, 1);
}

TEST_F(RodLadderTest, ARightLadderIsColouredColumnByColumnAndTheMonkeyClimbs) {
  Show({0, 1, 2, 3, 4});
  StepSeconds(kLadderPhraseSeconds + 0.1f);
  bool ended = false;
  lesson->UpdateResult([&ended] { ended = true; });
  // The colouring is caught halfway: the first column is done while the last is still white. After
  // 3.3 s all five are coloured and the monkey climbs, but the result comes only later.
  StepSeconds(1.1f);
  EXPECT_EQ(BlockColor(0, "block0"), lesson->_columnColors[0]);
  EXPECT_EQ(BlockColor(4, "block0"), Platform::Color::White());
  StepSeconds(2.2f);
  for (int k = 0; k < 5; ++k) {
    // Block k is the last block of column k, so the colour has reached the whole column and not
    // just its first block.
    EXPECT_EQ(BlockColor(k, ("block" + std::to_string(k)).c_str()),
              lesson->_columnColors[static_cast<std::size_t>(k)]);
    EXPECT_EQ(BlockColor(k, "Shadow"), Platform::Color::White()) << "only blocks are coloured";
  }
  EXPECT_EQ(MonkeyState(), "Happy_loop");
  EXPECT_FALSE(ended);
  StepSeconds(1.0f);
  EXPECT_TRUE(ended);
  EXPECT_EQ(lesson->Result().Result, ResultType::Completed);

  // The next reset whitens the blocks again.
  Show({4, 3, 2, 1, 0});
  EXPECT_EQ(BlockColor(2, "block1"), Platform::Color::White());
}

TEST_F(RodLadderTest, AColumnDroppedBesideAnotherSwapsWithIt) {
  Show({0, 1, 2, 3, 4});
  StepSeconds(0.7f);
  // 0.4 beside column 1's centre, far above every place's point: only the extra test hits.
  Drop(0, Place(1) + Vector3{0.4f, 10.0f, 0.0f});
  EXPECT_EQ(Order(), (std::vector<int>{1, 0, 2, 3, 4}));
  StepSeconds(0.5f);
  EXPECT_TRUE(NearPosition(lesson->_columns[0]->Transform()->Position(),
                           lesson->_dropPoints[1]->Position()));
  EXPECT_TRUE(NearPosition(lesson->_columns[1]->Transform()->Position(),
                           lesson->_dropPoints[0]->Position()));

  // Over a place's point: a swap; nowhere near: home, no change.
  Drop(0, Place(2) + Vector3{0.0f, 0.2f, 0.0f});
  EXPECT_EQ(Order(), (std::vector<int>{1, 2, 0, 3, 4}));
  StepSeconds(0.5f);
  Drop(3, {20.0f, 10.0f, 0.0f});
  EXPECT_EQ(Order(), (std::vector<int>{1, 2, 0, 3, 4}));
  // The refused column needs time to travel home from far away, and column 0 must not have been
  // disturbed by it.
  StepSeconds(1.0f);
  EXPECT_TRUE(NearPosition(lesson->_columns[3]->Transform()->Position(),
                           lesson->_dropPoints[3]->Position()));
  EXPECT_TRUE(NearPosition(lesson->_columns[0]->Transform()->Position(),
                           lesson->_dropPoints[2]->Position()));
}

TEST_F(RodLadderTest, AScriptedChildThroughBothHintsAndTheStepByStepStaircase) {
  Show({1, 0, 2, 3, 4});
  std::vector<std::string> heard;
  StepSeconds(kLadderPhraseSeconds + 0.1f);
  AcceptAndRestart({1, 0, 2, 3, 4});
  ASSERT_EQ(lesson->FailureCounter, 1);
  // Listens for 2 s at 60 frames a second. A phrase is noted only when it differs from the last
  // one noted, so one that lasts many frames appears once, and silence is skipped.
  for (int frame = 0; frame < 60 * 2; ++frame) {
    const std::string now = Speaking();
    if (!now.empty() && (heard.empty() || heard.back() != now)) heard.push_back(now);
    Step();
  }
  EXPECT_EQ(heard, (std::vector<std::string>{kLadderTask, lesson->_weNeedToSwapColumnsAudioName}))
      << "after the first failure the explanation is heard again";

  AcceptAndRestart({1, 0, 2, 3, 4});
  ASSERT_EQ(lesson->FailureCounter, 2);
  heard.clear();
  bool locked = false;
  bool swapped = false;
  // A limit of 60 s, so that a hint that gets stuck fails the checks below and does not hang the
  // run. The loop normally ends at the closing phrase.
  for (int frame = 0; frame < 60 * 60; ++frame) {
    const std::string now = Speaking();
    if (!now.empty() && (heard.empty() || heard.back() != now)) heard.push_back(now);
    // By the third phrase the staircase has reached the swap, and the unlocked screen means that
    // the child is expected to act. The swapped flag keeps the drag to a single one.
    if (!swapped && !ScreenLocked() && heard.size() >= 3) {
      // Columns 0 and 1 stand on each other's places. They alone may be moved, and places 2 to 4
      // are closed, so no drop can disturb the part already right.
      locked = lesson->_columns[0]->Enabled() && lesson->_columns[1]->Enabled() &&
               !lesson->_columns[2]->Enabled() && !lesson->_columns[4]->Enabled() &&
               lesson->Choice().DisabledDropPoints ==
                   (std::vector<bool>{false, false, true, true, true});
      // Column 0 goes from place 1 to its own place 0, which also brings column 1 home.
      Drop(0, Place(0) + Vector3{0.0f, 0.2f, 0.0f});
      swapped = true;
    }
    // Leaves before the next step, so the closing phrase is still playing and the rewind has not
    // begun; the highlight on the strip can still be checked.
    if (now == config->NowTryToSolveItYourselfAudioName()) break;
    Step();
  }
  EXPECT_TRUE(swapped);
  EXPECT_TRUE(locked) << "only the two columns to swap and their places";
  EXPECT_EQ(heard,
            (std::vector<std::string>{
                lesson->_letsHelpMonkeyAudioName, StepPhrase(1), StepPhrase(2), StepPhrase(3),
                LadderNumber(1), StepPhrase(6), LadderNumber(2), StepPhrase(9), LadderNumber(3),
                StepPhrase(11), LadderNumber(0), LadderNumber(1), LadderNumber(2), LadderNumber(3),
                LadderNumber(4), LadderNumber(5), config->NowTryToSolveItYourselfAudioName()}))
      << "no explanation from the second failure on; step 1 is in place at once";
  // Counting from 0 to 5 ends on the last tile, which stays lit.
  EXPECT_TRUE(lesson->_mathpath->IsHighlighted(5));

  // The rewind hides the strip, reshuffles and unlocks everything.
  LadderScriptOrder({2, 0, 1, 3, 4});
  StepSeconds(5.0f);
  EXPECT_EQ(Order(), (std::vector<int>{2, 0, 1, 3, 4}));
  for (const auto& column : lesson->_columns) EXPECT_TRUE(column->Enabled());
  EXPECT_EQ(lesson->Choice().DisabledDropPoints, (std::vector<bool>(5, false)));
  EXPECT_FALSE(lesson->_mathpath->GameObject()->ActiveSelf());
  EXPECT_EQ(BlockColor(0, "block0"), Platform::Color::White());
}

TEST_F(RodLadderTest, TheTutorialMovesTheHandAlongItsPath) {
  Show({1, 0, 2, 3, 4});
  // The child does nothing for longer than the opening phrase and the idle wait together, which
  // starts the tutorial.
  StepSeconds(5.5f);
  // SetUp creates the hand without a parent, so finding it under the lesson shows that the lesson
  // put one there itself.
  const auto moving = lesson->Transform()->Find("MovingHand");
  ASSERT_TRUE(moving);
  EXPECT_TRUE(moving->GameObject()->ActiveSelf());
  // Column 0 already stands on place 1, so the order does not change: the drag alone stops the
  // hand.
  Drop(0, Place(1));
  Step(2);
  EXPECT_FALSE(moving->GameObject()->ActiveSelf()) << "a drag stops the tutorial";
}

TEST_F(RodLadderTest, AMonkeyWithoutItsStatesDoesNotStopTheLesson) {
  struct Case {
    bool withSadStates;
    float seconds;
    const char* log;
  };
  // No such state: at once. A state never reached: at most the wait limit.
  const std::vector<Case> cases = {
      {false, 2.6f, "The monkey has no state Sad_loop_pos_2"},
      {true, 1.0f + Ladder::MonkeyStateWaitLimit + 1.6f, "did not reach its state Sad_loop_pos_2"}};
  // The two cases fail in different ways. Without sad states the lesson can tell at once and keeps
  // its usual 2.6 s. With a state that is never entered it waits up to MonkeyStateWaitLimit, which
  // is added between the 1 s before the jump and the 1.6 s allowed for the rest.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.log);
    const std::string document = LadderMonkeyController(c.withSadStates);
    lesson->_monkey1 = Animated(CreateObject("OtherMonkey"), document.c_str(), "OtherMonkey");
    Show({0, 1, 3, 2, 4});
    // Disabled after Show, so the states exist in the controller but the animator never enters
    // them.
    if (c.withSadStates) lesson->_monkey1->SetEnabled(false);  // never moves
    bool ended = false;
    lesson->UpdateResult([&ended] { ended = true; });
    StepSeconds(c.seconds);
    EXPECT_TRUE(ended);
    EXPECT_GE(CountLog(c.log), 1);
    StepSeconds(kLadderPhraseSeconds);
  }
}

TEST_F(RodLadderTest, TooFewColumnsAreLoggedAndTheLessonStillJudges) {
  lesson->_columns.pop_back();
  // Shown without a script, as the helper prepares draws for five columns and only four are left
  // beside five places.
  lesson->Show(screen, {}, DataWith({}));
  EXPECT_GE(CountLog("The ladder needs 5 columns and places, it has 4 and 5"), 1);
  // An incomplete ladder can never count as right, even though the columns it has might stand in
  // order. The result still has to arrive, so the child is not left waiting.
  EXPECT_EQ(lesson->CheckResult(), ResultType::Failed);
  bool ended = false;
  lesson->UpdateResult([&ended] { ended = true; });
  StepSeconds(2.6f);
  EXPECT_TRUE(ended);
}

TEST_F(RodLadderTest, TheViewTemplateSetsTheFields) {
  const auto holder =
      Platform::DocumentLoader::LoadTemplate(kLadderView, "Ladder.prefab.json", "Ladder");
  ASSERT_TRUE(holder);
  const auto copy = Platform::Object::Instantiate(holder);
  const auto view = copy->GetComponent<Ladder>();
  ASSERT_TRUE(view);
  ASSERT_EQ(view->_columns.size(), 2u);
  // The names and positions show that each list kept its order and that its entries point at the
  // right children.
  EXPECT_EQ(view->_columns[1]->GameObject()->Name(), "C1");
  EXPECT_EQ(view->_dropPoints[1]->Position(), Vector3(2, 0, 0));
  EXPECT_EQ(view->_columnColors[1], Platform::Color(0, 1, 0, 1));
  EXPECT_TRUE(view->_mathpath && view->_monkey1 && view->_handStart && view->_handTarget);
  EXPECT_EQ(view->_columnsOneAudioNameTemplate, "Step_{0}");
  // This field is not in the document, so it keeps the default from the class, while the step
  // template above was replaced by the document's value.
  EXPECT_EQ(view->_weNeedToSwapColumnsAudioName,
            "Classroom_Math_Block2_Cuisenaire_Rods_Make_Ladder_Mis1");
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing
