// One select-number puzzle and its buttons: blinking, answering right or wrong, the help hand.

#include <gtest/gtest.h>

#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/games/numbers/puzzles/PuzzleLevelFixture.h"

namespace Velmoor::App::Numbers::Testing {
namespace {

// Records what a single puzzle reports, with no level controller running. Each event has its own
// list, so a test can check both how often it was raised and with what value.
class NumbersPuzzleSelectNumber : public PuzzleLevelTest {
 protected:
  // Events raised before this call are not recorded, so it comes before the first click. The
  // handlers write to the fixture's own lists.
  void Watch(const Ref<NumbersSelectNumberInformer>& puzzle) {
    subscriptions.push_back(
        puzzle->OnPuzzleCompleted.Subscribe([this](std::int32_t id) { completed.push_back(id); }));
    subscriptions.push_back(
        puzzle->OnPuzzleFailed.Subscribe([this](std::int32_t id) { failed.push_back(id); }));
    subscriptions.push_back(
        puzzle->OnButtonClicked.Subscribe([this](bool right) { answers.push_back(right); }));
  }
  // The subscriptions end before the base teardown, so no handler can run once the engine is being
  // taken down.
  void TearDown() override {
    for (Base::Subscription& s : subscriptions) s.Dispose();
    PuzzleLevelTest::TearDown();
  }
  static bool Enabled(const Ref<NumbersSelectNumberButton>& button) {
    return button->_collider2D->Enabled();
  }

  std::vector<Base::Subscription> subscriptions;
  std::vector<std::int32_t> completed;
  std::vector<std::int32_t> failed;
  std::vector<bool> answers;
};

TEST_F(NumbersPuzzleSelectNumber, RightAnswerShowsTheAnswerAndReportsAfterOneAndAHalfSeconds) {
  auto puzzle = AddSelectNumberPuzzle(4, {false, true});
  Watch(puzzle);
  puzzle->Show();
  EXPECT_TRUE(PanelShown(puzzle));
  EXPECT_TRUE(puzzle->_questionMark->GameObject()->ActiveSelf());
  EXPECT_FALSE(puzzle->_correctAnswer->GameObject()->ActiveSelf());

  Click(puzzle->Buttons()[1]);
  // The answer is reported within the click itself; completion follows only after the answer has
  // been shown.
  EXPECT_EQ(answers, std::vector<bool>{true});
  // All buttons are locked by the first answer, so a second click can't change it.
  EXPECT_FALSE(Enabled(puzzle->Buttons()[0]));
  EXPECT_TRUE(puzzle->_correctAnswer->GameObject()->ActiveSelf());
  // The answer is active but still transparent: its fade starts at alpha 0 and has ended by 1.1 s,
  // when the question mark has gone.
  EXPECT_FLOAT_EQ(puzzle->_correctAnswer->Color().a, 0.0f);
  StepSeconds(1.1f);
  EXPECT_FLOAT_EQ(puzzle->_correctAnswer->Color().a, 1.0f);
  EXPECT_FLOAT_EQ(puzzle->_questionMark->Color().a, 0.0f);
  // At 1.1 s the fade is over but nothing is reported yet. The report comes between here and 1.6
  // s, and the panel is hidden by then too.
  EXPECT_TRUE(completed.empty());
  StepSeconds(0.5f);
  EXPECT_EQ(completed, std::vector<std::int32_t>{4});
  EXPECT_FALSE(PanelShown(puzzle));
}

TEST_F(NumbersPuzzleSelectNumber, AfterAWrongAnswerTheOneHandEndsOnTheLastRightButton) {
  auto puzzle = AddSelectNumberPuzzle(2, {true, false, true});
  Watch(puzzle);
  puzzle->Show();
  Click(puzzle->Buttons()[1]);
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_TRUE(puzzle->_crossMark->GameObject()->ActiveSelf());
  // Button 0 is a right one, yet it is locked too while the wrong answer is on view.
  EXPECT_FALSE(Enabled(puzzle->Buttons()[0]));

  StepSeconds(1.6f);
  EXPECT_EQ(failed, std::vector<std::int32_t>{2});
  EXPECT_TRUE(Enabled(puzzle->Buttons()[0]));
  EXPECT_FALSE(puzzle->HandObject());
  // The hand is missing when the failure is reported at 1.6 s and present 6.1 s later, so the wait
  // for it is counted anew after the wrong answer.
  StepSeconds(6.1f);
  ASSERT_TRUE(puzzle->HandObject());
  // Buttons 0 and 2 are both right; the hand stands at the last, one unit further along z.
  EXPECT_EQ(puzzle->HandObject()->Transform()->Position(),
            puzzle->Buttons()[2]->Transform()->Position() + Vector3(0.0f, 0.0f, 1.0f));
  EXPECT_EQ(puzzle->HandObject()->Transform()->Parent(), puzzle->Transform());
  // With two right buttons there could be two hands, so the copies under the puzzle are counted,
  // inactive ones included.
  int hands = 0;
  for (const Ref<Platform::Transform>& t :
       puzzle->Transform()->GetComponentsInChildren<Platform::Transform>(true))
    if (t->GameObject()->Name() == handTemplate->Name()) ++hands;
  EXPECT_EQ(hands, 1);
  EXPECT_EQ(
      puzzle->HandObject()->GetComponentInChildren<Platform::SpriteRenderer>()->SortingOrder(), 10);

  // The right answer takes the hand away.
  Click(puzzle->Buttons()[0]);
  // Button 0 takes the hand away although the hand stood at button 2, and does so within the
  // click.
  EXPECT_FALSE(puzzle->HandObject());
}

TEST_F(NumbersPuzzleSelectNumber, FirstAnswerStopsEveryBlink) {
  auto puzzle = AddSelectNumberPuzzle(0, {false, true, false});
  puzzle->Show();
  StepSeconds(0.2f);
  // Button i starts i × 0.5 s late, each waiting 1 s before it brightens.
  StepSeconds(1.3f);
  // At 1.5 s button 0 has finished its 1 s wait and is brightening. Button 2 started at 1.0 s and
  // waits until 2.0 s, so it is still transparent.
  const auto blink = [&](std::size_t i) { return puzzle->Buttons()[i]->BlinkSpriteRenderer(); };
  EXPECT_GT(blink(0)->Color().a, 0.0f);
  EXPECT_FLOAT_EQ(blink(2)->Color().a, 0.0f);
  Click(puzzle->Buttons()[0]);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(Platform::Tweens::IsTweening(blink(i)));
  // This takes the time to 4.5 s, well past the 2.0 s at which button 2 would have begun to
  // brighten.
  StepSeconds(3.0f);
  EXPECT_FLOAT_EQ(blink(2)->Color().a, 0.0f);
}

TEST_F(NumbersPuzzleSelectNumber, ShownTwiceItStillAnswersOnce) {
  auto puzzle = AddSelectNumberPuzzle(1, {true});
  Watch(puzzle);
  puzzle->Show();
  // A second Show must not subscribe to the buttons again, or one click would be answered twice.
  puzzle->Show();
  Click(puzzle->Buttons()[0]);
  StepSeconds(1.6f);
  EXPECT_EQ(answers.size(), 1u);
  // The 1 is the puzzle's id; the list holding a single element is what shows that it completed
  // once.
  EXPECT_EQ(completed, std::vector<std::int32_t>{1});
}

// The expected number of clicks is 0 or 1, and it also tells whether pressing lights the
// highlight.
struct PuzzlePointerCase {
  int pointerId;
  int clicks;
};

class NumbersPuzzleButtonPointer : public PuzzleLevelTest,
                                   public ::testing::WithParamInterface<PuzzlePointerCase> {};

TEST_P(NumbersPuzzleButtonPointer, OnlyThePrimaryPointerPressesAndClicks) {
  auto puzzle = AddSelectNumberPuzzle(0, {true});
  // The puzzle is never shown here, so the search has to include inactive children.
  const Ref<NumbersSelectNumberButton> button =
      puzzle->GameObject()->GetComponentInChildren<NumbersSelectNumberButton>(true);
  Step();
  EXPECT_FALSE(button->_highlightSprite->Enabled());
  std::vector<bool> clicks;
  int slot = 0;
  Base::Subscription s = button->OnClick.Subscribe([&](bool right) { clicks.push_back(right); });
  // The button reports a click in two ways: OnClick carries whether the answer is right, while
  // _onClick has no argument. Both are counted.
  button->_onClick.AddListener([&] { ++slot; });

  Platform::PointerEventData data({});
  data.SetPointerId(GetParam().pointerId);
  button->OnPointerDown(data);
  EXPECT_EQ(button->_highlightSprite->Enabled(), GetParam().clicks == 1);
  button->OnPointerUp(data);
  EXPECT_FALSE(button->_highlightSprite->Enabled());
  button->OnPointerClick(data);
  // The expected list holds as many true values as there are clicks, so it is empty for a pointer
  // that is ignored.
  EXPECT_EQ(clicks, std::vector<bool>(static_cast<std::size_t>(GetParam().clicks), true));
  EXPECT_EQ(slot, GetParam().clicks);
  // The handler refers to a local list, so it is removed before that list goes out of scope.
  s.Dispose();
}

INSTANTIATE_TEST_SUITE_P(Cases, NumbersPuzzleButtonPointer,
                         ::testing::Values(PuzzlePointerCase{-1, 1}, PuzzlePointerCase{0, 1},
                                           PuzzlePointerCase{1, 0}));

}  // namespace
}  // namespace Velmoor::App::Numbers::Testing
