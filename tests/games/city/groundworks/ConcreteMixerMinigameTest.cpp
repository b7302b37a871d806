// The concrete mixer game on placement 0 after the excavator: each pit is filled while a finger
// holds on its blinking copy; lifting or sliding off pauses; leaving empties every pit.

#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "games/city/groundworks/GroundworksMinigameViews.h"
#include "platform/engine/Transform.h"
#include "platform/physics/3d/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/events/EventTrigger.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/games/city/groundworks/GroundworksFixture.h"

namespace Velmoor::App::Citylife::Testing::Groundworks {
namespace {

using Platform::Ref;

class MixerTest : public GroundworksTest {
 protected:
  void SetUp() override {
    GroundworksTest::SetUp();
    // The city has to exist before its record can be filled in, and the record must say the pits
    // are dug before the mixer starts. The view is then fetched from the running game and turns
    // empty when the game destroys it.
    MakeCity();
    Record()->IsExcavatorCompleted = true;
    Record()->BlueprintIndex = kBlueprintId;
    game = StartMixer();
    view = game->Informer();
  }

  // The pointer entering (or leaving) the blinking copy.
  void OnCopy(bool inside) {
    // Looked up on every call, because each pit gets a new copy and the trigger of the last one
    // goes with it.
    const auto trigger = view->BlinkingBlock()->GetComponent<Platform::EventTrigger>();
    ASSERT_TRUE(trigger);
    auto data = std::make_shared<Platform::PointerEventData>(Ref<Platform::EventSystem>{});
    if (inside) {
      trigger->OnPointerEnter(*data);
    } else {
      trigger->OnPointerExit(*data);
    }
  }
  // Holds on the current copy until its pit is full.
  Ref<GroundBlockBehaviour> FillOne() {
    // Kept before filling, because a full pit moves the game on and CurrentBlock then names the
    // next one.
    const Ref<GroundBlockBehaviour> block = view->CurrentBlock();
    OnCopy(true);
    Hold(true);
    // The remaining time, not the initial one, so a partly filled pit works too. The extra 0.1 s
    // carries the countdown past zero: with 5 s left it holds for 5.1 s.
    const float seconds = view->Countdown().Value;
    StepSeconds(seconds + 0.1f);
    Hold(false);
    Step();
    return block;
  }
  std::string Label() const { return game->ViewController()->Informer()->TimeLabelText(); }
  bool LabelShown() const { return game->ViewController()->Informer()->IsTimeLabelShown(); }
  // Measured from the block's own starting height: 0 is level with the ground and -kDigDepth is a
  // fully dug pit.
  static float Height(const Ref<GroundBlockBehaviour>& block) {
    return block->Transform()->Position().y - block->InitialPosition().y;
  }

  std::shared_ptr<ConcreteMixerCitylifeMinigameController> game;
  Ref<ConcreteMixerCitylifeMinigameInformer> view;
};

TEST_F(MixerTest, StartsWithEveryPitDugAndTheFirstCopyBlinkingAtGroundLevel) {
  EXPECT_FALSE(cityView->DragCameraCollider->Enabled());
  for (const auto& block : Foundation()) {
    EXPECT_NEAR(Height(block), -kDigDepth, 1e-4f) << block->ID;
    EXPECT_FALSE(block->GetComponent<Platform::Collider>()->Enabled());
  }
  // Block 4 belongs to the placement but not to the foundation, so it stays at ground level.
  EXPECT_NEAR(Height(Block(4)), 0.0f, 1e-4f);
  const auto block = view->CurrentBlock();
  ASSERT_TRUE(block);
  // The current block already wears concrete while it is still down in the pit, so the concrete is
  // seen rising. The ground material is remembered, since leaving has to put it back.
  EXPECT_EQ(block->GetComponent<Platform::MeshRenderer>()->SharedMaterial(), concreteMaterial);
  EXPECT_EQ(view->OriginalMaterial(), groundMaterial);
  const auto copy = view->BlinkingBlock();
  ASSERT_TRUE(copy);
  EXPECT_NEAR(copy->Transform()->Position().y, block->InitialPosition().y, 1e-4f);
  EXPECT_TRUE(copy->GetComponent<Platform::Collider>()->Enabled());
  EXPECT_FALSE(copy->GetComponent<GroundBlockBehaviour>()) << "the copy is no foundation block";
  // The copy would count as a fifth block if it kept its behaviour, and the game could then treat
  // it as a pit.
  EXPECT_EQ(placement->GroundBlocks().size(), 4u);
  EXPECT_TRUE(LabelShown());
  EXPECT_EQ(Label(), std::to_string(static_cast<int>(view->Countdown().Initial)));
  // Over the pit's top once full, where the city camera shows it (the window has no canvas of
  // its own: its world is the screen).
  const Platform::Vector3 top(block->Transform()->Position().x, 1.0f, 0.0f);
  const Platform::Vector3 screen = cityView->CityCamera->WorldToScreenPoint(top);
  const Platform::Vector3 label =
      game->ViewController()->Informer()->_timeLabel->Transform()->Position();
  EXPECT_NEAR(label.x, screen.x, 0.5f);
  EXPECT_NEAR(label.y, screen.y, 0.5f);
}

TEST_F(MixerTest, HoldingFillsEveryPitOnceThenSavesTheRecord) {
  std::set<int> filled;
  for (int step = 0; step < 3; ++step) {
    ASSERT_TRUE(view->CurrentBlock()) << step;
    const float initial = view->Countdown().Initial;
    EXPECT_GE(initial, 2.0f);
    EXPECT_LE(initial, 9.0f);
    EXPECT_EQ(initial, std::floor(initial)) << "whole seconds";
    // Held from before the pit is filled, so that its destruction can be seen afterwards. The view
    // would already return the next pit's copy.
    const auto copy = view->BlinkingBlock();
    const auto block = FillOne();
    // The insert reports false for an ID already in the set, so a pit offered twice fails here.
    EXPECT_TRUE(filled.insert(block->ID).second);
    EXPECT_NEAR(Height(block), 0.0f, 1e-4f) << "full";
    EXPECT_FALSE(copy) << "the copy is gone";
    EXPECT_EQ(game->StepIndex(), step + 1);
  }
  EXPECT_EQ(filled, (std::set<int>{1, 2, 3}));
  // Checks the record in memory and the one read back from the save, so completion must be stored
  // and not just set.
  for (const auto& record : {Record(), StoredRecord()}) {
    EXPECT_TRUE(record->IsConcreteMixerCompleted);
    EXPECT_TRUE(record->WasUsed);
  }
  EXPECT_TRUE(StateData()->IsConcreteMiniGameShowed);
  EXPECT_TRUE(cityView->DragCameraCollider->Enabled());
  for (const auto& block : Foundation()) {
    EXPECT_NEAR(Height(block), 0.0f, 1e-4f);
    EXPECT_EQ(block->GetComponent<Platform::MeshRenderer>()->SharedMaterial(), concreteMaterial);
  }
  // The view goes away a frame after the game ends, so it is checked after one more step.
  Step();
  EXPECT_FALSE(view);
}

TEST_F(MixerTest, LiftingTheFingerOrSlidingOffPausesTheCountdownAndTheBlock) {
  const auto block = view->CurrentBlock();
  const float initial = view->Countdown().Initial;
  OnCopy(true);
  Hold(true);
  StepSeconds(1.0f);
  EXPECT_TRUE(view->IsMixing());
  const float afterHold = view->Countdown().Value;
  EXPECT_NEAR(afterHold, initial - 1.0f, 0.05f);
  // The height follows the share of time left. With an initial 4 s and 1 s held, 3 s remain and
  // the block stands at three quarters of the dig depth.
  EXPECT_NEAR(Height(block), -kDigDepth * afterHold / initial, 0.05f);

  struct Pause {
    const char* how;
    bool lift;
  };
  for (const Pause pause : {Pause{"finger lifted", true}, Pause{"slid off the copy", false}}) {
    if (pause.lift) {
      Hold(false);
    } else {
      OnCopy(false);
    }
    // Lets the pause take effect before the values are read. After that they must match exactly,
    // since a paused countdown does not creep at all.
    Step(2);
    const float value = view->Countdown().Value;
    const float height = Height(block);
    StepSeconds(1.0f);
    EXPECT_FALSE(view->IsMixing()) << pause.how;
    EXPECT_EQ(view->Countdown().Value, value) << pause.how;
    EXPECT_EQ(Height(block), height) << pause.how;
    // Holding again goes on from there.
    if (pause.lift) {
      Hold(true);
    } else {
      OnCopy(true);
    }
    StepSeconds(0.2f);
    EXPECT_TRUE(view->IsMixing()) << pause.how;
    EXPECT_LT(view->Countdown().Value, value) << pause.how;
  }
}

TEST_F(MixerTest, TheLabelCountsAStartedSecondWholeThenShowsTheNextPit) {
  const int initial = static_cast<int>(view->Countdown().Initial);
  OnCopy(true);
  Hold(true);
  // Half way through each second: that second, once started, is shown whole.
  StepSeconds(0.5f);
  // The seconds left are rounded up. With 3 s to hold, the label reads 3 after 0.5 s, 2 after 1.5
  // s and 1 after 2.5 s. No step follows the last reading, so half a second is left, and the 0.6 s
  // below carries it past the end.
  for (int left = initial; left >= 1; --left) {
    EXPECT_EQ(Label(), std::to_string(left)) << initial - left + 0.5f << " s held";
    if (left > 1) StepSeconds(1.0f);
  }
  EXPECT_TRUE(LabelShown());
  StepSeconds(0.6f);
  // The next pit's label: shown again with its own countdown.
  EXPECT_EQ(Label(), std::to_string(static_cast<int>(view->Countdown().Initial)));
  EXPECT_EQ(game->StepIndex(), 1);
}

TEST_F(MixerTest, LeavingMidwayEmptiesEveryPitAndTheNextStartFillsAllAgain) {
  FillOne();
  OnCopy(true);
  Hold(true);
  StepSeconds(0.5f);
  const auto copy = view->BlinkingBlock();
  // Leaves with the finger still down, one pit full and another partly filled. The blocks are
  // checked without a frame in between, so Exit itself must reset them.
  game->Exit();
  Hold(false);
  for (const auto& block : Foundation()) {
    EXPECT_NEAR(Height(block), -kDigDepth, 1e-4f) << block->ID;
    EXPECT_EQ(block->GetComponent<Platform::MeshRenderer>()->SharedMaterial(), groundMaterial);
  }
  EXPECT_FALSE(Record()->IsConcreteMixerCompleted);
  EXPECT_TRUE(StoredRecord()->WasUsed);
  Step();
  EXPECT_FALSE(copy);
  EXPECT_FALSE(view);

  game = StartMixer();
  view = game->Informer();
  // Three pits less the one already taken as current, so the pit filled before leaving is back
  // among those to fill.
  EXPECT_EQ(game->UndiggedBlocks().size(), 2u);
  for (int step = 0; step < 3; ++step) FillOne();
  EXPECT_TRUE(Record()->IsConcreteMixerCompleted);
}

TEST_F(MixerTest, TheHandPointsAtThePitAfterFourSecondsWithoutHolding) {
  const auto block = view->CurrentBlock();
  StepSeconds(4.2f);
  ASSERT_TRUE(city->HandTutorial());
  EXPECT_TRUE(city->HandTutorial()->ActiveSelf());
  EXPECT_NEAR(city->HandTutorial()->Transform()->Position().x, block->Transform()->Position().x,
              2.5f);
  OnCopy(true);
  Hold(true);
  Step(2);
  // The hand may be hidden or gone altogether; both pass.
  EXPECT_FALSE(city->HandTutorial() && city->HandTutorial()->ActiveSelf());
}

// (bounds set in the view, hold times seen): both bounds are included; swapped bounds still
// give a time between them.
TEST_F(GroundworksTest, APitTakesAWholeNumberOfSecondsWithinTheViewsBounds) {
  struct Case {
    int low, high;
  };
  for (const Case bounds : {Case{2, 9}, Case{3, 3}, Case{5, 4}}) {
    MakeCity();
    Record()->IsExcavatorCompleted = true;
    // The bounds are set on the configured view before any start, so every mixer started below
    // takes them over.
    const auto mixer = config->MiniGames[1].InformerAs<ConcreteMixerCitylifeMinigameInformer>();
    mixer->_minFingerHold = bounds.low;
    mixer->_maxFingerHold = bounds.high;
    std::set<int> seen;
    for (int run = 0; run < 12; ++run) {
      const auto game = StartMixer();
      const float initial = game->Informer()->Countdown().Initial;
      EXPECT_EQ(initial, std::floor(initial));
      seen.insert(static_cast<int>(initial));
      game->Exit();
      Step();
    }
    EXPECT_GE(*seen.begin(), std::min(bounds.low, bounds.high))
        << bounds.low << ".." << bounds.high;
    EXPECT_LE(*seen.rbegin(), std::max(bounds.low, bounds.high))
        << bounds.low << ".." << bounds.high;
    // Twelve draws from eight possible values should give more than two different ones. The narrow
    // bounds are left out, since 3 to 3 can give just one.
    if (bounds.low == 2) {
      EXPECT_GT(seen.size(), 2u) << "drawn, not fixed";
    }
    // Each round makes a new city, so the old one is destroyed and its game stopped first.
    // Otherwise the next round would begin with the last one's objects still there.
    city->Destroy();
    city.reset();
    state->StopGame();
    state.reset();
  }
}

}  // namespace
}  // namespace Velmoor::App::Citylife::Testing::Groundworks
