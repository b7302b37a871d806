// The excavator game on placement 0: the foundation blocks of the blueprint's building are dug
// one at a time, each once; the record is saved on completion; leaving puts them back.

#include <set>

#include <gtest/gtest.h>

#include "games/city/groundworks/GroundworksMinigameViews.h"
#include "platform/engine/Transform.h"
#include "platform/physics/3d/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "tests/games/city/groundworks/GroundworksFixture.h"

namespace Velmoor::App::Citylife::Testing::Groundworks {
namespace {

using Platform::Ref;
using Platform::Vector3;

// Each test plays the game through its controller and watches three things: the blocks' positions,
// the record held in memory, and the record read back from the file. The helpers assume that
// MakeCity has run and a game has been started.
class ExcavatorTest : public GroundworksTest {
 protected:
  // Presses the waiting block and lets the scoop and the block go down.
  Ref<GroundBlockBehaviour> DigOne(
      const std::shared_ptr<ExcavatorCitylifeMinigameController>& game) {
    // Must be read before the press: pressing empties CurrentBlock, and callers need the block to
    // check where it ended up.
    const Ref<GroundBlockBehaviour> block = game->Informer()->CurrentBlock();
    PressBlock(block);
    // The fixture sets _scoopSpeed and _digDuration to 0.5 each, and 1.2 s outlasts the whole
    // step. With a shorter wait the next DigOne would find no waiting block, and PressBlock would
    // quietly do nothing.
    StepSeconds(1.2f);
    return block;
  }
  static bool IsDug(const Ref<GroundBlockBehaviour>& block) {
    // Compares the height only, to within 1 mm. A block starts at y = 0.5 and kDigDepth is 1.5, so
    // a dug one sits at -1.0; a block sunk twice would be at -2.5 and fail.
    return std::abs(block->Transform()->Position().y - (block->InitialPosition().y - kDigDepth)) <
           1e-3f;
  }
  static bool IsAtRest(const Ref<GroundBlockBehaviour>& block) {
    // Measures the full distance, so a sideways shift counts as not at rest too.
    return (block->Transform()->Position() - block->InitialPosition()).Magnitude() < 1e-3f;
  }
};

TEST_F(ExcavatorTest, DigsEveryFoundationBlockOnceThenSavesTheBlueprint) {
  MakeCity();
  const auto game = StartExcavator();
  const auto view = game->Informer();
  // Camera dragging is off while the game runs; the same collider is expected back on after
  // completion and after leaving.
  EXPECT_FALSE(cityView->DragCameraCollider->Enabled());
  ASSERT_TRUE(game->ViewController());
  EXPECT_FALSE(game->ViewController()->Informer()->IsBackEnabled());
  EXPECT_FALSE(game->ViewController()->Informer()->IsForwardEnabled());
  ASSERT_TRUE(view->Excavator());
  // The world position of the fixture's "ExcavatorStand" object.
  EXPECT_EQ(view->Excavator()->Transform()->Position(), Vector3(-3.0f, 0.0f, 2.0f));

  std::set<int> dug;
  for (int step = 0; step < 3; ++step) {
    const Ref<GroundBlockBehaviour> waiting = view->CurrentBlock();
    ASSERT_TRUE(waiting) << step;
    // Only the waiting block can be tapped.
    for (const auto& block : Foundation())
      EXPECT_EQ(block->GetComponent<Platform::Collider>()->Enabled(), block == waiting);
    // insert().second is false for an ID already in the set, so a block offered again fails here.
    // The order of the blocks is left open on purpose: only the final set is compared.
    EXPECT_TRUE(dug.insert(waiting->ID).second) << "block " << waiting->ID << " offered twice";
    // Checked before each dig, the third included, so completion may come only with the last
    // block.
    EXPECT_FALSE(Record()->IsExcavatorCompleted);
    const auto block = DigOne(game);
    EXPECT_TRUE(IsDug(block)) << block->ID;
    EXPECT_EQ(game->StepIndex(), step + 1);
  }
  EXPECT_EQ(dug, (std::set<int>{1, 2, 3}));
  EXPECT_TRUE(IsAtRest(Block(4))) << "block 4 is no foundation of the house";

  // Record() is the city's own object, while StoredRecord() reads the file afresh. Checking both
  // catches a completion that was set in memory but not saved.
  for (const auto& record : {Record(), StoredRecord()}) {
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->IsExcavatorCompleted);
    EXPECT_EQ(record->BlueprintIndex, kBlueprintId);
    EXPECT_TRUE(record->WasUsed);
    EXPECT_FALSE(record->IsConcreteMixerCompleted);
  }
  EXPECT_TRUE(StateData()->IsExcavatorMiniGameShowed);
  EXPECT_TRUE(cityView->DragCameraCollider->Enabled());
  // The view is checked one frame after the last dig. The reference was taken at the start and
  // tests false once its object is destroyed.
  Step();
  EXPECT_FALSE(view) << "the game's view is gone";
  for (const auto& block : Foundation()) EXPECT_TRUE(IsDug(block)) << "a completed dig is kept";
}

TEST_F(ExcavatorTest, TheWaitingBlockBlinksAndGetsItsMaterialBackWhenTapped) {
  MakeCity();
  const auto game = StartExcavator();
  const auto block = game->Informer()->CurrentBlock();
  const auto renderer = block->GetComponent<Platform::MeshRenderer>();
  ASSERT_TRUE(game->Informer()->FlashMaterial());
  EXPECT_EQ(renderer->SharedMaterial(), game->Informer()->FlashMaterial());
  // Copied by value, because the flash material's colour changes while frames are stepped.
  const Platform::Color before = game->Informer()->FlashMaterial()->Color();
  StepSeconds(0.3f);
  const Platform::Color white = game->Informer()->FlashMaterial()->Color();
  EXPECT_NEAR(white.r, 1.0f, 0.05f);
  // Without this a material that was white from the start would pass the check above without
  // blinking at all.
  EXPECT_NE(before.r, white.r);
  PressBlock(block);
  // No frame is stepped after the press, so the material, the current block and the collider must
  // all change within the press itself.
  EXPECT_EQ(renderer->SharedMaterial(), groundMaterial);
  EXPECT_FALSE(game->Informer()->CurrentBlock());
  EXPECT_FALSE(block->GetComponent<Platform::Collider>()->Enabled());
}

TEST_F(ExcavatorTest, ASecondPressDuringTheDigDoesNothing) {
  MakeCity();
  const auto game = StartExcavator();
  const auto block = game->Informer()->CurrentBlock();
  PressBlock(block);
  StepSeconds(0.3f);
  // PressBlock calls the trigger directly and does not look at the collider, so this press reaches
  // the game although the block's collider is off. CommandDigGround then asks for the same dig
  // without a press.
  PressBlock(block);
  game->CommandDigGround();
  StepSeconds(1.2f);
  EXPECT_EQ(game->StepIndex(), 1);
  EXPECT_TRUE(IsDug(block)) << "sunk once, not twice";
  // Three foundation blocks less the dug one and the one now waiting: the waiting block is not
  // counted as undigged.
  EXPECT_EQ(game->UndiggedBlocks().size(), 1u);
}

TEST_F(ExcavatorTest, LeavingMidwayPutsEveryBlockBackAndTheNextStartDigsAllAgain) {
  MakeCity();
  auto game = StartExcavator();
  DigOne(game);
  // The second block half way down when the child leaves.
  PressBlock(game->Informer()->CurrentBlock());
  StepSeconds(0.7f);
  // Taken while the dig is running, as the scoop has to be followed after the game has let go of
  // it.
  const auto scoop = game->Informer()->Scoop();
  game->Exit();
  // Checked with no frame in between: Exit itself puts back both the finished block and the one
  // still moving.
  for (const auto& block : Foundation()) EXPECT_TRUE(IsAtRest(block)) << block->ID;
  EXPECT_FALSE(Record()->IsExcavatorCompleted);
  EXPECT_TRUE(StoredRecord()->WasUsed);
  // WasUsed is saved even when the child leaves, but the blueprint's ID is not; it is stored on
  // completion.
  EXPECT_EQ(StoredRecord()->BlueprintIndex, -1);
  EXPECT_TRUE(cityView->DragCameraCollider->Enabled());
  // Long enough for the interrupted dig to have finished, so a movement still running would show
  // in the positions below.
  StepSeconds(1.0f);
  EXPECT_FALSE(scoop);
  for (const auto& block : Foundation())
    EXPECT_TRUE(IsAtRest(block)) << "the stopped dig stays stopped";

  game = StartExcavator();
  // All three blocks are to be dug again: one is waiting, two are left.
  EXPECT_EQ(game->UndiggedBlocks().size(), 2u);
  EXPECT_TRUE(game->Informer()->CurrentBlock());
  for (int step = 0; step < 3; ++step) DigOne(game);
  EXPECT_TRUE(Record()->IsExcavatorCompleted);
}

TEST_F(ExcavatorTest, ExitAfterCompletionChangesNothingMore) {
  MakeCity();
  const auto game = StartExcavator();
  for (int step = 0; step < 3; ++step) DigOne(game);
  // The same call that puts the blocks back midway must leave them down once the game is
  // completed.
  game->Exit();
  Step();
  EXPECT_TRUE(Record()->IsExcavatorCompleted);
  for (const auto& block : Foundation()) EXPECT_TRUE(IsDug(block));
}

TEST_F(ExcavatorTest, TheMainStoryFlagIsSetOnTheFirstStartOnly) {
  MakeCity();
  EXPECT_FALSE(StateData()->IsExcavatorMiniGameShowed);
  StartExcavator()->Exit();
  // No block was dug before Exit, so the flag does not depend on completion. The mixer has a flag
  // of its own, which stays false.
  EXPECT_TRUE(StateData()->IsExcavatorMiniGameShowed);
  EXPECT_FALSE(StateData()->IsConcreteMiniGameShowed);
}

TEST_F(ExcavatorTest, TheHandPointsAtAWaitingBlockAfterFourSeconds) {
  MakeCity();
  const auto game = StartExcavator();
  StepSeconds(3.5f);
  // The hand may not exist before it is first shown, so an empty reference counts as hidden.
  EXPECT_FALSE(city->HandTutorial() && city->HandTutorial()->ActiveSelf());
  StepSeconds(1.0f);
  ASSERT_TRUE(city->HandTutorial());
  EXPECT_TRUE(city->HandTutorial()->ActiveSelf());
  PressBlock(game->Informer()->CurrentBlock());
  Step(2);
  EXPECT_FALSE(city->HandTutorial()->ActiveSelf());
  // Shown again for the next block, then the child leaves: the hand goes with the game.
  StepSeconds(5.0f);
  EXPECT_TRUE(city->HandTutorial()->ActiveSelf());
  game->Exit();
  EXPECT_FALSE(city->HandTutorial()->ActiveSelf());
}

// Nothing to dig or fill would leave the child on a screen with nothing to do.
TEST_F(GroundworksTest, ABuildingWithoutFoundationOnThePlacementCompletesBothGamesAtOnce) {
  // No block on the placement has ID 9, so the foundation comes out empty. This replaces the
  // template SetUp wrote, before MakeCity hands the blueprint to the placement.
  UseBuilding({9});
  MakeCity();
  StartExcavator();
  EXPECT_TRUE(ExpectLog("no foundation blocks on placement 0: the excavator completes at once"));
  EXPECT_TRUE(Record()->IsExcavatorCompleted);
  EXPECT_EQ(StoredRecord()->BlueprintIndex, kBlueprintId);
  StartMixer();
  EXPECT_TRUE(ExpectLog("no foundation blocks on placement 0: the concrete mixer completes"));
  EXPECT_TRUE(StoredRecord()->IsConcreteMixerCompleted);
  EXPECT_TRUE(cityView->DragCameraCollider->Enabled());
  // All four blocks must stay where they were. The distance is written out because IsAtRest
  // belongs to ExcavatorTest.
  for (int id = 1; id <= 4; ++id)
    EXPECT_LT((Block(id)->Transform()->Position() - Block(id)->InitialPosition()).Magnitude(),
              1e-3f);
}

// Editor data missing from a view: logged, and the game is played through all the same.
TEST_F(GroundworksTest, AGameWithoutItsMachineScreenOrToolTemplatesStillCompletesAndLogsThem) {
  MakeCity();
  // These are the templates in the configuration. They can be changed only after MakeCity has
  // built them and before a start clones them; a later change would not reach the running view.
  const auto excavator = config->MiniGames[0].InformerAs<ExcavatorCitylifeMinigameInformer>();
  excavator->UI = {};
  excavator->_excavatorAnimator = {};
  excavator->_hook = {};
  const auto mixer = config->MiniGames[1].InformerAs<ConcreteMixerCitylifeMinigameInformer>();
  mixer->UI = {};
  mixer->_concreteMixerAnimator = {};
  mixer->_hook = {};

  const auto dig = StartExcavator();
  for (const char* line :
       {"The excavator has no screen template", "The excavator has no machine template",
        "The excavator has no scoop template"})
    EXPECT_TRUE(ExpectLog(line, Platform::LogType::Error));
  for (int step = 0; step < 3; ++step) {
    // PressBlock ignores an empty block, so without this check a stalled game would show only at
    // the end, with no hint of the step.
    ASSERT_TRUE(dig->Informer()->CurrentBlock()) << step;
    PressBlock(dig->Informer()->CurrentBlock());
    StepSeconds(1.0f);
  }
  EXPECT_TRUE(Record()->IsExcavatorCompleted);

  const auto fill = StartMixer();
  for (const char* line :
       {"The concrete mixer has no screen template", "The concrete mixer has no truck template",
        "The concrete mixer has no pipe template"})
    EXPECT_TRUE(ExpectLog(line, Platform::LogType::Error));
  for (int step = 0; step < 3; ++step) {
    const auto view = fill->Informer();
    ASSERT_TRUE(view && view->BlinkingBlock()) << step;
    view->OnCopyPointerEnter();
    // Every press needs its release below: Hold ignores a call that repeats the current state, so
    // a finger left down would make the next step's press do nothing.
    Hold(true);
    // The hold time is taken from the view's countdown, not fixed, with 0.1 s on top so that the
    // last frame passes zero.
    StepSeconds(view->Countdown().Value + 0.1f);
    Hold(false);
    Step();
  }
  EXPECT_TRUE(Record()->IsConcreteMixerCompleted);
}

}  // namespace
}  // namespace Velmoor::App::Citylife::Testing::Groundworks
