// The number-bond windows' guided hint after repeated mistakes, with a scripted child.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/classroom/activities/bonds/NumberBondsWindowsFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

using Platform::Vector3;

std::string WindowsHint(const std::string& suffix) {
  return std::string("Classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_5_") + suffix;
}
std::string WindowsNumber(int n) { return "classroom_number_" + std::to_string(n); }
const std::string kWindowsTerms4 = "Classroom_Math_Block2_NumberBonds_Choose_Terms_WithSum_Mis2_4";

class MathNumberBondsChooseAllTermsWithSumHintsTest : public NumberBondsWindowsTest {
 protected:
  // Two wrong answers with every draw in order (window w shows w, sash i shows i for sum 5), up
  // to the hint's first step: the sashes glow and the screen is open.
  void StartHint(Parts parts = {}) {
    Build(parts);
    FirstDraws(parts.windows);
    Show();
    FirstDraws(parts.windows);
    ASSERT_EQ(Accept(), ResultType::Failed);
    FirstDraws(parts.windows);
    Platform::Random::Script({1});  // the mascot's thinking reaction
    ASSERT_EQ(Accept(), ResultType::Failed);
    ASSERT_TRUE(lesson->IsWorkingOnMistakes);
    ASSERT_TRUE(lesson->IsWOM2());
    // The phrases until the screen opens, in the frame the first step begins.
    intro.clear();
    ASSERT_TRUE(StepUntil(
        [&] {
          const std::string now = Speaking();
          if (now != lastSpoken_ && !now.empty()) intro.push_back(now);
          lastSpoken_ = now;
          return !ScreenLocked();
        },
        4.0f));
  }
  // Cell colours: 'm' magenta, 'g' green, '?' else, for the first `count` cells.
  std::string CellColours(int count) const {
    std::string colours;
    for (int c = 0; c < count; ++c) {
      const auto cell =
          tenFrame->_items[static_cast<std::size_t>(c)].As<Platform::SpriteRenderer>();
      const Platform::Color32 colour(cell->Color());
      colours += colour == lesson->_magenta ? 'm' : colour == lesson->_green ? 'g' : '?';
    }
    return colours;
  }
  bool OutlineShown(const Platform::Ref<Platform::SpriteRenderer>& outline) const {
    return outline->GameObject()->ActiveSelf();
  }

  std::vector<std::string> intro;
};

struct WindowsNarrationCase {
  int sash;
  int window;
  const char* colours;
  std::vector<std::string> spoken;
};

TEST_F(MathNumberBondsChooseAllTermsWithSumHintsTest,
       APickedSashIsExplainedOnTheTenFrameAndOnlyItsWindowTakesIt) {
  const std::vector<WindowsNarrationCase> cases = {
      {3,
       2,
       "mmggg",
       {WindowsHint("Mis2_2"), WindowsNumber(3), WindowsHint("Mis2_3"), WindowsNumber(1),
        WindowsNumber(2), WindowsNumber(2), kWindowsTerms4, WindowsNumber(3),
        WindowsHint("Mis2_4")}},
      // The window showing 0: nothing to count before its term is said.
      {5,
       0,
       "ggggg",
       {WindowsHint("Mis2_2"), WindowsNumber(5), WindowsHint("Mis2_3"), WindowsNumber(0),
        kWindowsTerms4, WindowsNumber(5), WindowsHint("Mis2_4")}},
      {0,
       5,
       "mmmmm",
       {WindowsHint("Mis2_2"), WindowsNumber(0), WindowsHint("Mis2_3"), WindowsNumber(1),
        WindowsNumber(2), WindowsNumber(3), WindowsNumber(4), WindowsNumber(5), WindowsNumber(5),
        kWindowsTerms4, WindowsNumber(0), WindowsHint("Mis2_4")}},
  };
  for (const WindowsNarrationCase& c : cases) {
    SCOPED_TRACE("sash " + std::to_string(c.sash));
    StartHint();
    EXPECT_EQ(intro, (std::vector<std::string>{WindowsHint("Mis2"), WindowsHint("Mis2_1")}));
    EXPECT_EQ(WindowNumbers(), "0,1,2,3,4,5");
    EXPECT_EQ(LitSashes(), "111111");
    EXPECT_EQ(tenFrame->CurrentNumber(), 5);

    PickSash(c.sash);
    EXPECT_EQ(lesson->WindowIndex(), c.window);
    StepSeconds(0.3f);
    EXPECT_EQ(CellColours(5), c.colours);
    EXPECT_TRUE(OutlineShown(windows[static_cast<std::size_t>(c.window)]->DropPointOutLine()));
    EXPECT_TRUE(OutlineShown(windows[static_cast<std::size_t>(c.window)]->LeftSashOutLine()));
    EXPECT_EQ(LitSashes(), std::string(6, '0').replace(static_cast<std::size_t>(c.sash), 1, "1"));
    const std::vector<std::string> spoken = Spoken(20.0f);
    EXPECT_EQ(spoken, c.spoken);
    for (int cell = 0; cell < 5; ++cell) {
      EXPECT_TRUE(OutlineShown(
          tenFrame->_items[static_cast<std::size_t>(cell)].As<Platform::SpriteRenderer>()))
          << "cell " << cell;
    }

    // Any other window refuses it; the step waits on.
    const int other = (c.window + 1) % 6;
    Release(c.sash, other);
    EXPECT_EQ(Contents(), "-.-.-.-.-.-");
    EXPECT_EQ(sashes[static_cast<std::size_t>(c.sash)]->LastPointIndex, -1);
    DropSash(c.sash, c.window);
    EXPECT_EQ(windows[static_cast<std::size_t>(c.window)]->SelectedSash(),
              sashes[static_cast<std::size_t>(c.sash)]);
    Step();
    EXPECT_FALSE(OutlineShown(windows[static_cast<std::size_t>(c.window)]->DropPointOutLine()));
    EXPECT_FALSE(OutlineShown(windows[static_cast<std::size_t>(c.window)]->LeftSashOutLine()));
    // The next step: the placed sash is held, the others glow again.
    EXPECT_TRUE(sashes[static_cast<std::size_t>(c.sash)]->Blocked());
    EXPECT_EQ(LitSashes(), std::string(6, '1').replace(static_cast<std::size_t>(c.sash), 1, "0"));
    EXPECT_EQ(Spoken(1.5f), std::vector<std::string>{WindowsHint("Mis2_1n")});
  }
}

TEST_F(MathNumberBondsChooseAllTermsWithSumHintsTest, PickingAnotherSashExplainsThatOneInstead) {
  StartHint();
  PickSash(3);
  StepSeconds(0.5f);
  Release(3, -1);
  PickSash(1);
  EXPECT_EQ(lesson->WindowIndex(), 4);
  StepSeconds(0.3f);
  EXPECT_FALSE(OutlineShown(windows[2]->DropPointOutLine()));
  EXPECT_FALSE(OutlineShown(windows[2]->LeftSashOutLine()));
  EXPECT_TRUE(OutlineShown(windows[4]->DropPointOutLine()));
  EXPECT_EQ(LitSashes(), "010000");
  EXPECT_EQ(CellColours(5), "mmmmg");
  const std::vector<std::string> spoken = Spoken(4.0f);
  ASSERT_GE(spoken.size(), 2u);
  EXPECT_EQ(spoken[0], WindowsHint("Mis2_2"));
  EXPECT_EQ(spoken[1], WindowsNumber(1));
}

TEST_F(MathNumberBondsChooseAllTermsWithSumHintsTest,
       TheHandPointsAtTheNextSashsWindowAndTheHintEndsWithTheRewind) {
  StartHint();
  for (int step = 0; step < 6; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    // The first inventory sash is sash `step`; its window shows 5 − step.
    const float start = Platform::Time::Time();
    std::vector<float> changes;
    bool was = false;
    float scale = 0.0f;
    Vector3 firstSeen;
    Vector3 lastSeen;
    Vector3 endSeen;
    const float watch = step < 2 ? 14.0f : 0.0f;
    StepUntil(
        [&] {
          const auto hand = MovingHand();
          if (static_cast<bool>(hand) != was) {
            changes.push_back(Platform::Time::Time() - start);
            if (hand) {
              scale = hand->Transform()->LocalScale().x;
              firstSeen = hand->Transform()->Position();
            } else {
              endSeen = lastSeen;
            }
          }
          if (hand) lastSeen = hand->Transform()->Position();
          was = static_cast<bool>(hand);
          return changes.size() >= 3;
        },
        watch);
    if (step < 2) {
      // One hand at a time, in every step: 5 s, a 3 s move at 0.7, again 5 s later.
      ASSERT_EQ(changes.size(), 3u);
      // The first step began with the watch; later ones began as the previous sash landed.
      if (step == 0) {
        EXPECT_NEAR(changes[0], 5.0f, 0.1f);
      }
      EXPECT_NEAR(changes[1] - changes[0], 3.0f, 0.1f);
      EXPECT_NEAR(changes[2] - changes[1], 5.0f, 0.1f);
      EXPECT_NEAR(scale, 0.7f, 0.01f);
      EXPECT_LT(Vector3::Distance(firstSeen, SlotPosition(step)), 0.1f);
      EXPECT_LT(Vector3::Distance(endSeen,
                                  windows[static_cast<std::size_t>(5 - step)]->RightSashPosition()),
                0.1f);
    }
    PickSash(step);
    EXPECT_FALSE(MovingHand()) << "a drag stops the hand";
    Release(step, 5 - step);
    ASSERT_EQ(windows[static_cast<std::size_t>(5 - step)]->SelectedSash(),
              sashes[static_cast<std::size_t>(step)]);
  }
  EXPECT_EQ(lesson->CheckResult(), ResultType::Completed);
  EXPECT_TRUE(StepUntil([&] { return ScreenLocked(); }, 1.0f));
  ASSERT_TRUE(StepUntil([&] { return Speaking() == "classroom_nowTryToSolveItYourself"; }, 2.0f));
  ASSERT_TRUE(StepUntil([&] { return !lesson->IsWorkingOnMistakes; }, 10.0f));
  EXPECT_FALSE(NextHandShown());

  // A fresh scene for the child alone.
  EXPECT_FALSE(lesson->IsWOM2());
  EXPECT_EQ(Contents(), "-.-.-.-.-.-");
  EXPECT_EQ(LitSashes(), "000000");
  for (const auto& sash : sashes) EXPECT_FALSE(sash->Blocked());
  EXPECT_EQ(tenFrame->CurrentNumber(), 0);
  EXPECT_FLOAT_EQ(board->Color().a, 0.0f);
  for (const auto& cell : tenFrame->_items) {
    EXPECT_FALSE(cell->Enabled());
    // Hidden by the frame's count alone: the next hint shows it again.
    EXPECT_TRUE(cell->GameObject()->ActiveSelf());
  }
  // No hand of the hint points on in the free play that follows.
  bool handSeen = false;
  StepUntil(
      [&] {
        handSeen = handSeen || MovingHand() || NextHandShown();
        return false;
      },
      12.0f);
  EXPECT_FALSE(handSeen);
  // Taps work again.
  TapSash(0);
  EXPECT_EQ(windows[0]->SelectedSash(), sashes[0]);
}

TEST_F(MathNumberBondsChooseAllTermsWithSumHintsTest, ASashWithoutAWindowIsLoggedAndTheHintGoesOn) {
  // Five windows for the sum 5: 0 to 4, and the sash 0 has no window showing 5.
  StartHint({.sum = 5, .windows = 5, .sashes = 5});
  EXPECT_TRUE(ExpectLog("No window for the sash 0; the hand waits.", Platform::LogType::Error));
  EXPECT_FALSE(MovingHand());
  PickSash(0);
  EXPECT_TRUE(ExpectLog("No window shows 5 to complete the sash 0; the hint goes on.",
                        Platform::LogType::Error));
  Release(0, 4);
  EXPECT_EQ(Contents(), "-.-.-.-.-") << "no window takes it";
  EXPECT_EQ(Spoken(1.5f), std::vector<std::string>{WindowsHint("Mis2_1n")});
  // The next sash is explained and placed as usual.
  PickSash(1);
  EXPECT_EQ(lesson->WindowIndex(), 4);
  Release(1, 4);
  EXPECT_EQ(Contents(), "-.-.-.-.1");
}

TEST_F(MathNumberBondsChooseAllTermsWithSumHintsTest, WithoutATenFrameTheHintStillNarrates) {
  StartHint({.tenFrame = false});
  EXPECT_TRUE(ExpectLog("The ten frame is missing; the hint explains without it.",
                        Platform::LogType::Error));
  PickSash(4);
  const std::vector<std::string> spoken = Spoken(20.0f);
  ASSERT_FALSE(spoken.empty());
  EXPECT_EQ(spoken.front(), WindowsHint("Mis2_2"));
  EXPECT_EQ(spoken.back(), WindowsHint("Mis2_4"));
  Release(4, 1);
  EXPECT_EQ(windows[1]->SelectedSash(), sashes[4]);
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing
