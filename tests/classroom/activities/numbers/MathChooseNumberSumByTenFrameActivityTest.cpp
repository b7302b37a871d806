// The sum of two ten frames, on the ten-frame lessons' fixture with its equation and strip.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classroom/activities/kit/Mathpath.h"
#include "classroom/activities/numbers/MathChooseNumberSumByTenFrameActivity.h"
#include "classroom/numbers/TenFrame.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/classroom/activities/numbers/TenFrameNumberLessonFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace sum_tests {

using Platform::Ref;
using ResultType = ClassroomActivityResult::ResultType;
using Lesson = MathChooseNumberSumByTenFrameActivity;
using Phrases = std::vector<std::string>;

// Checks the lesson that adds the animals of two ten frames, from the equation's question to the
// completed sum and through the repeated task and the counting hint. ShowLesson gives the two
// parts, the drum gives the answer, and Accept ends the round and, after a wrong answer, restarts
// it with a higher FailureCounter. That counter steers what follows: the first mistake brings the
// task and tutorial back, the second brings the hint. Exact step times and scripted random draws
// tie each check to one moment of a round.
constexpr const char* kTogether = "Classroom_Math_Block1_Choose_BiggestSmallest_ByTenFrame_Mis1_2";
constexpr const char* kSoThisIsHowMany = "Classroom_Math_Block1_Choose_Number_Sum_ByTenFrame_Mis2";

class SumTest : public TenFrameNumberLessonTest {
 protected:
  void SetUp() override {
    TenFrameNumberLessonTest::SetUp();
    // Built on top of the base fixture, whose drum and speech helpers then act on this lesson.
    sum = MakeSumLesson<Lesson>();
  }
  std::string Equation() const { return sum->_equation->Text(); }

  Ref<Lesson> sum;
};

TEST_F(SumTest, TheStripAndTheGatesHighlightStartHidden) {
  EXPECT_FALSE(sum->_mathpath->GameObject()->ActiveSelf());
  EXPECT_FALSE(sum->_gatesHighlight->ActiveSelf());
}

TEST_F(SumTest, TheEquationAsksAndARightAnswerCompletesIt) {
  ShowLesson(2, 3);
  EXPECT_EQ(sum->CorrectAnswerNumber(), 5);
  EXPECT_EQ(sum->IntResult(), 5);
  EXPECT_EQ(Equation(), "2+3=");
  // The sum is 2 + 3 = 5, so 4 is a near miss: a valid drum number that must still fail.
  TurnDrumTo(4);
  Accept();
  EXPECT_EQ(Equation(), "2+3=");  // a wrong answer, and the restart asks again
  StepSeconds(1.0f);
  TurnDrumTo(5);
  ASSERT_EQ(sum->CheckResult(), ResultType::Completed);
  Accept();
  EXPECT_EQ(Equation(), "2+3=5");
  EXPECT_EQ(sum->Result().Result, ResultType::Completed);
}

TEST_F(SumTest, TheFirstMistakeHasNoHintAndExplainsTheTaskAgain) {
  ShowLesson(2, 3);
  // Lets the task phrase finish, so the speech collected after the answer belongs to the restart
  // alone.
  StepSeconds(1.5f);
  Accept();
  ASSERT_EQ(sum->FailureCounter, 1);
  EXPECT_EQ(SpokenFor(3.0f), Phrases{kTask});
  Accept();
  ASSERT_EQ(sum->FailureCounter, 2);
  // A short window is enough: the hint's opening phrase must be the first thing heard, with no
  // task phrase before it.
  const Phrases spoken = SpokenFor(0.3f);
  EXPECT_EQ(spoken, Phrases{kTogether});  // from the second mistake on the task is skipped
}

TEST_F(SumTest, TheSecondMistakeCountsAcrossBothFramesOnTheStripAndTurnsTheDrumAway) {
  ShowLesson(2, 3);
  StepSeconds(1.5f);
  Accept();
  StepSeconds(1.5f);
  Accept();
  ASSERT_EQ(sum->FailureCounter, 2);
  ASSERT_TRUE(StepUntilSpeaking(kTogether, 0.5f));
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(StepUntilSpeaking(Number(n), 2.0f));
    EXPECT_TRUE(sum->_mathpath->GameObject()->ActiveSelf());
    // The count runs through the parrots first and then the monkeys. At n = 4 both parrots are
    // outlined and 4 - 2 = 2 monkeys.
    EXPECT_EQ(OutlinesShown(sum->_parrots), std::min(n, 2));
    EXPECT_EQ(OutlinesShown(sum->_monkeys), std::max(n - 2, 0));
    for (int tile = 0; tile < 5; ++tile) {
      // Highlights pile up while the selection moves along. Tiles count from 0, so at n = 3 tiles
      // 0 to 2 are highlighted and only tile 2 is selected.
      EXPECT_EQ(sum->_mathpath->IsHighlighted(tile), tile < n) << tile;
      EXPECT_EQ(sum->_mathpath->IsSelected(tile), tile == n - 1) << tile;
    }
  }
  // The drum turns to the sum, which is said and lit.
  ASSERT_TRUE(StepUntilSpeaking(kSoThisIsHowMany, 3.0f));
  EXPECT_EQ(sum->SelectedNumber(), 5);
  // The loop below passes on an empty list, so something has to be lit first.
  EXPECT_FALSE(LitDrumNumbers().empty());
  for (int lit : LitDrumNumbers()) EXPECT_EQ(lit, 5);

  // The rewind's draw skips the parrots' number and the sum.
  Platform::Random::Script({5, 2, 7});
  ASSERT_TRUE(StepUntilSpeaking(kTryYourself, 2.0f));
  // The stages of the rewind add up to 1.9 seconds, after which everything the hint lit is out
  // again.
  StepSeconds(0.5f + 0.4f + 0.3f + 0.1f + 0.5f + 0.1f);
  EXPECT_TRUE(LitDrumNumbers().empty());
  EXPECT_FALSE(sum->_mathpath->GameObject()->ActiveSelf());
  EXPECT_EQ(OutlinesShown(sum->_parrots) + OutlinesShown(sum->_monkeys), 0);
  EXPECT_EQ(sum->SelectedNumber(), 7);
  StepSeconds(3.0f);
  EXPECT_EQ(sum->SelectedNumber(), 7);  // not reset
  EXPECT_EQ(Equation(), "2+3=");
  EXPECT_FALSE(sum->IsWorkingOnMistakes);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(SumTest, TheTutorialCountsTheAnimalsWithTheTaskAgainAfterTheFirstMistake) {
  ShowLesson(2, 3);
  StepSeconds(0.1f);
  EXPECT_EQ(Speaking(), kTask);
  EXPECT_EQ(sum->_parrotsHighlight->CurrentNumber(), 1);
  // At 2.1 seconds both parrots have been counted and the first monkey has just been added.
  StepSeconds(2.0f);  // the parrots one per second, then the monkeys
  EXPECT_EQ(sum->_parrotsHighlight->CurrentNumber(), 2);
  EXPECT_EQ(sum->_monkeysHighlight->CurrentNumber(), 1);
  Accept();
  StepSeconds(0.1f);
  EXPECT_EQ(Speaking(), kTask);
  EXPECT_EQ(sum->_parrotsHighlight->CurrentNumber(), 1);
  // The restart begins the tutorial count afresh, so the monkeys fall back to 0 while the first
  // parrot is counted again.
  EXPECT_EQ(sum->_monkeysHighlight->CurrentNumber(), 0);
  StepSeconds(1.0f);
  Accept();
  // From the second mistake on: neither the task nor the tutorial.
  StepSeconds(1.0f);
  EXPECT_EQ(sum->_parrotsHighlight->CurrentNumber(), 0);
  EXPECT_EQ(sum->_monkeysHighlight->CurrentNumber(), 0);
}

TEST_F(SumTest, WithoutTheStripAndTheEquationTheSecondHintStillCounts) {
  // This lesson is made without the sum's extra parts, so the hint must manage with the outlines
  // and the voice alone.
  auto bare = MakeLesson<Lesson>();
  ShowLesson(1, 2);
  StepSeconds(1.5f);
  Accept();
  StepSeconds(1.5f);
  Accept();
  ASSERT_EQ(bare->FailureCounter, 2);
  // The count still reaches 1 + 2 = 3, where both monkeys are outlined.
  ASSERT_TRUE(StepUntilSpeaking(Number(3), 8.0f));
  EXPECT_EQ(OutlinesShown(bare->_monkeys), 2);
  StepSeconds(10.0f);
  EXPECT_FALSE(bare->IsWorkingOnMistakes);
  EXPECT_EQ(OutlinesShown(bare->_parrots) + OutlinesShown(bare->_monkeys), 0);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(SumTest, ARewindWithNoOtherNumberToTurnToIsLoggedAndLeavesTheDrum) {
  // With numbers up to 2, the parrots' 1 and the sum 1 + 1 = 2 rule out both candidates, so the
  // rewind has nothing left to draw. It must log this and finish, not keep drawing.
  ShowLesson(1, 1, 2);
  StepSeconds(1.5f);
  TurnDrumTo(1);
  Accept();
  StepSeconds(1.5f);
  // Set again before the second answer, so that it is wrong wherever the restart left the drum.
  TurnDrumTo(1);
  Accept();
  ASSERT_EQ(sum->FailureCounter, 2);
  StepSeconds(15.0f);
  EXPECT_FALSE(sum->IsWorkingOnMistakes);
  EXPECT_GE(CountLog("to turn the drum to"), 1);
}

TEST_F(SumTest, AClonedViewKeepsItsEquationStripAndPhrases) {
  // Names unlike the defaults show that the clone carries the set values and has not fallen back
  // to its own.
  sum->_letsCountThemTogetherAudioName = "Together";
  sum->_soThisIsHowManySumAudioName = "SoThis";
  const auto original = sum->GameObject();
  original->SetActive(false);
  const auto clone = Platform::Object::Instantiate(original);
  const auto copy = clone->GetComponent<Lesson>();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->_equation->Transform()->Root(), clone->Transform());
  EXPECT_EQ(copy->_mathpath->Transform()->Root(), clone->Transform());
  EXPECT_EQ(copy->_letsCountThemTogetherAudioName, "Together");
  EXPECT_EQ(copy->_soThisIsHowManySumAudioName, "SoThis");
}

}  // namespace sum_tests
}  // namespace Velmoor::App::Classroom::Testing
