// The sum of a number bond on one drum, played by a scripted child.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "tests/classroom/activities/bonds/BondsFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace sum_drum_tests {

using Platform::Ref;
using ResultType = ClassroomActivityResult::ResultType;
using Phrases = std::vector<std::string>;

// Common prefix of the hint's phrases; the numbered parts are built from it by adding _4 or _5.
const std::string kTerms = "Classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2";
const std::string kSum = "Classroom_Math_Block2_NumberBonds_Choose_Sum_WithCounter_Mis2";

class SumDrumTest : public BondDrumsTest {
 protected:
  Ref<SumDrumProbe> lesson;
};

TEST_F(SumDrumTest, TheDrumMustShowTheSumOfTheTerms) {
  lesson = ShowSum(2, 3);
  EXPECT_EQ(lesson->RightNumber(), 5);
  EXPECT_EQ(lesson->_number1Text->CurrentNumber(), 2);
  EXPECT_EQ(lesson->_number2Text->CurrentNumber(), 3);
  // The wrong number comes first on purpose: the loop leaves the drum on 5 = 2 + 3, and the Accept
  // after it relies on that to end as Completed.
  for (const auto& [number, right] : std::vector<std::pair<int, bool>>{{3, false}, {5, true}}) {
    lesson->MoveToNumber(number);
    Settle();
    EXPECT_EQ(lesson->CheckResult(), right ? ResultType::Completed : ResultType::Failed) << number;
  }
  Accept(*lesson);
  EXPECT_EQ(lesson->Result().Result, ResultType::Completed);
}

TEST_F(SumDrumTest, TheFirstShowLaysOutTheDrumFromTheSum) {
  lesson = ShowSum(1, 0);
  EXPECT_EQ(Reading(), (std::vector<std::int32_t>{1, 2, 3})) << "a sum of 1 starts the drum at 1";
}

// Two unanswered accepts lead to the second hint, here for 3 + 2.
TEST_F(SumDrumTest, TheSecondHintCountsBothDiceAndCountsOnThenWaitsForTheDrum) {
  lesson = ShowSum(3, 2);
  StepSeconds(0.6f);
  Accept(*lesson);
  Restart(*lesson);
  StepSeconds(1.0f);
  Accept(*lesson);
  // Drops what the show and the first hint said, so the list at the end holds the second hint's
  // phrases.
  recorder->spoken.clear();
  Restart(*lesson);
  StepSeconds(11.5f);
  ASSERT_FALSE(ScreenLocked()) << "waiting for the drum";
  EXPECT_TRUE(lesson->_gatesHighlight->ActiveSelf());
  // The hint waits until the drum is turned; without this move the closing phrases would not be
  // spoken.
  lesson->MoveToNumber(5);
  Settle();
  StepSeconds(8.0f);
  // The dice are counted as 1, 2, 3 and 1, 2, each followed by its total. Then the terms 3 and 2
  // are named, and the count goes on from 3 over 4 to 5.
  EXPECT_EQ(recorder->spoken,
            (Phrases{kTerms, SpokenNumber(1), SpokenNumber(2), SpokenNumber(3), SpokenNumber(3),
                     SpokenNumber(1), SpokenNumber(2), SpokenNumber(2), kTerms + "_4",
                     SpokenNumber(3), SpokenNumber(2), kTerms + "_5", SpokenNumber(3),
                     SpokenNumber(4), SpokenNumber(5), kSum, "TryYourself", "Drum_Task"}));
}

}  // namespace sum_drum_tests
}  // namespace Velmoor::App::Classroom::Testing
