// The number-bond windows: the numbers drawn, taps and drags, the answer, the parrots, the
// inactivity tutorial and bad scenes.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/classroom/activities/bonds/NumberBondsWindowsFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

using Platform::Vector3;

// Runs the number-bond windows lesson frame by frame and checks what a child's taps and drops
// leave in the windows, slots, parrots and hands. A test builds a scene, fixes the draws where it
// needs exact positions, shows the lesson, then acts and steps time before it reads the state.
// Draws left random are compared as sorted lists or answered by number, so those tests hold for
// any order. Build must come before Show, and scripted draws must be set between the two because
// Show consumes them.
std::string WindowsSortedNumbers(const std::string& list) {
  std::vector<int> numbers;
  std::size_t start = 0;
  while (start <= list.size()) {
    // For the last number find returns npos, which min cuts down to the list's length, so start
    // then passes the end and the loop stops. "2,0" gives commas at 1 and 3 and the numbers 2 and
    // 0. An empty list or a trailing comma makes stoi throw.
    const std::size_t comma = std::min(list.find(',', start), list.size());
    numbers.push_back(std::stoi(list.substr(start, comma - start)));
    start = comma + 1;
  }
  std::sort(numbers.begin(), numbers.end());
  std::string sorted;
  for (int n : numbers) sorted += (sorted.empty() ? "" : ",") + std::to_string(n);
  return sorted;
}

class MathNumberBondsChooseAllTermsWithSumActivityTest : public NumberBondsWindowsTest {
 protected:
  // The extra 0.1 s lets the glide finish before positions are compared.
  static float SashMoveSeconds() { return Lesson::SashMoveDuration + 0.1f; }
  // Window w holds sash sum − (its number): all windows right.
  void FillRight() {
    for (int w = 0; w < static_cast<int>(windows.size()); ++w) {
      // Matches by number, so it works for any draw: for the sum 5, a window showing 2 gets the
      // sash showing 3. A window with no matching sash stays empty.
      const int need = lesson->Sum() - windows[static_cast<std::size_t>(w)]->CurrentNumber();
      for (int i = 0; i < static_cast<int>(sashes.size()); ++i) {
        if (sashes[static_cast<std::size_t>(i)]->CurrentNumber() == need) DropSash(i, w);
      }
    }
  }
};

// Both number lists are in ascending order, because the draw order is random.
struct WindowsNumbersCase {
  int sum;
  int count;
  const char* windowNumbers;
  const char* sashNumbers;
};

TEST_F(MathNumberBondsChooseAllTermsWithSumActivityTest,
       EveryResetDrawsTheTermsOfTheSumAndOneSashPerWindow) {
  // The windows show the `count` highest terms up to the sum and the sashes the lowest from 0. For
  // sum 4 with 4 windows that is 1 to 4 against 0 to 3, so each window has exactly one partner.
  const std::vector<WindowsNumbersCase> cases = {
      {5, 6, "0,1,2,3,4,5", "0,1,2,3,4,5"},
      {4, 4, "1,2,3,4", "0,1,2,3"},
      {3, 4, "0,1,2,3", "0,1,2,3"},
      {2, 2, "1,2", "0,1"},
  };
  for (const WindowsNumbersCase& c : cases) {
    SCOPED_TRACE("sum " + std::to_string(c.sum));
    Build({.sum = c.sum, .windows = c.count, .sashes = c.count});
    // Neither property holds a number, yet the expectations use c.sum: unreadable properties must
    // leave the scene's own sum in force.
    Show({{"number", "abc"}, {"maxNumber", ""}});
    for (int round = 0; round < 2; ++round) {
      EXPECT_EQ(WindowsSortedNumbers(WindowNumbers()), c.windowNumbers);
      EXPECT_EQ(WindowsSortedNumbers(SashNumbers()), c.sashNumbers);
      EXPECT_EQ(sumText->Text(), std::to_string(c.sum));
      // Window w is completed by the sash sum − w alone.
      for (const auto& window : windows) {
        for (const auto& sash : sashes) {
          window->SetSelectedSash(sash);
          // Comparing both sides tests refusals as well as matches: the sum 5 tries 36 pairs, of
          // which 6 complete a window.
          EXPECT_EQ(window->IsCompleted(c.sum),
                    window->CurrentNumber() + sash->CurrentNumber() == c.sum);
        }
        window->Reset();
      }
      // A restart draws again, from the same numbers.
      ASSERT_EQ(Accept(), ResultType::Failed);
    }
  }
}

TEST_F(MathNumberBondsChooseAllTermsWithSumActivityTest, EachIndexDrawsItsWindowThenItsSash) {
  Build();
  // Index 0 takes window number 2, then sash number 5; the remaining indices take the first number
  // left in each list. With the two draws the other way round, the windows would start with 5 and
  // the sashes with 2.
  Platform::Random::Script({2, 5});
  FirstDraws(5);
  Show();
  EXPECT_EQ(WindowNumbers(), "2,0,1,3,4,5");
  EXPECT_EQ(SashNumbers(), "5,0,1,2,3,4");
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(sashes[static_cast<std::size_t>(i)]->Index, i);
    // -1 marks a sash that lies in no window.
    EXPECT_EQ(sashes[static_cast<std::size_t>(i)]->LastPointIndex, -1);
  }
}

TEST_F(MathNumberBondsChooseAllTermsWithSumActivityTest,
       ATapSendsASashToTheFirstEmptyWindowOrBackToItsSlot) {
  Build();
  FirstDraws(6);
  Show();
  TapSash(3);
  TapSash(1);
  // Entries follow the windows, not the sashes. Sash 3 went first, so it is in window 0 although 0
  // + 3 is not 5: a tap fills places without judging the answer.
  EXPECT_EQ(Contents(), "3.1.-.-.-.-");
  EXPECT_LT(Vector3::Distance(sashes[3]->Transform()->Position(), windows[0]->RightSashPosition()),
            0.01f);
  // The drop point is shown only while its window is empty, so it must come back when the sash
  // leaves.
  EXPECT_FALSE(windows[0]->_dropPoint->GameObject()->ActiveSelf());
  EXPECT_EQ(sashes[3]->LastPointIndex, 0);

  TapSash(3);
  EXPECT_EQ(Contents(), "-.1.-.-.-.-");
  EXPECT_LT(Vector3::Distance(sashes[3]->Transform()->Position(), SlotPosition(3)), 0.01f);
  EXPECT_TRUE(windows[0]->_dropPoint->GameObject()->ActiveSelf());
  EXPECT_EQ(sashes[3]->LastPointIndex, -1);
  // The freed window is the first empty one again.
  TapSash(0);
  EXPECT_EQ(Contents(), "0.1.-.-.-.-");
}

TEST_F(MathNumberBondsChooseAllTermsWithSumActivityTest,
       ATapWithEveryWindowFilledChangesNothingAndIsNoActivity) {
  // One sash too many, so that one stays in the inventory.
  Build({.sum = 4, .windows = 4, .sashes = 5});
  Show();
  for (int i = 0; i < 4; ++i) TapSash(i);
  // Kept as found, not written out, because the numbers are drawn at random here.
  const std::string filled = Contents();
  // The accept hand comes 10 s after the last act; a refused tap does not put it off.
  StepSeconds(5.0f);
  TapSash(4);
  EXPECT_EQ(Contents(), filled);
  EXPECT_LT(Vector3::Distance(sashes[4]->Transform()->Position(), SlotPosition(4)), 0.01f);
  // Half of the 10 s has already passed. Had the refused tap restarted the wait, the hand would
  // need about 10 s more and this 5 s limit would run out.
  EXPECT_TRUE(StepUntil([&] { return NextHandShown(); }, 5.0f));
}

TEST_F(MathNumberBondsChooseAllTermsWithSumActivityTest,
       ADropOnAFilledWindowSendsTheOccupantHomeOrSwapsTheTwo) {
  Build();
  FirstDraws(6);
  Show();
  DropSash(2, 0);
  EXPECT_EQ(Contents(), "2.-.-.-.-.-");
  // From the inventory: the occupant goes back to its slot.
  DropSash(4, 0);
  // The occupant leaves as the new sash lands.
  StepSeconds(SashMoveSeconds());
  EXPECT_EQ(Contents(), "4.-.-.-.-.-");
  EXPECT_EQ(sashes[2]->LastPointIndex, -1);
  EXPECT_LT(Vector3::Distance(sashes[2]->Transform()->Position(), SlotPosition(2)), 0.01f);
  // From another window: the two swap.
  DropSash(1, 1);
  // Sash 4 leaves window 0 for window 1, where sash 1 lies; sash 1 takes the place that sash 4
  // left, and "4.1" becomes "1.4".
  DropSash(4, 1);
  // The displaced sash starts its own glide only when the other lands, so a further move time must
  // pass before its position is read.
  StepSeconds(SashMoveSeconds());
  EXPECT_EQ(Contents(), "1.4.-.-.-.-");
  EXPECT_EQ(sashes[1]->LastPointIndex, 0);
  EXPECT_EQ(sashes[4]->LastPointIndex, 1);
  EXPECT_LT(Vector3::Distance(sashes[1]->Transform()->Position(), windows[0]->RightSashPosition()),
            0.01f);
  // Let go nowhere: home, and the window is empty.
  DropSash(1, -1);
  EXPECT_EQ(Contents(), "-.4.-.-.-.-");
  EXPECT_EQ(sashes[1]->LastPointIndex, -1);
  EXPECT_LT(Vector3::Distance(sashes[1]->Transform()->Position(), SlotPosition(1)), 0.01f);
  // Every pick-up must be matched by a landing, whether the sash was placed, swapped or sent home.
  EXPECT_EQ(lesson->DraggingSashCount(), 0);
}

TEST_F(MathNumberBondsChooseAllTermsWithSumActivityTest,
       RightWindowsCompleteTheLessonAndEveryParrotIsHappy) {
  Build();
  Show();
  FillRight();
  EXPECT_EQ(lesson->CheckResult(), ResultType::Completed);
  bool ended = false;
  lesson->UpdateResult([&] { ended = true; });
  // One frame lets the animators act on what UpdateResult set; their state is read only after it.
  Step();
  EXPECT_TRUE(Playing("ParrotSleep"));
  for (const auto& parrot : parrots) {
    // "Action" plays for right and wrong windows alike; the "Right" flag alone tells the two
    // reactions apart.
    EXPECT_TRUE(parrot->GetBool("Right"));
    EXPECT_TRUE(parrot->GetCurrentAnimatorStateInfo(0).IsName("Action"));
  }
  ASSERT_TRUE(StepUntil([&] { return ended; }, 10.0f));
  EXPECT_EQ(lesson->Result().Result, ResultType::Completed);
}

TEST_F(MathNumberBondsChooseAllTermsWithSumActivityTest,
       AWrongOrEmptyWindowFailsAndOnlyRightWindowsParrotsAreHappy) {
  Build();
  FirstDraws(6);
  Show();
  DropSash(5, 0);  // 0 + 5: right
  DropSash(0, 1);  // 1 + 0: wrong; the others stay empty
  // One right window is not enough: every window must be completed.
  EXPECT_EQ(lesson->CheckResult(), ResultType::Failed);
  lesson->UpdateResult({});
  Step();
  EXPECT_TRUE(Playing("ParrotCry"));
  EXPECT_TRUE(parrots[0]->GetBool("Right"));
  // Window 1 holds a wrong sash and windows 2 to 5 hold none; both kinds react with "Right" unset.
  for (std::size_t w = 1; w < parrots.size(); ++w) {
    EXPECT_FALSE(parrots[w]->GetBool("Right")) << "window " << w;
    EXPECT_TRUE(parrots[w]->GetCurrentAnimatorStateInfo(0).IsName("Action")) << "window " << w;
  }
}

TEST_F(MathNumberBondsChooseAllTermsWithSumActivityTest,
       TheFirstMistakeRepeatsTheTaskAndOnlyTheThirdIsAccepted) {
  Build();
  Show();
  // Nothing has been placed, so each accept counts as a mistake.
  ASSERT_EQ(Accept(), ResultType::Failed);
  EXPECT_FALSE(lesson->CanBeFailedComplete());
  EXPECT_TRUE(StepUntil([&] { return Speaking() == lesson->_firstFailExplanationPhrase; }, 3.0f));
  ASSERT_EQ(Accept(), ResultType::Failed);
  EXPECT_FALSE(lesson->CanBeFailedComplete());
  // The second mistake starts the guided work on mistakes, and a failed result is still not final.
  EXPECT_TRUE(lesson->IsWorkingOnMistakes);
  ASSERT_EQ(Accept(), ResultType::Failed);
  EXPECT_TRUE(lesson->CanBeFailedComplete());
}

TEST_F(MathNumberBondsChooseAllTermsWithSumActivityTest, AParrotAnswersATapOnlyWhileItIdles) {
  Build();
  Show();
  windows[2]->ParrotTapHandler();
  Step();
  EXPECT_TRUE(parrots[2]->GetCurrentAnimatorStateInfo(0).IsName("Tap"));
  EXPECT_TRUE(Playing("ParrotTap"));
  // Busy: the tap leaves no trigger behind to replay once the parrot idles again.
  windows[2]->ParrotTapHandler();
  ASSERT_TRUE(
      StepUntil([&] { return parrots[2]->GetCurrentAnimatorStateInfo(0).IsName("Idle"); }, 2.0f));
  // A leftover trigger would fire only after the return to "Idle", so a check made at once would
  // miss it.
  StepSeconds(0.3f);
  EXPECT_TRUE(parrots[2]->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(MathNumberBondsChooseAllTermsWithSumActivityTest,
       TheTutorialHandMovesFromTheSashesToTheWindowsThenTheAcceptHandFollows) {
  Build();
  Show();
  const float shown = Platform::Time::Time();
  // The hand runs between the middles of the two rows, not from one sash to its window, so it
  // gives no answer away.
  const Vector3 sashesMiddle{7.5f, kInventoryY, 0.0f};
  const Vector3 windowsMiddle{7.5f, kWindowY, 0.0f};
  // Appearances and disappearances of the moving hand.
  std::vector<float> changes;
  bool was = false;
  float scale = 0.0f;
  // A vanished hand has no position to ask for, so the last one seen is kept to check where the
  // move ended.
  Vector3 lastSeen;
  StepUntil(
      [&] {
        const auto hand = MovingHand();
        const bool now = static_cast<bool>(hand);
        if (now != was) {
          changes.push_back(Platform::Time::Time() - shown);
          if (now) {
            scale = hand->Transform()->LocalScale().x;
            EXPECT_LT(Vector3::Distance(hand->Transform()->Position(), sashesMiddle), 0.1f);
          } else {
            EXPECT_LT(Vector3::Distance(lastSeen, windowsMiddle), 0.1f);
          }
        }
        if (hand) lastSeen = hand->Transform()->Position();
        was = now;
        // The third change is the hand's second appearance. With 5 s of waiting, a 3 s move and 5
        // s more, the changes fall at about 5, 8 and 13 s, inside the 16 s limit.
        return changes.size() >= 3;
      },
      16.0f);
  // The watch also ends when its time runs out, so the count is asserted before the entries are
  // indexed.
  ASSERT_EQ(changes.size(), 3u);
  EXPECT_NEAR(changes[0], 5.0f, 0.1f);
  EXPECT_NEAR(changes[1] - changes[0], 3.0f, 0.1f);
  EXPECT_NEAR(changes[2] - changes[1], 5.0f, 0.1f);
  EXPECT_NEAR(scale, 0.7f, 0.01f);

  // A tap is an act: the hand goes; once every window holds a sash, the accept hand follows.
  for (int i = 0; i < 6; ++i) TapSash(i);
  EXPECT_FALSE(MovingHand());
  const float filled = Platform::Time::Time();
  ASSERT_TRUE(StepUntil([&] { return NextHandShown(); }, 11.0f));
  EXPECT_NEAR(Platform::Time::Time() - filled, 10.0f, 0.2f);
  const float handShown = Platform::Time::Time();
  ASSERT_TRUE(StepUntil([&] { return !NextHandShown(); }, 3.0f));
  EXPECT_NEAR(Platform::Time::Time() - handShown, 1.5f, 0.1f);
  // With every window filled, the sash-to-window hand must not return once the accept hand has
  // gone.
  EXPECT_FALSE(MovingHand());
}

TEST_F(MathNumberBondsChooseAllTermsWithSumActivityTest, AnIncompleteSceneIsLoggedAndStillPlays) {
  // Two faults in one scene: a sash too few, and windows without a place for the right sash.
  Build({.sum = 5, .windows = 6, .sashes = 5, .rightSashes = false});
  Show();
  EXPECT_TRUE(ExpectLog("The inventory has 5 sashes for 6 windows.", Platform::LogType::Error));
  EXPECT_TRUE(ExpectLog("Window 0 has no right sash place; its own place is used.",
                        Platform::LogType::Error));
  TapSash(0);
  // The sash lands on the window's own position, the fallback named in the log.
  EXPECT_LT(
      Vector3::Distance(sashes[0]->Transform()->Position(), windows[0]->Transform()->Position()),
      0.01f);
  // Five sashes cannot fill six windows, so this scene can only fail, but accepting must still run
  // through to its callback.
  EXPECT_EQ(lesson->CheckResult(), ResultType::Failed);
  EXPECT_EQ(Accept(), ResultType::Failed);
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing
