// The number bond on two drums, played by a scripted child on drums built in code.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classroom/activities/bonds/TwoDrumsLightableTextNumber.h"
#include "classroom/numbers/Dice.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/classroom/activities/bonds/BondsFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace terms_drums_tests {

using Platform::Ref;
using ResultType = ClassroomActivityResult::ResultType;
using Phrases = std::vector<std::string>;

const std::string kTerms = "Classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2";

// Drives both drums of the lesson: methods without a suffix belong to the first drum, those ending
// in 2 to the second.
class TermsDrumsTest : public BondDrumsTest {
 protected:
  // Lets the first drum come to rest before the second is turned, because a number counts as
  // selected once its drum has stopped.
  void Set(int first, int second) {
    lesson->MoveToNumber(first);
    Settle();
    lesson->MoveToNumber2(second);
    Settle2();
  }
  // One flag for each tile of the second drum, in strip order, so a test can see whether the tiles
  // sink and rise together.
  std::vector<bool> Back2() const {
    std::vector<bool> back;
    for (const auto& tile : lesson->Numbers2()) {
      back.push_back(tile.As<TwoDrumsLightableTextNumber>()->IsBack());
    }
    return back;
  }

  Ref<TermsDrumsProbe> lesson;
};

TEST_F(TermsDrumsTest, TheFirstDrumTakesTheFirstTermAndTheSecondTheSecond) {
  struct Case {
    int first;
    int second;
    bool right;
  };
  lesson = ShowTerms(2, 3);
  EXPECT_EQ(lesson->Sum(), 5);
  EXPECT_EQ(lesson->_sumText->CurrentNumber(), 5);
  EXPECT_EQ(lesson->_number1Dice->CurrentNumber(), 2);
  EXPECT_EQ(lesson->_number2Dice->CurrentNumber(), 3);
  // 3 then 2 also makes 5 but is wrong, since the first drum must show the first term. 2 then 2
  // fails on the second drum, 5 then 3 on the first.
  for (const Case& c : {Case{2, 3, true}, Case{3, 2, false}, Case{2, 2, false}, Case{5, 3, false}}) {
    SCOPED_TRACE(std::to_string(c.first) + " then " + std::to_string(c.second));
    Set(c.first, c.second);
    EXPECT_EQ(lesson->SelectedNumber(), c.first);
    EXPECT_EQ(lesson->SelectedNumber2(), c.second);
    EXPECT_EQ(lesson->CheckResult(), c.right ? ResultType::Completed : ResultType::Failed);
  }
  Set(2, 3);
  Accept(*lesson);
  EXPECT_EQ(lesson->Result().Result, ResultType::Completed);
  // The gates receive Right or Wrong as an animator bool; the reset test checks the other one.
  EXPECT_TRUE(lesson->_gates->GetBool("Right"));
}

TEST_F(TermsDrumsTest, AResetClearsBothChoices) {
  lesson = ShowTerms(2, 3);
  // The swapped terms give a wrong answer with both drums selected, so the reset has two choices
  // to clear.
  Set(3, 2);
  Accept(*lesson);
  EXPECT_EQ(lesson->Result().Result, ResultType::Failed);
  EXPECT_TRUE(lesson->_gates->GetBool("Wrong"));
  Restart(*lesson);
  EXPECT_EQ(lesson->SelectedNumber(), -1);
  EXPECT_EQ(lesson->SelectedNumber2(), -1) << "a restart never starts half answered";
  // With both selections at -1 the check fails instead of using the old numbers.
  EXPECT_EQ(lesson->CheckResult(), ResultType::Failed);
}

TEST_F(TermsDrumsTest, TheSecondDrumIsNumberedFromTheSecondTerm) {
  struct Case {
    int number2;
    std::vector<std::int32_t> reading;
  };
  // A second term of 1 gives 1, 2, 3; for the other terms tried, 3 and 0, the strip begins with
  // 10, because the numbers wrap from 10 to 1.
  for (const Case& c : {Case{1, {1, 2, 3}}, Case{3, {10, 1, 2}}, Case{0, {10, 1, 2}}}) {
    SCOPED_TRACE(c.number2);
    lesson = ShowTerms(2, c.number2);
    EXPECT_EQ(Reading2(), c.reading);
    // The lesson is destroyed and a frame is run before the next case builds its own drums.
    Platform::Object::Destroy(lesson->GameObject());
    Step();
  }
}

TEST_F(TermsDrumsTest, ASpinningDrumSinksItsTilesUntilItStops) {
  lesson = ShowTerms(2, 3);
  const auto tile = lesson->Numbers2().front().As<TwoDrumsLightableTextNumber>();
  // 8 is the order of a sunken tile; once the drum stops, the background is expected two higher,
  // at 10.
  EXPECT_EQ(tile->DefaultSortingOrder(), 8);
  lesson->MoveToNumber2(2);
  // Two frames are enough to start the spin but not to end it, so the tiles are seen on the move.
  Step(2);
  EXPECT_EQ(Back2(), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(tile->_background->SortingOrder(), 8);
  EXPECT_TRUE(lesson->IsDrum2Moving());
  // -1 stands for no tile under the marker. The call must neither raise the tiles nor select a
  // number while the drum still turns.
  lesson->EndScroll2(-1);
  EXPECT_EQ(Back2(), (std::vector<bool>{true, true, true})) << "no tile: nothing changes";
  EXPECT_EQ(lesson->SelectedNumber2(), -1);
  Settle2();
  EXPECT_EQ(Back2(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(tile->_background->SortingOrder(), 10);
  EXPECT_EQ(lesson->SelectedNumber2(), 2);

  // The first drum must sink and raise its tiles in the same way, so one tile is checked before
  // and after it settles.
  lesson->MoveToNumber(3);
  Step(2);
  EXPECT_TRUE(lesson->Numbers().front().As<TwoDrumsLightableTextNumber>()->IsBack());
  Settle();
  EXPECT_FALSE(lesson->Numbers().front().As<TwoDrumsLightableTextNumber>()->IsBack());
}

TEST_F(TermsDrumsTest, TheHintsSayTheSumThenCountEachDiceAndCountOnToTheSum) {
  lesson = ShowTerms(3, 2);
  StepSeconds(0.6f);
  // No drum has been turned, so this accept is the first failure, and the one further down is the
  // second.
  Accept(*lesson);
  recorder->spoken.clear();
  Restart(*lesson);
  StepSeconds(2.0f);
  // The first hint is short: one phrase and the sum, 3 + 2 = 5.
  EXPECT_EQ(recorder->spoken, (Phrases{"Drum_Mis1", SpokenNumber(5)}));
  EXPECT_FALSE(lesson->CanBeFailedComplete());

  Accept(*lesson);
  recorder->spoken.clear();
  Restart(*lesson);
  StepSeconds(2.5f);
  ASSERT_FALSE(ScreenLocked()) << "waiting for the first drum";
  EXPECT_TRUE(lesson->_gatesHighlight->ActiveSelf());
  // Index 2 is the third outline, the last one needed to count the first term of 3.
  EXPECT_TRUE(lesson->Number1DiceOutlines()[2]->GameObject()->ActiveSelf());
  // The hint waits here for the right first term. It then moves the highlight from the first gates
  // to the second and clears the first dice's outlines.
  lesson->MoveToNumber(3);
  Settle();
  StepSeconds(2.0f);
  ASSERT_FALSE(ScreenLocked()) << "waiting for the second drum";
  EXPECT_FALSE(lesson->_gatesHighlight->ActiveSelf());
  EXPECT_TRUE(lesson->_gatesHighlight2->ActiveSelf());
  EXPECT_FALSE(lesson->Number1DiceOutlines()[0]->GameObject()->ActiveSelf());
  lesson->MoveToNumber2(2);
  Settle2();
  // Covers the rest of the hint: the numbers named, the count from 3 over 4 to 5, and the rewind.
  StepSeconds(16.0f);
  EXPECT_EQ(recorder->spoken,
            (Phrases{kTerms, SpokenNumber(1), SpokenNumber(2), SpokenNumber(3), kTerms + "_1",
                     kTerms + "_2", SpokenNumber(1), SpokenNumber(2), kTerms + "_1", kTerms + "_3",
                     SpokenNumber(5), kTerms + "_4", SpokenNumber(3), SpokenNumber(2),
                     kTerms + "_5", SpokenNumber(3), SpokenNumber(4), SpokenNumber(5),
                     SpokenNumber(5), "TryYourself", "Drum_Task"}));
  EXPECT_EQ(lesson->SelectedNumber(), -1) << "the rewind resets both drums";
  EXPECT_EQ(lesson->SelectedNumber2(), -1);
  // The rewind has cleared both drums, so accepting at once is a third failure without a new
  // answer.
  Accept(*lesson);
  EXPECT_EQ(lesson->FailureCounter, 3);
  EXPECT_TRUE(lesson->CanBeFailedComplete()) << "the third failure is taken";
}

TEST_F(TermsDrumsTest, TheRewindNeverLeavesADrumOnItsTerm) {
  lesson = ShowTerms(1, 4);
  // Starts the rewind by itself, without going through two mistakes first.
  lesson->StartCoroutine(lesson->DuringRewindRoutine());
  Settle();
  StepSeconds(1.0f);
  // The first term is 1, so the drum stops on 2 instead; the second drum may stop on 1, as its
  // term is 4. Otherwise the rewind itself would show a right number.
  EXPECT_EQ(lesson->SelectedNumber(), 2);
  Settle2();
  EXPECT_EQ(lesson->SelectedNumber2(), 1);
  StepSeconds(3.0f);
  // The numbers reached during the rewind are not kept as choices: the selection ends at -1.
  EXPECT_EQ(lesson->SelectedNumber2(), -1);
}

TEST_F(TermsDrumsTest, TheTutorialPointsAtEachDrumNotYetTurnedThenAtAccept) {
  struct Case {
    const char* what;
    bool secondFirst;
  };
  for (const Case& c : {Case{"drums in order", false}, Case{"second drum first", true}}) {
    SCOPED_TRACE(c.what);
    screenView->_acceptHelpHand->SetActive(false);  // left up by the case before
    lesson = ShowTerms(2, 3);
    // Turning the second drum early must make the tutorial skip it: after the first drum it goes
    // straight on to the accept hand.
    if (c.secondFirst) {
      lesson->MoveToNumber2(3);
      Settle2();
    }
    StepSeconds(0.5f + 5.1f);
    ASSERT_TRUE(MovingHandShown(*lesson));
    const auto hand = lesson->Transform()->Find("MovingHelpHand");
    // The height tells the drums apart: y is 0 at the first and -3 at the second.
    EXPECT_NEAR(hand->Position().y, 0.0f, 0.01f) << "over the first drum";
    // The child's swipe on the first drum hides the hand at once and counts as that drum's turn.
    Swipe(-1.0f);
    EXPECT_FALSE(MovingHandShown(*lesson));
    if (!c.secondFirst) {
      StepSeconds(5.1f);
      ASSERT_TRUE(MovingHandShown(*lesson));
      EXPECT_NEAR(hand->Position().y, -3.0f, 0.01f) << "over the second drum";
      lesson->MoveToNumber2(3);
      Settle2();
      EXPECT_FALSE(MovingHandShown(*lesson));
    }
    // 9.0 s and then 10.6 s after the last turn, on either side of the accept hand's 10 s. In the
    // second case this stretch also shows that no hand returns to the second drum.
    StepSeconds(9.0f);
    EXPECT_FALSE(NextHandShown());
    EXPECT_FALSE(MovingHandShown(*lesson));
    StepSeconds(1.6f);
    EXPECT_TRUE(NextHandShown());
    Platform::Object::Destroy(lesson->GameObject());
    Step();
  }
}

TEST_F(TermsDrumsTest, MissingParametersAreZero) {
  lesson = ShowTerms(2, 3);
  Platform::Object::Destroy(lesson->GameObject());
  Step();
  // This lesson is built without a strip for the second drum, which is what the expected log entry
  // reports.
  lesson = MakeDrumLesson<TermsDrumsProbe>("Bare");
  lesson->GameObject()->SetActive(true);
  // number1 is absent and number2 is not a number; both end as 0, and so does their sum.
  lesson->Show(screen, {}, DataWith({{"number2", "three"}}));
  EXPECT_EQ(lesson->CurrentNumber2(), 0);
  EXPECT_EQ(lesson->CurrentNumber(), 0);
  EXPECT_EQ(lesson->Sum(), 0);
  EXPECT_TRUE(ExpectLog("The number drum has no strip; its tiles are not built.",
                        Platform::LogType::Error))
      << "the missing second drum is logged";
  // Nothing is selected, and -1 is not the term 0, so the answer is Failed even though both terms
  // are zero.
  Accept(*lesson);
  EXPECT_EQ(lesson->Result().Result, ResultType::Failed);
}

}  // namespace terms_drums_tests
}  // namespace Velmoor::App::Classroom::Testing
