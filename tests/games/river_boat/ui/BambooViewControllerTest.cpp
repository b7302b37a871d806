// The river boat screen on the game's real view, in a running game: the go hint, the help
// overlay and its closing tap, the drag tutorial, the end panel.

#include <gtest/gtest.h>

#include <memory>

#include "games/common/cargo/CargoController.h"
#include "games/river_boat/flow/BambooStateManager.h"
#include "games/river_boat/ui/BambooViewController.h"
#include "games/river_boat/ui/BambooViewInformer.h"
#include "games/river_boat/world/IPlayerController.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/events/Input.h"
#include "platform/ui/events/ScriptedPointerInput.h"
#include "tests/games/river_boat/flow/BambooStateFixture.h"

namespace Velmoor::App::Bamboo::Testing {
namespace {

// Each test starts from a state that is already running and has its view, with the pointer under
// the test's control.
class BambooViewTest : public BambooStateTest {
 protected:
  void SetUp() override {
    BambooStateTest::SetUp();
    input = std::make_shared<Platform::ScriptedPointerInput>();
    // The scripted source is installed before the state starts, so the screen never sees another
    // pointer.
    Platform::Input::SetSource(input);
    Prepare();
    state = Start();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the view
    // without checking it again.
    ASSERT_TRUE(state->View());
  }
  // Counts direct children of the go button by name prefix, so a suffix added to a copy's name
  // does not matter.
  int Hands() const {
    const auto& go = state->View()->Informer()->GoButton;
    int hands = 0;
    for (int i = 0; i < go->Transform()->ChildCount(); ++i)
      hands += go->Transform()->GetChild(i)->GameObject()->Name().starts_with("HandHint") ? 1 : 0;
    return hands;
  }

  std::shared_ptr<Platform::ScriptedPointerInput> input;
  std::shared_ptr<BambooGameState> state;
};

// The first hint is due at 1.0 s and the second, asked for at 0.5 s, at 1.5 s. No hand at 1.2 s
// shows that the second request replaced the first; one hand at 1.7 s shows that they did not add
// up.
TEST_F(BambooViewTest, TwoGoHintsBeforeTheDelayShowOneHandWhichAPressRemoves) {
  const auto& view = state->View();
  view->ShowGoButtonHint(1.0f);
  StepSeconds(0.5f);
  view->ShowGoButtonHint(1.0f);
  StepSeconds(0.7f);
  EXPECT_EQ(Hands(), 0);
  StepSeconds(0.5f);
  EXPECT_EQ(Hands(), 1);
  ASSERT_TRUE(view->HandHintInstance());
  view->HideGoButtonHint();
  // The hand's removal takes effect with the next frame, so the count waits for it.
  Step();
  EXPECT_EQ(Hands(), 0);
}

TEST_F(BambooViewTest, AnyTapClosesTheHelpOverlayAndFreesTheHelpButton) {
  ASSERT_TRUE(PlayUntilBlocked(*state));
  state->OnHelpButtonClicked();
  const auto& view = state->View();
  ASSERT_TRUE(view->IsHelpOverlayActive());
  EXPECT_TRUE(view->Informer()->OutlinePanel->ActiveSelf());
  EXPECT_FALSE(view->Informer()->HelpButton->Enabled());
  // A second without input shows that the overlay waits for a tap and does not close by itself.
  StepSeconds(1.0f);
  EXPECT_TRUE(view->IsHelpOverlayActive());
  // The tap lands near a screen corner, away from any particular control, because a tap anywhere
  // must do.
  input->Tap({5, 5});
  Step(2);
  EXPECT_FALSE(view->IsHelpOverlayActive());
  EXPECT_FALSE(view->Informer()->OutlinePanel->ActiveSelf());
  EXPECT_TRUE(view->Informer()->HelpButton->Enabled());
}

TEST_F(BambooViewTest, TheDragTutorialEndsWhenItsCargoIsDragged) {
  ASSERT_TRUE(PlayUntilBlocked(*state));
  // Level 0 asks for the tutorial at the block point when nothing was dragged.
  const auto& view = state->View();
  // Reaching the block point may already have started the tutorial; asking again only when there
  // is no hand avoids starting it twice.
  if (!view->HandHintInstance()) state->ShowDragHelp();
  ASSERT_TRUE(view->HandHintInstance());
  ASSERT_TRUE(view->HelpLoop().IsActive());
  std::shared_ptr<Common::CargoController> cargo;
  std::shared_ptr<Common::IContainerController> container;
  // The drag is announced for every cargo on the boat, so the test need not know which one the
  // tutorial picked.
  for (const auto& candidate : state->Player()->CargoControllers())
    candidate->DragBegan().Raise(*candidate);
  Step();
  EXPECT_FALSE(view->HandHintInstance());
  EXPECT_FALSE(view->HelpLoop().IsActive());
}

TEST_F(BambooViewTest, TheDragHandKeepsAHandsSizeOnTheUiCameraWhateverTheCanvasScale) {
  ASSERT_TRUE(PlayUntilBlocked(*state));
  const auto& view = state->View();
  // The view under a canvas of a 720-line screen: 0.35 of its pixels per reference unit.
  view->Informer()->Transform()->SetLocalScale({0.35f, 0.35f, 0.35f});
  state->ShowDragHelp();
  const auto hand = view->HandHintInstance();
  ASSERT_TRUE(hand);
  // If the canvas scale leaked into the hand, a size of 0.7 would shrink to 0.7 x 0.35 = 0.245.
  EXPECT_NEAR(hand->Transform()->LossyScale().x, 0.7f, 1e-4f);
  // The UI camera shows ten units from top to bottom: the palm stays about a tenth of that.
  const auto palm = hand->Transform()->Find("Palm");
  ASSERT_TRUE(palm);
  const float size =
      palm->GameObject()->GetComponent<Platform::SpriteRenderer>()->Bounds().Size().x;
  // A tenth of ten units is one unit; the limits allow half a unit either way for the shape of the
  // artwork.
  EXPECT_GT(size, 0.5f);
  EXPECT_LT(size, 1.5f);
}

// Checks fall at 1.0, 3.8 and 5.3 s. The standard panel is already clear at the first, while the
// end panel is still clear at 3.8 s and fully shown at 5.3 s, so its delay and fade both end
// between the last two.
TEST_F(BambooViewTest, TheEndPanelFadesInAfterItsDelayWhileTheOverlayFadesAtOnce) {
  const auto& view = state->View();
  const auto& informer = view->Informer();
  view->OnGameEnd();
  const auto panel = informer->EndGamePanel->GetComponent<Platform::CanvasGroup>();
  ASSERT_TRUE(panel);
  // The panel is active from the start and hidden only by its alpha, so its active flag does not
  // tell whether the player can see it.
  EXPECT_TRUE(informer->EndGamePanel->GameObject()->ActiveSelf());
  StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(informer->StandartPanelAlphaGroup->Alpha(), 0.0f);
  EXPECT_FLOAT_EQ(panel->Alpha(), 0.0f);
  StepSeconds(2.8f);
  EXPECT_FLOAT_EQ(panel->Alpha(), 0.0f);
  StepSeconds(1.5f);
  EXPECT_FLOAT_EQ(panel->Alpha(), 1.0f);
}

}  // namespace
}  // namespace Velmoor::App::Bamboo::Testing
