// The crane game: resuming, placing by look or by tap, lowering and appearing, undo and redo,
// completion and leaving.

#include <gtest/gtest.h>

#include <string>

#include "games/city/CitylifeConfig.h"
#include "games/city/building/BuildingBlockBehaviour.h"
#include "games/city/building/BuildingInformer.h"
#include "games/city/building/BuildingPlacement.h"
#include "games/city/building/CraneCitylifeMinigameController.h"
#include "games/city/building/CraneCitylifeMinigameInformer.h"
#include "games/city/building/CraneMinigameView.h"
#include "games/city/building/GroundBlockBehaviour.h"
#include "games/city/flow/CityController.h"
#include "games/city/groundworks/ExcavatorCitylifeMinigameInformer.h"
#include "games/city/world/CitylifePanelItem.h"
#include "games/city/world/CitylifeViewController.h"
#include "games/city/world/CitylifeViewInformer.h"
#include "platform/engine/Transform.h"
#include "platform/physics/3d/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "tests/games/city/building/BuildingFixture.h"

namespace Velmoor::App::Citylife::BuildingTesting {
namespace {

// The house on placement 0 ready for the crane, with these blocks recorded (none: null).
std::string ReadyHouse(const std::string& blocks = "null",
                       const std::string& placementBlocks = "null") {
  return LevelsSave(
      0,
      R"({"BlueprintIndex": 1, "IsExcavatorCompleted": true, "Is\u0421oncreteMixerCompleted": true,
             "Blocks": )" +
          blocks + R"(, "PlacementBlocks": )" + placementBlocks + "}");
}

// The three building blocks in the order they are built. With all of them recorded a resumed crane
// moves on to the placement blocks, Fence and then Tree.
constexpr const char* kWholeHouse =
    R"([{"Name": "Floor", "Style": "Brick"}, {"Name": "Upper", "Style": "Wood"},
        {"Name": "Roof", "Style": "Red"}])";

class CraneTest : public BuildingTest {
 protected:
  // The save has to be running before the crane can start on placement 0. The check is an EXPECT
  // because ASSERT needs a void function, so a failed start is reported here and the null pointer
  // still goes back to the caller.
  std::shared_ptr<CraneCitylifeMinigameController> Crane(const std::string& levels) {
    Run(levels);
    auto crane = StartCrane(0);
    EXPECT_TRUE(crane);
    return crane;
  }
  // With no current part the text "none" comes back, so a failed comparison prints a readable name
  // instead of following a null reference.
  static std::string Offered(const std::shared_ptr<CraneCitylifeMinigameController>& crane) {
    const auto part = crane->Informer()->CurrentPart();
    return part ? part->GameObject()->Name() : std::string("none");
  }
  static bool OnPlacement(const std::shared_ptr<CraneCitylifeMinigameController>& crane) {
    return crane->IsBuildingPlacement();
  }
  // Asks the crane's own view controller, which is gone once the construction is complete, so this
  // and ForwardShown can be called only while the game is still on.
  static bool BackShown(const std::shared_ptr<CraneCitylifeMinigameController>& crane) {
    return crane->ViewController()->Informer()->IsBackEnabled();
  }
  static bool ForwardShown(const std::shared_ptr<CraneCitylifeMinigameController>& crane) {
    return crane->ViewController()->Informer()->IsForwardEnabled();
  }
  // Picks the host's style of that name for the offered block and lets it land.
  void Place(const std::shared_ptr<CraneCitylifeMinigameController>& crane, const char* style) {
    // The style is looked up on the block offered now, so it must be one of that block's looks. A
    // failed ASSERT leaves just this helper, and the calling test runs on with nothing placed.
    const auto* found = crane->CurrentHost()->GetBlockStyle(std::string(style));
    ASSERT_TRUE(found) << style;
    crane->CommandSelectBlockStyle(*found);
    // Longer than the lowering takes, so on return the block has landed and the next one is
    // offered. A shorter wait would leave callers checking a block still on its way down.
    StepSeconds(2.5f);
  }
};

TEST_F(CraneTest, FreshHouseOffersItsFirstBlockAsAGhostWithBackHidden) {
  auto crane = Crane(ReadyHouse());
  EXPECT_EQ(Offered(crane), "Floor");
  EXPECT_EQ(crane->BuildingStepIndex(), 0);
  EXPECT_FALSE(OnPlacement(crane));
  ASSERT_TRUE(crane->Informer()->GhostPart());
  // The real block stays inactive while its ghost stands in for it. Choosing a look swaps the two.
  EXPECT_FALSE(crane->Informer()->CurrentPart()->GameObject()->ActiveSelf());
  EXPECT_TRUE(crane->Informer()->CraneClone());
  EXPECT_FALSE(BackShown(crane));
  EXPECT_FALSE(ForwardShown(crane));
  EXPECT_TRUE(crane->Placement()->IsSurfaceShown());
}

TEST_F(CraneTest, TheSurfaceFadesInThenTheFoundationTurnsToGroundWithoutColliders) {
  auto crane = Crane(ReadyHouse());
  const auto placement = crane->Placement();
  const auto surface = placement->Surface->GetComponent<Platform::Renderer>();
  // Placement 0 already wears the fading material at this point, so the lasting one is read from
  // placement 1, whose surface is not fading. This relies on both surfaces sharing one material.
  const auto own = Placement(1)->Surface->GetComponent<Platform::Renderer>()->SharedMaterial();
  ASSERT_TRUE(placement->IsSurfaceShown());
  EXPECT_NE(surface->SharedMaterial(), own) << "a fading copy while it fades";
  EXPECT_LT(surface->SharedMaterial()->Color().a, 0.2f);
  // Once the fade is over the shared material must be back. Keeping the copy would leave this
  // surface with a material apart from the others.
  StepSeconds(2.2f);
  EXPECT_EQ(surface->SharedMaterial(), own);
  // The ground look belongs to the excavator game, so its informer is found by type in the
  // configuration and its material compared with what the foundation blocks wear now.
  const auto [entry, excavator] =
      state->Config()->FindMiniGame<ExcavatorCitylifeMinigameInformer>();
  ASSERT_TRUE(excavator);
  for (const auto& block : placement->GroundBlockForCurrentBuilding()) {
    EXPECT_FALSE(block->GetComponent<Platform::Collider>()->Enabled());
    EXPECT_EQ(block->GetComponent<Platform::Renderer>()->SharedMaterial(),
              excavator->GroundMaterial);
  }
}

// One saved state and what the crane must offer on resuming. The step counts within the list being
// built, so it starts again at 0 when the building is full and the placement blocks begin.
struct ResumeCase {
  const char* name;
  const char* blocks;
  const char* placementBlocks;
  bool onPlacement;
  int step;
  const char* offered;
};

class CraneResumeTest : public CraneTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(CraneResumeTest, OffersTheBlockAfterTheLastRecorded) {
  const ResumeCase& c = GetParam();
  auto crane = Crane(ReadyHouse(c.blocks, c.placementBlocks));
  EXPECT_EQ(OnPlacement(crane), c.onPlacement);
  EXPECT_EQ(crane->IsBuildingPlacement(), c.onPlacement);
  EXPECT_EQ(crane->BuildingStepIndex(), c.step);
  // On resuming, the furthest step equals the current one: nothing has been undone yet, so there
  // is nothing to redo.
  EXPECT_EQ(crane->BuildingStepIndexMax(), c.step);
  EXPECT_EQ(Offered(crane), c.offered);
  EXPECT_EQ(BackShown(crane), c.step > 0);
}

// HalfBuilt has one block recorded, so step 1, Upper, comes next. AllPlacementBlocks has both
// recorded, yet the step stays at 1, the last index, and Tree is offered again instead of running
// past the end of the list. The last argument turns each name into the test's suffix, which may
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Records, CraneResumeTest,
    ::testing::Values(
        ResumeCase{"HalfBuilt", R"([{"Name": "Floor", "Style": "Brick"}])", "null", false, 1,
                   "Upper"},
        ResumeCase{"BuildingFull", kWholeHouse, "null", true, 0, "Fence"},
        ResumeCase{"OnePlacementBlock", kWholeHouse, R"([{"Name": "Fence", "Style": "Wood"}])",
                   true, 1, "Tree"},
        ResumeCase{"AllPlacementBlocks", kWholeHouse,
                   R"([{"Name": "Fence", "Style": "Wood"}, {"Name": "Tree", "Style": "Brick"}])",
                   true, 1, "Tree"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CraneTest, ALookChosenLowersTheBlockFromAboveIntoItsPlace) {
  auto crane = Crane(ReadyHouse());
  const auto floor = crane->Informer()->CurrentPart();
  // Taken before the look is chosen, because choosing lifts the block above its place. The same
  // height is the target once it has landed.
  const float height = floor->Transform()->Position().y;
  const auto* brick = crane->CurrentHost()->GetBlockStyle(std::string("Brick"));
  crane->CommandSelectBlockStyle(*brick);
  EXPECT_FALSE(crane->Informer()->GhostPart());
  EXPECT_TRUE(floor->GameObject()->ActiveSelf());
  EXPECT_GT(floor->Transform()->Position().y, height + 1.0f);
  EXPECT_TRUE(crane->Informer()->IsPlacing());
  ASSERT_TRUE(crane->Informer()->HookClone());
  // The hook hangs on the block itself, so it travels down with it and needs no movement of its
  // own.
  EXPECT_EQ(crane->Informer()->HookClone()->Transform()->Parent(), floor->Transform());
  StepSeconds(2.5f);
  EXPECT_NEAR(floor->Transform()->Position().y, height, 1e-3);
  // After landing the hook is switched off but still exists, so the check asks for its active
  // state and not for a missing object.
  EXPECT_FALSE(crane->Informer()->HookClone()->ActiveSelf());
  EXPECT_EQ(crane->BuildingStepIndex(), 1);
  EXPECT_EQ(Offered(crane), "Upper");
  EXPECT_TRUE(BackShown(crane));
  EXPECT_EQ(floor->CurrentStyle()->StyleName, "Brick");
}

TEST_F(CraneTest, UndoAtTheFirstPlacementBlockTakesDownTheLastBuildingBlock) {
  auto crane = Crane(ReadyHouse(kWholeHouse));
  ASSERT_TRUE(OnPlacement(crane));
  // Undo crosses from one list to the other here: from step 0 of the placement blocks to the last
  // of the three building blocks, index 2, Roof.
  crane->CommandMinigameBack();
  EXPECT_FALSE(OnPlacement(crane));
  EXPECT_EQ(crane->BuildingStepIndex(), 2);
  EXPECT_EQ(Offered(crane), "Roof");
  EXPECT_FALSE(crane->Informer()->CurrentPart()->GameObject()->ActiveSelf());
  EXPECT_TRUE(crane->Informer()->GhostPart());
  EXPECT_TRUE(BackShown(crane));
  EXPECT_TRUE(ForwardShown(crane));
  // The building was reached once: forward stays offered on it.
  crane->CommandMinigameForward();
  EXPECT_TRUE(OnPlacement(crane));
  EXPECT_EQ(Offered(crane), "Fence");
}

TEST_F(CraneTest, BackIsHiddenOnTheBuildingsFirstBlock) {
  auto crane = Crane(ReadyHouse(R"([{"Name": "Floor", "Style": "Brick"}])"));
  crane->CommandMinigameBack();
  EXPECT_EQ(crane->BuildingStepIndex(), 0);
  EXPECT_EQ(Offered(crane), "Floor");
  EXPECT_FALSE(BackShown(crane));
  // Floor was recorded before the undo, so it can be redone although the step is back at 0.
  EXPECT_TRUE(ForwardShown(crane));
}

TEST_F(CraneTest, RedoOfTheLastBlockLeavesNoGhostAndCompletesNothing) {
  auto crane = Crane(ReadyHouse(kWholeHouse, R"([{"Name": "Fence", "Style": "Wood"}])"));
  ASSERT_EQ(Offered(crane), "Tree");
  // Tree is the last block, so redo has no next one to offer. It shows Tree itself, drops the
  // ghost and leaves the step with nothing ahead.
  crane->CommandMinigameForward();
  EXPECT_FALSE(crane->Informer()->GhostPart());
  EXPECT_TRUE(Block(crane->Placement(), "Tree")->GameObject()->ActiveSelf());
  EXPECT_FALSE(ForwardShown(crane));
  EXPECT_TRUE(BackShown(crane));
  // Well beyond the time a placed Tree needs to complete the construction, so a completion set off
  // late by the redo would show up here.
  StepSeconds(5.0f);
  EXPECT_FALSE(crane->IsCompletedRun());
  EXPECT_FALSE(Record(0)->Complited);
  // Only undo is left: it offers the last block again.
  crane->CommandMinigameBack();
  EXPECT_EQ(Offered(crane), "Tree");
  EXPECT_TRUE(crane->Informer()->GhostPart());
}

TEST_F(CraneTest, PlacingHidesForwardEvenAfterUndo) {
  auto crane = Crane(
      ReadyHouse(R"([{"Name": "Floor", "Style": "Brick"}, {"Name": "Upper", "Style": "Wood"}])"));
  crane->CommandMinigameBack();
  ASSERT_TRUE(ForwardShown(crane));
  ASSERT_EQ(Offered(crane), "Upper");
  Place(crane, "Brick");
  // Placing a block drops the redo that the undo had opened. Upper was recorded as Wood, and the
  // new choice, Brick, replaces it.
  EXPECT_FALSE(ForwardShown(crane));
  EXPECT_EQ(Offered(crane), "Roof");
  EXPECT_EQ(Block(crane->Placement(), "Upper")->CurrentStyle()->StyleName, "Brick");
}

TEST_F(CraneTest, AnAppearingBlockIsNotLoweredAndTheLastCompletesTheConstruction) {
  auto crane = Crane(ReadyHouse(kWholeHouse, R"([{"Name": "Fence", "Style": "Wood"}])"));
  ASSERT_EQ(Offered(crane), "Tree");
  const auto tree = crane->Informer()->CurrentPart();
  const float height = tree->Transform()->Position().y;
  // Tree has no looks to choose from, so a tap on it is enough to place it. Blocks with looks
  // ignore the same tap.
  crane->OnPartClicked();
  EXPECT_FALSE(crane->Informer()->IsPlacing()) << "the crane does not lower it";
  EXPECT_FALSE(crane->Informer()->HookClone());
  EXPECT_TRUE(tree->GameObject()->ActiveSelf());
  // It starts one unit under its place and rises, the opposite of a lowered block, which starts
  // above.
  EXPECT_NEAR(tree->Transform()->Position().y, height - 1.0f, 1e-3) << "it pops up from below";
  StepSeconds(1.2f);
  EXPECT_NEAR(tree->Transform()->Position().y, height, 1e-3);

  EXPECT_TRUE(crane->IsCompletedRun());
  const auto record = Record(0);
  EXPECT_TRUE(record->Complited);
  EXPECT_TRUE(record->CompletedOnce);
  EXPECT_EQ(record->BlueprintIndex, 1);
  ASSERT_TRUE(record->Blocks.has_value());
  EXPECT_EQ(record->Blocks->size(), 3u);
  // Reads the file as well as the record in memory, so a completion that was never saved would
  // fail here.
  EXPECT_NE(LevelsFile().find("\"CompletedOnce\":true"), std::string::npos) << LevelsFile();
  ASSERT_TRUE(crane->Celebration());
  // The game's screen is already taken down while the celebration is still standing.
  EXPECT_FALSE(crane->ViewController());
  // After 4 s the celebration goes and the city takes the child back.
  StepSeconds(3.5f);
  // The 4 s run from completion, not from the tap: 1.2 + 3.5 = 4.7 s after the tap the game is
  // still there, and a second later, at 5.7 s, it has gone.
  EXPECT_TRUE(City()->MinigameController());
  StepSeconds(1.0f);
  EXPECT_FALSE(crane->Celebration());
  EXPECT_FALSE(City()->MinigameController());
}

TEST_F(CraneTest, APressOnTheGhostOfABlockWithLooksPlacesNothing) {
  auto crane = Crane(ReadyHouse());
  // Floor has looks, so a tap alone does not say which one to build. The ghost stays and the step
  // does not move.
  crane->OnPartClicked();
  EXPECT_FALSE(crane->Informer()->IsPlacing());
  EXPECT_TRUE(crane->Informer()->GhostPart());
  EXPECT_EQ(crane->BuildingStepIndex(), 0);
}

TEST_F(CraneTest, LeavingRecordsWhatStandsAndMarksThePlacementUsed) {
  auto crane = Crane(ReadyHouse(R"([{"Name": "Floor", "Style": "Brick"}])"));
  // Floor is recorded, so this places Upper in Wood and Roof comes up next. The undo then brings
  // Upper back as the offered block.
  Place(crane, "Wood");
  // Undone, but styled: still recorded.
  crane->CommandMinigameBack();
  const auto* red = crane->CurrentHost()->GetBlockStyle(std::string("Red"));
  crane->CommandSelectBlockStyle(*red);  // leaves in mid-lowering
  City()->CommandExitFromPlacementToCity();
  const auto record = Record(0);
  EXPECT_TRUE(record->WasUsed);
  EXPECT_FALSE(record->Complited);
  ASSERT_TRUE(record->Blocks.has_value());
  // Upper is recorded with Red, the look chosen last, although it had not landed when the city was
  // left. Roof was merely offered, so it is absent.
  EXPECT_EQ(*record->Blocks, (std::vector<BlockData>{{"Floor", "Brick"}, {"Upper", "Red"}}));
  EXPECT_NE(LevelsFile().find("\"WasUsed\":true"), std::string::npos);
  EXPECT_FALSE(City()->MinigameController());
  StepSeconds(3.0f);
  // The test still holds the controller, but its view has been destroyed. Upper must stand without
  // it, and Roof must not be left showing.
  EXPECT_FALSE(crane->Informer());
  EXPECT_TRUE(Block(Placement(0), "Upper")->GameObject()->ActiveSelf());
  EXPECT_FALSE(Block(Placement(0), "Roof")->GameObject()->ActiveSelf());
}

TEST_F(CraneTest, TheScreensPanelOffersTheBlocksLooksAndAButtonPlacesIt) {
  // The saved state marks the first-time hint as shown, so the city does not start with it and the
  // panel is free for the crane's looks.
  Prepare(ReadyHouse(), R"({"IsCityTutorialShowed": true})", true);
  Start();
  auto crane = StartCrane(0);
  ASSERT_TRUE(crane);
  // Without a view controller this gives an empty reference, so the ASSERT below reports the
  // missing screen instead of the test crashing on it.
  const auto screen = City()->ViewController() ? City()->ViewController()->Informer()
                                               : Platform::Ref<CitylifeViewInformer>();
  ASSERT_TRUE(screen);
  StepSeconds(1.2f);
  auto items = screen->Items();
  ASSERT_EQ(items.size(), 2u) << "Floor's two looks";
  // The second button is the Wood look, as the style checked after landing confirms. Pressing it
  // has to take the same path as choosing the look by command.
  items[1]->OnClicked();
  EXPECT_TRUE(crane->Informer()->IsPlacing());
  StepSeconds(3.0f);
  EXPECT_EQ(Block(crane->Placement(), "Floor")->CurrentStyle()->StyleName, "Wood");
  EXPECT_EQ(Offered(crane), "Upper");
  EXPECT_EQ(screen->Items().size(), 2u);
}

TEST_F(CraneTest, TheShippedCityBuildsAHouseToTheEnd) {
  Prepare(ReadyHouse(), R"({"IsCityTutorialShowed": true})", true);
  Start();
  ASSERT_TRUE(Placement(0));
  auto crane = StartCrane(0);
  ASSERT_TRUE(crane);
  // One look for each block that has looks, in building order: Floor, Upper, Roof, then Fence. The
  // third choice fills the building, so the fourth already falls on the placement blocks.
  for (const char* style : {"Brick", "Wood", "Red", "Wood"}) {
    ASSERT_TRUE(crane->Informer()->GhostPart()) << Offered(crane);
    Place(crane, style);
  }
  ASSERT_EQ(Offered(crane), "Tree");
  crane->OnPartClicked();
  StepSeconds(1.5f);
  EXPECT_TRUE(crane->IsCompletedRun());
  EXPECT_TRUE(Record(0)->Complited);
  // The tree has no look: it is recorded with the empty one.
  EXPECT_EQ(*Record(0)->PlacementBlocks, (std::vector<BlockData>{{"Fence", "Wood"}, {"Tree", ""}}));
  // Left and loaded again, it still stands.
  StepSeconds(4.5f);
  EXPECT_FALSE(City()->MinigameController());
  EXPECT_TRUE(Block(Placement(0), "Tree")->GameObject()->ActiveSelf());
}

}  // namespace
}  // namespace Velmoor::App::Citylife::BuildingTesting
