// The rod train's second-mistake scripts and its inactivity tutorial, each with a scripted child.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/classroom/activities/manipulatives/RodLessonsFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

using Platform::Ref;
using Platform::Vector3;

// The phrase is spoken bare as the opening of the script for 5; the other steps add a number
// through RodHint.
constexpr const char* kRodHintPhrase = "Classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2";

std::string RodHint(int n) { return std::string(kRodHintPhrase) + "_" + std::to_string(n); }

// The tests play the child by waiting for what the lesson says or lights and then tapping. The
// waits return false on a timeout instead of failing, so callers must assert them. The light
// patterns have one digit per object: four for the inventory lengths 1 to 4, six for the rail
// outlines 0 to 5.
class RodTrainHintsTest : public RodTrainTest {
 protected:
  // Two wrong answers: the second hint of `number` starts.
  void StartSecondHint(int number, bool hasHint = true) {
    // Both answers are empty trains. An ASSERT that fails in here leaves only this helper, so the
    // calling test would still run on.
    Build();
    Show(number);
    ASSERT_EQ(Accept(), ResultType::Failed);
    StepSeconds(1.5f);
    ASSERT_EQ(Accept(), ResultType::Failed);
    ASSERT_EQ(lesson->IsWorkingOnMistakes, hasHint);
  }
  // Steps until the phrase speaks; false when it did not within the time.
  bool WaitFor(const std::string& phrase, float seconds = 8.0f) {
    return StepUntil([&] { return Speaking() == phrase; }, seconds);
  }
  bool WaitForOffer(const std::string& lit, float seconds = 20.0f) {
    // A lit wagon alone is not enough: the screen must be unlocked too, so that the script is
    // really waiting for the child.
    return StepUntil([&] { return LitInventory() == lit && !ScreenLocked(); }, seconds);
  }
  // The rail pairs lit in turn while the counting runs, with the game time each began.
  std::vector<std::pair<std::string, float>> RecordRailCounting(float seconds) {
    std::vector<std::pair<std::string, float>> pairs;
    // Starting from the present state means that a pair already glowing is not recorded; the
    // caller has to add it.
    std::string last = LitRails();
    StepUntil(
        [&] {
          const std::string now = LitRails();
          // Only changes are recorded, and the dark state between pairs is left out but still
          // remembered, so the same pair lit again would count as new.
          if (now != last && now != "000000") pairs.emplace_back(now, Platform::Time::Time());
          last = now;
          // Never reporting success keeps the recording going for the whole time given.
          return false;
        },
        seconds);
    return pairs;
  }
  void FinishRewind() {
    ASSERT_TRUE(StepUntil([&] { return !lesson->IsWorkingOnMistakes; }, 10.0f));
    EXPECT_FALSE(ScreenLocked());
    EXPECT_EQ(Train(), "");
  }
};

// The scripted child of "number" 2.
TEST_F(RodTrainHintsTest, ForTwoTheExamplesAreShownThenTheEmptyUnitsAreCountedAndOnlyTheLastFits) {
  StartSecondHint(2);
  EXPECT_EQ(Speaking(), RodHint(9));
  EXPECT_TRUE(ScreenLocked());
  ASSERT_TRUE(WaitFor(RodHint(15)));
  ASSERT_TRUE(StepUntil([&] { return Train() == "1+4"; }, 2.0f));
  EXPECT_NEAR(SlotX(1), kStep * 3.0f, 0.01f);
  EXPECT_TRUE(Playing("Backlight"));
  ASSERT_TRUE(WaitFor(RodHint(16), 6.0f));
  EXPECT_EQ(Train(), "");
  ASSERT_TRUE(StepUntil([&] { return Train() == "2+3"; }, 2.0f));
  ASSERT_TRUE(WaitFor(RodHint(14), 5.0f));
  EXPECT_EQ(Train(), "");
  // The examples are off the train and the inventory is still closed, so the child cannot build
  // until the offer comes.
  EXPECT_EQ(OpenInventory(), "0000");

  // With two wagons to place, any first length from 1 to 4 leaves 4 to 1 units for the second, so
  // all four are offered.
  ASSERT_TRUE(WaitForOffer("1111"));
  EXPECT_EQ(OpenInventory(), "1111");
  TapWagon(1);
  // One tap ends the offer; the inventory closes at once so that no second wagon can slip in
  // before the counting.
  EXPECT_EQ(LitInventory(), "0000");
  EXPECT_EQ(OpenInventory(), "0000");
  ASSERT_TRUE(WaitFor(RodHint(11), 2.0f));
  EXPECT_TRUE(ScreenLocked());

  // 1 to 4 spoken while the outline pairs (1, 2) to (4, 5) glow, 2.5 s apart.
  ASSERT_TRUE(StepUntil([&] { return LitRails() != "000000"; }, 2.0f));
  EXPECT_EQ(Speaking(), "classroom_number_1");
  // The first pair is already lit here and is added by hand. The others start at 2.5, 5 and 7.5 s,
  // and the last goes out at 10 s, so 10.3 s of recording ends in the dark.
  std::vector<std::pair<std::string, float>> pairs = {{LitRails(), Platform::Time::Time()}};
  for (const auto& pair : RecordRailCounting(10.3f)) pairs.push_back(pair);
  // The count is asserted because the loop below indexes the expected list with it.
  ASSERT_EQ(pairs.size(), 4u);
  const std::vector<std::string> expected = {"011000", "001100", "000110", "000011"};
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    EXPECT_EQ(pairs[i].first, expected[i]);
    if (i > 0) {
      EXPECT_NEAR(pairs[i].second - pairs[i - 1].second, 2.5f, 0.05f);
    }
  }
  EXPECT_EQ(LitRails(), "000000");

  ASSERT_TRUE(WaitFor(RodHint(12), 3.0f));
  ASSERT_TRUE(WaitFor("classroom_number_4", 2.0f));
  // After the 1, four units are left for one wagon, so only the 4 is lit and open.
  ASSERT_TRUE(WaitForOffer("0001", 3.0f));
  EXPECT_EQ(OpenInventory(), "0001");
  TapWagon(4);
  EXPECT_EQ(Train(), "1+4");
  ASSERT_TRUE(WaitFor("classroom_nowTryToSolveItYourself", 3.0f));
  FinishRewind();
  // The hint was solved with 1+4, and 2+3 must be accepted as well once the train is empty again.
  TapWagon(2);
  TapWagon(3);
  EXPECT_EQ(Accept(), ResultType::Completed);
}

TEST_F(RodTrainHintsTest, ForThreeEachStepOffersOnlyTheWagonsThatLeaveAUnitForTheRest) {
  // A wagon is offered if at least one unit stays for each wagon still to come. With three to
  // place the first may be up to 5 - 2 = 3, hence "1110". After a 3, two units remain for two
  // wagons, so only 1 fits; after a 1, four remain, so 1 to 3 fit, and a 2 then leaves exactly 2
  // for the last.
  struct Case {
    int first;
    std::string secondOffer;
    int second;
    std::string lastOffer;
    int last;
    std::string train;
  };
  const std::vector<Case> cases = {
      {3, "1000", 1, "1000", 1, "3+1+1"},
      {1, "1110", 2, "0100", 2, "1+2+2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.train);
    StartSecondHint(3);
    ASSERT_TRUE(StepUntil([&] { return Train() == "1+1+3"; }, 4.0f));
    ASSERT_TRUE(StepUntil([&] { return Train() == "1+2+2"; }, 6.0f));
    ASSERT_TRUE(WaitFor(RodHint(10), 5.0f));
    ASSERT_TRUE(WaitForOffer("1110"));
    TapWagon(c.first);
    ASSERT_TRUE(WaitFor(RodHint(11), 2.0f));
    ASSERT_TRUE(WaitForOffer(c.secondOffer));
    TapWagon(c.second);
    ASSERT_TRUE(WaitFor(RodHint(12), 15.0f));
    ASSERT_TRUE(WaitForOffer(c.lastOffer));
    TapWagon(c.last);
    EXPECT_EQ(Train(), c.train);
    FinishRewind();
  }
}

// The scripted child of "number" 4, through the shared part of 4 and 5.
TEST_F(RodTrainHintsTest, ForFourFiveWhiteWagonsAreCountedThenTheLastTwoComeOffForATwo) {
  StartSecondHint(4);
  EXPECT_EQ(Speaking(), RodHint(5));
  ASSERT_TRUE(WaitFor(RodHint(1), 3.0f));
  EXPECT_FALSE(ScreenLocked());
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(StepUntil([&] { return LitInventory() == "1000"; }, 3.0f));
    EXPECT_EQ(OpenInventory(), "1000");
    // Every white wagon but the first is asked for again.
    if (i > 0) {
      EXPECT_EQ(Speaking(), RodHint(2));
    }
    TapWagon(1);
  }
  EXPECT_EQ(Train(), "1+1+1+1+1");
  ASSERT_TRUE(WaitFor(RodHint(3), 2.0f));
  EXPECT_TRUE(ScreenLocked());
  // The train's count: every slot's outline lights with its number.
  for (int i = 1; i <= 6; ++i) {
    ASSERT_TRUE(WaitFor("classroom_number_" + std::to_string(i), 3.0f));
    EXPECT_TRUE(
        slots[static_cast<std::size_t>(i - 1)]->OutlineRenderer()->GameObject()->ActiveSelf());
  }
  ASSERT_TRUE(WaitFor(RodHint(6), 3.0f));

  // The wagons come off from the back, slot 4 and then slot 3. Only the current last one has an
  // active collider, so the child cannot open a gap in the middle of the train.
  for (int last : {4, 3}) {
    SCOPED_TRACE(last);
    ASSERT_TRUE(StepUntil(
        [&] {
          return slots[static_cast<std::size_t>(last)]->IsColliderActive() && !ScreenLocked();
        },
        3.0f));
    for (int i = 0; i < last; ++i)
      EXPECT_FALSE(slots[static_cast<std::size_t>(i)]->IsColliderActive());
    EXPECT_TRUE(
        slots[static_cast<std::size_t>(last)]->OutlineRenderer()->GameObject()->ActiveSelf());
    DropOnInventory(last);
  }
  EXPECT_EQ(Train(), "1+1+1");
  ASSERT_TRUE(WaitFor(RodHint(7), 2.0f));
  // 1+1+1 leaves two units and one wagon to place, so the 2 alone is offered, and 1+1+1+2 makes
  // four wagons of length 5.
  ASSERT_TRUE(StepUntil([&] { return LitInventory() == "0100"; }, 3.0f));
  EXPECT_EQ(OpenInventory(), "0100");
  TapWagon(2);
  EXPECT_EQ(Train(), "1+1+1+2");
  ASSERT_TRUE(WaitFor(RodHint(8), 2.0f));
  FinishRewind();
}

TEST_F(RodTrainHintsTest, ForFiveTheSharedPartEndsWithItsOwnPhrases) {
  StartSecondHint(5);
  EXPECT_EQ(Speaking(), kRodHintPhrase);
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(StepUntil([&] { return LitInventory() == "1000"; }, 4.0f));
    TapWagon(1);
  }
  ASSERT_TRUE(WaitFor(RodHint(4), 12.0f));
  // Five white wagons are already the answer for 5, so none is taken off as in the script for 4.
  EXPECT_EQ(Train(), "1+1+1+1+1");
  FinishRewind();
}

// Mended: a number outside 2 to 5 has no script; the hint ends at once, logged.
TEST_F(RodTrainHintsTest, ANumberWithoutAScriptSkipsTheSecondHint) {
  StartSecondHint(6, false);
  EXPECT_TRUE(ExpectLog("No second-mistake hint for the number 6.", Platform::LogType::Error));
  // Further frames make sure that nothing starts late or leaves the screen locked.
  Step(2);
  EXPECT_FALSE(lesson->IsWorkingOnMistakes);
  EXPECT_FALSE(ScreenLocked());
}

TEST_F(RodTrainHintsTest, ARestartDuringTheCountingPutsOutTheRails) {
  StartSecondHint(2);
  ASSERT_TRUE(WaitForOffer("1111"));
  TapWagon(1);
  // The restart comes at the second pair, with the counting under way and more pairs still due.
  ASSERT_TRUE(StepUntil([&] { return LitRails() == "001100"; }, 6.0f));
  lesson->StopWorkOnMistake();
  lesson->ResetState(ResultType::Passed);
  EXPECT_EQ(LitRails(), "000000");
  // 3 s is longer than the 2.5 s between pairs, so a counting that had survived the restart would
  // light the next one.
  StepSeconds(3.0f);
  EXPECT_EQ(LitRails(), "000000");
  // Outline 2 belongs to the pair that was glowing, so its alpha shows that the interrupted glow
  // was restored and not just stopped.
  EXPECT_FLOAT_EQ(railOutlines[2]->Color().a, 1.0f);
  EXPECT_EQ(Train(), "");
}

// The scripted child who does nothing.
TEST_F(RodTrainHintsTest, TheTutorialLightsTheRailsOnTheTaskThenPointsUntilTheTrainIsFull) {
  Build();
  // The phrases are set before Show, as the tutorial speaks them from there: first the greeting,
  // then the task, and the rails light only with the task.
  lesson->WelcomingPhrase = "Train_Hello";
  lesson->TaskExplanationPhrase = "Train_Task";
  Phrase("Train_Hello", kPhraseSeconds);
  Phrase("Train_Task", kPhraseSeconds);
  Show(3);
  StepSeconds(0.8f);
  EXPECT_EQ(Speaking(), "Train_Hello");
  EXPECT_EQ(LitRails(), "000000");
  ASSERT_TRUE(StepUntil([&] { return Speaking() == "Train_Task"; }, 1.0f));
  Step();
  EXPECT_EQ(LitRails(), "111111");
  // The rails are still lit after 4.8 s and out by 5.1 s, which pins the glow to about 5 s.
  StepSeconds(4.8f);
  EXPECT_EQ(LitRails(), "111111");
  StepSeconds(0.3f);
  EXPECT_EQ(LitRails(), "000000");
  EXPECT_FLOAT_EQ(railOutlines[0]->Color().a, 1.0f);

  EXPECT_FALSE(MovingHand());
  StepSeconds(5.0f);
  ASSERT_TRUE(MovingHand());
  // From above the inventory towards the rails.
  EXPECT_NEAR(MovingHand()->Transform()->Position().y, kInventoryY + 1.0f, 0.3f);
  StepSeconds(2.5f);
  // The hand started about 1 unit above the inventory; being over 2.5 above it now shows that it
  // travels up to the rails.
  EXPECT_GT(MovingHand()->Transform()->Position().y, kInventoryY + 2.5f);

  // A tap hides the hand and the waiting starts over, so it is back after another 5.5 s without
  // action.
  TapWagon(1);
  EXPECT_FALSE(MovingHand());
  StepSeconds(5.5f);
  EXPECT_TRUE(MovingHand());
  // 1+2+2 fills the rod with the three wagons asked for. Nothing is left to drag, so the hint
  // changes to the other hand, which takes longer: it is not there after 9 s but is after 10.5 s.
  TapWagon(2);
  TapWagon(2);
  EXPECT_FALSE(MovingHand());
  StepSeconds(9.0f);
  EXPECT_FALSE(NextHandShown());
  EXPECT_FALSE(MovingHand());
  StepSeconds(1.5f);
  EXPECT_TRUE(NextHandShown());
}

TEST_F(RodTrainHintsTest, StoppingTheTutorialPutsOutTheRails) {
  Build();
  lesson->TaskExplanationPhrase = "Train_Task";
  Phrase("Train_Task", kPhraseSeconds);
  Show(2);
  // No greeting is set in this test, so the task phrase comes first and two steps are enough to
  // light the rails.
  Step(2);
  ASSERT_EQ(LitRails(), "111111");
  EXPECT_TRUE(lesson->StopTutorialCoroutine());
  EXPECT_EQ(LitRails(), "000000");
  // The result tells whether a tutorial was running, so a second stop finds none and returns
  // false.
  EXPECT_FALSE(lesson->StopTutorialCoroutine());
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing
