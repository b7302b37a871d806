// The difference of two ten frames, on the ten-frame lessons' fixture.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classroom/activities/numbers/MathChooseNumberDifferenceByTenFrameActivity.h"
#include "classroom/numbers/TenFrame.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Renderer.h"
#include "tests/classroom/activities/numbers/TenFrameNumberLessonFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace difference_tests {

using Platform::Ref;
using ResultType = ClassroomActivityResult::ResultType;
using Lesson = MathChooseNumberDifferenceByTenFrameActivity;
using Phrases = std::vector<std::string>;

// Checks a lesson that asks how many more animals one ten frame holds than the other, from the
// first showing to the two hints after mistakes. The fixture builds one lesson before each test;
// ShowLesson loads a pair of numbers into it and may be called again for another pair. Answers are
// given by turning the drum and accepting, and the failure counter then decides which hint runs.
// The hint tests compare the spoken phrases in order, then the crosses, the gates' highlight and
// the screen lock.
constexpr const char* kCountAndTell =
    "Classroom_Math_Block1_Choose_Number_Difference_ByTenFrame_Mis1";
constexpr const char* kCountParrots =
    "Classroom_Math_Block1_Choose_Number_Difference_ByTenFrame_Mis1_2";
constexpr const char* kCountMonkeys =
    "Classroom_Math_Block1_Choose_Number_Difference_ByTenFrame_Mis1_3";
constexpr const char* kCompare = "Classroom_Math_Block1_Choose_Number_Difference_ByTenFrame_Mis1_4";
constexpr const char* kFindIt = "Classroom_Math_Block1_Choose_Number_Difference_ByTenFrame_Mis1_5";

// The number goes in front of the word: More(4) ends in "4more". The lesson builds the same name
// from a template with a {0} placeholder.
std::string More(int n) {
  return "Classroom_Math_Block1_Choose_Number_Difference_ByTenFrame_" + std::to_string(n) + "more";
}

class DifferenceTest : public TenFrameNumberLessonTest {
 protected:
  void SetUp() override {
    TenFrameNumberLessonTest::SetUp();
    difference = MakeLesson<Lesson>();
  }
  // Two wrong answers: the second hint starts.
  void FailTwice() {
    // Accepting without touching the drum counts as a mistake because the drum does not start on
    // the answer. The first hint gets 2 s to finish before the second mistake.
    Accept();
    StepSeconds(2.0f);  // the first hint
    Accept();
    ASSERT_EQ(difference->FailureCounter, 2);
  }

  Ref<Lesson> difference;
};

// The difference has no sign: 3 and 7 give 4, and so do 7 and 3. Equal groups give 0, which is a
// real answer, and an empty frame is accepted as a group.
TEST_F(DifferenceTest, TheRightNumberIsTheDifferenceWhicheverGroupIsBigger) {
  struct Case {
    int parrots;
    int monkeys;
    int difference;
  };
  for (const Case& c :
       {Case{3, 7, 4}, Case{7, 3, 4}, Case{5, 5, 0}, Case{0, 4, 4}, Case{10, 1, 9}}) {
    SCOPED_TRACE(::testing::Message() << c.parrots << " and " << c.monkeys);
    ShowLesson(c.parrots, c.monkeys);
    EXPECT_EQ(difference->CorrectAnswerNumber(), c.difference);
    EXPECT_EQ(difference->IntResult(), c.difference);
    EXPECT_EQ(difference->_parrots->CurrentNumber(), c.parrots);
    EXPECT_EQ(difference->_monkeys->CurrentNumber(), c.monkeys);
    // Checked for each pair because the starting place depends on the answer: an accept without a
    // move must fail.
    EXPECT_NE(difference->SelectedNumber(), c.difference);
    EXPECT_EQ(difference->CheckResult(), ResultType::Failed);
  }
  EXPECT_EQ(difference->TaskExplanationFail1Phrase(), kCountAndTell);
}

TEST_F(DifferenceTest, EqualGroupsAreAnsweredWithZeroOnTheDrum) {
  ShowLesson(5, 5);
  // With 0 as the answer the drum starts one further on, 0, 1, 2 with 1 picked. With any other
  // answer in this test it starts on 10, 0, 1 with 0 picked; its numbers wrap from 10 to 0.
  EXPECT_EQ(DrumNumbers(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(difference->SelectedNumber(), 1);
  TurnDrumTo(0);
  EXPECT_EQ(difference->SelectedNumber(), 0);
  Accept();
  EXPECT_EQ(difference->Result().Result, ResultType::Completed);
  // Unequal groups: the drum shows 0 among its numbers, never on the answer at the start.
  ShowLesson(3, 5);
  EXPECT_EQ(DrumNumbers(), (std::vector<int>{10, 0, 1}));
  EXPECT_EQ(difference->SelectedNumber(), 0);
  TurnDrumTo(2);
  EXPECT_EQ(difference->CheckResult(), ResultType::Completed);
}

TEST_F(DifferenceTest, TurningTheDrumToTheDifferenceAnswersRight) {
  ShowLesson(3, 7);
  TurnDrumTo(4);
  EXPECT_EQ(difference->SelectedNumber(), 4);
  EXPECT_EQ(difference->CheckResult(), ResultType::Completed);
  Accept();
  EXPECT_EQ(difference->Result().Result, ResultType::Completed);
  EXPECT_EQ(difference->FailureCounter, 0);
}

// The first mistake only repeats the question. Nothing is demonstrated and the screen stays free,
// so the child can answer again at once.
TEST_F(DifferenceTest, TheFirstMistakeAsksAgainToCountAndTellTheDifference) {
  ShowLesson(3, 7);
  StepSeconds(1.5f);
  Accept();
  ASSERT_EQ(difference->FailureCounter, 1);
  EXPECT_EQ(SpokenFor(1.0f), Phrases{kCountAndTell});
  EXPECT_FALSE(ScreenLocked());
}

// Follows the second hint to its end: it counts each group, compares them, crosses the empty
// parrot cells and then waits for the right number. After the answer it clears up, rebuilds the
// scene and hands the task back to the child.
TEST_F(DifferenceTest, TheSecondMistakeCountsBothGroupsAndCrossesTheMissingParrots) {
  ShowLesson(3, 7);
  StepSeconds(1.5f);
  FailTwice();
  Phrases expected = {kCountParrots, Number(1), Number(2), Number(3), kCountMonkeys};
  // The monkeys are counted to 7, and the comparison then counts to the larger group, again 7. The
  // smaller group, 3, sets how many of those counts meet an empty cell: 7 - 3 = 4.
  for (int n = 1; n <= 7; ++n) expected.push_back(Number(n));
  expected.push_back(kCompare);
  for (int n = 1; n <= 7; ++n) expected.push_back(Number(n));
  expected.push_back(More(4));
  expected.push_back(kFindIt);
  const Phrases spoken = SpokenFor(20.0f);
  ASSERT_EQ(spoken, expected);

  // Four crosses on parrot cells 4 to 7; the gates are lit; the child may turn the drum.
  ASSERT_EQ(difference->HintCrosses().size(), 4u);
  for (int i = 0; i < 4; ++i) {
    // Items are indexed from zero, so 3 + i runs from 3 to 6: the cells after the three parrots,
    // up to the seventh.
    const Ref<Platform::GameObject>& cross = difference->HintCrosses()[static_cast<std::size_t>(i)];
    ASSERT_TRUE(cross);
    EXPECT_EQ(
        cross->Transform()->Position(),
        difference->_parrots->Items()[static_cast<std::size_t>(3 + i)]->Transform()->Position());
  }
  EXPECT_EQ(OutlinesShown(difference->_parrots) + OutlinesShown(difference->_monkeys), 0);
  EXPECT_TRUE(difference->_gatesHighlight->ActiveSelf());
  EXPECT_FALSE(ScreenLocked());
  EXPECT_TRUE(difference->IsWorkingOnMistakes);

  // No answer is given for 5 s. The highlight must outlast this, since it ends with the right
  // number and not with time.
  StepSeconds(5.0f);  // the hint waits for the child
  EXPECT_TRUE(difference->_gatesHighlight->ActiveSelf());
  // The list is copied before the answer, so these references can still be tested when the hint
  // has removed its crosses. A reference to a destroyed object tests as false.
  const Lesson::Crosses crosses = difference->HintCrosses();
  difference->MoveToNumber(4);
  ASSERT_TRUE(StepUntilSpeaking(kTryYourself, 3.0f));
  EXPECT_EQ(difference->SelectedNumber(), 4);
  EXPECT_FALSE(difference->_gatesHighlight->ActiveSelf());
  EXPECT_TRUE(ScreenLocked());
  StepSeconds(0.5f + 0.4f + 0.1f + 0.7f);  // the crosses go one by one
  for (const auto& cross : crosses) EXPECT_FALSE(cross);
  EXPECT_EQ(difference->SelectedNumber(), 4);
  // The answer is 4 again after the rebuild, so the drum returns to the start used for unequal
  // groups, with 0 in the centre.
  StepSeconds(1.0f);  // then the scene is rebuilt: the drum stands on its first number, 0
  EXPECT_EQ(difference->SelectedNumber(), 0);
  StepSeconds(2.0f);
  EXPECT_FALSE(difference->IsWorkingOnMistakes);
  EXPECT_TRUE(ExpectNoErrors());
}

// With no difference there is no empty cell to cross, and the hint must still wait for an answer.
// The drum starts on 1 here, so reaching 0 takes a real move.
TEST_F(DifferenceTest, EqualGroupsGiveNoCrossesAndTheHintWaitsForZero) {
  ShowLesson(5, 5);
  StepSeconds(1.5f);
  FailTwice();
  const Phrases spoken = SpokenFor(20.0f);
  const Phrases end = {More(0), kFindIt};
  ASSERT_GE(spoken.size(), end.size());
  // The counting before it is covered by the test above; here the last two phrases are compared.
  EXPECT_EQ(Phrases(spoken.end() - static_cast<std::ptrdiff_t>(end.size()), spoken.end()), end);
  EXPECT_TRUE(difference->HintCrosses().empty());
  EXPECT_TRUE(difference->IsWorkingOnMistakes) << "0 is on the drum: the hint waits for it";
  difference->MoveToNumber(0);
  ASSERT_TRUE(StepUntilSpeaking(kTryYourself, 3.0f));
  StepSeconds(5.0f);
  EXPECT_FALSE(difference->IsWorkingOnMistakes);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(DifferenceTest, ATutorialLightsTheAnimalsWithTheTaskOrTheRepeatedQuestion) {
  ShowLesson(2, 3);
  // It starts with the task phrase, not after it.
  StepSeconds(0.1f);
  EXPECT_EQ(Speaking(), kTask);
  EXPECT_EQ(difference->_parrotsHighlight->CurrentNumber(), 1);
  StepSeconds(1.0f);
  EXPECT_EQ(difference->_parrotsHighlight->CurrentNumber(), 2);
  Accept();
  // At the restart the task is not spoken; the first hint's question starts the tutorial.
  difference->_parrotsHighlight->SetCurrentNumber(0);
  StepSeconds(0.1f);
  EXPECT_EQ(Speaking(), kCountAndTell);
  EXPECT_EQ(difference->_parrotsHighlight->CurrentNumber(), 1);
}

// The short names differ from the phrases heard in the other tests, so a copy that fell back to
// its defaults would be noticed.
TEST_F(DifferenceTest, AClonedViewKeepsItsPhrases) {
  difference->_countAndTellDifferenceAudioName = "CountAndTell";
  difference->_letsCountParrotsAudioName = "Parrots";
  difference->_letsCountMonkeysAudioName = "Monkeys";
  difference->_letsCompareAudioName = "Compare";
  difference->_parrotsLessThanMonkeysAudioNameTemplate = "More{0}";
  difference->_nowFindThisNumberAudioName = "FindIt";
  const auto original = difference->GameObject();
  original->SetActive(false);
  const auto copy = Platform::Object::Instantiate(original)->GetComponent<Lesson>();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->_countAndTellDifferenceAudioName, "CountAndTell");
  EXPECT_EQ(copy->TaskExplanationFail1Phrase(), "CountAndTell");
  EXPECT_EQ(copy->_letsCountParrotsAudioName, "Parrots");
  EXPECT_EQ(copy->_letsCountMonkeysAudioName, "Monkeys");
  EXPECT_EQ(copy->_letsCompareAudioName, "Compare");
  EXPECT_EQ(copy->_parrotsLessThanMonkeysAudioNameTemplate, "More{0}");
  EXPECT_EQ(copy->_nowFindThisNumberAudioName, "FindIt");
  // The frames must be the copy's own; sharing the original's would let one view change the other.
  EXPECT_EQ(copy->_parrots->Transform()->Root(), copy->Transform()->Root());
}

}  // namespace difference_tests
}  // namespace Velmoor::App::Classroom::Testing
