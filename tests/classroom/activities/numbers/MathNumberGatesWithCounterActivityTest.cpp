// The gates lesson answered on a number drum, played by a scripted child on a drum built in code.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/Any.h"
#include "platform/animation/Animator.h"
#include "platform/testing/SetField.h"
#include "tests/classroom/activities/numbers/NumberDrumFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace drum_lesson_tests {

using Platform::Ref;
using ResultType = ClassroomActivityResult::ResultType;
using Properties = std::vector<std::pair<std::string, std::string>>;

class DrumLessonTest : public NumberDrumTest {
 protected:
  static constexpr float kExplanationSeconds = 0.5f;

  void SetUp() override {
    NumberDrumTest::SetUp();
    Phrase("Drum_Task", kExplanationSeconds);
  }
  // The phrase names are set before the lesson is activated and shown. The lesson of an earlier
  // call is not removed, so a test that calls this in a loop destroys the old one itself.
  Ref<CounterProbe> ShowLesson(int number, int maxNumber) {
    lesson = MakeDrumLesson<CounterProbe>("Drum lesson");
    lesson->TaskExplanationPhrase = "Drum_Task";
    lesson->_firstFailExplanationPhrase1 = "Drum_Mis1";
    lesson->GameObject()->SetActive(true);
    lesson->Show(
        screen, {},
        DataWith({{"number", std::to_string(number)}, {"maxNumber", std::to_string(maxNumber)}}));
    return lesson;
  }
  // A failed ASSERT_TRUE leaves this helper but not the calling test, which goes on. The click
  // handler is called directly, so no pointer input takes part in a tap.
  void TapTile(int number) {
    const auto tile = TileShowing(number);
    ASSERT_TRUE(tile) << "no tile shows " << number;
    tile->ButtonClickHandler();
  }

  Ref<CounterProbe> lesson;
};

TEST_F(DrumLessonTest, EveryResetNumbersTheTilesFromTheRightNumberAndReusesThem) {
  struct Case {
    int number;
    int maxNumber;
    std::vector<int> reading;
  };
  // The drum starts with the largest number on the left and 1 in the centre, except when the right
  // number is 1: then it starts at 1 and has 2 in the centre. So in none of these rows does the
  // right number stand in the centre, and the child has to turn the drum.
  const std::vector<Case> cases = {
      {1, 10, {1, 2, 3}}, {3, 10, {10, 1, 2}}, {2, 3, {3, 1, 2}}, {7, 7, {7, 1, 2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    ShowLesson(c.number, c.maxNumber);
    EXPECT_EQ(Reading(), c.reading);
    EXPECT_EQ(lesson->SelectedNumber(), -1);
    EXPECT_EQ(lesson->CheckResult(), ResultType::Failed);
    EXPECT_FALSE(lesson->_gatesHighlight->ActiveSelf());
    const auto tiles = drum.strip->Children();
    Swipe(-2.0f);
    lesson->_gatesHighlight->SetActive(true);
    Restart(*lesson);
    EXPECT_EQ(Reading(), c.reading) << "back to the start numbers";
    EXPECT_EQ(drum.strip->Children(), tiles) << "the same tiles, not new ones";
    EXPECT_EQ(lesson->SelectedNumber(), -1);
    EXPECT_FALSE(lesson->_gatesHighlight->ActiveSelf());
    Platform::Object::Destroy(lesson->GameObject());
    Step();
  }
}

// A tap means two things. On a tile that is not the pick, it picks that number and brings it to
// the centre; on the pick, it turns the drum to the next number, here from 2 to 3.
TEST_F(DrumLessonTest, ATapOnAnotherTilePicksItAtOnceAndATapOnThePickTurnsTheDrumOn) {
  ShowLesson(3, 10);
  TapTile(2);
  EXPECT_EQ(lesson->SelectedNumber(), 2) << "before the drum has turned";
  EXPECT_TRUE(drum.scroll->IsGliding());
  Settle();
  EXPECT_EQ(CentreNumber(), 2);
  EXPECT_EQ(lesson->SelectedNumber(), 2);

  TapTile(2);
  EXPECT_EQ(lesson->SelectedNumber(), 2) << "the pick follows only when the drum stops";
  Settle();
  EXPECT_EQ(CentreNumber(), 3);
  EXPECT_EQ(lesson->SelectedNumber(), 3);
  EXPECT_EQ(lesson->CheckResult(), ResultType::Completed);
}

// After the largest number comes 1, not 11: with 10 in the centre the next turn wraps round, and
// the tiles read as at the start.
TEST_F(DrumLessonTest, ATapOnThePickedLargestNumberTurnsTheDrumToOne) {
  ShowLesson(3, 10);
  TapTile(10);
  Settle();
  ASSERT_EQ(lesson->SelectedNumber(), 10);
  TapTile(10);
  Settle();
  EXPECT_EQ(CentreNumber(), 1);
  EXPECT_EQ(lesson->SelectedNumber(), 1);
  EXPECT_EQ(Reading(), (std::vector<int>{10, 1, 2}));
}

// The tiles survive a reset, so their click callbacks would pile up if each reset added its own.
TEST_F(DrumLessonTest, ResetsReplaceTheTileClicksRatherThanAddingToThem) {
  ShowLesson(3, 10);
  for (int i = 0; i < 3; ++i) Restart(*lesson);
  // A second click callback on the tile would see the pick and turn the drum on to 3.
  TapTile(2);
  Settle();
  EXPECT_EQ(CentreNumber(), 2);
  EXPECT_EQ(lesson->SelectedNumber(), 2);
}

TEST_F(DrumLessonTest, SwipesRenumberTheTilesThatWrapAndThePickFollowsTheDrum) {
  struct Case {
    const char* what;
    int number;
    int maxNumber;
    float swipe;
    std::vector<int> reading;
    int picked;
  };
  // Swipes are in tile widths, and a swipe left raises the number. From 1 in the centre, -4 gives
  // 5, while 4 gives 1 - 4 = -3, which wraps by 10 to 7. The drum of 1 to 4 starts with 2 in the
  // centre, and a swipe of 2 gives 0, which wraps to 4.
  const std::vector<Case> cases = {
      {"10, 1, 2 swiped left", 3, 10, -1.0f, {1, 2, 3}, 2},
      {"10, 1, 2 swiped right", 3, 10, 1.0f, {9, 10, 1}, 10},
      {"a long swipe left wraps every tile it passes", 3, 10, -4.0f, {4, 5, 6}, 5},
      {"a long swipe right", 3, 10, 4.0f, {6, 7, 8}, 7},
      {"past 1 from the right number 1", 1, 4, 2.0f, {3, 4, 1}, 4},
      {"three tiles of three only change places", 2, 3, -1.0f, {1, 2, 3}, 2},
      {"three tiles of three swiped far", 2, 3, 4.0f, {2, 3, 1}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShowLesson(c.number, c.maxNumber);
    std::vector<int> shownBefore;
    for (const auto& tile : lesson->Numbers()) shownBefore.push_back(tile->CurrentNumber());
    Swipe(c.swipe);
    EXPECT_EQ(Reading(), c.reading);
    EXPECT_EQ(CentreNumber(), c.picked);
    EXPECT_EQ(lesson->SelectedNumber(), c.picked);
    // Numbers() is compared tile by tile, not in the order the tiles are read. A tile that wraps
    // round three tiles moves on by three numbers, which on a drum of 1 to 3 is the number it
    // already shows.
    if (c.maxNumber <= 3) {
      std::vector<int> shownAfter;
      for (const auto& tile : lesson->Numbers()) shownAfter.push_back(tile->CurrentNumber());
      EXPECT_EQ(shownAfter, shownBefore) << "no tile was renumbered";
    }
    Platform::Object::Destroy(lesson->GameObject());
    Step();
  }
}

TEST_F(DrumLessonTest, AnEndOfScrollOutsideTheTilesKeepsThePick) {
  ShowLesson(3, 10);
  TapTile(2);
  Settle();
  // With three tiles the valid places are 0 to 2; 3 is the first one past the end.
  for (int child : {-1, 3, 100}) lesson->EndScroll(child);
  EXPECT_EQ(lesson->SelectedNumber(), 2);
  lesson->EndScroll(0);
  EXPECT_EQ(lesson->SelectedNumber(), lesson->Numbers()[0]->CurrentNumber());
}

TEST_F(DrumLessonTest, TheRewindTurnsTheDrumToOneBeforeTheSceneIsReset) {
  ShowLesson(3, 10);
  // Brings 3 to the centre in place of 1, so the rewind has a way to go; at the start the drum
  // already stands on 1.
  Swipe(-2.0f);
  ASSERT_EQ(CentreNumber(), 3);
  lesson->StartCoroutine(lesson->DuringRewindRoutine());
  StepSeconds(1.9f);
  EXPECT_EQ(CentreNumber(), 1);
  EXPECT_EQ(lesson->SelectedNumber(), 1) << "the drum came to rest on 1 before the reset";
  // Coming to rest writes the pick, so a reset made before the drum stops would be undone by a
  // pick of 1.
  StepSeconds(1.2f);
  EXPECT_EQ(lesson->SelectedNumber(), -1) << "then the reset";
  EXPECT_EQ(Reading(), (std::vector<int>{10, 1, 2}));
}

TEST_F(DrumLessonTest, AChildWhoTurnsTheDrumToTheNumberOpensTheGates) {
  ShowLesson(3, 10);
  Swipe(-1.0f);
  TapTile(3);
  Settle();
  EXPECT_EQ(lesson->CheckResult(), ResultType::Completed);
  Accept(*lesson);
  EXPECT_EQ(lesson->Result().Result, ResultType::Completed);
  EXPECT_TRUE(lesson->_gates->GetBool("Right"));
  EXPECT_EQ(lesson->FailureCounter, 0);
}

TEST_F(DrumLessonTest, AChildWhoFailsHearsTheFirstHintThenGetsNoSecondOne) {
  Phrase("Drum_Mis1", 1.0f);
  ShowLesson(3, 10);
  Accept(*lesson);  // nothing picked yet: wrong
  EXPECT_EQ(lesson->Result().Result, ResultType::Failed);
  EXPECT_TRUE(lesson->_gates->GetBool("Wrong"));
  Restart(*lesson);
  Step();
  EXPECT_EQ(Speaking(), "Drum_Mis1");
  EXPECT_FALSE(ScreenLocked()) << "the first hint leaves the drum to the child";
  StepSeconds(1.1f);
  EXPECT_EQ(Speaking(), "");

  TapTile(2);
  Settle();
  Accept(*lesson);
  EXPECT_EQ(lesson->FailureCounter, 2);
  Restart(*lesson);
  StepSeconds(1.0f);
  EXPECT_EQ(Speaking(), "") << "the drum lesson has no second hint of its own";
  EXPECT_FALSE(ScreenLocked());
  EXPECT_EQ(Reading(), (std::vector<int>{10, 1, 2}));
  // After the reset 1 stands in the centre without being picked, so the first tap picks it and the
  // second turns the drum on to 2.
  TapTile(1);
  TapTile(1);
  Settle();
  // The pick stays 2 while the drum turns, so the second tap asks for the number after 2 again and
  // the drum ends on 3, not 4.
  TapTile(2);
  TapTile(2);
  Settle();
  EXPECT_EQ(lesson->SelectedNumber(), 3);
  Accept(*lesson);
  EXPECT_EQ(lesson->Result().Result, ResultType::Completed);
}

TEST_F(DrumLessonTest, TheTutorialHandCrossesTheDrumUntilItMovesThenPointsAtAccept) {
  struct Case {
    const char* what;
    bool byTap;
  };
  for (const Case& c : {Case{"moved by a tap", true}, Case{"moved by a swipe", false}}) {
    SCOPED_TRACE(c.what);
    ShowLesson(3, 10);
    // The hand is due 5 s after the explanation: the checks fall at 4.8 s and 5.3 s.
    StepSeconds(kExplanationSeconds + 4.8f);
    EXPECT_FALSE(MovingHandShown(*lesson));
    StepSeconds(0.5f);
    ASSERT_TRUE(MovingHandShown(*lesson)) << "5 s after the explanation without a move";
    if (c.byTap) {
      TapTile(2);
      Step(2);
    } else {
      Swipe(-1.0f);
    }
    EXPECT_FALSE(MovingHandShown(*lesson)) << "gone as soon as the drum moved";
    Settle();
    StepSeconds(9.0f);
    EXPECT_FALSE(NextHandShown());
    StepSeconds(1.5f);
    EXPECT_TRUE(NextHandShown()) << "the accept hand after 10 s without a move";
    // Longer than the 5 s that first brought the moving hand, so a wait started anew would show it
    // again.
    StepSeconds(5.2f);
    EXPECT_FALSE(MovingHandShown(*lesson)) << "the moving hand does not come back";
    Platform::Object::Destroy(lesson->GameObject());
    Step();
  }
}

TEST_F(DrumLessonTest, TheHandCrossesTheDrumTwoUnitsEachWay) {
  ShowLesson(3, 10);
  // Away from the origin, so that the hand's path must come from the drum: 2 units to each side of
  // x 1 is from -1 to 3. The restart below begins the tutorial's wait again with the drum at its
  // new place.
  drum.scroll->Transform()->SetPosition({1.0f, -3.0f, 0.0f});
  Restart(*lesson);
  StepSeconds(kExplanationSeconds + 5.05f);
  ASSERT_TRUE(MovingHandShown(*lesson));
  const auto hand = lesson->Transform()->Find("MovingHelpHand");
  EXPECT_NEAR(hand->Position().x, -1.0f, 0.05f);
  EXPECT_FLOAT_EQ(hand->Position().y, -3.0f);
  EXPECT_FLOAT_EQ(hand->LocalScale().x, 0.7f);
  StepSeconds(2.9f);
  // Eased in: near its end, 2 units right of the drum.
  EXPECT_GT(hand->Position().x, 2.5f);
  EXPECT_LE(hand->Position().x, 3.0f + 1e-4f);
}

TEST_F(DrumLessonTest, TheViewTemplateSetsTheDrumFields) {
  lesson = MakeDrumLesson<CounterProbe>("Drum lesson");
  const auto layout = lesson->_numbersLayout;
  const auto scroll = lesson->_numbersScroll;
  lesson->_numbersLayout = {};
  lesson->_numbersScroll = {};
  Platform::Testing::SetField(*lesson, "_numbersLayout", Base::Any::From(layout));
  Platform::Testing::SetField(*lesson, "_numbersScroll", Base::Any::From(scroll));
  // The count is used when the drum is built, so it has to be set before Show; four tiles then
  // read 10, 1, 2, 3.
  Platform::Testing::SetField(*lesson, "_numbersCount", Base::Any::From(4));
  Platform::Testing::SetField(*lesson, "_firstFailExplanationPhrase1",
                              Base::Any::From(std::string("Hint")));
  EXPECT_EQ(lesson->_numbersLayout, layout);
  EXPECT_EQ(lesson->_numbersScroll, scroll);
  EXPECT_EQ(lesson->_numbersCount, 4);
  EXPECT_EQ(lesson->_firstFailExplanationPhrase1, "Hint");
  lesson->GameObject()->SetActive(true);
  lesson->Show(screen, {}, DataWith({{"number", "2"}, {"maxNumber", "10"}}));
  EXPECT_EQ(Reading(), (std::vector<int>{10, 1, 2, 3}));
}

TEST_F(DrumLessonTest, AClonedViewDrivesItsOwnDrum) {
  const auto original = MakeDrumLesson<CounterProbe>("Drum lesson");
  original->_numbersCount = 4;
  original->_firstFailExplanationPhrase1 = "Drum_Mis1";
  // Kept because the fixture's drum is pointed at the clone below, and the template's strip is
  // checked at the end.
  const DrumParts originalDrum = drum;
  // The level runner clones the view template.
  const auto clone = Platform::Object::Instantiate(original->GameObject());
  lesson = clone->GetComponent<CounterProbe>();
  ASSERT_TRUE(lesson);
  EXPECT_EQ(lesson->_numbersCount, 4);
  EXPECT_EQ(lesson->_firstFailExplanationPhrase1, "Drum_Mis1");
  // A reference inside the view has to lead to the clone's own child. One still leading to the
  // template would make the clone build and turn the template's drum.
  EXPECT_EQ(lesson->_numbersLayout->GameObject()->Transform()->Root(), clone->Transform());
  EXPECT_EQ(lesson->_numbersScroll->GameObject()->Transform()->Root(), clone->Transform());
  EXPECT_EQ(lesson->_numberTemplate->Transform()->Root(), clone->Transform());
  EXPECT_EQ(lesson->_gatesHighlight->Transform()->Root(), clone->Transform());
  // From here the fixture's drum is the clone's, so that the reading and the swipe below act on
  // the clone.
  drum = {lesson->_numberTemplate, lesson->_numbersLayout, lesson->_numbersScroll};
  clone->SetActive(true);
  lesson->TaskExplanationPhrase = "Drum_Task";
  lesson->Show(screen, {}, DataWith({{"number", "3"}, {"maxNumber", "10"}}));
  EXPECT_EQ(Reading(), (std::vector<int>{10, 1, 2, 3}));
  Swipe(-1.0f);
  EXPECT_EQ(lesson->SelectedNumber(), 2);
  EXPECT_TRUE(originalDrum.strip->Children().empty()) << "the template's drum is untouched";
}

TEST_F(DrumLessonTest, ADrumWithoutItsPartsIsLoggedAndTheLessonGoesOn) {
  lesson = MakeDrumLesson<CounterProbe>("Drum lesson");
  lesson->TaskExplanationPhrase = "Drum_Task";
  lesson->_numbersLayout = {};
  lesson->_numbersScroll = {};
  lesson->GameObject()->SetActive(true);
  lesson->Show(screen, {}, DataWith({{"number", "3"}, {"maxNumber", "10"}}));
  EXPECT_TRUE(ExpectLog("The number drum has no strip; its tiles are not built.",
                        Platform::LogType::Error));
  // Past the 0.5 s explanation, after which the tutorial looks for the drum to point at.
  StepSeconds(1.0f);
  EXPECT_TRUE(ExpectLog("The number drum has no scroller to point at.", Platform::LogType::Error))
      << "the tutorial skips its hand over the drum";
  Accept(*lesson);
  EXPECT_EQ(lesson->Result().Result, ResultType::Failed);
  Restart(*lesson);
  lesson->StartCoroutine(lesson->DuringRewindRoutine());
  StepSeconds(3.0f);
  EXPECT_TRUE(ExpectLog("The number drum has no scroller to turn.", Platform::LogType::Error));
}

TEST_F(DrumLessonTest, ADrumTooShortForItsNumbersIsLoggedAndBuiltAllTheSame) {
  ShowLesson(4, 2);
  EXPECT_TRUE(ExpectLog("The number drum's 3 tiles cannot show numbers 1 to 2 apart.",
                        Platform::LogType::Error));
  EXPECT_TRUE(
      ExpectLog("The right number 4 is not on the drum of 1 to 2.", Platform::LogType::Error));
  // Three tiles for two numbers repeat one: after 2 and 1 the count starts over with 2. The right
  // number 4 cannot be reached on this drum, and each of the two mismatches has its own error
  // line.
  EXPECT_EQ(Reading(), (std::vector<int>{2, 1, 2}));
  Swipe(-3.0f);
  EXPECT_EQ(lesson->SelectedNumber(), CentreNumber());
}

}  // namespace drum_lesson_tests
}  // namespace Velmoor::App::Classroom::Testing
