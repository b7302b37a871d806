// The missing part on a scene built like its view template: gates, mascot, three ten frames of
// ten cells with a light per cell, the drum, the equation label and the highlight.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "classroom/activities/kit/Scroll2D.h"
#include "classroom/activities/numbers/MathChooseNumberMissingWithCounterActivity.h"
#include "classroom/numbers/LightableTextNumber.h"
#include "classroom/numbers/TenFrame.h"
#include "platform/animation/Animator.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/classroom/activities/numbers/CountingLessonFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace missing_part_tests {

using Platform::Ref;
using ResultType = ClassroomActivityResult::ResultType;
using Missing = MathChooseNumberMissingWithCounterActivity;

// Plays whole rounds of the missing-part lesson: SetUp builds the scene under an inactive root,
// Show deals a number, the drum is turned or tapped, and the answer goes through UpdateResult.
// Progress is read from the shared list of spoken phrases, the three frames' current numbers, the
// cell lights and the equation text. A hint is reached either by a real wrong answer or by setting
// FailureCounter just before ResetState. Waits run one after another on the same lesson time, so
// lengthening one shifts what the later checks see.
constexpr const char* kFirst1 = "missing_mis1";
constexpr const char* kFirst2 = "missing_mis1_2";
constexpr const char* kCompleted = "missing_completed";
constexpr const char* kTryYourself = "classroom_nowTryToSolveItYourself";

std::string Second(int i) { return "missing_mis2_" + std::to_string(i); }
std::string Spoken(int i) { return "missing_number_" + std::to_string(i); }

class MissingPartTest : public CountingLessonTest {
 protected:
  void SetUp() override {
    CountingLessonTest::SetUp();
    auto root = CreateObject("Missing part lesson");
    // The root stays inactive while the fields are filled and is switched on last, so whatever
    // runs on activation finds a complete lesson.
    root->SetActive(false);
    lesson = root->AddComponent<Missing>();
    lesson->_camera = camera;
    lesson->_gates = Gates(root->Transform());
    lesson->_mossel = Mascot(root->Transform());
    lesson->_movingHelpHand = HelpHandTemplate(root->Transform(), "MovingHand");
    drum = MakeDrum(root->Transform(), {0.0f, -3.0f, 0.0f});
    lesson->_numberTemplate = drum.tile;
    lesson->_numbersLayout = drum.layout;
    lesson->_numbersScroll = drum.scroll;
    lesson->_grovesTenFrame = MakeTenFrame(root->Transform(), "Groves", 10, 2.0f);
    lesson->_crystalsTenFrame = MakeTenFrame(root->Transform(), "Crystals", 10, 2.0f);
    lesson->_redCrystalsTenFrame = MakeTenFrame(root->Transform(), "RedCrystals", 10, 2.0f);
    // One light per cell of the ten frame, in cell order. They start disabled, so Lights() reports
    // only what the lesson itself switched on.
    for (int i = 0; i < 10; ++i) {
      auto light =
          CreateWith<Platform::SpriteRenderer>("Light " + std::to_string(i), root->Transform());
      light->SetEnabled(false);
      lesson->_crystalLightings.push_back(light);
    }
    lesson->_text = CreateWith<Platform::RichTextWorld>("Equation", root->Transform());
    lesson->_gatesHighlight = CreateWith<Platform::SpriteRenderer>("Highlight", root->Transform());
    lesson->_firstFailExplanationPhrase1 = kFirst1;
    lesson->_firstFailExplanationPhrase2 = kFirst2;
    // The second hint speaks these five in order with spoken counts between them, so the index is
    // the position in the hint.
    for (int i = 0; i < 5; ++i) lesson->_secondFailExplanationPhrases.push_back(Second(i));
    auto sounds = Platform::ScriptableObject::CreateInstance<NumberSounds>();
    // Eleven entries make the index equal the number: entry 3 is "missing_number_3". Without entry
    // 0 each count would be spoken one off.
    for (int i = 0; i <= 10; ++i) sounds->_sounds.push_back(Spoken(i));
    lesson->_numberSounds = sounds;
    lesson->CompletedPhrase = kCompleted;
    Phrases({kFirst1, kFirst2, kCompleted});
    for (int i = 0; i < 5; ++i) Phrase(Second(i), kPhraseSeconds);
    for (int i = 0; i <= 10; ++i) Phrase(Spoken(i), kPhraseSeconds);
    lesson->WelcomingPhrase = "missing_hello";
    lesson->TaskExplanationPhrase = "missing_task";
    Phrases({lesson->WelcomingPhrase, lesson->TaskExplanationPhrase});
    root->SetActive(true);
  }

  // The number is the missing part and max the whole: Show(3) leaves 10 - 3 = 7 present. The half
  // second afterwards lets the scene settle before a test reads it, and it counts towards later
  // timings.
  void Show(int number, int max = 10) {
    lesson->Show(
        screen, {},
        DataWith({{"number", std::to_string(number)}, {"maxNumber", std::to_string(max)}}));
    Run(0.5f);
  }
  const std::vector<Ref<LightableTextNumber>>& Tiles() const { return lesson->Numbers(); }
  // Accepts whatever the drum has selected and returns false if the callback has not come within
  // 15 seconds. Speech is cut first so that a phrase still playing does not overlap the answer.
  bool Accept() {
    bool done = false;
    ClassroomActivityBase::StopPlayingAllPhrases();
    lesson->UpdateResult([&done] { done = true; });
    RunUntil([&] { return done; }, 15.0f);
    return done;
  }
  std::vector<bool> Lights() const {
    std::vector<bool> on;
    for (const auto& light : lesson->_crystalLightings) on.push_back(light->Enabled());
    return on;
  }
  // The range is half open, as in the frames' counting: LitUpTo(7, 10) expects cells 7, 8 and 9,
  // and LitUpTo(0, 0) expects all ten dark.
  static std::vector<bool> LitUpTo(int from, int to) {
    std::vector<bool> on(10, false);
    for (int i = from; i < to; ++i) on[static_cast<std::size_t>(i)] = true;
    return on;
  }

  Ref<Missing> lesson;
  DrumParts drum;
};

TEST_F(MissingPartTest, SevenOfTenArePresentAndTheRightAnswerCountsThreeRedOnesAndBlinksTheSum) {
  Show(3);
  EXPECT_EQ(lesson->_grovesTenFrame->CurrentNumber(), 7);
  EXPECT_EQ(lesson->_crystalsTenFrame->CurrentNumber(), 7);
  EXPECT_EQ(lesson->_redCrystalsTenFrame->CurrentNumber(), 0);
  // The middle entry is the centred tile. The drum wraps round, so the left neighbour of 1 is 10.
  EXPECT_EQ(DrumReading(Tiles()), (std::vector<int>{10, 1, 2}));
  EXPECT_EQ(lesson->SelectedNumber(), 1) << "the reset centres tile 1";
  EXPECT_EQ(lesson->_text->Text(), "");
  TurnDrumTo(Tiles(), drum.scroll, 3);
  ASSERT_EQ(lesson->CheckResult(), ResultType::Completed);

  // Drops the greeting and task phrases, so the exact comparison below sees only what the answer
  // says.
  spoken.clear();
  bool done = false;
  ClassroomActivityBase::StopPlayingAllPhrases();
  lesson->UpdateResult([&done] { done = true; });
  EXPECT_EQ(lesson->Result().Result, ResultType::Completed);
  // Keeps each value once per change, however many polls see it. The red frame goes on from the
  // seven present cells, so three missing ones read 8, 9, 10 and not 1, 2, 3. A poll that still
  // saw 0 would put it first and fail the comparison, so the first red crystal must be there at
  // once.
  std::vector<int> red;
  ASSERT_TRUE(RunUntil(
      [&] {
        const int now = lesson->_redCrystalsTenFrame->CurrentNumber();
        if (red.empty() || red.back() != now) red.push_back(now);
        return lesson->_text->Text() != "";
      },
      5.0f));
  EXPECT_EQ(red, (std::vector<int>{8, 9, 10}));
  // The groves are filled up along with the red crystals, from 7 to the whole of 10.
  EXPECT_EQ(lesson->_grovesTenFrame->CurrentNumber(), 10);
  EXPECT_EQ(spoken, (std::vector<std::string>{Spoken(1), Spoken(2), Spoken(3), kCompleted}));
  EXPECT_EQ(lesson->_text->Text(), "7+3=10");
  EXPECT_FALSE(lesson->_gates->GetBool("Right")) << "the gates wait for the blinking";

  int dips = 0;
  bool faint = false;
  // Three seconds are sampled frame by frame. A dip counts only on the frame where the alpha falls
  // below 0.65, so a long faint stretch is still one dip. The limit lies a little above the lowest
  // value of 0.6 because a frame need not land exactly on it.
  for (int frame = 0; frame < 3 * 60; ++frame) {
    Run(1.0f / 60.0f);
    const bool nowFaint = lesson->_text->Alpha() < 0.65f;
    if (nowFaint && !faint) ++dips;
    faint = nowFaint;
  }
  EXPECT_EQ(dips, 3) << "three blinks down to 0.6";
  ASSERT_TRUE(RunUntil([&] { return lesson->_gates->GetBool("Right"); }, 1.0f));
  ASSERT_TRUE(RunUntil([&] { return done; }, 5.0f));
  EXPECT_TRUE(ExpectNoErrors());
}

// Centring tile 1 would already show the answer here, so the drum starts on 2 with 1 to its left.
// The frame shows 10 - 1 = 9.
TEST_F(MissingPartTest, TheRightNumberOneStartsTheDrumAtOneTwoThreeOnTwo) {
  Show(1);
  EXPECT_EQ(DrumReading(Tiles()), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(lesson->SelectedNumber(), 2);
  EXPECT_EQ(lesson->_crystalsTenFrame->CurrentNumber(), 9);
}

TEST_F(MissingPartTest, TappingTheCentredTileLeavesTheDrumWhereItIs) {
  Show(3);
  Run(1.0f);
  ASSERT_EQ(CentredNumber(Tiles(), drum.scroll), 1);
  // The tile must be found and tapped for the test to mean anything, and a full second then gives
  // any unwanted scroll time to show.
  ASSERT_TRUE(TapTile(Tiles(), 1));
  Run(1.0f);
  EXPECT_EQ(CentredNumber(Tiles(), drum.scroll), 1);
  EXPECT_EQ(lesson->SelectedNumber(), 1);
  ASSERT_TRUE(TapTile(Tiles(), 2));
  // The selection changes with the tap itself, while the centred tile follows only after the
  // scroll. Code that reads the answer in between gets the new number.
  EXPECT_EQ(lesson->SelectedNumber(), 2) << "another tile is picked at once";
  Run(1.5f);
  EXPECT_EQ(CentredNumber(Tiles(), drum.scroll), 2);
}

TEST_F(MissingPartTest, AWrongAnswerCountsTheMistakeAndTheFirstHintSaysBothPhrases) {
  Show(3);
  // The drum still stands on 1 while 3 is missing, so accepting without a turn is a wrong answer.
  ASSERT_TRUE(Accept());
  EXPECT_EQ(lesson->Result().Result, ResultType::Failed);
  EXPECT_EQ(lesson->FailureCounter, 1);
  spoken.clear();
  // The hint starts from the reset, not from the wrong answer, and FailureCounter decides which
  // one is played.
  lesson->ResetState(ResultType::Passed);
  Run(2.0f);
  EXPECT_EQ(spoken, (std::vector<std::string>{kFirst1, kFirst2}));
  EXPECT_FALSE(ScreenLocked());
}

TEST_F(MissingPartTest, TheSecondHintCountsThePresentThenTheMissingAndWaitsForTheDrum) {
  Show(3);
  // Jumps to the second hint without playing two wrong rounds.
  lesson->FailureCounter = 2;
  spoken.clear();
  lesson->ResetState(ResultType::Passed);
  // Seven is spoken once in the whole hint, at the end of the present part's count, so it marks
  // that moment. The numbers 1 to 3 come again later and could not.
  ASSERT_TRUE(RunUntil([&] { return SpokenCount(Spoken(7)) == 1; }, 10.0f));
  EXPECT_EQ(Lights(), LitUpTo(0, 7)) << "a light per counted crystal";
  ASSERT_TRUE(RunUntil([&] { return SpokenCount(Second(1)) == 1; }, 2.0f));
  // The lights go out between the two counts, so the missing cells start from a dark frame.
  EXPECT_EQ(Lights(), LitUpTo(0, 0));
  ASSERT_TRUE(RunUntil([&] { return SpokenCount(Second(3)) == 1; }, 6.0f));
  // Only the missing cells are lit now: with 7 present and 3 missing those are cells 7, 8 and 9.
  EXPECT_EQ(Lights(), LitUpTo(7, 10));
  EXPECT_EQ(lesson->_grovesTenFrame->CurrentNumber(), 10);
  EXPECT_EQ(lesson->_redCrystalsTenFrame->CurrentNumber(), 10);
  ASSERT_TRUE(RunUntil([&] { return SpokenCount(Second(4)) == 1; }, 4.0f));
  Run(0.6f);
  // The present part is counted from 1 to 7 and the missing part starts again from 1. The last
  // Spoken(3) is not part of a count: it names the missing number after Second(3).
  const std::vector<std::string> expected = {
      Second(0), Spoken(1), Spoken(2), Spoken(3), Spoken(4), Spoken(5), Spoken(6), Spoken(7),
      Second(1), Second(2), Spoken(1), Spoken(2), Spoken(3), Second(3), Spoken(3), Second(4)};
  EXPECT_EQ(spoken, expected);
  EXPECT_TRUE(lesson->_gatesHighlight->Enabled());
  EXPECT_FALSE(ScreenLocked()) << "the child's turn";
  Run(3.0f);
  // The drum still stands on 1, and the hint does not end by time alone.
  EXPECT_TRUE(lesson->IsWorkingOnMistakes) << "waits for the drum";

  spoken.clear();
  // Turning the drum to the missing number is what releases the hint and starts the rewind.
  TurnDrumTo(Tiles(), drum.scroll, 3);
  ASSERT_TRUE(RunUntil([&] { return SpokenCount(kTryYourself) == 1; }, 2.0f));
  ASSERT_TRUE(RunUntil([] { return Speaking().empty(); }, 2.0f));
  Run(2.5f);
  EXPECT_EQ(CentredNumber(Tiles(), drum.scroll), 1) << "the rewind turns the drum to 1";
  // After the rewind the scene is back at the question: 7 present, no red crystals, no lights and
  // no highlight.
  Run(6.0f);
  EXPECT_FALSE(lesson->IsWorkingOnMistakes);
  EXPECT_EQ(lesson->_grovesTenFrame->CurrentNumber(), 7);
  EXPECT_EQ(lesson->_redCrystalsTenFrame->CurrentNumber(), 0);
  EXPECT_EQ(Lights(), LitUpTo(0, 0));
  EXPECT_FALSE(lesson->_gatesHighlight->Enabled());
  EXPECT_TRUE(ExpectNoErrors());
}

// The rewind follows the same rule as the first deal: it goes to 1 unless 1 is the answer, and
// then to 2.
TEST_F(MissingPartTest, TheRewindOfTheAnswerOneTurnsTheDrumToTwo) {
  Show(1);
  lesson->FailureCounter = 2;
  lesson->ResetState(ResultType::Passed);
  // The long limit covers the count of nine present crystals before the child's turn begins.
  ASSERT_TRUE(RunUntil([&] { return lesson->_gatesHighlight->Enabled(); }, 30.0f));
  TurnDrumTo(Tiles(), drum.scroll, 1);
  ASSERT_TRUE(RunUntil([] { return Speaking() == kTryYourself; }, 3.0f));
  Run(3.0f);
  EXPECT_EQ(CentredNumber(Tiles(), drum.scroll), 2);
}

TEST_F(MissingPartTest, TheTutorialSweepsAHandAcrossTheDrumUntilItMovesThenPointsAtAccept) {
  Show(3);
  Run(4.0f);
  EXPECT_FALSE(ShownHelpHand(lesson->Transform(), "MovingHand"));
  // With the half second in Show, the hand must stay away for 4.5 seconds and appear within the
  // next three.
  ASSERT_TRUE(
      RunUntil([&] { return bool(ShownHelpHand(lesson->Transform(), "MovingHand")); }, 3.0f));
  TapTile(Tiles(), 2);
  Run(0.2f);
  EXPECT_FALSE(ShownHelpHand(lesson->Transform(), "MovingHand"));
  // The wait for the accept hand restarts with the tap: at 9.2 seconds after it there is no hand
  // yet, and at 11.2 seconds there is one.
  Run(9.0f);
  EXPECT_FALSE(NextHandShown());
  Run(2.0f);
  EXPECT_TRUE(NextHandShown());
}

TEST_F(MissingPartTest, ANumberThatIsNoPartOfTheWholeIsLoggedAndTheFrameShowsWhatFits) {
  // The present part is the whole minus the number, kept within the frame: 10 - 0 = 10 fits as it
  // is, and 10 - 11 = -1 becomes 0.
  struct Case {
    int number;
    int present;
  };
  for (const Case c : {Case{0, 10}, Case{11, 0}}) {
    SCOPED_TRACE(c.number);
    // Without this the error of the first case would also satisfy the check of the second.
    ClearLog();
    Show(c.number);
    EXPECT_TRUE(ExpectLog("is not a missing part of 10", Platform::LogType::Error));
    EXPECT_EQ(lesson->_crystalsTenFrame->CurrentNumber(), c.present);
    Run(2.0f);
  }
}

TEST_F(MissingPartTest, AClonedViewDealsItsOwnFramesAndDrum) {
  const auto original = lesson;
  const auto clone = Platform::Object::Instantiate(original->GameObject());
  // Only the clone plays from here on, and the helpers reach it because the fixture's lesson and
  // drum are pointed at its parts.
  original->GameObject()->SetActive(false);
  lesson = clone->GetComponent<Missing>();
  ASSERT_TRUE(lesson);
  EXPECT_EQ(lesson->_grovesTenFrame->Transform()->Root(), clone->Transform());
  EXPECT_EQ(lesson->_redCrystalsTenFrame->Transform()->Root(), clone->Transform());
  ASSERT_EQ(lesson->_crystalLightings.size(), 10u);
  EXPECT_EQ(lesson->_crystalLightings[9]->Transform()->Root(), clone->Transform());
  EXPECT_EQ(lesson->_text->Transform()->Root(), clone->Transform());
  EXPECT_EQ(lesson->_secondFailExplanationPhrases.size(), 5u);
  EXPECT_EQ(lesson->_firstFailExplanationPhrase2, kFirst2);
  // The sounds are a shared asset, so the clone refers to the same object, unlike the scene parts
  // above.
  EXPECT_EQ(lesson->_numberSounds, original->_numberSounds);
  drum = {lesson->_numbersScroll, lesson->_numbersLayout, lesson->_numberTemplate};
  Show(4);
  EXPECT_EQ(lesson->_crystalsTenFrame->CurrentNumber(), 6);
  // A frame that was never dealt reads -1, which tells it apart from a frame showing 0.
  EXPECT_EQ(original->_crystalsTenFrame->CurrentNumber(), -1)
      << "the template's frame is untouched";
  TurnDrumTo(Tiles(), drum.scroll, 4);
  EXPECT_EQ(lesson->CheckResult(), ResultType::Completed);
}

}  // namespace missing_part_tests
}  // namespace Velmoor::App::Classroom::Testing
