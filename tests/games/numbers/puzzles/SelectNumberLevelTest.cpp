// The select-number level: its first tip, the puzzle row, resuming, the back button and the exit.

#include <gtest/gtest.h>

#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/games/numbers/puzzles/PuzzleLevelFixture.h"

namespace Velmoor::App::Numbers::Testing {
namespace {

using NumbersPuzzleSelectNumberLevel = PuzzleLevelTest;

// Counts the objects that carry the template's name, leaving out the template itself. Searching
// the scene also finds a hand that the controller no longer holds, which a check of HandObject()
// would miss.
int PuzzleHandCopies(const Ref<Platform::GameObject>& template_) {
  int copies = 0;
  for (const Ref<Platform::Transform>& t :
       Platform::Object::FindObjectsOfType<Platform::Transform>())
    if (t->GameObject()->Name() == template_->Name() && t->GameObject() != template_) ++copies;
  return copies;
}

// The two steps bracket the timeout: no hand at 11.8 s, a hand at 12.2 s. The animation's end is
// never raised here, so the tip doesn't depend on it.
TEST_F(NumbersPuzzleSelectNumberLevel, FirstTipPointsAtTheFirstRightButtonAfterTheTimeout) {
  AddSelectNumberPuzzle(0, {false, true, true});
  AddSelectNumberPuzzle(1, {true, false});
  auto controller = Start<TestSelectNumber>();

  StepSeconds(11.8f);
  EXPECT_FALSE(controller->HandObject());
  StepSeconds(0.4f);
  ASSERT_TRUE(controller->HandObject());
  const Ref<NumbersSelectNumberInformer> first = PuzzleOf(*controller, 0);
  EXPECT_EQ(controller->HandObject()->Transform()->Position(), first->GetCorrectButtonPosition());
  // The hand hangs under the scene's root, not under the puzzle it points at.
  EXPECT_EQ(controller->HandObject()->Transform()->Parent(), root->Transform());
  // The first right one, not the second.
  EXPECT_EQ(first->GetCorrectButtonPosition(),
            first->_puzzlePanel->Transform()->Find("Button1")->Position());
  controller->Close();
}

TEST_F(NumbersPuzzleSelectNumberLevel, TouchBeforeTheTimeoutCancelsTheFirstTip) {
  AddSelectNumberPuzzle(0, {true, false});
  auto controller = Start<TestSelectNumber>();
  StepSeconds(5.0f);
  // The tap comes at 5 s and the checks at 15 s, well past the point near 12 s where the tip would
  // have appeared.
  pointer->Tap({300.0f, 300.0f}, 0);
  StepSeconds(10.0f);
  EXPECT_FALSE(controller->HandObject());
  EXPECT_EQ(PuzzleHandCopies(handTemplate), 0);
  controller->Close();
}

TEST_F(NumbersPuzzleSelectNumberLevel, TipIsOffWhenTheDifficultySetSaysSo) {
  // The setting has to change before Start, because Args passes it on when the controller is
  // initialised.
  difficulty.ShowHandTipForSelectNumber = false;
  AddSelectNumberPuzzle(0, {true, false});
  auto controller = Start<TestSelectNumber>();
  StepSeconds(13.0f);
  EXPECT_EQ(PuzzleHandCopies(handTemplate), 0);
  controller->Close();
}

TEST_F(NumbersPuzzleSelectNumberLevel, WithoutAnimatorsEachCompletionShowsTheNextPuzzleAtOnce) {
  AddSelectNumberPuzzle(0, {true, false});
  AddSelectNumberPuzzle(1, {false, true});
  auto controller = Start<TestSelectNumber>();
  const Ref<NumbersSelectNumberInformer> first = PuzzleOf(*controller, 0);
  const Ref<NumbersSelectNumberInformer> second = PuzzleOf(*controller, 1);
  // A fresh level hides all its puzzles until the background's animation has ended.
  EXPECT_FALSE(PanelShown(first));
  EXPECT_FALSE(PanelShown(second));

  FinishAnimation(*controller);
  ASSERT_TRUE(PanelShown(first));
  EXPECT_FALSE(PanelShown(second));
  Click(first->Buttons()[1]);  // wrong: nothing moves on
  // Stepping 1.6 s goes past the 1.5 s for which an answer is shown, so the failure has been
  // reported by now and the same puzzle is still up.
  StepSeconds(1.6f);
  EXPECT_TRUE(PanelShown(first));
  EXPECT_TRUE(ExpectLog("Puzzle failed 0"));
  Click(first->Buttons()[0]);
  // The right answer stays on view for 1.5 s: at 1.4 s the first puzzle is still shown, and at 1.6
  // s the second has taken its place.
  StepSeconds(1.4f);
  EXPECT_TRUE(PanelShown(first));
  StepSeconds(0.2f);
  EXPECT_FALSE(PanelShown(first));
  EXPECT_TRUE(PanelShown(second));
  EXPECT_TRUE(Record()->Item(0).Completed);
  EXPECT_EQ(controller->CurrentPuzzleId(), 1);

  // The second puzzle was built from {false, true}, so its right button is at index 1.
  Click(second->Buttons()[1]);
  StepSeconds(1.6f);
  EXPECT_EQ(levelCompleted, 1);
  EXPECT_TRUE(ExpectLog("Reset stickers data"));
  // Finishing the level wipes its records, including the entry for puzzle 0 checked above, so the
  // next start begins afresh.
  EXPECT_TRUE(Record()->StickerDataList.empty());
  controller->Close();
}

TEST_F(NumbersPuzzleSelectNumberLevel, ResumeStartsAfterTheHighestSolvedPuzzle) {
  for (std::int32_t id = 0; id < 3; ++id) AddSelectNumberPuzzle(id, {true});
  // Only puzzle 1 solved: the count would say 1, the highest id says 2.
  Record()->SetStickerCompleted(1);
  // The solved puzzle must be on record before this call, since the resume point is worked out
  // during initialisation.
  auto controller = Start<TestSelectNumber>();

  EXPECT_EQ(controller->CurrentPuzzleId(), 2);
  EXPECT_FALSE(PanelShown(PuzzleOf(*controller, 1)));
  // A resumed level shows its puzzle at once; FinishAnimation has not been called.
  EXPECT_TRUE(PanelShown(PuzzleOf(*controller, 2)));
  // SetUp placed the camera at (3, 4, -10), so x and y have been brought to zero and the depth
  // kept.
  EXPECT_EQ(root->NumbersCamera->Transform()->Position(), Vector3(0.0f, 0.0f, -10.0f));
  // A resumed level shows no first tip.
  StepSeconds(13.0f);
  EXPECT_EQ(PuzzleHandCopies(handTemplate), 0);
  controller->Close();
}

TEST_F(NumbersPuzzleSelectNumberLevel, ResumedWithEveryPuzzleSolvedCompletesTheLevel) {
  AddSelectNumberPuzzle(0, {true});
  Record()->SetStickerCompleted(0);
  auto controller = Start<TestSelectNumber>();
  // The highest solved id is 0 and there is no puzzle after it, so the level completes inside
  // Start, with no click and no time passing.
  EXPECT_EQ(levelCompleted, 1);
  EXPECT_TRUE(Record()->StickerDataList.empty());
  controller->Close();
}

// Both controllers share one view and its back button. If the first left its handler on the button
// when closed, firstBack would become 1 here.
TEST_F(NumbersPuzzleSelectNumberLevel, BackInTheSecondLevelRunsOnlyItsOwnBackAction) {
  AddSelectNumberPuzzle(0, {true});
  int firstBack = 0;
  int secondBack = 0;
  auto first = Start<TestSelectNumber>(&firstBack);
  first->Close();
  auto second = Start<TestSelectNumber>(&secondBack);

  view->BackButton()->OnClick().Invoke();
  EXPECT_EQ(firstBack, 0);
  EXPECT_EQ(secondBack, 1);
  second->Close();
}

// One way of leaving the level. The name becomes the ending of the test's name, so it may hold
// only letters, digits and underscores, and must differ between cases.
struct PuzzleExitCase {
  const char* name;
  bool closeEarly;
  int expectedBack;
};

class NumbersPuzzleLevelExit : public PuzzleLevelTest,
                               public ::testing::WithParamInterface<PuzzleExitCase> {};

TEST_P(NumbersPuzzleLevelExit, LeavesThroughTheTargetUnlessClosedFirst) {
  const PuzzleExitCase& c = GetParam();
  AddSelectNumberPuzzle(0, {true});
  // The particle system goes on the template before the level clones it. This line must follow
  // AddSelectNumberPuzzle, which creates the background. With playOnAwake off, a system found
  // playing later must have been started by the finale.
  CreateWith<Platform::ParticleSystem>("Confetti", backgroundTemplate->Transform())
      ->Main()
      .playOnAwake = false;
  Ref<Platform::CircleCollider2D> target;
  int back = 0;
  auto controller = std::make_shared<TestSelectNumber>(view, panel);
  // The arguments are built by hand because Args drops the circle given to the back action, and
  // this test has to look at it. The lambda writes to locals by reference; they are declared
  // before the controller and so outlive it.
  controller->Initialize(NumbersControllerInitArgs(
      state.get(), root, level, general,
      [&](Ref<Platform::CircleCollider2D> circle) {
        ++back;
        target = circle;
      },
      content, [this] { ++levelCompleted; }, records, sounds, difficulty, {"English"}));
  EXPECT_FALSE(controller->Background()->TargetCircleCollider2D()->Enabled());
  const Ref<Platform::ParticleSystem> particles =
      controller->Background()->GameObject()->GetComponentInChildren<Platform::ParticleSystem>();
  ASSERT_TRUE(particles);
  EXPECT_FALSE(particles->IsPlaying());  // it waits for the finale
  // This is the circle of the running background, kept so that it can be compared with the one the
  // back action receives.
  const Ref<Platform::CircleCollider2D> circle = controller->Background()->TargetCircleCollider2D();

  FinishAnimation(*controller);
  Click(PuzzleOf(*controller, 0)->Buttons()[0]);
  StepSeconds(2.0f);  // the answer shown, then 0.5 s of the finale's 1 s
  EXPECT_EQ(levelCompleted, 1);
  // At this moment the level has already reported completion but has not yet gone back. Closing
  // now must cancel the exit that is still pending.
  if (c.closeEarly) controller->Close();
  // Four more seconds cover the rest of the finale and the exit after it. The count must then be
  // exactly 1, or 0 if the level was closed.
  StepSeconds(4.0f);
  EXPECT_EQ(back, c.expectedBack);
  if (!c.closeEarly) {
    EXPECT_TRUE(particles->IsPlaying());
    EXPECT_TRUE(target == circle);
    controller->Close();
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, NumbersPuzzleLevelExit,
                         ::testing::Values(PuzzleExitCase{"Stays", false, 1},
                                           PuzzleExitCase{"ClosedFirst", true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Velmoor::App::Numbers::Testing
