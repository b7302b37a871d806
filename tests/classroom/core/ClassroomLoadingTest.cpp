/*
 * Checks both directions of classroom progress: building section and list records from the
 * configuration merged with a save, and writing section records into a save that is stored as
 * JSON. The loading tests change config_ or save_ and then ask a manager for fresh records; the
 * save tests build their records with SavedSectionRecord and need no fixture. Throughout, a result
 * of -1 means not played, while 0 is already a played level. Where an id occurs twice, the first
 * occurrence wins.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "classroom/core/ClassroomData.h"
#include "classroom/core/ClassroomLoadingManager.h"
#include "classroom/core/ClassroomSaveData.h"
#include "tests/classroom/core/ClassroomDataFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

// The save starts without sections, and tests add to it through SaveResult. Reading is listed as
// coming soon but has no descriptor, which covers a list entry with nothing behind it.
class ClassroomLoadingTest : public ClassroomDataFixture {
 protected:
  void SetUp() override {
    ClassroomDataFixture::SetUp();
    // Math: B1 (L1, L2) and B2 (L3).
    ClassroomSectionDescriptor math;
    math.Type = "Math";
    math.Blocks = {Block("B1", {Level("L1", "B1", 3), Level("L2", "B1")}),
                   Block("B2", {Level("L3", "B2")})};
    config_ = MakeConfig({{"Math", false}, {"Reading", true}}, {math}, {});
    save_ = std::make_shared<ClassroomSaveData>();
  }
  // The getters capture the fixture and read config_ and save_ when called, so a test may replace
  // or null either one between two requests. The third supplies the version that list entries
  // report.
  ClassroomLoadingManager Manager() {
    return ClassroomLoadingManager([this] { return config_; }, [this] { return save_; },
                                   [] { return std::string("3.1.0"); });
  }
  void SaveResult(const std::string& blockId, const std::string& levelId, int result,
                  bool completed = false, const std::string& goals = {}) {
    // Sections, Blocks and Levels are optional, and each is created only when absent, so repeated
    // calls add up. Completed and Goals are overwritten by every call, also by their defaults. The
    // block need not exist in the configuration.
    if (!save_->Sections) save_->Sections.emplace();
    auto& section = (*save_->Sections)["Math"];
    section.Id = "Math";
    if (!section.Blocks) section.Blocks.emplace();
    auto& block = (*section.Blocks)[blockId];
    block.Completed = completed;
    block.Goals = goals;
    if (!block.Levels) block.Levels.emplace();
    (*block.Levels)[levelId].Result = result;
  }

  std::shared_ptr<ClassroomSaveData> save_;
};

// The configuration decides which blocks and levels exist, and the save only fills in values: L1
// gets 40, while L2 and all of B2 keep their defaults.
TEST_F(ClassroomLoadingTest, SectionTakesSavedResultsOnlyWhereTheSaveHasThem) {
  SaveResult("B1", "L1", 40, false, "?|g1");
  const auto section = Manager().GetSectionData("Math");
  EXPECT_EQ(section->Id, "Math");
  EXPECT_EQ(section->Type, "Math");
  ASSERT_EQ(section->Blocks.size(), 2u);
  const auto& b1 = section->Blocks[0];
  const auto& b2 = section->Blocks[1];
  EXPECT_EQ(b1->Id, "B1");
  EXPECT_EQ(b1->SectionId, "Math");
  EXPECT_EQ(b1->CompleteLevelStarPercent, 60);
  EXPECT_EQ(b1->CurrentGoals, "?|g1");
  EXPECT_FALSE(b1->Completed);
  EXPECT_FALSE(b2->Completed);
  ASSERT_EQ(b1->Levels.size(), 2u);
  EXPECT_EQ(b1->Levels[0]->Result, 40);
  EXPECT_EQ(b1->Levels[1]->Result, -1);
  EXPECT_EQ(b2->Levels[0]->Result, -1);

  const auto list = Manager().GetSectionListData();
  ASSERT_EQ(list->Sections.size(), 2u);
  const auto& entry = *list->Sections[0];
  EXPECT_EQ(entry.Id, "Math");
  EXPECT_EQ(entry.Type, "Math");
  EXPECT_EQ(entry.AppVersion, "3.1.0");
  EXPECT_FALSE(entry.ComingSoon);
  ASSERT_TRUE(entry.BlocksCompleted);
  ASSERT_EQ(entry.BlocksCompleted->size(), 2u);
  // The entries follow the descriptor's order. B1 is false from the save, B2 is false because the
  // save does not mention it.
  EXPECT_EQ((*entry.BlocksCompleted)[0], (OrderedMap<bool>::Entry{"B1", false}));
  EXPECT_EQ((*entry.BlocksCompleted)[1], (OrderedMap<bool>::Entry{"B2", false}));
  EXPECT_TRUE(list->Sections[1]->ComingSoon);
  // Without a descriptor the map is present but empty, so it can be read without a check.
  EXPECT_TRUE(list->Sections[1]->BlocksCompleted->empty());
}

// The configuration has L1 in B1, but the save holds it under B2. The 80 is therefore ignored and
// L1 stays at -1, while the completed flag of B2 itself is taken.
TEST_F(ClassroomLoadingTest, ASavedLevelCountsOnlyThroughItsOwnBlock) {
  SaveResult("B2", "L1", 80, /*completed=*/true);
  const auto section = Manager().GetSectionData("Math");
  EXPECT_EQ(section->Blocks[0]->Levels[0]->Result, -1);
  EXPECT_TRUE(section->Blocks[1]->Completed);

  SaveResult("B9", "L9", 10, true);
  const auto list = Manager().GetSectionListData();
  const OrderedMap<bool>& blocks = *list->Sections[0]->BlocksCompleted;
  ASSERT_EQ(blocks.size(), 3u) << "a saved block the descriptor lacks goes last";
  EXPECT_EQ(blocks[1], (OrderedMap<bool>::Entry{"B2", true}));
  EXPECT_EQ(blocks[2], (OrderedMap<bool>::Entry{"B9", true}));
}

// An activity id is the level id, the word Activity and a number that counts from one, padded to
// two digits: index 0 gives 01, index 11 gives 12.
TEST_F(ClassroomLoadingTest, ActivitiesAreNumberedFromTheLevelIdWithTheirProperties) {
  const auto section = Manager().GetSectionData("Math");
  const auto& activities = section->Blocks[0]->Levels[0]->Activities;
  ASSERT_EQ(activities.size(), 3u);
  EXPECT_EQ(activities[0].Id, "L1Activity01");
  EXPECT_EQ(activities[2].Id, "L1Activity03");
  EXPECT_EQ(activities[1].LevelId, "L1");
  EXPECT_EQ(activities[1].Config, "MathMakeMathrackOneMoreOneLess");
  ASSERT_EQ(activities[1].Properties.size(), 2u);
  EXPECT_EQ(activities[1].Properties[0], (OrderedMap<std::string>::Entry{"number", "2"}));

  config_->SectionsDataConfigs[0].Blocks[0].Levels[0].Activities.resize(12);
  const auto many = Manager().GetSectionData("Math");
  EXPECT_EQ(many->Blocks[0]->Levels[0]->Activities[11].Id, "L1Activity12");
}

TEST_F(ClassroomLoadingTest, UnknownSectionOrNoConfigGivesEmptyRecords) {
  const auto none = Manager().GetSectionData("Art");
  EXPECT_TRUE(none->Id.empty());
  EXPECT_TRUE(none->Blocks.empty());
  EXPECT_TRUE(ExpectLog("Classroom section Art has no descriptor", Platform::LogType::Error));

  // The save goes first and the configuration second, because the -1 is read from a level that
  // only the configuration provides. A missing save then reads like an unplayed one, and a missing
  // configuration gives empty records, not null.
  save_ = nullptr;
  EXPECT_EQ(Manager().GetSectionData("Math")->Blocks[0]->Levels[0]->Result, -1);
  config_ = nullptr;
  EXPECT_TRUE(Manager().GetSectionListData()->Sections.empty());
  EXPECT_TRUE(Manager().GetSectionData("Math")->Blocks.empty());
}

// Each repeat differs from the original, so it shows which one was kept: the second B1 holds L7,
// the second L1 has one activity instead of three, and the second Math is coming soon.
TEST_F(ClassroomLoadingTest, RepeatedIdsInTheConfigKeepTheFirst) {
  auto& blocks = config_->SectionsDataConfigs[0].Blocks;
  blocks.push_back(Block("B1", {Level("L7", "B1")}));
  blocks[0].Levels.push_back(Level("L1", "B1", 1));
  config_->SectionsListConfig.Sections.push_back({"Math", true});

  const auto section = Manager().GetSectionData("Math");
  ASSERT_EQ(section->Blocks.size(), 2u);
  // These are L1 and L2: the repeated block is dropped whole, so its L7 is not merged into the
  // first B1.
  EXPECT_EQ(section->Blocks[0]->Levels.size(), 2u);
  EXPECT_EQ(section->Blocks[0]->Levels[0]->Activities.size(), 3u);
  EXPECT_TRUE(ExpectLog("repeats block B1", Platform::LogType::Error));
  EXPECT_TRUE(ExpectLog("repeats level L1", Platform::LogType::Error));

  const auto list = Manager().GetSectionListData();
  ASSERT_EQ(list->Sections.size(), 2u);
  EXPECT_FALSE(list->Sections[0]->ComingSoon);
  EXPECT_TRUE(ExpectLog("sections list repeats section Math", Platform::LogType::Error));
}

// ---- the server save ----

std::shared_ptr<ClassroomSectionData> SavedSectionRecord(
    std::vector<std::pair<std::string, int>> levels) {
  // One section with a single block B1, its levels in the order given. Tests that need another
  // block change the returned record.
  auto section = std::make_shared<ClassroomSectionData>();
  section->Id = section->Type = "Math";
  auto block = std::make_shared<ClassroomBlockData>();
  block->Id = "B1";
  block->CurrentGoals = "!|g1;g2";
  for (const auto& [id, result] : levels) {
    auto level = std::make_shared<ClassroomLevelData>();
    level->Id = id;
    level->Result = result;
    block->Levels.push_back(level);
  }
  section->Blocks.push_back(block);
  return section;
}

TEST(ClassroomSaveDataTest, EmptyOrUnplayedSaveHoldsNoProgress) {
  ClassroomSaveData save;
  EXPECT_FALSE(save.HasSavedData());
  EXPECT_FALSE(save.IsLevelCompleted("L1"));

  // An unplayed section is still copied and marks the save as transferred, so the presence of a
  // section does not mean progress; only a result other than -1 does.
  save.UpdateSectionDetailSave(*SavedSectionRecord({{"L1", -1}, {"L2", -1}}));
  EXPECT_TRUE(save.SaveTransfered);
  EXPECT_TRUE(save.Sections && save.Sections->contains("Math"));
  EXPECT_FALSE(save.HasSavedData());
  EXPECT_FALSE(save.IsLevelCompleted("L1"));

  // Levels can be absent in a block and Blocks in a section, and the search for progress has to
  // pass over both.
  save.Sections->at("Math").Blocks->at("B1").Levels.reset();
  save.Sections->emplace("Art", ClassroomSaveData::Section{"Art", std::nullopt});
  EXPECT_FALSE(save.HasSavedData()) << "blocks without levels, sections without blocks";
}

// The second update mentions only B2, so B1 has to survive it, and TutorialStep is no part of a
// section record at all. L1 with 0 counts as completed, L2 with -1 does not.
TEST(ClassroomSaveDataTest, CopiesTheSectionAndKeepsWhatTheRecordDoesNotMention) {
  ClassroomSaveData save;
  save.TutorialStep = 3;
  save.UpdateSectionDetailSave(*SavedSectionRecord({{"L1", 0}, {"L2", -1}}));
  auto other = SavedSectionRecord({{"L3", 50}});
  other->Blocks[0]->Id = "B2";
  other->Blocks[0]->Completed = true;
  save.UpdateSectionDetailSave(*other);

  const auto& blocks = *save.Sections->at("Math").Blocks;
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks.at("B1").Levels->at("L1").Result, 0);
  EXPECT_EQ(blocks.at("B1").Goals, "!|g1;g2");
  EXPECT_TRUE(blocks.at("B2").Completed);
  EXPECT_TRUE(save.HasSavedData());
  EXPECT_TRUE(save.IsLevelCompleted("L1"));
  EXPECT_FALSE(save.IsLevelCompleted("L2"));
  EXPECT_EQ(save.TutorialStep, 3);
}

// The search stops at the first block that has the level: B1 says -1, so the 90 in B2 is not
// considered.
TEST(ClassroomSaveDataTest, ALevelInTwoBlocksAnswersFromTheFirstBlock) {
  ClassroomSaveData save;
  auto section = SavedSectionRecord({{"L1", -1}});
  auto second = std::make_shared<ClassroomBlockData>(*section->Blocks[0]);
  second->Id = "B2";
  // Copying the block copies only the pointers to its levels. The level needs a copy of its own,
  // or setting 90 would change the one in B1 as well.
  second->Levels = {std::make_shared<ClassroomLevelData>(*section->Blocks[0]->Levels[0])};
  second->Levels[0]->Result = 90;
  section->Blocks.push_back(second);
  save.UpdateSectionDetailSave(*section);
  EXPECT_FALSE(save.IsLevelCompleted("L1"));
}

// Copying the same record twice must not change the text. The member names are part of the stored
// form, so renaming one would leave existing saves unread.
TEST(ClassroomSaveDataTest, StoredFormHasTheNamedMembersAndIsStable) {
  ClassroomSaveData save;
  const auto section = SavedSectionRecord({{"L1", 75}});
  save.UpdateSectionDetailSave(*section);
  const std::string once = ::Base::Json::Serialize(save);
  save.UpdateSectionDetailSave(*section);
  EXPECT_EQ(::Base::Json::Serialize(save), once);

  const nlohmann::json json = nlohmann::json::parse(once);
  EXPECT_EQ(json["SaveTransfered"], true);
  EXPECT_EQ(json["TutorialStep"], 0);
  const nlohmann::json& block = json["Sections"]["Math"]["Blocks"]["B1"];
  EXPECT_EQ(json["Sections"]["Math"]["Id"], "Math");
  EXPECT_EQ(block["Completed"], false);
  EXPECT_EQ(block["Goals"], "!|g1;g2");
  EXPECT_EQ(block["Levels"]["L1"]["Result"], 75);

  const auto back = ::Base::Json::Deserialize<ClassroomSaveData>(once);
  EXPECT_TRUE(back.IsLevelCompleted("L1"));
  // Comparing the whole text also covers the fields that IsLevelCompleted does not look at.
  EXPECT_EQ(::Base::Json::Serialize(back), once);
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing
