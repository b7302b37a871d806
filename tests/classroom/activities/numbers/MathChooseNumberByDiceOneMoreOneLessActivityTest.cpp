// Dice one more / one less: the dealt tiles, the cubes, the answer and its sentence, the two
// hints and the inactivity tutorial, on a lesson built in code.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "classroom/activities/kit/Mathpath.h"
#include "classroom/numbers/SelectableTextNumber.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextLabel.h"
#include "tests/classroom/activities/numbers/DiceLessonsFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace dice_one_more_tests {

using Platform::Ref;
using ResultType = ClassroomActivityResult::ResultType;

// Positions are zero-based, so the strip lit up to the number 5 gives {0, 1, 2, 3, 4}.
std::vector<int> Highlighted(const Ref<Mathpath>& strip) {
  std::vector<int> on;
  for (int i = 0; i < strip->NumbersCount(); ++i) {
    if (strip->IsHighlighted(i)) on.push_back(i);
  }
  return on;
}

// The first tile that does not show the number.
Ref<SelectableTextNumber> TileNotShowing(const std::vector<Ref<SelectableTextNumber>>& tiles,
                                         int value) {
  // Empty entries are skipped, because a test may have removed a tile. When every tile shows the
  // value, the result is an empty reference.
  for (const auto& tile : tiles) {
    if (tile && tile->CurrentNumber() != value) return tile;
  }
  return {};
}

TEST_F(DiceOneMoreOneLessTest, TheRightNumberLiesOnOneRandomTileAmongDistinctOthers) {
  struct Case {
    const char* what;
    Properties properties;
    // The scripted random draws in the order they are used: first the position of the right tile,
    // then values for the other tiles from left to right. In the first row 2 puts the right number
    // 5 on the third tile, and 7, 1, 9, 3 fill the rest.
    std::vector<int> draws;
    int right;
    std::vector<int> tiles;
    int maxNumber;
  };
  // In the "less" row 0 puts the right number 3 on the first tile. The draw 3 is then refused
  // because it is dealt already, 6 is taken, the second 6 is refused, and 2, 8, 10 fill the
  // remaining tiles. In the last row the right number 10 is placed although maxNumber is 5, as the
  // limit binds only the other tiles.
  const std::vector<Case> cases = {
      {"more",
       {{"number", "4"}, {"more", "true"}, {"maxNumber", "10"}},
       {2, 7, 1, 9, 3},
       5,
       {7, 1, 5, 9, 3},
       10},
      // A value already dealt is drawn again.
      {"less",
       {{"number", "4"}, {"maxNumber", "10"}},
       {0, 3, 6, 6, 2, 8, 10},
       3,
       {3, 6, 2, 8, 10},
       10},
      {"a small maxNumber becomes 5",
       {{"number", "4"}, {"more", "true"}, {"maxNumber", "3"}},
       {4, 1, 2, 3, 4},
       5,
       {1, 2, 3, 4, 5},
       5},
      {"the right number may lie above maxNumber",
       {{"number", "9"}, {"more", "true"}, {"maxNumber", "5"}},
       {1, 5, 4, 3, 2},
       10,
       {5, 10, 4, 3, 2},
       5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Drops draws left over from the row before, which would otherwise shift every draw of this
    // one.
    Platform::Random::ClearScript();
    for (int draw : c.draws) Platform::Random::Script({draw});
    Show(c.properties);
    EXPECT_EQ(lesson->RightNumber(), c.right);
    EXPECT_EQ(TileValues(), c.tiles);
    EXPECT_EQ(lesson->MaxNumber(), c.maxNumber);
    // Later resets deal again within the same rule.
    lesson->ResetState(ResultType::Passed);
    // This deal has no scripted draws of its own, so only the rule can be checked: five distinct
    // values, the right number once, and the others from 1 to maxNumber.
    const std::vector<int> again = TileValues();
    EXPECT_EQ(std::set<int>(again.begin(), again.end()).size(), 5u);
    EXPECT_EQ(std::count(again.begin(), again.end(), c.right), 1);
    for (int value : again) {
      EXPECT_TRUE(value == c.right || (value >= 1 && value <= c.maxNumber)) << value;
    }
    EXPECT_EQ(lesson->MaxNumber(), c.maxNumber);
  }
}

TEST_F(DiceOneMoreOneLessTest, ADrawThatKeepsMeetingDealtValuesGivesUpForTheLowestFreeOne) {
  // The 0 puts the right number 5 on the first tile. The hundred fives that follow all meet it, so
  // the second tile gets 1, the lowest value not yet dealt. The last three draws fill the
  // remaining tiles.
  Platform::Random::Script({0});
  for (int i = 0; i < 100; ++i) Platform::Random::Script({5});
  Platform::Random::Script({2, 3, 4});
  Show({{"number", "4"}, {"more", "true"}, {"maxNumber", "5"}});
  EXPECT_EQ(TileValues(), (std::vector<int>{5, 1, 2, 3, 4}));
  EXPECT_TRUE(ExpectLog("Gave up drawing a tile value after 100 draws; 1 is used.",
                        Platform::LogType::Warning));
}

TEST_F(DiceOneMoreOneLessTest, TheBoxDropsOneCubeUpToFiveAndTheSecondAfterTheFirstHasLanded) {
  struct Case {
    int number;
    int edge1;
    int edge2;  // 0: the second cube stays up
  };
  // The first cube shows the number up to 5 and the second the rest: 7 splits into 5 and 2, 10
  // into 5 and 5. The rows 3 and 5 need no second cube.
  for (const Case& c : {Case{3, 3, 0}, Case{5, 5, 0}, Case{7, 5, 2}, Case{10, 5, 5}}) {
    SCOPED_TRACE(c.number);
    Show({{"number", std::to_string(c.number)}, {"more", "true"}});
    Step();
    EXPECT_FALSE(Falling(lesson->_cube1));
    lesson->CubeButtonClickHandler();
    EXPECT_TRUE(lesson->IsCubeDropped());
    EXPECT_TRUE(Playing("DiceDrop"));
    // The fall is read two frames after the press, not at once.
    Step(2);
    EXPECT_TRUE(Falling(lesson->_cube1));
    EXPECT_EQ(lesson->_cube1->GetInteger("Cube_edge"), c.edge1);
    // Ends shortly before the first cube lands; the 0.2 s further on pass the landing. Together
    // the two waits pin the moment at which the second cube may start.
    StepSeconds(kFallSeconds - 0.1f);
    EXPECT_FALSE(Falling(lesson->_cube2)) << "not before the first cube has landed";
    StepSeconds(0.2f);
    EXPECT_EQ(Falling(lesson->_cube2), c.edge2 != 0);
    EXPECT_EQ(lesson->_cube2->GetInteger("Cube_edge"), c.edge2) << "0: never set";
    // The limit leaves room for a second fall, which the rows 7 and 10 need before the phrase may
    // begin.
    ASSERT_TRUE(StepUntilSpeaking("Dice_Task2_More", kFallSeconds + 0.2f))
        << "the second part of the task once the cubes are down";
    // Pressed again, the cubes go up and fall again.
    lesson->CubeButtonClickHandler();
    // One frame after the second press the cube is up, and two frames later it is falling again.
    // Checking only the later state would miss a cube that never went up.
    Step();
    EXPECT_FALSE(Falling(lesson->_cube1));
    Step(2);
    EXPECT_TRUE(Falling(lesson->_cube1));
    // The next reset puts them up.
    lesson->ResetState(ResultType::Passed);
    Step(2);
    EXPECT_FALSE(Falling(lesson->_cube1));
    EXPECT_FALSE(Falling(lesson->_cube2));
    EXPECT_FALSE(lesson->IsCubeDropped());
  }
}

TEST_F(DiceOneMoreOneLessTest, MoreDotsThanTwoCubesShowAreLoggedAndTheLessonStillPlays) {
  Show({{"number", "12"}, {"more", "true"}});
  EXPECT_TRUE(ExpectLog("Two cubes show at most 10 dots, not 12.", Platform::LogType::Error));
  DropCubes();
  // The rest above 5 is passed on unclamped: 12 - 5 = 7.
  EXPECT_EQ(lesson->_cube2->GetInteger("Cube_edge"), 7);
  // One more than 12 is 13, which is dealt and accepted like any other right number.
  TileShowing(13)->ButtonClickHandler();
  EXPECT_EQ(lesson->CheckResult(), ResultType::Completed);
}

TEST_F(DiceOneMoreOneLessTest, TheRightTileWithoutTheBoxFails) {
  Show({{"number", "4"}, {"more", "true"}});
  // The pick is registered, but with the box never pressed the right number alone does not
  // complete the lesson.
  TileShowing(5)->ButtonClickHandler();
  EXPECT_EQ(lesson->SelectedNumber(), 5);
  EXPECT_EQ(lesson->CheckResult(), ResultType::Failed);
  lesson->UpdateResult({});
  EXPECT_EQ(lesson->Result().Result, ResultType::Failed);
  EXPECT_EQ(lesson->FailureCounter, 1);
  // The sentence belongs to a completed lesson, so a failed accept leaves the text empty.
  EXPECT_EQ(text->Text(), "");
}

TEST_F(DiceOneMoreOneLessTest, AChildWhoDropsTheCubesAndPicksTheRightTileGetsTheSentence) {
  struct Case {
    const char* more;
    int right;
    const char* sentence;
  };
  for (const Case& c :
       {Case{"true", 5, "5 is one more than 4"}, Case{"false", 3, "3 is one less than 4"}}) {
    SCOPED_TRACE(c.more);
    Show({{"number", "4"}, {"more", c.more}, {"maxNumber", "10"}});
    DropCubes();
    // A change of mind: the last tile tapped is the answer, one tile selected at a time.
    const auto wrong = TileNotShowing(lesson->_numbers, c.right);
    // Without a wrong tile there is nothing to change from, and the tap below would go through an
    // empty reference.
    ASSERT_TRUE(wrong);
    wrong->ButtonClickHandler();
    EXPECT_TRUE(Playing("NumberButton"));
    EXPECT_EQ(lesson->CheckResult(), ResultType::Failed);
    // The second tap has to deselect the first tile as well as select its own, since the last tap
    // alone is judged.
    TileShowing(c.right)->ButtonClickHandler();
    EXPECT_FALSE(wrong->IsSelected());
    EXPECT_TRUE(TileShowing(c.right)->IsSelected());
    EXPECT_EQ(lesson->CheckResult(), ResultType::Completed);
    // A wrong tile was tapped above, yet the mascot's flag stays off; the same tap during the
    // second hint sets it.
    EXPECT_FALSE(lesson->_mossel->GetBool("Nonono")) << "no reaction outside the hints";
    bool ended = false;
    lesson->UpdateResult([&] { ended = true; });
    EXPECT_EQ(lesson->Result().Result, ResultType::Completed);
    EXPECT_EQ(text->Text(), c.sentence);
    EXPECT_TRUE(GatesTrigger(*lesson, "Right"));
    StepSeconds(kMascotSeconds + 0.2f);
    EXPECT_TRUE(ended);
    // The next reset forgets the pick and the sentence.
    lesson->ResetState(ResultType::Passed);
    // -1 stands for no tile picked.
    EXPECT_EQ(lesson->SelectedNumber(), -1);
    EXPECT_FALSE(TileShowing(c.right)->IsSelected());
    EXPECT_EQ(text->Text(), "");
  }
}

TEST_F(DiceOneMoreOneLessTest, TheFirstHintNamesTheBoxForTheDirection) {
  for (const char* more : {"true", "false"}) {
    SCOPED_TRACE(more);
    Show({{"number", "4"}, {"more", more}});
    const std::string hint = std::string(more) == "true" ? lesson->_clickBoxWithOneMoreAudioName
                                                         : lesson->_clickBoxWithOneLessAudioName;
    // The task explanation has to end first, so that the phrase found after the accept is the
    // hint.
    StepSeconds(kPhraseSeconds + 0.1f);
    AcceptAndRestart(*lesson);
    ASSERT_EQ(lesson->FailureCounter, 1);
    EXPECT_TRUE(StepUntilSpeaking(hint, 0.2f));
    EXPECT_FALSE(ScreenLocked());
    // Lets the hint finish before the box is pressed, so the next phrase awaited is the one that
    // follows the fall.
    StepSeconds(kPhraseSeconds);
    // The second attempt still hears the second part of the task after the fall.
    lesson->CubeButtonClickHandler();
    EXPECT_TRUE(StepUntilSpeaking(
        std::string(more) == "true" ? "Dice_Task2_More" : "Dice_Task2_Less", kFallSeconds));
    StepSeconds(kPhraseSeconds);
  }
}

TEST_F(DiceOneMoreOneLessTest, TheSecondHintCountsTheDotsOnTheStripAndWaitsForTheRightTile) {
  struct Case {
    const char* more;
    int right;
    // Everything spoken from the second failed accept to the repeated task explanation, in order.
    std::vector<std::string> phrases;
    std::vector<int> stripLit;
  };
  // For one more, the count runs to 4, then comes the extra phrase and 5. For one less, it runs to
  // 4 and steps back to 3. The strip ends lit up to the right number, so 5 gives positions 0 to 4
  // and 3 gives 0 to 2.
  const std::vector<Case> cases = {
      {"true",
       5,
       {lesson->_clickBoxAndLetsSeeWhatNumberAudioName, lesson->_letsCountDotsTogetherAudioName,
        NumberPhrase(1), NumberPhrase(2), NumberPhrase(3), NumberPhrase(4), lesson->_andOneMore,
        NumberPhrase(5), lesson->_thisNumberOneMoreAudioName, lesson->_soHereItIsAudioName,
        config->NowTryToSolveItYourselfAudioName(), kTaskPhrase},
       {0, 1, 2, 3, 4}},
      {"false",
       3,
       {lesson->_clickBoxAndLetsSeeWhatNumberAudioName, lesson->_letsCountDotsTogetherAudioName,
        NumberPhrase(1), NumberPhrase(2), NumberPhrase(3), NumberPhrase(4), NumberPhrase(3),
        lesson->_thisNumberOneLessAudioName, lesson->_soHereItIsAudioName,
        config->NowTryToSolveItYourselfAudioName(), kTaskPhrase},
       {0, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.more);
    Show({{"number", "4"}, {"more", c.more}, {"maxNumber", "10"}});
    StepSeconds(kPhraseSeconds + 0.1f);
    AcceptAndRestart(*lesson);
    // Lets the first hint's phrase end before the second failed accept, which starts the counting
    // hint.
    StepSeconds(kPhraseSeconds + 0.1f);
    AcceptAndRestart(*lesson);
    ASSERT_EQ(lesson->FailureCounter, 2);
    EXPECT_TRUE(ScreenLocked());

    std::vector<std::string> heard;
    bool pressed = false;
    bool answered = false;
    Ref<SelectableTextNumber> right;
    // At most 2400 frames, so a hint that stalls ends the loop and shows up as a short list of
    // phrases rather than a hanging test.
    for (int frame = 0; frame < 60 * 40 && !(heard.size() == c.phrases.size()); ++frame) {
      const std::string now = Speaking();
      // A phrase is stored only when it differs from the last one stored, as it is heard over many
      // frames. The 3 spoken twice in the "less" row still counts twice because 4 lies between.
      if (!now.empty() && (heard.empty() || heard.back() != now)) heard.push_back(now);
      // An unlocked screen, once the hint has begun to speak, is the sign that it waits for the
      // box. The flag limits the press to one.
      if (!pressed && !ScreenLocked() && !heard.empty()) {
        // The hint waits for the box alone: the tiles take no tap.
        EXPECT_FALSE(TileCollidersEnabled());
        pressed = true;
        lesson->CubeButtonClickHandler();
      }
      if (!answered && now == lesson->_soHereItIsAudioName) {
        right = TileShowing(c.right);
        ASSERT_TRUE(right);
        EXPECT_TRUE(Outlined(right));
        EXPECT_EQ(Highlighted(lesson->_mathPath), c.stripLit);
        // The dots are found under the name for the number on the cubes, 4, and not under the
        // right number.
        const auto clone = lesson->_diceHighlightsRoot->Transform()->Find("Dots4");
        ASSERT_TRUE(clone);
        const auto dots = clone->GetComponentsInChildren<Platform::SpriteRenderer>(true);
        ASSERT_EQ(dots.size(), 4u);
        for (const auto& dot : dots) EXPECT_TRUE(dot->Enabled());
        // Both sides are truth values: the fourth dot must be grey for one less and must not be
        // grey for one more.
        EXPECT_EQ(dots[3]->Color() == Platform::Color(0.5f, 0.5f, 0.5f, 1.0f),
                  std::string(c.more) == "false")
            << "one less takes the last dot away";
        EXPECT_TRUE(TileCollidersEnabled());
        EXPECT_FALSE(BoxColliderEnabled());
        EXPECT_FALSE(ScreenLocked()) << "the child can tap the right tile";
        // The wrong tile is tapped first to see the mascot's reaction; the right tile then ends
        // the hint's wait.
        TileNotShowing(lesson->_numbers, c.right)->ButtonClickHandler();
        EXPECT_TRUE(lesson->_mossel->GetBool("Nonono"));
        right->ButtonClickHandler();
        answered = true;
      }
      Step();
    }
    // The checks inside the loop run only if their moments came, so both flags have to confirm
    // that they did.
    EXPECT_TRUE(pressed);
    EXPECT_TRUE(answered);
    EXPECT_EQ(heard, c.phrases) << "no second part of the task after this fall";
    // The rewind: a fresh deal with the cubes up and the strip gone.
    Step(2);
    EXPECT_FALSE(lesson->_diceHighlightsRoot->Transform()->Find("Dots4"));
    // The reference taken during the hint still leads to the tile that was outlined, whatever
    // number it shows after the new deal.
    EXPECT_FALSE(Outlined(right));
    EXPECT_EQ(lesson->SelectedNumber(), -1);
    EXPECT_FALSE(lesson->IsCubeDropped());
    EXPECT_FALSE(lesson->_mathPath->GameObject()->ActiveSelf());
    EXPECT_TRUE(BoxColliderEnabled());
    EXPECT_FALSE(ScreenLocked());
    // Lets the explanation end, so the next row does not start over its sound.
    StepSeconds(kPhraseSeconds);
  }
}

TEST_F(DiceOneMoreOneLessTest, TheTutorialPointsAtTheBoxThenBlinksTheHintAndTheTiles) {
  Show({{"number", "3"}, {"more", "true"}});
  StepSeconds(4.9f);
  // Searches anew at each call, because the hand may not exist at the first look.
  const auto hand = [this] { return lesson->Transform()->Find("HelpHand"); };
  EXPECT_TRUE(!hand() || !hand()->GameObject()->ActiveSelf());
  // 4.9 s and 0.2 s together pass the 5 s mark, so the two checks enclose the moment the hand
  // appears.
  StepSeconds(0.2f);
  ASSERT_TRUE(hand());
  EXPECT_TRUE(hand()->GameObject()->ActiveSelf()) << "5 s after the task explanation";
  EXPECT_EQ(hand()->Position(), lesson->_cube1->Transform()->Position());
  StepSeconds(1.6f);
  EXPECT_FALSE(hand()->GameObject()->ActiveSelf());

  // With the cubes down the tutorial turns from the box to the text and the tiles.
  DropCubes();
  EXPECT_EQ(text->Text(), "Tutorial more");
  for (const auto& tile : lesson->_numbers) EXPECT_TRUE(Outlined(tile)) << "the tiles blink";
  StepSeconds(3.0f);
  for (const auto& tile : lesson->_numbers) EXPECT_FALSE(Outlined(tile)) << "and fade out";
  // 3.0 s and 4.5 s make 7.5 s, just past the 7 s after which the tiles blink again.
  StepSeconds(4.5f);
  for (const auto& tile : lesson->_numbers) EXPECT_TRUE(Outlined(tile)) << "again after 7 s";
  lesson->_numbers[0]->ButtonClickHandler();
  Step(2);
  for (const auto& tile : lesson->_numbers) EXPECT_FALSE(Outlined(tile)) << "a tap stops them";
  StepSeconds(9.5f);
  EXPECT_FALSE(NextHandShown());
  // Any tile restarts the 10 s wait, not only the right one. The hand stays hidden 9.5 s after
  // this tap and shows at 10.5 s.
  lesson->_numbers[1]->ButtonClickHandler();
  StepSeconds(9.5f);
  EXPECT_FALSE(NextHandShown()) << "each tap postpones the accept-button hand";
  StepSeconds(1.0f);
  EXPECT_TRUE(NextHandShown());

  // Accept stops the tutorial: the hint text is opaque again.
  text->SetAlpha(0.5f);
  // The alpha set by hand stands for a blink caught halfway; accepting must bring it back to 1.
  lesson->UpdateResult({});
  EXPECT_EQ(text->Alpha(), 1.0f);
}

TEST_F(DiceOneMoreOneLessTest, ALessonWithoutItsScenePartsLogsAndStillJudgesAndHints) {
  // Removed before the lesson is shown, so that dealing, dropping and both hints all have to cope
  // with the gaps.
  lesson->_cube1 = {};
  lesson->_cube2 = {};
  lesson->_mathPath = {};
  lesson->_text = {};
  lesson->_diceHighlights.clear();
  lesson->_numbers[2] = {};
  // The right number on the first tile at every deal; the mascot's thinking draws once.
  const auto deal = [] { Platform::Random::Script({0, 1, 2, 3, 4}); };
  // The first draw puts the right number 5 on the first tile, which exists. A free draw could put
  // it on the removed one, and the second hint would have no right tile to tap.
  deal();
  Show({{"number", "4"}, {"more", "true"}});
  EXPECT_TRUE(ExpectLog("Answer tile 2 is missing.", Platform::LogType::Error));
  lesson->CubeButtonClickHandler();
  EXPECT_TRUE(ExpectLog("The first dice cube is missing.", Platform::LogType::Error));
  // The box counts as pressed even though there is no cube to fall.
  EXPECT_TRUE(lesson->IsCubeDropped());
  // Each failed accept restarts the lesson and deals again, so the draws are scripted anew before
  // it.
  deal();
  AcceptAndRestart(*lesson);
  StepSeconds(kPhraseSeconds + 0.1f);
  deal();
  // One draw more than a deal needs, for the mascot's thinking.
  Platform::Random::Script({1});
  AcceptAndRestart(*lesson);
  bool pressed = false;
  bool answered = false;
  // Ends when the task explanation is heard again or after 2400 frames; the check after the loop
  // tells the two apart.
  for (int frame = 0; frame < 60 * 40 && Speaking() != kTaskPhrase; ++frame) {
    if (!pressed && !ScreenLocked()) {
      pressed = true;
      lesson->CubeButtonClickHandler();
    }
    if (!answered && Speaking() == lesson->_soHereItIsAudioName) {
      answered = true;
      // The script keeps the right number on the first tile, so this tap is the one the hint waits
      // for.
      lesson->_numbers[0]->ButtonClickHandler();
    }
    Step();
  }
  EXPECT_EQ(Speaking(), kTaskPhrase) << "the second hint runs to its end";
  EXPECT_TRUE(answered);
  EXPECT_TRUE(ExpectLog("No dot highlight for 4.", Platform::LogType::Error));
}

}  // namespace dice_one_more_tests
}  // namespace Velmoor::App::Classroom::Testing
