// Placements and their blocks rebuilt from the save at city start, the boxes, and the block
// hosts' save and load.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/city/CitylifeConfig.h"
#include "games/city/building/BuildingBlockBehaviour.h"
#include "games/city/building/BuildingInformer.h"
#include "games/city/building/BuildingPlacement.h"
#include "games/city/building/GroundBlockBehaviour.h"
#include "games/city/groundworks/ConcreteMixerCitylifeMinigameInformer.h"
#include "games/city/groundworks/ExcavatorCitylifeMinigameInformer.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/Transform.h"
#include "platform/physics/3d/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/games/city/building/BuildingFixture.h"

namespace Velmoor::App::Citylife::BuildingTesting {
namespace {

// A started house on placement 0: pits dug and filled, then the recorded blocks.
std::string StartedHouse(const std::string& blocks) {
  return LevelsSave(
      0,
      R"({"BlueprintIndex": 1, "IsExcavatorCompleted": true, "Is\u0421oncreteMixerCompleted": true,
             "Blocks": )" +
          blocks + "}");
}

// A block that isn't found counts as hidden. A test for which "hidden" must not mean "missing" has
// to assert first that the block exists.
bool Shown(const Platform::Ref<BuildingBlockBehaviour>& block) {
  return block && block->GameObject()->ActiveSelf();
}

// "-" means the block carries no look, whether or not it is shown. The block itself must exist.
std::string StyleOf(const Platform::Ref<BuildingBlockBehaviour>& block) {
  return block->CurrentStyle() ? block->CurrentStyle()->StyleName : std::string("-");
}

TEST_F(BuildingTest, FreshPlacementStandsABoxFromPlacementBoxesKeptOnceMade) {
  Run();
  const auto placement = Placement(0);
  ASSERT_TRUE(placement);
  const auto box = placement->ConstructionBox();
  ASSERT_TRUE(box);
  // rfind with position 0 matches only at the start of the name, so either of the two "BoxNew"
  // prefabs will do.
  EXPECT_EQ(box->Name().rfind("BoxNew", 0), 0u) << box->Name();
  EXPECT_FALSE(placement->SelectableLevel());
  EXPECT_FALSE(placement->IsSurfaceShown());
  for (const char* name : {"Fence", "Tree"}) EXPECT_FALSE(Shown(Block(placement, name))) << name;

  // Entering switches the touch collider off at once, while the box takes time: after 1.1 seconds
  // it is at its hidden height and inactive.
  placement->OnEntered();
  EXPECT_FALSE(placement->TouchCollider->Enabled());
  StepSeconds(1.1f);
  EXPECT_FALSE(box->ActiveSelf());
  EXPECT_NEAR(box->Transform()->Position().y, BuildingPlacement::kBoxHiddenHeight, 1e-3);

  // Played on since: a new box would come from the other list, but the one made stays.
  Record(0)->WasUsed = true;
  // Leaving is the reverse: the collider and the box are active at once, and the box needs the
  // time stepped below to be back at height 0.
  placement->OnExited();
  EXPECT_TRUE(placement->TouchCollider->Enabled());
  EXPECT_EQ(placement->ConstructionBox(), box);
  EXPECT_TRUE(box->ActiveSelf());
  StepSeconds(1.1f);
  EXPECT_NEAR(box->Transform()->Position().y, 0.0f, 1e-3);
}

// Once the pits are dug the placement has no box from the start, and entering and leaving must not
// make one, unlike on a fresh placement.
TEST_F(BuildingTest, LeavingAPlacementWithDugPitsBringsNoBox) {
  Run(LevelsSave(0, R"({"BlueprintIndex": 1, "IsExcavatorCompleted": true})"));
  const auto placement = Placement(0);
  ASSERT_TRUE(placement->SelectableLevel());
  EXPECT_FALSE(placement->ConstructionBox());
  placement->OnEntered();
  placement->OnExited();
  EXPECT_FALSE(placement->ConstructionBox());
}

struct LoadCase {
  const char* name;
  const char* blocks;
  // Floor, Upper, Roof: "-" hidden, else the look it shows ("none": shown without one).
  std::vector<std::string> expected;
};

// BuildingTest already derives from the framework's test class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second base test.
class BuildingLoadTest : public BuildingTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(BuildingLoadTest, ShowsTheRecordedBlocksWithTheirLooks) {
  Run(StartedHouse(GetParam().blocks));
  const auto placement = Placement(0);
  ASSERT_TRUE(placement->BuildingInformerView());
  // The building stands even for the empty list, where all three blocks are hidden: the recorded
  // list, not its length, brings it up.
  EXPECT_TRUE(placement->BuildingInformerView()->GameObject()->ActiveSelf());
  EXPECT_TRUE(placement->IsSurfaceShown());
  const std::vector<std::string> names = {"Floor", "Upper", "Roof"};
  for (std::size_t i = 0; i < names.size(); ++i) {
    const auto block = Block(placement, names[i]);
    // Makes sure that a "-" below means a hidden block and not a misspelt name.
    ASSERT_TRUE(block) << names[i];
    const std::string& want = GetParam().expected[i];
    EXPECT_EQ(Shown(block), want != "-") << names[i];
    if (want != "-") {
      // The two notations differ here: the table's "none" is a shown block without a look, which
      // StyleOf reports as "-". A hidden block's look is not checked.
      EXPECT_EQ(StyleOf(block), want == "none" ? "-" : want) << names[i];
    }
  }
}

// Names and looks fail differently. An unknown block such as Chimney is passed over and the Roof
// after it still loads, while an unknown look such as Gold leaves the Floor shown without one. The
// case names become part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Records, BuildingLoadTest,
    ::testing::Values(
        LoadCase{"Empty", "[]", {"-", "-", "-"}},
        LoadCase{"InOrder",
                 R"([{"Name": "Floor", "Style": "Brick"}, {"Name": "Upper", "Style": "Wood"}])",
                 {"Brick", "Wood", "-"}},
        LoadCase{"MissingNameSkipped",
                 R"([{"Name": "Chimney", "Style": "Brick"}, {"Name": "Roof", "Style": "Red"}])",
                 {"-", "-", "Red"}},
        LoadCase{"UnknownStyleKeepsNoLook",
                 R"([{"Name": "Floor", "Style": "Gold"}])",
                 {"none", "-", "-"}}),
    [](const auto& info) { return std::string(info.param.name); });

// No level has the id 42, so the progress on the blueprint is dropped: index back to -1, flags
// off, block list unset, and a box again. The save has Complited but no CompletedOnce, yet
// CompletedOnce is true afterwards, so the earlier completion is kept and still counts for the
// skill.
TEST_F(BuildingTest, StoredBlueprintNoLevelHasResetsThePlacementToEmpty) {
  Run(LevelsSave(0, R"({"BlueprintIndex": 42, "IsExcavatorCompleted": true, "Complited": true,
                        "Blocks": [{"Name": "Floor", "Style": "Brick"}]})"));
  EXPECT_TRUE(ExpectLog("stores the blueprint 42, which no level has"));
  const auto placement = Placement(0);
  EXPECT_FALSE(placement->SelectableLevel());
  EXPECT_FALSE(placement->BuildingInformerView());
  ASSERT_TRUE(placement->ConstructionBox());
  const auto record = Record(0);
  EXPECT_EQ(record->BlueprintIndex, -1);
  EXPECT_FALSE(record->IsExcavatorCompleted);
  EXPECT_FALSE(record->Complited);
  EXPECT_TRUE(record->CompletedOnce);
  EXPECT_FALSE(record->Blocks.has_value());
}

TEST_F(BuildingTest, HostSaveListsTheBlocksThatCarryALookInBuildingOrder) {
  Run(StartedHouse("[]"));
  const auto placement = Placement(0);
  const auto building = placement->BuildingInformerView();
  const auto* brick = building->GetBlockStyle(StyleSet{"Brick"});
  const auto* red = building->GetBlockStyle(StyleSet{"Red"});
  ASSERT_TRUE(brick && red);
  EXPECT_EQ(building->GetBlockStyle(StyleSet{"Gold"}), nullptr);
  // The roof is styled before the floor, yet Save gives Floor first: the order is the building's,
  // not that of the calls. Upper has no look and is left out.
  Block(placement, "Roof")->SetBlockStyle(*red, nullptr);
  Block(placement, "Floor")->SetBlockStyle(*brick, nullptr);
  EXPECT_EQ(building->Save(), (std::vector<BlockData>{{"Floor", "Brick"}, {"Roof", "Red"}}));

  // Taken down but still styled: recorded again; no saved list hides all.
  building->SetUnconstructedState();
  // Save goes by the look a block carries and not by whether it is shown.
  EXPECT_EQ(building->Save().size(), 2u);
  // All blocks are shown first, so that the hiding done by Load can be seen.
  building->SetConstructed();
  building->Load(std::nullopt, nullptr);
  for (const char* name : {"Floor", "Upper", "Roof"}) EXPECT_FALSE(Shown(Block(placement, name)));
}

// The fence draws with a sprite renderer, so its look must come as a sprite. The sprite is cut
// from the full width of the texture, at 150 pixels to the unit.
TEST_F(BuildingTest, ALookOnASpriteBlockIsASpriteOfTheWholeTexture) {
  Run(StartedHouse("[]"));
  const auto placement = Placement(0);
  const auto fence = Block(placement, "Fence");
  const auto* wood = placement->GetBlockStyle(StyleSet{"Wood"});
  ASSERT_TRUE(fence && wood);
  fence->SetBlockStyle(*wood, nullptr);
  const auto sprite = fence->GetComponent<Platform::SpriteRenderer>()->Sprite();
  ASSERT_TRUE(sprite);
  EXPECT_FLOAT_EQ(sprite->PixelsPerUnit(), 150.0f);
  EXPECT_EQ(sprite->Rect().Width(), static_cast<float>(sprite->Texture()->Width()));
  EXPECT_EQ(StyleOf(fence), "Wood");
}

// Only the excavator's flag is set, so there is no building yet and both pits are open. The
// expected depth is read from the configured game's DigDepth, so changing that setting doesn't
// break the test.
TEST_F(BuildingTest, DugPitsSitTheExcavatorsDigDepthDown) {
  Run(LevelsSave(0, R"({"BlueprintIndex": 1, "IsExcavatorCompleted": true})"));
  const auto [entry, excavator] =
      state->Config()->FindMiniGame<ExcavatorCitylifeMinigameInformer>();
  ASSERT_TRUE(excavator);
  const auto placement = Placement(0);
  EXPECT_FALSE(placement->BuildingInformerView());
  const auto ground = placement->GroundBlockForCurrentBuilding();
  ASSERT_EQ(ground.size(), 2u);
  for (const auto& block : ground)
    EXPECT_NEAR(block->Transform()->Position().y, block->InitialPosition().y - excavator->DigDepth,
                1e-4);
  // The other placement has no blueprint: its ground stays.
  for (const auto& block : Placement(1)->GroundBlocks())
    EXPECT_EQ(block->Transform()->Position(), block->InitialPosition());
}

TEST_F(BuildingTest, FilledPitsStayAtGroundLevelInConcrete) {
  // The save has both groundwork flags but no "Blocks" key. That differs from the empty list of
  // the "Empty" load case, where the building already stands.
  Run(LevelsSave(0, R"({"BlueprintIndex": 1, "IsExcavatorCompleted": true,
                        "Is\u0421oncreteMixerCompleted": true})"));
  const auto [entry, mixer] =
      state->Config()->FindMiniGame<ConcreteMixerCitylifeMinigameInformer>();
  ASSERT_TRUE(mixer && mixer->ConcreteMaterial);
  const auto placement = Placement(0);
  EXPECT_FALSE(placement->BuildingInformerView()) << "no block recorded yet";
  for (const auto& block : placement->GroundBlockForCurrentBuilding()) {
    EXPECT_EQ(block->Transform()->Position(), block->InitialPosition());
    // Compares the material itself, so each block must share the mixer's concrete and not carry a
    // copy of it.
    EXPECT_EQ(block->GetComponent<Platform::Renderer>()->SharedMaterial(), mixer->ConcreteMaterial);
  }
}

TEST_F(BuildingTest, GroundBlocksOfTheBuildingAreThoseItsTemplateLists) {
  Run(StartedHouse("[]"));
  const auto placement = Placement(0);
  const auto ground = placement->GroundBlockForCurrentBuilding();
  ASSERT_EQ(ground.size(), 2u);
  EXPECT_EQ(ground[0]->ID, 0);
  EXPECT_EQ(ground[1]->ID, 1);
  // An inactive ground block is not one of the placement's.
  ground[1]->GameObject()->SetActive(false);
  // Of the two blocks one is now inactive, which leaves 1. The list in `ground` was taken before
  // and still holds both.
  EXPECT_EQ(placement->GroundBlocks().size(), 1u);
  // Moved 2 down as if dug, the block is put back at its initial position by ResetState.
  ground[0]->Transform()->SetPosition(ground[0]->InitialPosition() + Platform::Vector3(0, -2, 0));
  ground[0]->ResetState();
  EXPECT_EQ(ground[0]->Transform()->Position(), ground[0]->InitialPosition());
}

}  // namespace
}  // namespace Velmoor::App::Citylife::BuildingTesting
