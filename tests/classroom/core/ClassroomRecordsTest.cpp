/*
 * Checks the rules that the classroom's plain records and configs answer by themselves, with no
 * service running. The first tests build list entries by hand and ask which blocks are unlocked or
 * completed, and how a share is split over stars. A small block of four linked levels then shows
 * how locks follow from results. The last group reads the authored configs through a shared data
 * fixture: lookups by id, the map data derived from them and the order of bundles. Results
 * throughout depend on authored order, so the order of the test data matters as much as its
 * values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "classroom/core/ClassroomData.h"
#include "classroom/core/ClassroomDescriptors.h"
#include "tests/classroom/core/ClassroomDataFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

using SectionData = ClassroomSectionsListData::SectionData;

SectionData ListEntryWithBlocks(std::vector<std::pair<std::string, bool>> blocks) {
  SectionData section;
  // The map is created even when no blocks are given, so {} yields an empty map. That is a
  // different state from a plain SectionData, which has no map; both answer "locked".
  OrderedMap<bool>& map = section.BlocksCompleted.emplace();
  for (auto& [id, completed] : blocks) map.Set(id, completed);
  return section;
}

// The first block needs nothing before it; a later one needs its direct predecessor completed.
// With B1 done and B2 not, B3 stays locked. An id that is not in the map is locked too.
TEST(ClassroomSectionListRecords, BlockUnlocksOnceTheBlockBeforeIsCompleted) {
  struct Case {
    std::vector<std::pair<std::string, bool>> blocks;
    std::string blockId;
    bool unlocked;
  };
  const std::vector<Case> cases = {
      {{{"B1", false}, {"B2", false}}, "B1", true},
      {{{"B1", false}, {"B2", false}}, "B2", false},
      {{{"B1", true}, {"B2", false}}, "B2", true},
      {{{"B1", true}, {"B2", false}, {"B3", false}}, "B3", false},
      {{{"B1", false}, {"B2", false}}, "B9", false},
      {{}, "B1", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ListEntryWithBlocks(c.blocks).BlockIsUnlocked(c.blockId), c.unlocked) << c.blockId;
  }
  EXPECT_FALSE(SectionData().BlockIsUnlocked("B1")) << "no map at all";
}

TEST(ClassroomSectionListRecords, BlockIsCompletedNeedsTheSectionAndTheEntry) {
  ClassroomSectionsListData list;
  auto math = std::make_shared<SectionData>(ListEntryWithBlocks({{"B1", true}, {"B2", false}}));
  math->Type = "Math";
  auto bare = std::make_shared<SectionData>();
  bare->Type = "Reading";
  // "Reading" is in the list but has no block map, while "Art" is not in the list at all. Both
  // must answer false without failing.
  list.Sections = {math, bare};

  EXPECT_EQ(list.GetSection("Math"), math);
  EXPECT_EQ(list.GetSection("Art"), nullptr);
  EXPECT_TRUE(list.BlockIsCompleted("Math", "B1"));
  EXPECT_FALSE(list.BlockIsCompleted("Math", "B2"));
  EXPECT_FALSE(list.BlockIsCompleted("Math", "B9"));
  EXPECT_FALSE(list.BlockIsCompleted("Reading", "B1"));
  EXPECT_FALSE(list.BlockIsCompleted("Art", "B1"));
}

// Star i gets the share times the number of stars, minus i, held between 0 and 1. For 0.34 and 3
// stars that is 1.02: the first star is full, the second gets 0.02, the third 0. A negative share
// leaves all three empty.
TEST(ClassroomStars, SplitsTheShareOverTheStarsInOrder) {
  struct Case {
    float percent;
    std::vector<float> fills;
  };
  const std::vector<Case> cases = {
      {0.5f, {1.0f, 0.5f, 0.0f}}, {0.34f, {1.0f, 0.02f, 0.0f}}, {1.0f, {1.0f, 1.0f, 1.0f}},
      {0.0f, {0.0f, 0.0f, 0.0f}}, {-0.5f, {0.0f, 0.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<int, float>> got;
    // The callback is called once per star, empty ones included, with indexes 0, 1, 2 in that
    // order.
    ClassroomUtils::GetIndividualStarsPercent(
        c.percent, 3, [&got](std::int32_t star, float fill) { got.emplace_back(star, fill); });
    ASSERT_EQ(got.size(), 3u) << c.percent;
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(got[i].first, i);
      EXPECT_NEAR(got[i].second, c.fills[i], 1e-5f) << c.percent << " star " << i;
    }
  }
  // Not clamped: the last star's quotient may miss 1 by a rounding step.
  float last = 0;
  ClassroomUtils::GetIndividualStarsPercent(1.0f, 3, [&last](std::int32_t, float f) { last = f; });
  EXPECT_NEAR(last, 1.0f, 4 * std::numeric_limits<float>::epsilon());
  ClassroomUtils::GetIndividualStarsPercent(0.5f, 3, nullptr);  // no callback: nothing happens
}

class ClassroomBlockStateTest : public ::testing::Test {
 protected:
  // L1 (first of the road) → L2 → L3; L4 has no activities.
  void SetUp() override {
    for (const char* id : {"L1", "L2", "L3", "L4"}) {
      auto level = std::make_shared<ClassroomLevelData>();
      level->Id = id;
      // An empty activity is enough: what counts is whether the list has an entry, so L4 alone
      // stays locked in the tests below.
      if (std::string(id) != "L4") level->Activities.push_back({});
      block_.Levels.push_back(level);
    }
    // Covers only L2 and L3. L1 has no predecessor because it starts the road, and L4 has none
    // either, so its lock can come only from the missing activities.
    for (int i = 1; i < 3; ++i) {
      Link(*block_.Levels[i], block_.Levels[i - 1]);
    }
  }
  // Sets both halves of a link: the place on the map and the record of the level there. They are
  // separate fields because a place can exist without a record, a state one test makes by clearing
  // the second.
  static void Link(ClassroomLevelData& level, const std::shared_ptr<ClassroomLevelData>& prev) {
    level.PreviousMapLevel = std::make_shared<ClassroomSectionMapBlockData::Level>();
    level.PreviousLevelData = prev;
  }
  std::vector<bool> Locks() const {
    std::vector<bool> locks;
    for (const auto& level : block_.Levels) locks.push_back(level->Locked);
    return locks;
  }

  ClassroomBlockData block_;
};

TEST_F(ClassroomBlockStateTest, PreviousBlockNotCompletedLocksEverything) {
  block_.Levels[0]->Result = 100;
  block_.Levels[1]->Result = 100;
  // The argument says whether the block before is completed. False outweighs the results already
  // stored, so even L1 is locked.
  block_.UpdateState(false);
  EXPECT_EQ(Locks(), (std::vector<bool>{true, true, true, true}));
  EXPECT_TRUE(block_.Locked);
}

// An unset result means never finished, which differs from a result of 0. With L1 at 0 the next
// level opens, but L3 stays closed because L2 has no result yet.
TEST_F(ClassroomBlockStateTest, ALevelOpensOnceTheOneBeforeWasFinishedAtAll) {
  block_.UpdateState(true);
  EXPECT_EQ(Locks(), (std::vector<bool>{false, true, true, true}));
  EXPECT_FALSE(block_.Locked);

  block_.Levels[0]->Result = 0;  // finished without a star still counts
  block_.UpdateState(true);
  EXPECT_EQ(Locks(), (std::vector<bool>{false, false, true, true}));
}

TEST_F(ClassroomBlockStateTest, APreviousPlaceWithoutARecordCountsAsTheFirstOfTheRoad) {
  // Only the record goes; the place on the map stays linked. L3 then opens although L2 before it
  // is locked and unfinished.
  block_.Levels[2]->PreviousLevelData.reset();
  block_.UpdateState(true);
  EXPECT_EQ(Locks(), (std::vector<bool>{false, true, false, true}));
}

using ClassroomDescriptorsTest = ClassroomDataFixture;

TEST_F(ClassroomDescriptorsTest, PropertiesKeepAuthoredOrderAndTheFirstOfARepeatedKey) {
  ClassroomLevelDescriptor::Activity activity;
  activity.Config = "Counting";
  // "number" appears twice. The first value, 3, is kept in its place, the later 4 is dropped, and
  // the repeat is logged as an error.
  activity.Properties = {{"number", "3"}, {"maxNumber", "10"}, {"number", "4"}};
  const OrderedMap<std::string> properties = activity.GetDictionaryProperties();
  ASSERT_EQ(properties.size(), 2u);
  EXPECT_EQ(properties[0], (OrderedMap<std::string>::Entry{"number", "3"}));
  EXPECT_EQ(properties[1], (OrderedMap<std::string>::Entry{"maxNumber", "10"}));
  EXPECT_TRUE(ExpectLog("Activity Counting repeats property \"number\"", Platform::LogType::Error));
}

TEST_F(ClassroomDescriptorsTest, LooksUpSectionsAndBlocksByTheirIds) {
  MakeMathCurriculum();
  ClassroomSectionDescriptor second;
  second.Type = "Math";
  // Added before any address is taken, since growing the list may move its elements. The duplicate
  // "Math" also shows that the first match wins.
  config_->SectionsDataConfigs.push_back(second);

  EXPECT_EQ(config_->GetSectionDataConfig("Math"), &config_->SectionsDataConfigs[0]);
  EXPECT_EQ(config_->GetSectionDataConfig("Art"), nullptr);
  EXPECT_EQ(config_->GetSectionConfig("Math"), mathConfig_);
  EXPECT_FALSE(config_->GetSectionConfig("Reading"));
  EXPECT_EQ(mathConfig_->GetBlock("B2"), mathConfig_->Blocks[1]);
  EXPECT_FALSE(mathConfig_->GetBlock("B9"));
  EXPECT_FALSE(mathConfig_->GetBlockAnalyzer("B9"));
  mathConfig_->Goals = {{"g1", {}, "T1", "A1"}, {"g1", {}, "T2", "A2"}};
  ASSERT_NE(mathConfig_->GetGoal("g1"), nullptr);
  EXPECT_EQ(mathConfig_->GetGoal("g1")->TitleTid, "T1");
  EXPECT_EQ(mathConfig_->GetGoal("g9"), nullptr);
}

TEST_F(ClassroomDescriptorsTest, ListEntryAnswersFromItsConfigsBlocks) {
  MakeMathCurriculum(/*secondBlockComingSoon=*/true);
  SectionData entry;
  // The default flips with the config: without one, a block counts as coming soon, but once a
  // config is set, an unknown id such as B9 does not.
  EXPECT_TRUE(entry.BlockIsComingSoon("B1")) << "no config yet";
  EXPECT_EQ(entry.GetPrevBlock("B2"), std::nullopt);
  entry.Config = mathConfig_;
  EXPECT_FALSE(entry.BlockIsComingSoon("B1"));
  EXPECT_TRUE(entry.BlockIsComingSoon("B2"));
  EXPECT_FALSE(entry.BlockIsComingSoon("B9"));
  EXPECT_EQ(entry.GetPrevBlock("B2"), std::optional<std::string>("B1"));
  EXPECT_EQ(entry.GetPrevBlock("B1"), std::nullopt);
  EXPECT_EQ(entry.GetPrevBlock("B9"), std::nullopt);
}

TEST_F(ClassroomDescriptorsTest, MapDataLeavesComingSoonBlocksOut) {
  mathConfig_ = MakeSectionConfig("Math", {MakeBlockConfig("B1", {{"L1", "L1"}}),
                                           MakeBlockConfig("B2", {}, /*comingSoon=*/true),
                                           MakeBlockConfig("B3", {{"L3", "L3"}})});
  const auto mapData = mathConfig_->GetSectionMapData();
  // B3 moves up to index 1 once B2 is left out, so positions in the map data do not match those in
  // the config. Find blocks by id across the two.
  ASSERT_EQ(mapData->Blocks.size(), 2u);
  EXPECT_EQ(mapData->Blocks[0]->Id, "B1");
  EXPECT_EQ(mapData->Blocks[1]->Id, "B3");
  EXPECT_EQ(mapData->Version, 7);
  EXPECT_EQ(mapData->SectionId, "Math");
  EXPECT_EQ(mapData->GetBlock("B3"), mapData->Blocks[1]);
  EXPECT_EQ(mapData->GetBlock("B2"), nullptr);
  EXPECT_EQ(mapData->Blocks[0]->GetLevel("L1"), mapData->Blocks[0]->Levels[0]);
  EXPECT_EQ(mapData->Blocks[0]->GetLevel("L9"), nullptr);
  // The first object is still held by mapData here, so the second cannot reuse its address and the
  // comparison is reliable.
  EXPECT_NE(mathConfig_->GetSectionMapData(), mapData) << "a new object each call";
}

TEST_F(ClassroomDescriptorsTest, BundlesListGoesSectionLocalizedCommonThenConfigured) {
  mathConfig_ = MakeSectionConfig("Math", {}, "math");
  // The language is placed into the localized bundle's name, and the configured extras come last
  // in the order given.
  EXPECT_EQ(mathConfig_->GetSectionBundlesList("english", {"a", "b"}),
            (std::vector<std::string>{"math", "math-loc-english", "classroom-activities-common",
                                      "a", "b"}));
  EXPECT_EQ(mathConfig_->GetSectionLocalizedBundleName("german"), "math-loc-german");
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing
