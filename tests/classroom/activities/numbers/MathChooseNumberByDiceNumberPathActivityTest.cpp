// The dice number path: the start of the handle, the plate, the tiles lit and sounded by the
// handle, the answer, the two hints and the inactivity tutorial, on a lesson built in code.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classroom/activities/kit/HorizontalLayoutGroup2D.h"
#include "classroom/activities/kit/HorizontalSlider2D.h"
#include "classroom/activities/numbers/ColorNumber.h"
#include "classroom/numbers/Dice.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/classroom/activities/numbers/DiceLessonsFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace dice_number_path_tests {

using Platform::Ref;
using ResultType = ClassroomActivityResult::ResultType;

// A dot counts as outlined only when it has a child named "Outline" and that child's own active
// flag is set. A dot without that child reads as not outlined instead of ending the test. The dot
// reference itself is not checked, so it has to be valid.
bool Outlined(const Ref<Platform::Transform>& dot) {
  const auto outline = dot->Find("Outline");
  return outline && outline->GameObject()->ActiveSelf();
}

// Gives one-based positions in ascending order, so the result compares directly with Numbers(1,
// n). A gap stays visible: dots one and three alone give {1, 3}.
std::vector<int> OutlinedDots(const Ref<Dice>& dice) {
  std::vector<int> outlined;
  for (std::size_t i = 0; i < dice->Items().size(); ++i) {
    if (Outlined(dice->Items()[i])) outlined.push_back(static_cast<int>(i) + 1);
  }
  return outlined;
}

// Both ends are included: Numbers(1, 4) is {1, 2, 3, 4}. When from is above to, the list is empty.
std::vector<int> Numbers(int from, int to) {
  std::vector<int> numbers;
  for (int n = from; n <= to; ++n) numbers.push_back(n);
  return numbers;
}

TEST_F(DiceNumberPathTest, TheHandleStartsOnOneOrOnTwoForTheNumberOneWithoutAStepSound) {
  struct Case {
    int number;
    int start;
    // Points at a sprite reference that outlives the table and is dereferenced only at the
    // comparison.
    const Ref<Platform::Sprite>* plate;
  };
  // The pair 5 and 6 pins the border between the square and the rectangular plate. The number 1 is
  // the only row starting on 2, because a start on 1 would already be the right answer.
  const std::vector<Case> cases = {{1, 2, &square},
                                   {3, 1, &square},
                                   {5, 1, &square},
                                   {6, 1, &rectangular},
                                   {9, 1, &rectangular}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    Show({{"number", std::to_string(c.number)}});
    EXPECT_EQ(lesson->SelectedNumber(), c.start);
    EXPECT_EQ(Lit(), Numbers(1, c.start));
    // Read straight after the lesson is shown, with no frame stepped between, so a sound set off
    // by placing the handle would be caught here.
    EXPECT_TRUE(StepSoundsPlaying().empty());
    EXPECT_EQ(lesson->_plate->Sprite(), *c.plate);
    EXPECT_EQ(lesson->_dice->CurrentNumber(), c.number);
    EXPECT_NEAR(lesson->_slider->HandlePosition().x, HandleX(c.start, 10), 1e-4f);
    EXPECT_EQ(lesson->CheckResult(), ResultType::Failed) << "the start is never the answer";
  }
}

// Without a numbersCount property the path has ten tiles, which is what the first half relies on.
TEST_F(DiceNumberPathTest, TilesShowOneToTheCountAndAreKeptUntilTheCountChanges) {
  Show({{"number", "3"}});
  ASSERT_EQ(lesson->Numbers().size(), 10u);
  for (int i = 0; i < 10; ++i) {
    const auto& tile = lesson->Numbers()[static_cast<std::size_t>(i)];
    EXPECT_EQ(tile->CurrentNumber(), i + 1);
    EXPECT_EQ(tile->SpriteRenderer()->Sprite()->Name(), std::to_string(i + 1));
  }
  // The handle starts on 1, so the first two tiles lie on either side of the border between lit
  // and dark.
  EXPECT_EQ(lesson->Numbers()[0]->SpriteRenderer()->Color(), lesson->Numbers()[0]->_activeColor);
  EXPECT_EQ(lesson->Numbers()[1]->SpriteRenderer()->Color(), lesson->Numbers()[1]->_defaultColor);
  // A copy of the list, so the comparison after the reset is with the tiles held before it and not
  // with the list itself.
  const auto first = lesson->Numbers();
  lesson->ResetState(ResultType::Passed);
  EXPECT_EQ(lesson->Numbers(), first);

  struct Case {
    const char* count;
    int tiles;
    // A null pointer means that the log is not looked at for this row.
    const char* logged;
  };
  const std::vector<Case> cases = {
      {"5", 5, nullptr},
      {"8", 8, nullptr},
      {"0", 10, "A number path of 0 tiles cannot be laid; 10 tiles are used."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    // Emptied for each row, so a message found below was logged by this row's lesson.
    ClearLog();
    Show({{"number", "3"}, {"numbersCount", c.count}});
    Step();
    EXPECT_EQ(lesson->NumbersCount(), c.tiles);
    EXPECT_EQ(lesson->Numbers().size(), static_cast<std::size_t>(c.tiles));
    // The row must hold exactly the new number of children. Going from 10 to 5, then 8, then 10
    // tiles, any left over from the former count would make this too high.
    EXPECT_EQ(lesson->_numbersLayout->ChildrenCount(), c.tiles);
    // The slider's upper end follows the tile count, so the handle's last stop is the last tile.
    EXPECT_EQ(lesson->_slider->_maxValue, static_cast<float>(c.tiles));
    EXPECT_EQ(Lit(), std::vector<int>{1});
    if (c.logged != nullptr) {
      EXPECT_TRUE(ExpectLog(c.logged, Platform::LogType::Error));
    }
  }
}

TEST_F(DiceNumberPathTest, EachHandleStepLightsOrDarkensTilesWithTheirStepSoundsTogether) {
  Show({{"number", "7"}});
  struct Move {
    float value;
    std::vector<int> lit;
    std::vector<int> sounds;
  };
  // The rows form one journey from the start on 1, so their order matters. Going up from 3 to 5
  // sounds 3, 4 and 5. Going down from 5 to 3 sounds only the darkened tiles 4 and 5, not the tile
  // reached. Staying on 3 sounds nothing.
  const std::vector<Move> moves = {
      {3.0f, {1, 2, 3}, {1, 2, 3}},
      {5.0f, {1, 2, 3, 4, 5}, {3, 4, 5}},  // the tile the handle left sounds too
      {3.0f, {1, 2, 3}, {4, 5}},
      {3.0f, {1, 2, 3}, {}},
      {1.0f, {1}, {2, 3}},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(m.value);
    lesson->_slider->SetValue(m.value);
    EXPECT_EQ(Lit(), m.lit);
    EXPECT_EQ(StepSoundsPlaying(), m.sounds);
    EXPECT_EQ(lesson->SelectedNumber(), static_cast<int>(m.value));
    // Clears the sounds of this move, so the next row sees only its own.
    Quiet();
  }
  // A reset darkens the path silently.
  lesson->_slider->SetValue(6.0f);
  // Without this the sounds of the move to 6 would still be playing and would be taken for sounds
  // of the reset.
  Quiet();
  lesson->ResetState(ResultType::Passed);
  EXPECT_EQ(Lit(), std::vector<int>{1});
  EXPECT_TRUE(StepSoundsPlaying().empty());
}

TEST_F(DiceNumberPathTest, AHandleValueRoundsToTheNearestNumberAndHalvesToTheEvenOne) {
  Show({{"number", "4"}});
  // Rounding halves upwards would pass 3.5 and 5.5 but give 3 for 2.5 and 5 for 4.5, so those two
  // rows tell the two rules apart.
  const std::vector<std::pair<float, int>> cases = {{2.5f, 2}, {3.5f, 4}, {2.6f, 3},
                                                    {1.4f, 1}, {4.5f, 4}, {5.5f, 6}};
  for (const auto& [value, number] : cases) {
    SCOPED_TRACE(value);
    // Calls the handler directly, so the fraction arrives unchanged whatever the slider would do
    // with it.
    lesson->NumberChangedHandler(value);
    EXPECT_EQ(lesson->SelectedNumber(), number);
    EXPECT_EQ(Lit(), Numbers(1, number));
  }
}

TEST_F(DiceNumberPathTest, ANumberBeyondThePathCannotBeReachedAndEveryAcceptFails) {
  Show({{"number", "12"}});
  // The target lies far past the end of the row. The handle has to stop on the last tile, 10,
  // which can never equal 12.
  lesson->_slider->Move(100.0f);
  StepSeconds(1.5f);
  EXPECT_EQ(lesson->SelectedNumber(), 10);
  EXPECT_EQ(Lit(), Numbers(1, 10));
  EXPECT_EQ(lesson->CheckResult(), ResultType::Failed);
  lesson->UpdateResult({});
  EXPECT_EQ(lesson->Result().Result, ResultType::Failed);
  EXPECT_EQ(lesson->FailureCounter, 1);
}

TEST_F(DiceNumberPathTest, AChildWhoDragsTheTurtleToTheDotsOpensTheGates) {
  Show({{"number", "4"}});
  // Move takes a horizontal position, not a number, and the handle travels there over several
  // frames. HandleX turns tile 4 of 10 into that position.
  lesson->_slider->Move(HandleX(4, 10));
  std::vector<int> numbers;
  for (int frame = 0; frame < 90; ++frame) {
    // Only changes are recorded. The empty test comes first because back() needs at least one
    // element. A handle that jumped over a tile would leave a list such as {1, 2, 4} and fail the
    // comparison after the loop.
    if (numbers.empty() || numbers.back() != lesson->SelectedNumber()) {
      numbers.push_back(lesson->SelectedNumber());
      EXPECT_EQ(Lit(), Numbers(1, lesson->SelectedNumber()));
    }
    Step();
  }
  EXPECT_EQ(numbers, Numbers(1, 4)) << "the tiles light one by one";
  EXPECT_EQ(Lit(), Numbers(1, 4));
  EXPECT_EQ(lesson->CheckResult(), ResultType::Completed);
  bool ended = false;
  lesson->UpdateResult([&] { ended = true; });
  EXPECT_EQ(lesson->Result().Result, ResultType::Completed);
  EXPECT_TRUE(GatesTrigger(*lesson, "Right"));
  // The callback is due once the mascot has finished, so its time has to pass before the flag is
  // read.
  StepSeconds(kMascotSeconds + 0.2f);
  EXPECT_TRUE(ended);
}

TEST_F(DiceNumberPathTest, TheFirstHintSpeaksBothPhrasesAndTheHandComesWithTheSecond) {
  Show({{"number", "3"}});
  // Lets the task explanation end first; otherwise the silence expected below would be broken by
  // it.
  StepSeconds(kPhraseSeconds + 0.1f);
  AcceptAndRestart(*lesson);
  ASSERT_EQ(lesson->FailureCounter, 1);
  EXPECT_FALSE(ScreenLocked());
  // Stops 0.05 s short of the pause's end, so the silence is checked while the pause still runs.
  StepSeconds(0.25f);
  EXPECT_EQ(Speaking(), "") << "a 0.3 s pause first";
  ASSERT_TRUE(StepUntilSpeaking(lesson->_lookHowManyCrystalAreOnGateAudioName, 0.2f));
  const auto hand = lesson->Transform()->Find("MovingHand");
  // The hand may not exist yet or may exist switched off; both count as hidden.
  EXPECT_TRUE(!hand || !hand->GameObject()->ActiveSelf());
  ASSERT_TRUE(StepUntilSpeaking(lesson->_moveTurtleToNumberAudioName, kPhraseSeconds + 0.3f));
  Step(2);
  // Looked up again because the first search may have found nothing.
  const auto shown = lesson->Transform()->Find("MovingHand");
  ASSERT_TRUE(shown);
  EXPECT_TRUE(shown->GameObject()->ActiveSelf());
}

TEST_F(DiceNumberPathTest, TheSecondHintCountsTheDotsAlongThePathAndRewinds) {
  struct Case {
    int number;
    bool rectangular;
  };
  // One number for each plate, so both gate highlights get their turn as the glowing one.
  for (const Case& c : {Case{3, false}, Case{6, true}}) {
    SCOPED_TRACE(c.number);
    Show({{"number", std::to_string(c.number)}});
    StepSeconds(kPhraseSeconds + 0.1f);
    AcceptAndRestart(*lesson);
    // Time for the first hint to play before the second failed accept, which brings the counter to
    // 2 and starts the counting hint.
    StepSeconds(2.5f);
    AcceptAndRestart(*lesson);
    ASSERT_EQ(lesson->FailureCounter, 2);
    EXPECT_TRUE(ScreenLocked());
    ASSERT_TRUE(StepUntilSpeaking(lesson->_letsCountCrystalsTogetherAudioName, 0.2f));
    for (int n = 1; n <= c.number; ++n) {
      SCOPED_TRACE(n);
      ASSERT_TRUE(StepUntilSpeaking(NumberPhrase(n), 3.0f));
      // Waits until just before the number phrase ends, when dot, tile and handle for n must be in
      // place and n + 1 must not have begun.
      StepSeconds(kNumberSeconds - 0.05f);
      EXPECT_EQ(OutlinedDots(lesson->_dice), Numbers(1, n));
      EXPECT_EQ(Lit(), Numbers(1, n)) << "the handle walks along";
      EXPECT_EQ(lesson->SelectedNumber(), n);
    }
    const Ref<Platform::GameObject> glowing =
        c.rectangular ? lesson->_gatesHighlightRectangular : lesson->_gatesHighlight;
    const Ref<Platform::GameObject> other =
        c.rectangular ? lesson->_gatesHighlight : lesson->_gatesHighlightRectangular;
    ASSERT_TRUE(StepUntilSpeaking(config->NowTryToSolveItYourselfAudioName(), 2.0f));
    EXPECT_TRUE(glowing->ActiveSelf());
    EXPECT_FALSE(other->ActiveSelf());
    EXPECT_TRUE(ScreenLocked());
    // The rewind: highlight and outlines go, the path starts again, the task is explained.
    ASSERT_TRUE(StepUntilSpeaking(kTaskPhrase, 6.0f));
    Step(2);
    EXPECT_FALSE(glowing->ActiveSelf());
    EXPECT_TRUE(OutlinedDots(lesson->_dice).empty());
    EXPECT_EQ(lesson->SelectedNumber(), 1);
    EXPECT_EQ(Lit(), std::vector<int>{1});
    EXPECT_FALSE(ScreenLocked());
    // Lets the task explanation run out, so the next case starts in silence.
    StepSeconds(kPhraseSeconds);
  }
}

TEST_F(DiceNumberPathTest, TheTutorialHandMovesAlongThePathUntilTheHandleMoves) {
  Show({{"number", "5"}});
  Step(3);
  const auto hand = lesson->Transform()->Find("MovingHand");
  ASSERT_TRUE(hand) << "the hand starts with the task explanation";
  EXPECT_TRUE(hand->GameObject()->ActiveSelf());
  EXPECT_LT(hand->Position().x, -4.0f);
  StepSeconds(2.5f);
  EXPECT_GT(hand->Position().x, 0.0f) << "towards the end of the path";
  EXPECT_NEAR(hand->Position().y, lesson->_slider->HandlePosition().y, 1e-4f);

  // A real handle move ends the hand's run; the longer wait after it shows that no further run
  // begins.
  lesson->_slider->Move(HandleX(2, 10));
  StepSeconds(0.5f);
  EXPECT_FALSE(hand->GameObject()->ActiveSelf());
  StepSeconds(6.0f);
  EXPECT_FALSE(hand->GameObject()->ActiveSelf()) << "no new run once the handle moved";
  // The accept-button hand: 10 s after the last change.
  StepSeconds(3.0f);
  EXPECT_FALSE(NextHandShown());
  // Restarts the 10 s wait. After another 9.5 s the button hand must still be hidden, though about
  // 19 s have passed since the first move; one second more takes it past 10 s.
  lesson->_slider->SetValue(4.0f);
  StepSeconds(9.5f);
  EXPECT_FALSE(NextHandShown()) << "each change postpones it";
  StepSeconds(1.0f);
  EXPECT_TRUE(NextHandShown());
}

TEST_F(DiceNumberPathTest, ALessonWithoutItsSceneParksLogsAndStillJudgesAndHints) {
  // The parts are removed before the lesson is shown, so the setup itself meets the gaps.
  lesson->_slider = {};
  lesson->_numbersLayout = {};
  lesson->_dice = {};
  lesson->_plate = {};
  lesson->_gatesHighlight = {};
  lesson->_numbersSound.clear();
  Show({{"number", "2"}});
  EXPECT_TRUE(ExpectLog("The number path's slider is missing.", Platform::LogType::Error));
  EXPECT_TRUE(ExpectLog("The number path's row or its tile template is missing.",
                        Platform::LogType::Error));
  EXPECT_TRUE(ExpectLog("The dice are missing.", Platform::LogType::Error));
  EXPECT_EQ(lesson->SelectedNumber(), 1);
  // With no slider to move, the handler is the only way in. Setting 2 gives the right answer, and
  // setting 1 afterwards makes the two accepts below fail, as the hints need.
  lesson->NumberChangedHandler(2.0f);
  EXPECT_EQ(lesson->CheckResult(), ResultType::Completed);
  lesson->NumberChangedHandler(1.0f);
  AcceptAndRestart(*lesson);
  StepSeconds(2.5f);
  AcceptAndRestart(*lesson);
  ASSERT_TRUE(StepUntilSpeaking(kTaskPhrase, 20.0f)) << "the second hint runs to its end";
  EXPECT_FALSE(ScreenLocked());
}

}  // namespace dice_number_path_tests
}  // namespace Velmoor::App::Classroom::Testing
