// The shipped blueprints, buildings and placements fit together, and the blocks' appearing
// behaviours.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "games/city/CitylifeSelectableLevel.h"
#include "games/city/building/BlockAppearingBehaviour.h"
#include "games/city/building/BuildingBlockBehaviour.h"
#include "games/city/building/BuildingInformer.h"
#include "games/city/building/BuildingPlacement.h"
#include "games/city/building/GroundBlockBehaviour.h"
#include "games/city/flow/CityController.h"
#include "games/city/flow/CityInformer.h"
#include "platform/engine/Transform.h"
#include "tests/games/city/building/BuildingFixture.h"

namespace Velmoor::App::Citylife::BuildingTesting {
namespace {

// Every look a host's blocks offer is one of the host's; returns the offered counts seen.
std::set<std::size_t> CheckLooks(const BuildingBlockHostBase& host, const std::string& what) {
  std::set<std::size_t> counts;
  for (const auto& block : host.BlocksOrder) {
    EXPECT_TRUE(block) << what;
    // The expectation above only records the failure, so an empty entry has to be skipped before
    // it is used.
    if (!block) continue;
    // The set holds how many looks a block offers, for instance {0, 2} for a host with tap-placed
    // blocks and blocks with two looks. The caller uses it to see that both kinds occur.
    counts.insert(block->Styles.size());
    EXPECT_NE(block->Styles.size(), 1u) << what << ": one look can be neither chosen nor tapped";
    for (const auto& style : block->Styles)
      EXPECT_TRUE(host.GetBlockStyle(style))
          << what << " " << block->GameObject()->Name() << ": " << style.StyleName;
  }
  return counts;
}

TEST_F(BuildingTest, ShippedBlueprintsBuildingsAndPlacementsFitTogether) {
  // No levels save is written, so the placements start fresh; the last argument keeps the shipped
  // city instead of the fixture's small one.
  Prepare({}, R"({"IsCityTutorialShowed": true})", true);
  Start();
  ASSERT_TRUE(City());
  const auto placements = City()->Informer()->Placements();
  ASSERT_FALSE(placements.empty());
  EXPECT_EQ(placements.front()->ID, 0) << "placement 0 leads the scene order";
  ASSERT_GE(content->Levels().size(), 2u);
  std::set<std::size_t> looks;
  for (const auto& level : content->Levels()) {
    const auto object = level->LoadBuildingTemplate();
    ASSERT_TRUE(object) << level->Name();
    const auto building = object->GetComponent<BuildingInformer>();
    ASSERT_TRUE(building) << level->Name();
    EXPECT_FALSE(building->GroundBlocksIndexes.empty()) << level->Name();
    // Only the counts from buildings are gathered. Those of the placements' own decorations,
    // checked further down, are dropped, so the two expectations on `looks` speak of buildings
    // alone.
    for (std::size_t count : CheckLooks(*building, level->Name())) looks.insert(count);
    // Each building is tried against all placements, not just those whose BlueprintIds offer it. A
    // new building with a ground index that one placement lacks therefore fails here.
    for (const auto& placement : placements) {
      std::set<std::int32_t> ids;
      for (const auto& ground : placement->GroundBlocks()) ids.insert(ground->ID);
      for (std::int32_t id : building->GroundBlocksIndexes)
        EXPECT_TRUE(ids.count(id)) << "placement " << placement->ID << " lacks ground " << id;
    }
  }
  EXPECT_TRUE(looks.count(0)) << "some block is placed by a tap";
  EXPECT_TRUE(looks.count(2)) << "some block offers two looks";
  for (const auto& placement : placements) {
    CheckLooks(*placement, "placement " + std::to_string(placement->ID));
    // An id listed on a placement has to lead to a level, or the choice offered there would have
    // nothing behind it.
    for (std::int32_t id : placement->BlueprintIds)
      EXPECT_TRUE(content->GetLevelById(id)) << "placement " << placement->ID << ": " << id;
    EXPECT_TRUE(placement->ConstructionBox()) << placement->ID;
  }
}

TEST_F(BuildingTest, AHookAppearanceCarriesTheHookDownAndEndsWithIt) {
  const auto block = CreateObject("Block");
  block->Transform()->SetPosition({0.0f, 2.0f, 0.0f});
  const auto attach = CreateObject("Attach", block->Transform());
  attach->Transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
  const auto hook = CreateObject("Hook");
  // The hook starts inactive, so finding it active under the block later shows that the appearance
  // switched it on.
  hook->SetActive(false);
  const auto appearing = block->AddComponent<CraneHookAppearingBehaviour>();
  appearing->_hook = hook;
  appearing->_hookAttach = attach->Transform();
  const auto part = block->AddComponent<BuildingBlockBehaviour>();
  // Hides the block first, so that the active state after Appear is the appearance's own doing.
  part->SetUnconstructed();
  EXPECT_FALSE(block->ActiveSelf());

  // A counter instead of a flag, so that a callback run twice would be noticed.
  int ended = 0;
  EXPECT_TRUE(part->Appear([&ended] { ++ended; }));
  EXPECT_TRUE(block->ActiveSelf());
  // The block stood at 2, so 2 + 6 = 8 is its starting height; by the end of the 2.5 seconds
  // stepped below it is back at 2.
  EXPECT_NEAR(block->Transform()->Position().y, 8.0f, 1e-4) << "raised by its 6 along its up";
  // Attach was the block's first child, so the hook, added by Appear, is the last one.
  const auto clone = block->Transform()->GetChild(block->Transform()->ChildCount() - 1);
  EXPECT_EQ(clone->GameObject()->Name(), "Hook");
  EXPECT_TRUE(clone->GameObject()->ActiveSelf());
  StepSeconds(2.5f);
  EXPECT_EQ(ended, 1);
  EXPECT_NEAR(block->Transform()->Position().y, 2.0f, 1e-3);
  EXPECT_FALSE(clone->GameObject()->ActiveSelf());
  // A second appearance reuses the hook.
  const int children = block->Transform()->ChildCount();
  // An empty callback is accepted here. The child count is the same as before, so no second hook
  // was hung on the block.
  part->Appear({});
  EXPECT_EQ(block->Transform()->ChildCount(), children);
}

// Appear answers false when there is nothing to play, and then the callback isn't run even after
// 1.5 seconds. A caller that waits for the end must look at the result. Hiding through
// SetUnconstructed works without an appearing behaviour.
TEST_F(BuildingTest, ABlockWithoutAnAppearingBehaviourDoesNotAppearByItself) {
  const auto block = CreateObject("Block");
  const auto part = block->AddComponent<BuildingBlockBehaviour>();
  bool ended = false;
  EXPECT_FALSE(part->Appear([&ended] { ended = true; }));
  part->SetUnconstructed();
  EXPECT_FALSE(block->ActiveSelf());
  StepSeconds(1.5f);
  EXPECT_FALSE(ended);
}

}  // namespace
}  // namespace Velmoor::App::Citylife::BuildingTesting
