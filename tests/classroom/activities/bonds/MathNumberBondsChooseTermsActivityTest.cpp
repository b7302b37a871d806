// The stepping stones that make the sum, played by a scripted child on a path built in code.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classroom/activities/kit/DragAndDropLogic.h"
#include "classroom/numbers/TenFrame.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorStateInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/classroom/activities/bonds/BondsFixture.h"
#include "tests/classroom/activities/numbers/NumberLessonControllers.h"

namespace Velmoor::App::Classroom::Testing {
namespace stones_tests {

using Platform::Ref;
using Platform::Vector3;
using ResultType = ClassroomActivityResult::ResultType;
using Phrases = std::vector<std::string>;

const std::string kMis1 = "Classroom_Math_Block2_NumberBonds_Choose_OneTerm_WithSum_Mis1";
const std::string kMis2 = "Classroom_Math_Block2_NumberBonds_Choose_OneTerm_WithSum_Mis2";
const std::string kMis2_1 = kMis2 + "_1";
const std::string kMis2_2 = kMis2 + "_2";
const std::string kMis2_3 = kMis2 + "_3";
const std::string kMis2_4 = kMis2 + "_4";

// Adds the steps these tests share to StonesTest. Stones are addressed by index, not by number: by
// default stone i shows i + 1, so stone 3 shows 4.
class StonesLessonTest : public StonesTest {
 protected:
  // The sum is appended after the caller's own pairs, so a test can pass stone numbers in more and
  // leave the sum to this parameter.
  void ShowSum(int sum, std::vector<std::pair<std::string, std::string>> more = {}) {
    more.emplace_back("sum", std::to_string(sum));
    Show(std::move(more));
  }
  // Two wrong accepts: the second restart opens the guided hint.
  void FailTwice() {
    // Nothing needs to lie in the gaps, since accepting an unfinished path already counts as a
    // failure.
    Accept();
    Restart();
    StepSeconds(1.0f);
    Accept();
    EXPECT_EQ(lesson->FailureCounter, 2);
    // Cleared before the second Restart, because that call starts the guided hint whose phrases
    // the tests compare.
    recorder->spoken.clear();
    Restart();
  }
  bool Blocked(int i) const { return lesson->_draggableStones[static_cast<std::size_t>(i)]->IsBlocked(); }
  // A gap's own stone is hidden once a loose stone fills it, so inactive means filled.
  bool GapFilled(int k) const { return !lesson->_dropPointStones[static_cast<std::size_t>(k)]->IsActive(); }
};

TEST_F(StonesLessonTest, TwoStonesThatMakeTheSumCompleteThePathInEitherGap) {
  struct Case {
    int first;
    int second;
    bool right;
  };
  Build();
  ShowSum(5);
  // 1 + 4 and 2 + 3 are tried in both orders because either term may lie in either gap. The wrong
  // cases miss the sum of 5 from below with 1 + 2 = 3 and from above with 5 + 1 = 6.
  for (const Case& c : {Case{1, 4, true}, Case{4, 1, true}, Case{2, 3, true}, Case{3, 2, true},
                        Case{1, 2, false}, Case{5, 1, false}, Case{2, 2, false}}) {
    SCOPED_TRACE(std::to_string(c.first) + " + " + std::to_string(c.second));
    // Each case needs both gaps empty again, as a filled gap refuses a stone.
    Restart();
    StepSeconds(0.1f);
    DropInGap(static_cast<std::size_t>(StoneWith(c.first)), 0);
    // There is a single stone for each number from 1 to 5, so the case 2, 2 cannot fill both gaps.
    // It drops one stone and expects an unfinished path.
    if (c.first != c.second) DropInGap(static_cast<std::size_t>(StoneWith(c.second)), 1);
    EXPECT_EQ(lesson->IsCompleted(), c.right);
  }
  Restart();
  // The 5 alone already equals the sum, which shows that the total is not enough without two
  // filled gaps.
  DropInGap(static_cast<std::size_t>(StoneWith(5)), 0);
  EXPECT_FALSE(lesson->IsCompleted()) << "one gap left empty";
}

TEST_F(StonesLessonTest, TheMascotJumpsAndTheLessonGoesOnAtTheStateOfItsAnswer) {
  struct Case {
    int first;
    int second;
    ResultType result;
    const char* state;
  };
  for (const Case& c : {Case{1, 4, ResultType::Completed, "Idle_end"},
                        Case{1, 3, ResultType::Failed, "Sad_idle_loop"}}) {
    SCOPED_TRACE(c.state);
    // Each case gets a fresh lesson, so the failure counter and the mascot's state do not carry
    // over from the case before.
    Build();
    ShowSum(5);
    DropInGap(static_cast<std::size_t>(StoneWith(c.first)), 0);
    DropInGap(static_cast<std::size_t>(StoneWith(c.second)), 1);
    Accept();
    EXPECT_EQ(lesson->Result().Result, c.result);
    // The mascot's bool and the state it ends in are checked apart: the bool shows what the lesson
    // told the animator, the state shows that the result came after the jump had ended.
    EXPECT_EQ(lesson->_mossel->GetBool("RightAnswer"), c.result == ResultType::Completed);
    EXPECT_TRUE(lesson->_mossel->GetCurrentAnimatorStateInfo(0).IsName(c.state));
    // Holds for both cases: a right answer is no failure, and one failure is below the three that
    // are needed.
    EXPECT_FALSE(lesson->CanBeFailedComplete());
    Platform::Object::DestroyImmediate(root);
    root = {};
  }
}

TEST_F(StonesLessonTest, OnlyTheThirdFailureIsAccepted) {
  Build();
  ShowSum(5);
  for (int failures = 1; failures <= 3; ++failures) {
    // Accepts with both gaps empty, which is enough to raise the counter from 1 to 3.
    Accept();
    EXPECT_EQ(lesson->FailureCounter, failures);
    EXPECT_EQ(lesson->CanBeFailedComplete(), failures >= 3);
    Restart();
    StepSeconds(0.2f);
    // Ends the hint that Restart began. The one after the second failure would otherwise go on
    // waiting for stones while the next round accepts.
    lesson->StopAllCoroutines();
  }
}

TEST_F(StonesLessonTest, TapsMoveAStoneIntoTheFirstFreeGapOrHome) {
  Build();
  ShowSum(5);
  // Stone 0 shows 1 and goes to gap 0; the tap on stone 3, which shows 4, then finds gap 0 taken
  // and goes to gap 1. The waits let each move end before the next tap.
  lesson->StoneTapHandler(0);
  StepSeconds(0.5f);
  lesson->StoneTapHandler(3);
  StepSeconds(0.5f);
  EXPECT_EQ(lesson->_dropPointStones[0]->CurrentNumber(), 1);
  EXPECT_EQ(lesson->_dropPointStones[1]->CurrentNumber(), 4);
  EXPECT_TRUE(lesson->IsCompleted());

  lesson->StoneTapHandler(2);  // both gaps filled: back to rest where it lies
  StepSeconds(0.5f);
  EXPECT_TRUE(lesson->_draggableStones[2]->IsActive());
  // A stone at rest has a zero local position, so home is the place of its parent.
  EXPECT_EQ(lesson->_draggableStones[2]->Transform()->LocalPosition(), Vector3{});

  lesson->StoneTapHandler(0);  // from its gap home
  StepSeconds(0.5f);
  EXPECT_EQ(lesson->_draggableStones[0]->Transform()->LocalPosition(), Vector3{});
  EXPECT_FALSE(GapFilled(0));
  // An empty gap reports -1, which cannot be mistaken for a stone's number.
  EXPECT_EQ(lesson->_dropPointStones[0]->CurrentNumber(), -1);

  // Stone 1 shows 2 and is let go right over gap 1, which still holds the 4. It must go home
  // without replacing that number.
  Release(1, lesson->_dropPointStones[1]->Position());  // a filled gap refuses it
  EXPECT_EQ(lesson->_draggableStones[1]->Transform()->LocalPosition(), Vector3{});
  EXPECT_EQ(lesson->_dropPointStones[1]->CurrentNumber(), 4);
}

TEST_F(StonesLessonTest, TheFirstMistakeReplaysTheInstructionOnly) {
  Build();
  ShowSum(5);
  // Stones 0 and 1 show 1 and 2, which makes 3 and not 5.
  DropInGap(0, 0);
  DropInGap(1, 1);
  Accept();
  recorder->spoken.clear();
  Restart();
  StepSeconds(2.0f);
  // The exact list matters: no part of the longer second hint may follow, and the screen must be
  // free again within the 2 seconds.
  EXPECT_EQ(recorder->spoken, (Phrases{kMis1}));
  EXPECT_FALSE(ScreenLocked());
  EXPECT_FALSE(GapFilled(0)) << "the restart cleared the path";
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(Blocked(i));
}

// Partners() gives for each stone the index of its partner, or -1 for none, and a stone without a
// partner is blocked.
TEST_F(StonesLessonTest, TheHintPairsEachStoneOnceAndBlocksTheRest) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> numbers;
    std::vector<std::int32_t> partners;
    std::vector<bool> blocked;
  };
  // With 1 to 5 the pairs are stones 0 and 3 (1 + 4) and stones 1 and 2 (2 + 3), while the 5 stays
  // alone. With 2, 3, 3 the 2 is taken by the first 3, so the second 3 gets -1 although 2 + 3
  // would fit, and so do the two 9s.
  const std::vector<Case> cases = {
      {"1 to 5", {}, {3, 2, 1, 0, -1}, {false, false, false, false, true}},
      {"2, 3, 3",
       {{"number1", "2"}, {"number2", "3"}, {"number3", "3"}, {"number4", "9"}, {"number5", "9"}},
       {1, 0, -1, -1, -1},
       {false, false, true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build();
    ShowSum(5, c.numbers);
    FailTwice();
    StepSeconds(2.2f);  // the sum on the frame
    EXPECT_EQ(lesson->Partners(), c.partners);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Blocked(i), c.blocked[static_cast<std::size_t>(i)]) << i;
    // The stones are blocked while the screen is still locked, so the child cannot grab one that
    // has no partner.
    EXPECT_TRUE(ScreenLocked());
    lesson->StopAllCoroutines();
    Platform::Object::DestroyImmediate(root);
    root = {};
  }
}

TEST_F(StonesLessonTest, TheGuidedHintCountsTheRestAndNamesThePartnerOnlyWhenTheChildWaits) {
  struct Case {
    const char* what;
    bool childWaits;
  };
  // Both cases run the same script. They differ in the 5.5 s pause before the second stone, which
  // brings up the outline and one more spoken number.
  for (const Case& c : {Case{"the child answers at once", false}, Case{"the child waits", true}}) {
    SCOPED_TRACE(c.what);
    Build();
    ShowSum(5);
    FailTwice();
    StepSeconds(4.0f);
    // An ASSERT, because stones dropped while the hint still talks would make the later timings
    // meaningless.
    ASSERT_FALSE(ScreenLocked()) << "waiting for the first stone";
    DropInGap(1, 0);  // the 2
    StepSeconds(4.5f);  // its part, the count of the rest
    const auto& frame = lesson->_tenFrame->Items();
    // The 2 that was placed colours cells 0 and 1 yellow; cell 2 already belongs to the rest of
    // the sum and must look different.
    EXPECT_EQ(frame[0].As<Platform::SpriteRenderer>()->Color(), lesson->_yellow);
    EXPECT_EQ(frame[1].As<Platform::SpriteRenderer>()->Color(), lesson->_yellow);
    EXPECT_NE(frame[2].As<Platform::SpriteRenderer>()->Color(), lesson->_yellow);
    // The 2 needs the 3, which is stone 2. The other stones are blocked, the placed one included.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Blocked(i), i != 2) << "only the partner is free: " << i;
    if (c.childWaits) {
      StepSeconds(5.5f);
      EXPECT_TRUE(lesson->_draggableStones[2]->Outline()->GameObject()->ActiveSelf());
    }
    DropInGap(2, 1);  // the 3
    StepSeconds(7.0f);
    // The hint names the sum 5 and the placed 2, then counts the rest as 1, 2, 3. The order of the
    // list is part of the check.
    Phrases expected = {kMis2,   SpokenNumber(5), kMis2_1,         kMis2_2,         SpokenNumber(2),
                        kMis2_3, SpokenNumber(1), SpokenNumber(2), SpokenNumber(3), kMis2_4};
    // The partner's number is spoken once more just for the child who waited, which is the sole
    // difference between the two lists.
    if (c.childWaits) expected.push_back(SpokenNumber(3));
    expected.insert(expected.end(), {"TryYourself", "Explain"});
    EXPECT_EQ(recorder->spoken, expected);
    EXPECT_FALSE(GapFilled(0)) << "the rewind resets the path";
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Blocked(i));
    // Cell 5 lies past the five cells of the sum and so serves as the reference for the normal
    // colour.
    EXPECT_EQ(frame[0].As<Platform::SpriteRenderer>()->Color(),
              frame[5].As<Platform::SpriteRenderer>()->Color())
        << "the colour given back";
    Platform::Object::DestroyImmediate(root);
    root = {};
    // The recorder outlives the lesson, so the first case's phrases would otherwise be compared
    // again in the second.
    recorder->spoken.clear();
  }
}

TEST_F(StonesLessonTest, AHintWithoutAPairOrPartnerIsLoggedAndGoesOn) {
  Build();
  // Stones 1 to 5 cannot make 0 with any pair, so the search for partners fails at both places
  // where the hint needs it.
  ShowSum(0);  // the default sum: no two stones make it
  FailTwice();
  StepSeconds(3.0f);
  EXPECT_TRUE(ExpectLog("No two loose stones make the sum 0; every stone stays free.",
                        Platform::LogType::Error));
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(Blocked(i));
  // Places the 1, whose partner would have to be -1. The hint logs this and leaves the stones free
  // instead of blocking them.
  DropInGap(0, 0);
  StepSeconds(3.0f);
  EXPECT_TRUE(ExpectLog("The placed stone 1 has no partner for the sum 0; every stone stays free "
                        "and the hint goes on once both gaps are filled.",
                        Platform::LogType::Error));
  // Any second stone will do: the wait now ends on two filled gaps, not on a right sum.
  DropInGap(4, 1);
  StepSeconds(7.0f);
  EXPECT_EQ(recorder->spoken.back(), "Explain") << "the hint ran to its rewind";
  EXPECT_FALSE(GapFilled(0));
}

TEST_F(StonesLessonTest, TheTutorialLeadsFromTheStonesToEachGapThenToAccept) {
  auto hand = CreateObject("MovingHelpHand");
  hand->SetActive(false);
  Build();
  // Hands over inactive templates before the show; the moving hand is then looked up as an object
  // under the lesson.
  lesson->_movingHelpHand = hand;
  lesson->_helpHand = CreateObject("HelpHand");
  lesson->_helpHand->SetActive(false);
  ShowSum(5);
  // 0.5 s for the explanation and 4.9 s of the 5 s wait, so the hand must not be visible yet; the
  // next 0.2 s cross the limit.
  StepSeconds(0.5f + 4.9f);
  // Looks the hand up anew on each call, because it may not exist under the lesson before its
  // first use.
  const auto clone = [this] { return lesson->Transform()->Find("MovingHelpHand"); };
  EXPECT_FALSE(clone() && clone()->GameObject()->ActiveSelf());
  StepSeconds(0.2f);
  ASSERT_TRUE(clone() && clone()->GameObject()->ActiveSelf()) << "5 s after the explanation";
  EXPECT_NEAR(clone()->Position().x, 5.0f, 0.1f) << "between the second and the fifth stone";
  EXPECT_NEAR(clone()->Position().y, -4.0f, 0.1f);
  EXPECT_FLOAT_EQ(clone()->LocalScale().x, 0.7f);
  // Long enough for the hand to come close to the gap but not to be hidden, hence the wide
  // tolerance of 0.3.
  StepSeconds(2.85f);
  EXPECT_NEAR(clone()->Position().x, 0.0f, 0.3f) << "towards gap 0";
  StepSeconds(0.5f);
  // A filled gap 0 moves the tutorial on: after another 5 s the hand heads for gap 1.
  DropInGap(0, 0);
  StepSeconds(5.2f);
  ASSERT_TRUE(clone()->GameObject()->ActiveSelf());
  StepSeconds(2.85f);
  EXPECT_NEAR(clone()->Position().x, kGapSpacing, 0.3f) << "then towards gap 1";
  StepSeconds(0.5f);
  DropInGap(3, 1);
  // The accept hand is due at 10 s and stays 1.5 s. The checks fall at 9.0 s, 10.5 s and 12.0 s
  // after the second drop, so before, during and after it.
  StepSeconds(9.0f);
  EXPECT_FALSE(NextHandShown());
  StepSeconds(1.5f);
  EXPECT_TRUE(NextHandShown()) << "the accept hand after 10 s";
  StepSeconds(1.5f);
  EXPECT_FALSE(NextHandShown()) << "shown for 1.5 s";
}

TEST_F(StonesLessonTest, AMascotWithoutTheEndStatesIsLoggedAndTheLessonGoesOn) {
  Build();
  // This mascot's controller has no Idle_end, the state that the lesson waits for after a right
  // answer. Waiting for it without a check would never end.
  lesson->_mossel = Animated(CreateObject("Plain mascot", root->Transform()),
                             kNumberMascotController, "Plain");
  ShowSum(5);
  DropInGap(0, 0);
  DropInGap(3, 1);
  Accept();
  EXPECT_EQ(lesson->Result().Result, ResultType::Completed);
  EXPECT_TRUE(ExpectLog("The mascot has no state Idle_end; the lesson goes on.",
                        Platform::LogType::Error));
}

TEST_F(StonesLessonTest, BadParametersTakeTheirDefaultsAndAMissingPieceIsLogged) {
  Build();
  // "two" is no number, so stone 1 keeps its default of 2, while "7" is read and replaces the 3.
  ShowSum(5, {{"number2", "two"}, {"number3", "7"}});
  EXPECT_EQ(lesson->StoneNumbers(), (std::vector<std::int32_t>{1, 2, 7, 4, 5}));
  EXPECT_EQ(lesson->Sum(), 5);
  Platform::Object::DestroyImmediate(root);

  root = CreateObject("Broken stones");
  // The object stays inactive while its pieces are added, so that the check of the pieces runs on
  // activation, with the lonely stone already in the list.
  root->SetActive(false);
  auto broken = root->AddComponent<StonesProbe>();
  broken->_draggableStones.push_back(CreateObject("Lonely", root->Transform())->AddComponent<Stone>());
  root->SetActive(true);
  EXPECT_TRUE(ExpectLog("The loose stone 0 cannot be dragged.", Platform::LogType::Error));
  EXPECT_TRUE(ExpectLog("The path has 0 gaps; two are needed.", Platform::LogType::Error));
  broken->Show(screen, {}, DataWith({{"sum", "x"}}));
  EXPECT_EQ(broken->Sum(), 0);
  // No stones add up to 0, which equals the fallback sum, yet a path without gaps must not count
  // as completed.
  EXPECT_FALSE(broken->IsCompleted());
  bool ended = false;
  broken->UpdateResult([&] { ended = true; });
  StepSeconds(1.0f);
  EXPECT_TRUE(ended) << "no mascot: the result wait ends at once";
}

}  // namespace stones_tests
}  // namespace Velmoor::App::Classroom::Testing
