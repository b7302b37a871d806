// Biggest or smallest ten frame: the two buttons and the sign, the two forms, both hints and the
// tutorial, played by a scripted child.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/classroom/activities/numbers/MathChooseByTenFrameFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace biggest_smallest_tests {

using Platform::Ref;
using ResultType = ClassroomActivityResult::ResultType;

// The form is told by the word "Biggest" with its capital letter: a name with "biggest" in lower
// case is played as the smaller form, as one case below checks.
constexpr const char* kBiggest = "Math_Block1_Choose_Biggest_ByTenFrame";
constexpr const char* kSmallest = "Math_Block1_Choose_Smallest_ByTenFrame";
// The first hint speaks Mis1 in the biggest form and Mis2 in the smallest.
constexpr const char* kMis1 = "Classroom_Math_Block1_Choose_BiggestSmallest_ByTenFrame_Mis1";
constexpr const char* kMis2 = "Classroom_Math_Block1_Choose_BiggestSmallest_ByTenFrame_Mis2";
constexpr const char* kTogether = "Classroom_Math_Block1_Choose_BiggestSmallest_ByTenFrame_Mis1_2";
// The second hint chooses between these two by which group is larger, not by which form is asked:
// 6 parrots and 2 monkeys give the parrots' phrase even when the smallest is wanted.
constexpr const char* kMoreParrots =
    "Classroom_Math_Block1_Choose_BiggestSmallest_ByTenFrame_More2";
constexpr const char* kMoreMonkeys =
    "Classroom_Math_Block1_Choose_BiggestSmallest_ByTenFrame_More3";
constexpr const char* kTryYourself = "classroom_nowTryToSolveItYourself";

// Adds to the ten frame fixture the current lesson and a record of phrases heard, which the
// stepping helper fills while it waits.
class BiggestSmallestTest : public TenFrameLessonTest {
 protected:
  void SetUp() override {
    TenFrameLessonTest::SetUp();
    Phrase("Bs_Task", 3.0f);
    for (const char* phrase : {kMis1, kMis2, kTogether, kMoreParrots, kMoreMonkeys, kTryYourself})
      Phrase(phrase, 0.5f);
  }
  // Builds a new lesson on each call and replaces the reference to the earlier one without
  // destroying it, so tests that loop destroy the old lesson themselves.
  Ref<BiggestSmallestProbe> ShowLesson(int parrots, int monkeys, const std::string& form,
                                       bool withSecondPath = true) {
    lesson = MakeBiggestSmallestLesson(withSecondPath);
    lesson->TaskExplanationPhrase = "Bs_Task";
    lesson->Show(screen, {}, Data(parrots, monkeys, form));
    return lesson;
  }
  // Steps until the test holds, at most `seconds`, noting each new phrase.
  bool StepUntil(const std::function<bool()>& test, float seconds) {
    // The condition is tested before each step, so one that already holds costs no frame, and once
    // more after the last step. Phrases are noted on the same frames, so a wait also gathers what
    // was said.
    for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
      Note();
      if (test()) return true;
      Step();
    }
    Note();
    return test();
  }
  // Skips silence and repeats of the last phrase, so a phrase is listed once however many frames
  // it lasts.
  void Note() {
    const std::string now = Speaking();
    if (!now.empty() && (spoken.empty() || spoken.back() != now)) spoken.push_back(now);
  }
  // Reads the object's own active flag, not its parents', and treats a missing sprite as not
  // shown.
  static bool Active(const Ref<Platform::SpriteRenderer>& sprite) {
    return sprite && sprite->GameObject()->ActiveSelf();
  }
  // Two wrong answers and the restarts after them: the second hint starts.
  void FailTwice() {
    // Nothing has been pressed yet, and an answer without a press is a wrong one.
    Accept(*lesson);
    Restart(*lesson);
    // Outlasts the half-second phrase of the first hint.
    StepSeconds(0.6f);
    // Ends on a wrong press in either form. With 4 and 7 in the biggest form the monkeys' press is
    // right, so the parrots are pressed again; if the monkeys' press is wrong, it stays.
    lesson->ParrotButtonClickHandler();
    lesson->MonkeyButtonClickHandler();
    if (lesson->IsCompleted()) lesson->ParrotButtonClickHandler();
    ASSERT_FALSE(lesson->IsCompleted());
    Accept(*lesson);
    ASSERT_EQ(lesson->FailureCounter, 2);
    // Cleared just before the restart, so the list begins with the second hint's first phrase.
    spoken.clear();
    Restart(*lesson);
  }

  Ref<BiggestSmallestProbe> lesson;
  std::vector<std::string> spoken;
};

TEST_F(BiggestSmallestTest, TheSignShowsThePressAndIsRightWhenItTellsTheTruth) {
  struct Case {
    const char* what;
    int parrots;
    int monkeys;
    const char* form;
    bool parrotsRight;
    bool monkeysRight;
  };
  // With 5 and 5 neither group is bigger, and only the press that flips the sign is right: the
  // monkeys' in the biggest form, the parrots' in the smallest.
  const std::vector<Case> cases = {
      {"4 and 7, biggest", 4, 7, kBiggest, false, true},
      {"4 and 7, smallest", 4, 7, kSmallest, true, false},
      {"7 and 4, biggest", 7, 4, kBiggest, true, false},
      {"equal, biggest: only the flipped sign", 5, 5, kBiggest, false, true},
      {"equal, smallest: only the flipped sign", 5, 5, kSmallest, true, false},
      {"the word in lower case asks for the smaller", 7, 4, "math_biggest_tenframe", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShowLesson(c.parrots, c.monkeys, c.form);
    EXPECT_EQ(lesson->_parrots->CurrentNumber(), c.parrots);
    EXPECT_EQ(lesson->_monkeys->CurrentNumber(), c.monkeys);
    EXPECT_FALSE(Active(lesson->_moreOrLess));
    EXPECT_EQ(lesson->CheckResult(), ResultType::Failed) << "nothing pressed";
    lesson->ParrotButtonClickHandler();
    EXPECT_TRUE(Active(lesson->_moreOrLess));
    // The two buttons turn the sign opposite ways, and the form swaps which is which: in the
    // biggest form the parrots' press leaves it unflipped and the monkeys' press flips it.
    EXPECT_EQ(lesson->_moreOrLess->FlipX(), !lesson->IsMore());
    EXPECT_EQ(lesson->IsCompleted(), c.parrotsRight);
    lesson->MonkeyButtonClickHandler();
    EXPECT_EQ(lesson->_moreOrLess->FlipX(), lesson->IsMore());
    EXPECT_EQ(lesson->IsCompleted(), c.monkeysRight);
    lesson->ParrotButtonClickHandler();
    EXPECT_EQ(lesson->IsCompleted(), c.parrotsRight) << "the press can change until accept";
    Restart(*lesson);
    EXPECT_FALSE(Active(lesson->_moreOrLess)) << "every reset hides the sign";
    EXPECT_FALSE(lesson->IsCompleted());
    EXPECT_FALSE(lesson->IsButtonClicked());
    // The lesson is destroyed and a frame is run, so the next case starts without the old one in
    // the scene.
    Platform::Object::Destroy(lesson->GameObject());
    Step();
  }
}

TEST_F(BiggestSmallestTest, AChildWhoPressesTheBiggerGroupOpensTheGates) {
  ShowLesson(4, 7, kBiggest);
  // With 7 monkeys against 4 parrots this is the right press, and accepting it must both complete
  // the result and trigger the gates.
  lesson->MonkeyButtonClickHandler();
  Accept(*lesson);
  EXPECT_EQ(lesson->Result().Result, ResultType::Completed);
  EXPECT_TRUE(lesson->_gates->GetBool("Right"));
}

TEST_F(BiggestSmallestTest, TheFirstHintSaysToCountAndTellInTheLessonsForm) {
  for (const auto& [form, phrase] :
       std::vector<std::pair<const char*, const char*>>{{kBiggest, kMis1}, {kSmallest, kMis2}}) {
    SCOPED_TRACE(form);
    ShowLesson(4, 7, form);
    Accept(*lesson);
    EXPECT_EQ(lesson->Result().Result, ResultType::Failed);
    Restart(*lesson);
    Step();
    EXPECT_EQ(Speaking(), phrase);
    // The first hint only speaks; the child can press while it does.
    EXPECT_FALSE(ScreenLocked());
    Platform::Object::Destroy(lesson->GameObject());
    // Without this the phrase of the first case could still be speaking when the second case
    // checks its own.
    ClassroomActivityBase::StopPlayingAllPhrases();
    Step();
  }
}

TEST_F(BiggestSmallestTest, TheSecondHintCountsBothGroupsPointsAtTheRightButtonAndRewinds) {
  ShowLesson(4, 7, kBiggest);
  FailTwice();
  EXPECT_TRUE(ScreenLocked());
  ASSERT_TRUE(StepUntil([&] { return lesson->_mathpath->GameObject()->ActiveSelf(); }, 1.0f));
  EXPECT_TRUE(lesson->_mathpath2->GameObject()->ActiveSelf());

  ASSERT_TRUE(StepUntil([&] { return Active(lesson->_monkeysButtonHighlight); }, 10.0f));
  // The groups are counted together, once, up to the larger number: 1 to 7 for 4 and 7. The phrase
  // about the larger group comes after the count.
  EXPECT_EQ(spoken, (std::vector<std::string>{kTogether, "classroom_number_1", "classroom_number_2",
                                              "classroom_number_3", "classroom_number_4",
                                              "classroom_number_5", "classroom_number_6",
                                              "classroom_number_7", kMoreMonkeys}));
  EXPECT_FALSE(Active(lesson->_parrotsButtonHighlight));
  // Indexes start at 0, so 0 to 6 are the numbers 1 to 7, and index 7, the number 8, must stay
  // unmarked.
  for (int i = 0; i < 7; ++i) {
    EXPECT_TRUE(lesson->_mathpath->IsSelected(i)) << i;
    EXPECT_TRUE(lesson->_mathpath2->IsHighlighted(i)) << i;
  }
  EXPECT_FALSE(lesson->_mathpath->IsSelected(7));
  // The crosses stand for the difference, 7 − 4 = 3, and lie on the smaller group's cells after
  // its last animal, at indexes 4, 5 and 6.
  const auto crosses = Crosses(lesson->_parrots);
  ASSERT_EQ(crosses.size(), 3u) << "on the parrots' cells 4 to 6";
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(crosses[i]->Position(), lesson->_parrots->Items()[4 + i]->Transform()->Position());
  // The outline is on the last counted animal of each group: index 3 of 4 parrots and index 6 of 7
  // monkeys.
  EXPECT_TRUE(OutlineShown(lesson->_parrots, 3));
  EXPECT_TRUE(OutlineShown(lesson->_monkeys, 6));

  // The child may press now: the wrong button keeps the hint waiting.
  StepSeconds(0.5f);
  EXPECT_FALSE(ScreenLocked()) << "open while the hint waits for the right press";
  lesson->ParrotButtonClickHandler();
  StepSeconds(1.0f);
  EXPECT_FALSE(ScreenLocked());
  // The right press ends the wait: within two frames the screen locks again, and the outlines and
  // the button highlight go.
  lesson->MonkeyButtonClickHandler();
  Step(2);
  EXPECT_TRUE(ScreenLocked());
  EXPECT_FALSE(OutlineShown(lesson->_parrots, 3));
  EXPECT_FALSE(OutlineShown(lesson->_monkeys, 6));
  EXPECT_FALSE(Active(lesson->_monkeysButtonHighlight));

  ASSERT_TRUE(StepUntil([&] { return Speaking() == kTryYourself; }, 2.0f));
  std::vector<float> removals;
  float t = 0.0f;
  std::size_t left = 3;
  // Notes the time whenever the number of crosses falls. Two crosses removed in the same frame
  // would give one entry, so three entries show that they went singly. The loop also ends when the
  // sign is hidden or 4 s have passed.
  while (t < 4.0f && Active(lesson->_moreOrLess)) {
    const std::size_t now = Crosses(lesson->_parrots).size();
    if (now < left) {
      removals.push_back(t);
      left = now;
    }
    if (now == 0 && !lesson->_mathpath->GameObject()->ActiveSelf()) break;
    Step();
    t += 1.0f / 60.0f;
  }
  ASSERT_EQ(removals.size(), 3u) << "the crosses go one by one";
  // The allowed 0.05 s is three frames at 60 a second, as removals are only seen on whole frames.
  EXPECT_NEAR(removals[1] - removals[0], 0.2f, 0.05f);
  EXPECT_NEAR(removals[2] - removals[1], 0.2f, 0.05f);
  EXPECT_TRUE(Active(lesson->_moreOrLess)) << "the crosses and paths go before the reset";
  ASSERT_TRUE(StepUntil([&] { return !Active(lesson->_moreOrLess); }, 4.0f));
  EXPECT_FALSE(lesson->_mathpath->GameObject()->ActiveSelf());
  EXPECT_FALSE(lesson->_mathpath2->GameObject()->ActiveSelf());
  EXPECT_FALSE(lesson->IsCompleted());
  ASSERT_TRUE(StepUntil([&] { return !ScreenLocked(); }, 3.0f));
}

TEST_F(BiggestSmallestTest, TheSecondHintWithOnePathAndMoreParrotsInTheSmallerForm) {
  // The right button is the monkeys', as 2 is the smaller number, while the phrase speaks of the
  // parrots. The crosses fill 6 − 2 = 4 cells of the monkeys' frame, and the hint has to finish
  // without a second path.
  ShowLesson(6, 2, kSmallest, false);
  FailTwice();
  ASSERT_TRUE(StepUntil([&] { return Active(lesson->_monkeysButtonHighlight); }, 10.0f));
  EXPECT_EQ(spoken.back(), kMoreParrots);
  EXPECT_TRUE(lesson->_mathpath->GameObject()->ActiveSelf());
  EXPECT_EQ(Crosses(lesson->_monkeys).size(), 4u);
  lesson->MonkeyButtonClickHandler();
  ASSERT_TRUE(StepUntil([&] { return !Active(lesson->_moreOrLess); }, 8.0f));
  EXPECT_FALSE(lesson->_mathpath->GameObject()->ActiveSelf());
  EXPECT_TRUE(Crosses(lesson->_monkeys).empty());
}

TEST_F(BiggestSmallestTest, TheTutorialBlinksBothButtonsThenShowsTheHandOverThem) {
  ShowLesson(4, 7, kBiggest);
  Step();
  EXPECT_TRUE(Active(lesson->_parrotsButtonHighlight)) << "it starts with the explanation";
  EXPECT_FALSE(Active(lesson->_monkeysButtonHighlight));
  StepSeconds(2.5f);
  EXPECT_FALSE(Active(lesson->_parrotsButtonHighlight));
  EXPECT_TRUE(Active(lesson->_monkeysButtonHighlight));
  StepSeconds(2.5f);
  EXPECT_FALSE(Active(lesson->_monkeysButtonHighlight));
  EXPECT_FLOAT_EQ(lesson->_monkeysButtonHighlight->Color().a, 1.0f) << "opaque when put away";
  // The blinks ended no later than the check above, so after 4.6 s the hand is still hidden, and
  // it must appear within the next 0.6 s.
  StepSeconds(4.6f);
  EXPECT_FALSE(HelpHandShown(*lesson));
  ASSERT_TRUE(StepUntil([&] { return HelpHandShown(*lesson); }, 0.6f)) << "5 s after the blinks";
  const auto hand = lesson->Transform()->Find("HelpHand");
  EXPECT_EQ(hand->Position(), lesson->_parrotsButtonHighlight->Transform()->Position());
  // The hand leaves the parrots' button before it shows over the monkeys' one, so it is seen
  // hidden in between.
  StepSeconds(1.6f);
  EXPECT_FALSE(HelpHandShown(*lesson));
  StepSeconds(0.5f);
  EXPECT_TRUE(HelpHandShown(*lesson));
  EXPECT_EQ(hand->Position(), lesson->_monkeysButtonHighlight->Transform()->Position());
  lesson->MonkeyButtonClickHandler();
  Step(2);
  EXPECT_FALSE(HelpHandShown(*lesson));
  // The press starts a new wait of about 10 s for the next hand: not yet after 9.5 s, shown after
  // 10.5 s.
  StepSeconds(9.5f);
  EXPECT_FALSE(NextHandShown());
  StepSeconds(1.0f);
  EXPECT_TRUE(NextHandShown());
}

TEST_F(BiggestSmallestTest, APressCutsTheBlinkShortAndSkipsTheHand) {
  ShowLesson(4, 7, kBiggest);
  StepSeconds(1.0f);
  ASSERT_TRUE(Active(lesson->_parrotsButtonHighlight));
  lesson->ParrotButtonClickHandler();
  StepSeconds(0.5f);
  EXPECT_FALSE(Active(lesson->_parrotsButtonHighlight));
  EXPECT_FALSE(Active(lesson->_monkeysButtonHighlight)) << "the second blink is skipped";
  // By now 8.5 s have passed since the press, too soon for the next hand and with the tutorial's
  // own hand skipped; the last wait brings it to 11 s.
  StepSeconds(8.0f);
  EXPECT_FALSE(HelpHandShown(*lesson));
  EXPECT_FALSE(NextHandShown());
  StepSeconds(2.5f);
  EXPECT_TRUE(NextHandShown()) << "10 s after the press";
}

TEST_F(BiggestSmallestTest, AcceptDuringABlinkPutsTheHighlightAway) {
  ShowLesson(4, 7, kBiggest);
  // At 3 s the second blink is running, so the accept interrupts it part-way and its alpha must
  // still end at 1.
  StepSeconds(3.0f);
  ASSERT_TRUE(Active(lesson->_monkeysButtonHighlight));
  Accept(*lesson);
  EXPECT_FALSE(Active(lesson->_monkeysButtonHighlight));
  EXPECT_FLOAT_EQ(lesson->_monkeysButtonHighlight->Color().a, 1.0f);
}

TEST_F(BiggestSmallestTest, AClonedViewKeepsItsPartsAndPhrases) {
  const auto original = MakeBiggestSmallestLesson();
  // Set to values other than the defaults, so finding them in the clone shows they were copied and
  // not just initialised again.
  original->_countAndTellMoreAudioName = "Other_Mis1";
  original->_duration = 2.5f;
  const auto clone = Platform::Object::Instantiate(original->GameObject());
  lesson = clone->GetComponent<BiggestSmallestProbe>();
  ASSERT_TRUE(lesson);
  // A part belongs to the clone when its topmost parent is the clone itself; a reference still
  // pointing into the original would have the original as its root.
  const auto inClone = [&](const Ref<Platform::Transform>& part) {
    return part && part->Root() == clone->Transform();
  };
  EXPECT_TRUE(inClone(lesson->_parrots->Transform()));
  EXPECT_TRUE(inClone(lesson->_monkeys->Transform()));
  EXPECT_TRUE(inClone(lesson->_moreOrLess->Transform()));
  EXPECT_TRUE(inClone(lesson->_mathpath->Transform()));
  EXPECT_TRUE(inClone(lesson->_mathpath2->Transform()));
  EXPECT_TRUE(inClone(lesson->_parrotsButtonHighlight->Transform()));
  EXPECT_TRUE(inClone(lesson->_monkeysButtonHighlight->Transform()));
  EXPECT_EQ(lesson->_crossTemplate, crossTemplate) << "outside the view: kept";
  EXPECT_EQ(lesson->_countAndTellMoreAudioName, "Other_Mis1");
  EXPECT_EQ(lesson->_countAndTellLessAudioName, kMis2);
  EXPECT_FLOAT_EQ(lesson->_duration, 2.5f);
}

TEST_F(BiggestSmallestTest, ALessonWithoutItsSignIsLoggedAndCannotBeAnsweredRight) {
  lesson = MakeBiggestSmallestLesson();
  // The monkeys' press would be right for 4 and 7 in the biggest form, but with no sign to show it
  // the lesson logs an error and the answer is judged wrong.
  lesson->_moreOrLess = {};
  lesson->_mathpath = {};
  lesson->Show(screen, {}, Data(4, 7, kBiggest));
  lesson->MonkeyButtonClickHandler();
  EXPECT_TRUE(ExpectLog("The comparison sign is missing; the press is not shown.",
                        Platform::LogType::Error));
  EXPECT_FALSE(lesson->IsCompleted());
  Accept(*lesson);
  EXPECT_EQ(lesson->Result().Result, ResultType::Failed);
}

}  // namespace biggest_smallest_tests
}  // namespace Velmoor::App::Classroom::Testing
