// The ten-frame choice bases: the frames, the counting demonstration with crosses, the drum with
// its pick, the integer result, and the tutorial that lights the animals and turns the drum.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "classroom/activities/base/LevelDescriptorEvent.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "tests/classroom/activities/numbers/MathChooseByTenFrameFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace number_ten_frame_tests {

using Platform::Ref;
using ResultType = ClassroomActivityResult::ResultType;

// Drives a lesson in which two ten frames hold parrots and monkeys and the child turns a drum to
// their sum. A test shows the lesson through ShowLesson, lets frames pass with Step, StepSeconds
// or Settle, acts as the child by tapping tiles or swiping, and then reads the drum, the overlays
// and the hands. The current lesson and the inherited drum are shared by the helpers, so both must
// point at the same view. Most timing tests rest on the schedule that HighlightSeconds computes.
class NumberTenFrameTest : public TenFrameLessonTest {
 protected:
  static constexpr float kExplanationSeconds = 3.0f;
  // Parrots lit 1 s apart, monkeys 1 s apart, 2 s held, 0.2 s (and a frame) per cell taken away.
  static float HighlightSeconds(int parrots, int monkeys) {
    // For 2 parrots and 1 monkey this is 3 s of lighting, 2 s of holding and 3 * (0.2 + 1/60) =
    // 0.65 s of fading, 5.65 s in all. The drum demonstration follows after that, so tests add a
    // small margin to land just past it.
    return static_cast<float>(parrots + monkeys) * 1.0f + 2.0f +
           static_cast<float>(parrots + monkeys) * (0.2f + 1.0f / 60.0f);
  }

  // The phrase is registered here so that it already has a length when ShowLesson names it as the
  // explanation.
  void SetUp() override {
    TenFrameLessonTest::SetUp();
    Phrase("Frame_Task", kExplanationSeconds);
  }
  // The phrase name is set before Show because the tutorial starts together with the explanation.
  // Each call builds a new lesson and replaces the member; a test that loops over cases destroys
  // the previous one itself.
  Ref<SumByTenFrameProbe> ShowLesson(int number, int number2, int maxNumber = 10) {
    lesson = MakeNumberLesson();
    lesson->TaskExplanationPhrase = "Frame_Task";
    lesson->Show(screen, {}, Data(number, number2, "Probe", maxNumber));
    return lesson;
  }
  // Calls the tile's handler directly, without a pointer event. The tile must be showing: a number
  // outside the drum's current reading stops the helper at the assertion.
  void TapTile(int number) {
    const auto tile = TileShowing(number);
    ASSERT_TRUE(tile) << "no tile shows " << number;
    tile->ButtonClickHandler();
  }
  // Cells lit on an overlay (a fresh frame shows none).
  static int Lit(const Ref<TenFrame>& frame) { return std::max(frame->CurrentNumber(), 0); }
  // Stops the tutorial and the phrases, so a test can run a demonstration alone.
  void Quiet() {
    lesson->StopTutorialCoroutine();
    ClassroomActivityBase::StopPlayingAllPhrases();
    Step();
  }

  Ref<SumByTenFrameProbe> lesson;
};

// The drum starts on 10, 1, 2 with 1 in the centre, unless 1 is the answer. For 1 + 0 the reading
// moves on to 1, 2, 3 with 2 in the centre, so that accepting an untouched drum is a mistake in
// each case.
TEST_F(NumberTenFrameTest, EveryResetFillsTheFramesAndStandsTheDrumOffTheRightNumber) {
  struct Case {
    int number;
    int number2;
    std::vector<int> reading;
    int standsOn;
  };
  // The right number is the sum here.
  const std::vector<Case> cases = {
      {1, 0, {1, 2, 3}, 2}, {2, 3, {10, 1, 2}, 1}, {0, 2, {10, 1, 2}, 1}, {4, 6, {10, 1, 2}, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number + c.number2);
    ShowLesson(c.number, c.number2);
    Settle();
    EXPECT_EQ(lesson->_parrots->CurrentNumber(), c.number);
    EXPECT_EQ(lesson->_monkeys->CurrentNumber(), c.number2);
    EXPECT_EQ(lesson->CurrentNumber2(), c.number2);
    EXPECT_EQ(Reading(), c.reading);
    EXPECT_EQ(CentreNumber(), c.standsOn);
    EXPECT_EQ(lesson->SelectedNumber(), c.standsOn);
    EXPECT_EQ(lesson->CheckResult(), ResultType::Failed) << "never right at the start";
    // The swipe moves the drum off its starting place; otherwise the check after the restart would
    // pass even if the reset left the drum alone.
    Swipe(-2.0f);
    Restart(*lesson);
    Settle();
    EXPECT_EQ(Reading(), c.reading);
    EXPECT_EQ(lesson->SelectedNumber(), c.standsOn);
    // The old lesson is removed and a frame passes before the next case builds its own view.
    Platform::Object::Destroy(lesson->GameObject());
    Step();
  }
}

// The parrots' failure must not hold back the monkeys: 12 does not fit in 10 cells and is refused,
// while 3 is still shown on the other frame.
TEST_F(NumberTenFrameTest, AFrameTooSmallForItsNumberIsLoggedAndKeepsWhatItShowed) {
  ShowLesson(12, 3);
  EXPECT_TRUE(
      ExpectLog("The parrots' ten frame cannot show 12 of 10 cells.", Platform::LogType::Error));
  // A frame reports -1 until a number has been set. This is why Lit clamps its reading to zero.
  EXPECT_EQ(lesson->_parrots->CurrentNumber(), -1);
  EXPECT_EQ(lesson->_monkeys->CurrentNumber(), 3);
}

// The pick and the drum's position are separate: a tap changes the pick in the same call, and the
// centre follows once the drum has glided there. Tapping 1 while it is already picked must start
// no glide.
TEST_F(NumberTenFrameTest, ATapPicksATileAtOnceAndATapOnThePickChangesNothing) {
  ShowLesson(2, 3);
  Settle();
  ASSERT_EQ(lesson->SelectedNumber(), 1);
  TapTile(1);
  Step();
  EXPECT_FALSE(drum.scroll->IsGliding());
  EXPECT_EQ(CentreNumber(), 1);
  EXPECT_EQ(lesson->SelectedNumber(), 1);
  TapTile(2);
  EXPECT_EQ(lesson->SelectedNumber(), 2) << "before the drum has turned";
  Settle();
  EXPECT_EQ(CentreNumber(), 2);
  // A negative swipe goes up through the numbers, one per unit: from 2, a swipe of -3 ends on 5,
  // which is 2 + 3.
  Swipe(-3.0f);
  EXPECT_EQ(lesson->SelectedNumber(), 5);
  EXPECT_EQ(Reading(), (std::vector<int>{4, 5, 6}));
  EXPECT_EQ(lesson->CheckResult(), ResultType::Completed);
}

// The integer result is read with 1 picked, with 2 picked, on the right number and after
// accepting. It must be 5 throughout, because it reports the sum and not the pick.
TEST_F(NumberTenFrameTest, TheResultIsTheRightNumberWhateverTheChild) {
  ShowLesson(2, 3);
  // The result is read through the interface, so the test also fails if the lesson stops
  // implementing it.
  const auto* withResult = dynamic_cast<const IHaveIntResultClassroomActivity*>(lesson.Get());
  ASSERT_NE(withResult, nullptr);
  EXPECT_EQ(withResult->IntResult(), 5);
  TapTile(2);
  // The drum has to come to rest on 2 first, since the swipe below counts three numbers on from
  // there.
  Settle();
  EXPECT_EQ(withResult->IntResult(), 5);
  Swipe(-3.0f);
  ASSERT_EQ(lesson->SelectedNumber(), 5);
  Accept(*lesson);
  EXPECT_EQ(lesson->Result().Result, ResultType::Completed);
  EXPECT_TRUE(lesson->_gates->GetBool("Right"));
  EXPECT_EQ(withResult->IntResult(), 5);
}

// With 3 parrots and 5 monkeys the count runs to the larger number. Counts 1 to 3 outline an
// animal on both frames; counts 4 and 5 find no parrot, so a cross goes on the empty cell instead
// and is already there when the callback runs.
TEST_F(NumberTenFrameTest, TheCountingDemonstrationCrossesTheEmptierFrameWhileItStillCounts) {
  ShowLesson(3, 5);
  Quiet();
  struct Seen {
    int crosses;
    bool parrot;
    bool monkey;
  };
  std::vector<Seen> seen;
  const auto crosses = std::make_shared<MathChooseByTenFrameActivity::Crosses>();
  const Ref<SumByTenFrameProbe> probe = lesson;
  auto routine = lesson->StartCoroutine(
      lesson->HighlightMonkeysAndParrots(crosses, [&, probe](std::int32_t i) {
        seen.push_back({static_cast<int>(crosses->size()), OutlineShown(probe->_parrots, i),
                        OutlineShown(probe->_monkeys, i)});
      }));
  std::vector<std::string> spoken;
  // The bound of 300 frames turns a routine that does not end into a failed assertion below
  // instead of a hang.
  for (int i = 0; i < 300 && routine.IsRunning(); ++i) {
    const std::string now = Speaking();
    // A phrase lasts many frames, so it is recorded when it differs from the last one, and silence
    // is skipped.
    if (!now.empty() && (spoken.empty() || spoken.back() != now)) spoken.push_back(now);
    Step();
  }
  ASSERT_FALSE(routine.IsRunning());
  ASSERT_EQ(seen.size(), 5u);
  const std::vector<std::tuple<int, bool, bool>> expected = {
      {0, true, true}, {0, true, true}, {0, true, true}, {1, false, true}, {2, false, true}};
  for (std::size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(std::make_tuple(seen[i].crosses, seen[i].parrot, seen[i].monkey), expected[i]);
  }
  EXPECT_EQ(spoken, (std::vector<std::string>{"classroom_number_1", "classroom_number_2",
                                              "classroom_number_3", "classroom_number_4",
                                              "classroom_number_5"}));
  const auto onParrots = Crosses(lesson->_parrots);
  ASSERT_EQ(onParrots.size(), 2u);
  ASSERT_EQ(crosses->size(), 2u);
  // Items are indexed from zero: 3 and 4 are the fourth and fifth cells, the first two that three
  // parrots leave empty.
  EXPECT_EQ(onParrots[0]->Position(), lesson->_parrots->Items()[3]->Transform()->Position());
  EXPECT_EQ(onParrots[1]->Position(), lesson->_parrots->Items()[4]->Transform()->Position());
  EXPECT_TRUE(Crosses(lesson->_monkeys).empty());
  EXPECT_TRUE(OutlineShown(lesson->_monkeys, 4)) << "outlines stay for the caller to hide";
}

// Follows the whole tutorial in time. The lights come on at about 0, 1 and 2 s, the hold runs from
// 3 to 5 s, the monkey is gone at about 5.2 s and both parrots by about 5.65 s. The steps below
// stop just before and just after these moments.
TEST_F(NumberTenFrameTest, TheTutorialLightsTheAnimalsThenTurnsTheDrumAwayAndPointsAtIt) {
  // The answer is 3 and the drum stands on 1, so 4 is a wrong number it can be turned to.
  // Scripting the draw makes the target predictable.
  Platform::Random::Script({4});
  ShowLesson(2, 1);
  Step();
  EXPECT_EQ(Speaking(), "Frame_Task");
  EXPECT_EQ(Lit(lesson->_parrotsHighlight), 1) << "it starts with the explanation";
  StepSeconds(1.0f);
  EXPECT_EQ(Lit(lesson->_parrotsHighlight), 2);
  EXPECT_EQ(Lit(lesson->_monkeysHighlight), 0);
  StepSeconds(1.0f);
  EXPECT_EQ(Lit(lesson->_monkeysHighlight), 1);
  StepSeconds(2.9f);
  EXPECT_EQ(Lit(lesson->_monkeysHighlight), 1) << "held 2 s";
  StepSeconds(0.3f);
  EXPECT_EQ(Lit(lesson->_monkeysHighlight), 0) << "the monkeys go first";
  EXPECT_EQ(Lit(lesson->_parrotsHighlight), 2);
  EXPECT_FLOAT_EQ(CellAlpha(lesson->_monkeysHighlight, 0), 1.0f) << "opaque again when gone";
  StepSeconds(0.5f);
  EXPECT_EQ(Lit(lesson->_parrotsHighlight), 0);
  // The pointing hand's 5 s count from the moment the drum stops. Settling here makes the next two
  // steps, 4.8 s and then 5.2 s in total, fall on either side of it.
  Settle();
  EXPECT_EQ(CentreNumber(), 4) << "turned away to the drawn wrong number";
  EXPECT_EQ(lesson->SelectedNumber(), 4);
  StepSeconds(4.8f);
  EXPECT_FALSE(HelpHandShown(*lesson));
  StepSeconds(0.4f);
  ASSERT_TRUE(HelpHandShown(*lesson)) << "pointing at the drum 5 s after it stopped";
  EXPECT_EQ(lesson->Transform()->Find("HelpHand")->Position(),
            drum.scroll->Transform()->Position());
  // The child's move hides the hand and starts the 10 s wait for the accept hand, checked at 9.5 s
  // and 10.5 s.
  Swipe(-1.0f);
  EXPECT_FALSE(HelpHandShown(*lesson));
  StepSeconds(9.5f);
  EXPECT_FALSE(NextHandShown());
  StepSeconds(1.0f);
  EXPECT_TRUE(NextHandShown()) << "the accept hand after 10 s without a move";
}

// The drum first reads 10, 1, 2, so tile 3 cannot be tapped yet. Picking 2 brings it into view.
TEST_F(NumberTenFrameTest, AChildWhoSetsTheRightNumberFirstGetsOnlyTheAcceptHand) {
  ShowLesson(2, 1);
  TapTile(2);
  Settle();
  TapTile(3);  // the right number, while the animals are still lit
  Settle();
  ASSERT_EQ(lesson->SelectedNumber(), 3);
  // This is long enough for the animals to light, hold and fade, so a drum demonstration would
  // have begun by now.
  StepSeconds(HighlightSeconds(2, 1) + 0.2f);
  EXPECT_FALSE(drum.scroll->IsGliding()) << "no drum demonstration";
  EXPECT_EQ(CentreNumber(), 3);
  StepSeconds(10.0f);
  EXPECT_FALSE(HelpHandShown(*lesson));
  EXPECT_TRUE(NextHandShown());
}

TEST_F(NumberTenFrameTest, AChildWhoCatchesTheTurningDrumSkipsThePointingHand) {
  // Going from 1 to 8 is a long turn, which leaves time to catch the drum on the way.
  Platform::Random::Script({8});
  ShowLesson(2, 1);
  StepSeconds(HighlightSeconds(2, 1) + 0.05f);
  ASSERT_TRUE(drum.scroll->IsGliding()) << "the tutorial turns the drum";
  Swipe(0.0f);  // the child holds the drum and lets go where it is
  ASSERT_NE(lesson->SelectedNumber(), 8);
  // 6 s is past the 5 s after which the hand would point at the drum. With the next 4.5 s the wait
  // passes the 10 s of the accept hand.
  StepSeconds(6.0f);
  EXPECT_FALSE(HelpHandShown(*lesson));
  StepSeconds(4.5f);
  EXPECT_TRUE(NextHandShown());
}

TEST_F(NumberTenFrameTest, ADrumWithNoOtherNumberToTurnToIsLoggedAndTheTutorialGoesOn) {
  // The right number 2 and the pick 1 leave nothing from 1 to 2 to turn the drum to.
  ShowLesson(1, 1, 2);
  StepSeconds(HighlightSeconds(1, 1) + 0.1f);
  EXPECT_TRUE(
      ExpectLog("No number from 1 to 2 is left to turn the drum to.", Platform::LogType::Error));
  EXPECT_FALSE(drum.scroll->IsGliding());
  StepSeconds(10.2f);
  EXPECT_TRUE(NextHandShown());
}

// With 2 parrots and 1 monkey, 1.5 s falls between the second parrot and the monkey, 4.0 s in the
// hold from 3 to 5 s, and 5.1 s inside the monkey's 0.2 s fade.
TEST_F(NumberTenFrameTest, StoppingTheTutorialWhileItLightsHoldsOrFadesClearsTheOverlays) {
  struct Case {
    const char* what;
    float after;
  };
  for (const Case& c : {Case{"while lighting", 1.5f}, Case{"in the hold between", 4.0f},
                        Case{"while fading", 5.1f}}) {
    SCOPED_TRACE(c.what);
    ShowLesson(2, 1);
    StepSeconds(c.after);
    ASSERT_GT(Lit(lesson->_parrotsHighlight) + Lit(lesson->_monkeysHighlight), 0);
    Accept(*lesson);
    EXPECT_EQ(Lit(lesson->_parrotsHighlight), 0);
    EXPECT_EQ(Lit(lesson->_monkeysHighlight), 0);
    // Stopping in mid-fade must also restore the opacity, or a cell lit later would come up half
    // transparent.
    for (int i = 0; i < 2; ++i) {
      EXPECT_FLOAT_EQ(CellAlpha(lesson->_parrotsHighlight, i), 1.0f);
      EXPECT_FLOAT_EQ(CellAlpha(lesson->_monkeysHighlight, 0), 1.0f);
    }
    // Lights come 1 s apart, so a tutorial that was still running would light another animal
    // within this second.
    StepSeconds(1.0f);
    EXPECT_EQ(Lit(lesson->_parrotsHighlight), 0) << "nothing lights up again";
    Platform::Object::Destroy(lesson->GameObject());
    Step();
  }
}

TEST_F(NumberTenFrameTest, AClonedViewKeepsItsFramesAndDrum) {
  const auto original = MakeNumberLesson();
  original->GameObject()->SetActive(false);
  // Five differs from the three tiles seen in the other tests, so the copied value cannot be
  // mistaken for a default.
  original->_numbersCount = 5;
  const auto clone = Platform::Object::Instantiate(original->GameObject());
  lesson = clone->GetComponent<SumByTenFrameProbe>();
  ASSERT_TRUE(lesson);
  // A part belongs to the copy when its topmost parent is the copy itself. A reference still
  // pointing into the original would fail here.
  const auto inClone = [&](const Ref<Platform::Transform>& part) {
    return part && part->Root() == clone->Transform();
  };
  EXPECT_TRUE(inClone(lesson->_parrots->Transform()));
  EXPECT_TRUE(inClone(lesson->_monkeys->Transform()));
  EXPECT_TRUE(inClone(lesson->_parrotsHighlight->Transform()));
  EXPECT_TRUE(inClone(lesson->_monkeysHighlight->Transform()));
  EXPECT_TRUE(inClone(lesson->_gatesHighlight->Transform()));
  EXPECT_TRUE(inClone(lesson->_numberTemplate->Transform()));
  EXPECT_TRUE(inClone(lesson->_numbersLayout->Transform()));
  EXPECT_TRUE(inClone(lesson->_numbersScroll->Transform()));
  // The cross template lies outside the view, so the copy keeps the same object instead of getting
  // its own.
  EXPECT_EQ(lesson->_crossTemplate, crossTemplate);
  EXPECT_EQ(lesson->_numbersCount, 5);
  // Reading works on the shared drum parts, which must now be the copy's; otherwise it would read
  // the original's tiles.
  drum = {lesson->_numberTemplate, lesson->_numbersLayout, lesson->_numbersScroll};
  clone->SetActive(true);
  lesson->Show(screen, {}, Data(2, 3));
  EXPECT_EQ(Reading(), (std::vector<int>{10, 1, 2, 3, 4}));
  EXPECT_EQ(lesson->_parrots->CurrentNumber(), 2);
}

// Starts the tutorial from a phrase other than the task. The restart after a mistake speaks no
// explanation, so nothing lights for 1.5 s, until the first hint's phrase is played.
TEST_F(NumberTenFrameTest, TheTutorialAlsoStartsWithTheLessonsOtherExplanation) {
  lesson = MakeNumberLesson();
  lesson->TaskExplanationPhrase = "Frame_Task";
  lesson->fail1Phrase = "Frame_Fail1";
  Phrase("Frame_Fail1", 1.0f);
  lesson->Show(screen, {}, Data(2, 1));
  Accept(*lesson);
  Restart(*lesson);  // no explanation after a mistake
  StepSeconds(1.5f);
  EXPECT_EQ(Lit(lesson->_parrotsHighlight), 0) << "it waits for an explanation";
  ClassroomActivityBase::PlayLocalizedSound("Frame_Fail1");
  Step(2);
  EXPECT_EQ(Lit(lesson->_parrotsHighlight), 1);
}

}  // namespace number_ten_frame_tests
}  // namespace Velmoor::App::Classroom::Testing
