/*
 * Checks the classroom data store through its own file: a test changes one store, then opens
 * another over the same path and compares what comes back. Records come from the loading manager,
 * which combines the curriculum with an in-memory save, and the store then attaches map places and
 * neighbours to them. Loading has to come before linking, because linking works on records the
 * store already holds. The closing tests write the file by hand to see how unreadable content is
 * handled.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/Any.h"
#include "base/Json.h"
#include "classroom/core/ClassroomDataManager.h"
#include "classroom/core/ClassroomLoadingManager.h"
#include "classroom/core/ClassroomSaveData.h"
#include "platform/engine/Application.h"
#include "tests/classroom/core/ClassroomDataFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

class ClassroomDataManagerTest : public ClassroomDataFixture {
 protected:
  // The curriculum has to exist before a test builds a store or loader, since both fetch config_
  // on demand.
  void SetUp() override {
    ClassroomDataFixture::SetUp();
    MakeMathCurriculum();
    save_ = std::make_shared<ClassroomSaveData>();
  }
  // Gives a new store with no memory of earlier ones, so whatever a second Store() reports about
  // progress was read from the file.
  std::unique_ptr<ClassroomDataManager> Store() {
    return std::make_unique<ClassroomDataManager>([this] { return config_; });
  }
  // The callbacks read config_ and save_ when they are called, so a test may change or replace
  // either one before loading.
  ClassroomLoadingManager Loading() {
    return ClassroomLoadingManager([this] { return config_; }, [this] { return save_; },
                                   [] { return std::string("1.0"); });
  }
  // Loads the list and the section as the service does.
  void Load(ClassroomDataManager& store) {
    // The list must be in the store before ActualizeSectionList can complete it. The section is
    // stored but not linked here; tests that need map places call ActualizeSectionData("Math")
    // themselves.
    store.SetSectionsListData(Loading().GetSectionListData());
    store.ActualizeSectionList();
    store.UpdateSectionData(Loading().GetSectionData("Math"));
  }
  // Returns the store's own record, so setting Result on it changes the stored level directly.
  // Math must have been loaded, because its section is dereferenced without a check; an unknown
  // level id gives null.
  std::shared_ptr<ClassroomLevelData> LevelOf(ClassroomDataManager& store, const std::string& id) {
    for (const auto& block : store.GetSectionData("Math")->Blocks)
      if (auto level = block->GetLevel(id)) return level;
    return nullptr;
  }
  static std::filesystem::path FilePath() {
    return Platform::Application::PersistentDataPath() / ClassroomDataManager::FileName;
  }
  static std::string FileText(const std::filesystem::path& path = FilePath()) {
    // Binary mode keeps the bytes unchanged, which the comparison with the damaged text relies on.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::shared_ptr<ClassroomSaveData> save_;
};

TEST_F(ClassroomDataManagerTest, FirstStartHasEveryDefault) {
  const auto store = Store();
  EXPECT_EQ(store->TutorialStep(), TutorialStep::ShowIslandAndFirstVideo);
  EXPECT_TRUE(store->IsInTutorialStep(TutorialStep::ShowIslandAndFirstVideo));
  ASSERT_TRUE(store->SectionsData());
  EXPECT_TRUE(store->SectionsData()->empty());
  ASSERT_TRUE(store->LevelsProgress());
  EXPECT_TRUE(store->LevelsProgress()->empty());
  // The list is null until one is set, unlike the sections and the progress, which start as empty
  // containers.
  EXPECT_EQ(store->SectionsListData(), nullptr);
  EXPECT_EQ(store->CurrentSectionId(), std::nullopt);
  EXPECT_EQ(store->CurrentSectionDetails(), nullptr);
  EXPECT_EQ(store->GetCurrentUnlockedBlockId(), std::nullopt);
  // Checked last, after the getters above have run, so it covers all of them.
  EXPECT_FALSE(std::filesystem::exists(FilePath())) << "reading writes nothing";
}

TEST_F(ClassroomDataManagerTest, TutorialEndsForGoodOnceALaterLevelWasFinished) {
  auto store = Store();
  Load(*store);
  store->CompleteStep(TutorialStep::ShowIslandAndFirstVideo);
  // Completing the stored step moves on by one. Completing a step that is not the stored one
  // leaves it alone, as the repeated call shows.
  EXPECT_EQ(store->TutorialStep(), TutorialStep::ShowNextLevelAndPreactivity);
  store->CompleteStep(TutorialStep::ShowIslandAndFirstVideo);  // not the stored step
  EXPECT_EQ(store->TutorialStep(), TutorialStep::ShowNextLevelAndPreactivity);

  // The very first lesson does not end it.
  ClassroomSectionDescriptor& math = config_->SectionsDataConfigs[0];
  // The ids are changed because the rule under test tells the first lesson apart from later ones,
  // and the curriculum's short ids do not name that lesson. The section is loaded again so that
  // the records carry the new ids.
  math.Blocks[0].Levels[0].Id = "MathBlock1Level1";
  math.Blocks[0].Levels[1].Id = "MathBlock1Level2";
  store->UpdateSectionData(Loading().GetSectionData("Math"));
  LevelOf(*store, "MathBlock1Level1")->Result = 50;
  EXPECT_TRUE(store->IsInTutorialStep(TutorialStep::ShowNextLevelAndPreactivity));
  EXPECT_FALSE(store->IsInTutorialStep(TutorialStep::ShowIslandAndFirstVideo));

  // A result of 0 already counts as finished; -1 stands for a level not yet played.
  LevelOf(*store, "MathBlock1Level2")->Result = 0;
  // Once the tutorial is over, asking for any step gives false, even for Completed, although
  // Completed is the value stored.
  for (TutorialStep step : {TutorialStep::ShowIslandAndFirstVideo,
                            TutorialStep::ShowNextLevelAndPreactivity, TutorialStep::Completed})
    EXPECT_FALSE(store->IsInTutorialStep(step));
  EXPECT_EQ(Store()->TutorialStep(), TutorialStep::Completed) << "written to the file";
}

// E1 is the Exam place on B1's map, so its result decides the block: 100 completes it, while 99
// and the unplayed -1 do not.
TEST_F(ClassroomDataManagerTest, LinkingCompletesABlockOnlyForAFullExam) {
  struct Case {
    int examResult;
    bool completed;
  };
  for (const Case c : {Case{100, true}, Case{99, false}, Case{-1, false}}) {
    save_ = std::make_shared<ClassroomSaveData>();
    auto section = Loading().GetSectionData("Math");
    // The result is set before the store receives the section, so completion can come only from
    // the linking call below.
    section->Blocks[0]->GetLevel("E1")->Result = c.examResult;
    auto store = Store();
    store->UpdateSectionData(section);
    store->ActualizeSectionData("Math");
    EXPECT_EQ(store->GetSectionData("Math")->GetBlock("B1")->Completed, c.completed)
        << c.examResult;
  }
}

TEST_F(ClassroomDataManagerTest, LinkingJoinsTheLevelsOfARoadBothWays) {
  auto store = Store();
  Load(*store);
  store->ActualizeSectionData("Math");
  const auto l1 = LevelOf(*store, "L1");
  const auto l2 = LevelOf(*store, "L2");
  const auto e1 = LevelOf(*store, "E1");
  ASSERT_TRUE(l1->MapLevel);
  EXPECT_EQ(l1->MapLevel->Id, "L1");
  EXPECT_EQ(l1->PreviousMapLevel, nullptr) << "a level naming itself starts its road";
  // Neighbour links are weak and must be locked to be read. The block's level list is what keeps
  // the records alive, so two levels pointing at each other do not form an ownership cycle.
  EXPECT_EQ(l1->PreviousLevelData.lock(), nullptr);
  EXPECT_EQ(l2->PreviousLevelData.lock(), l1);
  EXPECT_EQ(l1->NextLevelData.lock(), l2);
  // PreviousMapLevel is the neighbour's place on the map, while PreviousLevelData is its progress
  // record.
  EXPECT_EQ(e1->PreviousMapLevel->Id, "L2");
  EXPECT_EQ(l2->NextLevelData.lock(), e1);

  const auto b1 = store->GetSectionData("Math")->GetBlock("B1");
  // In an open block the road's first level is unlocked and a later one waits for its
  // predecessor's result. Here L1 is at -1, so L2 is locked.
  b1->UpdateState(true);
  EXPECT_FALSE(l1->Locked);
  EXPECT_TRUE(l2->Locked);
  // Zero is enough to open the next level. L2 unlocks after the state is updated again, and E1
  // stays locked because L2 is still at -1.
  l1->Result = 0;
  b1->UpdateState(true);
  EXPECT_FALSE(l2->Locked);
  EXPECT_TRUE(e1->Locked);

  // A new store reads the records back without any link.
  auto again = Store();
  const auto l2Again = LevelOf(*again, "L2");
  EXPECT_EQ(l2Again->MapLevel, nullptr);
  EXPECT_EQ(l2Again->PreviousLevelData.lock(), nullptr);
}

TEST_F(ClassroomDataManagerTest, LevelsTheMapLacksAreLoggedAndLeftUnlinked) {
  MakeMathCurriculum(/*secondBlockComingSoon=*/true);
  // L9 gets a descriptor but no map place, and is added before Load so that a record for it exists
  // when linking runs.
  config_->SectionsDataConfigs[0].Blocks[0].Levels.push_back(Level("L9", "B1"));
  auto store = Store();
  Load(*store);
  store->ActualizeSectionData("Math");
  EXPECT_TRUE(ExpectLog("Map level Math_B1_L9 not found!", Platform::LogType::Error));
  // MakeBlockConfig did give L3 a place, but B2 is coming soon, so its map is not used for linking
  // and L3 is reported as missing.
  EXPECT_TRUE(ExpectLog("Map level Math_B2_L3 not found!", Platform::LogType::Error));
  EXPECT_EQ(LevelOf(*store, "L9")->MapLevel, nullptr);
  // One missing level does not stop the linking of the others in its block.
  EXPECT_TRUE(LevelOf(*store, "L2")->MapLevel);

  // Drops the two errors expected above; otherwise the check below would see them instead of just
  // the outcome for "Art".
  ClearLog();
  store->ActualizeSectionData("Art");  // never loaded: nothing happens
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(ClassroomDataManagerTest, UnlockedBlockIsTheNextOneUnlessLastOrComingSoon) {
  struct Case {
    bool secondComingSoon;
    std::string currentBlock;
    std::optional<std::string> unlocked;
  };
  const std::vector<Case> cases = {
      {false, "B1", "B2"},
      {true, "B1", std::nullopt},
      {false, "B2", std::nullopt},
  };
  for (const Case& c : cases) {
    // A fresh curriculum and load replace the list left in the file by the previous round, so
    // completion does not carry over.
    MakeMathCurriculum(c.secondComingSoon);
    auto store = Store();
    Load(*store);
    store->UpdateCurrentSectionIdAndBlockId("Math", c.currentBlock);
    EXPECT_FALSE(store->CurrentSectionBlockWasUnlocked());
    store->SetBlockCompleted(c.currentBlock, "Math", false);
    EXPECT_FALSE(store->CurrentSectionBlockWasUnlocked()) << "false changes nothing";
    store->SetBlockCompleted(c.currentBlock, "Math", true);
    // The flag tells that the current block was completed, not that another one opened. It is true
    // for B2, the last block, and for B1 before a coming-soon B2, where the unlocked id below is
    // empty.
    EXPECT_TRUE(store->CurrentSectionBlockWasUnlocked());
    EXPECT_EQ(store->GetCurrentUnlockedBlockId(), c.unlocked) << c.currentBlock;

    // Recording the block as completed in the list uses up the pending unlock, so flag and id are
    // both cleared.
    store->CompleteCurrentBlockInSectionList();
    EXPECT_FALSE(store->CurrentSectionBlockWasUnlocked());
    EXPECT_EQ(store->GetCurrentUnlockedBlockId(), std::nullopt);
  }
}

TEST_F(ClassroomDataManagerTest, ListGetsItsConfigsAndMissingBlockMaps) {
  auto store = Store();
  auto list = Loading().GetSectionListData();
  // Removes the completion map to see it rebuilt from the section's two blocks.
  list->Sections[0]->BlocksCompleted.reset();
  // Art is added after the list was made, so its record has to be added by hand below. It has no
  // section config, and since it is not coming soon that is logged as an error.
  config_->SectionsListConfig.Sections.push_back({"Art", false});
  list->Sections.push_back(std::make_shared<ClassroomSectionsListData::SectionData>());
  list->Sections.back()->Type = "Art";
  store->SetSectionsListData(list);
  store->ActualizeSectionList();

  const auto& math = *store->SectionsListData()->GetSection("Math");
  EXPECT_EQ(math.Config, mathConfig_);
  ASSERT_TRUE(math.BlocksCompleted);
  EXPECT_EQ(math.BlocksCompleted->size(), 2u);
  // Reading is coming soon and simply stays without a config.
  EXPECT_FALSE(store->SectionsListData()->GetSection("Reading")->Config);
  EXPECT_TRUE(ExpectLog("Classroom section Art has no section config", Platform::LogType::Error));
}

TEST_F(ClassroomDataManagerTest, ResetForgetsProgressEverywhereAndWritesIt) {
  // Creates the save entries first, since at() below throws for a missing key.
  save_->UpdateSectionDetailSave(*Loading().GetSectionData("Math"));
  save_->Sections->at("Math").Blocks->at("B1").Completed = true;
  save_->Sections->at("Math").Blocks->at("B1").Levels->at("L1").Result = 80;
  auto store = Store();
  Load(*store);
  store->CompleteStep(TutorialStep::ShowIslandAndFirstVideo);
  // Shows that the saved completion reached the list; without this the checks after Reset could
  // pass on data that was never there.
  ASSERT_TRUE(store->SectionsListData()->BlockIsCompleted("Math", "B1"));

  store->Reset();
  auto reread = Store();
  EXPECT_EQ(reread->TutorialStep(), TutorialStep::ShowIslandAndFirstVideo);
  EXPECT_FALSE(reread->SectionsListData()->BlockIsCompleted("Math", "B1"));
  // Reset clears the completion values but keeps an entry for both blocks.
  EXPECT_EQ(reread->SectionsListData()->GetSection("Math")->BlocksCompleted->size(), 2u);
  const auto section = reread->GetSectionData("Math");
  EXPECT_FALSE(section->GetBlock("B1")->Completed);
  EXPECT_EQ(section->GetBlock("B1")->GetLevel("L1")->Result, -1);
}

TEST_F(ClassroomDataManagerTest, RecordsReadBackWithoutTheirMemoryOnlyMembers) {
  auto store = Store();
  Load(*store);
  store->ActualizeSectionData("Math");
  store->GetSectionData("Math")->Blocks[0]->UpdateState(false);
  store->GetSectionData("Math")->Blocks[0]->CurrentGoals = "?|g1";
  // Stores the edited record again so that the goals, changed through the pointer, reach the file.
  store->UpdateSectionData(store->GetSectionData("Math"));
  ClassroomActivityResult result;
  result.Result = ClassroomActivityResult::ResultType::Failed;
  result.Details.emplace();
  // A string, a number and a boolean, so that the details have to keep different value types
  // through the file.
  result.Details->emplace("answer", ::Base::Any::From(std::string("3")));
  result.Details->emplace("tries", ::Base::Any::From(2));
  result.Details->emplace("first", ::Base::Any::From(true));
  (*store->LevelsProgress())["L1"] = {ClassroomActivityResult{}, result};
  // The progress map was edited in place, so it has to be saved explicitly.
  store->SaveLevelsProgress();
  store->UpdateCurrentSectionIdAndBlockId("Math", "B1");

  const std::string text = FileText();
  EXPECT_EQ(text.find("Locked"), std::string::npos) << text;
  EXPECT_EQ(text.find("MapLevel"), std::string::npos);
  // Records are stored as JSON text inside a JSON string, hence the escaped quote in the pattern.
  // An activity's Config is a plain string and may appear; what must not appear is a Config whose
  // value is an object.
  EXPECT_EQ(text.find("Config\\\":{"), std::string::npos);

  auto reread = Store();
  EXPECT_EQ(reread->CurrentSectionId(), std::optional<std::string>("Math"));
  EXPECT_EQ(reread->CurrentBlockId(), std::optional<std::string>("B1"));
  const auto section = reread->CurrentSectionDetails();
  ASSERT_TRUE(section);
  const auto b1 = section->GetBlock("B1");
  EXPECT_EQ(b1->CurrentGoals, "?|g1");
  EXPECT_FALSE(b1->Locked);
  const auto& activity = b1->GetLevel("L1")->Activities[1];
  // The descriptor set no id: the loader built it from the level id and the position counted from
  // 1, in two digits, so index 1 gives "02".
  EXPECT_EQ(activity.Id, "L1Activity02");
  ASSERT_EQ(activity.Properties.size(), 2u);
  EXPECT_EQ(activity.Properties[0].first, "number");
  EXPECT_EQ(activity.Properties[1].first, "maxNumber");
  const auto list = reread->SectionsListData();
  ASSERT_TRUE(list);
  EXPECT_FALSE(list->GetSection("Math")->Config);
  // The completion map is an ordered list of pairs, so B2 can be found by position.
  EXPECT_EQ((*list->GetSection("Math")->BlocksCompleted)[1].first, "B2");

  const auto& progress = reread->LevelsProgress()->at("L1");
  ASSERT_EQ(progress.size(), 2u);
  EXPECT_EQ(progress[1].Result, ClassroomActivityResult::ResultType::Failed);
  ASSERT_TRUE(progress[1].Details);
  EXPECT_EQ(progress[1].Details->size(), 3u);
  // Compares the JSON text, which covers the type-erased detail values as well.
  EXPECT_EQ(::Base::Json::ToJson(progress[1]), ::Base::Json::ToJson(result));
}

TEST_F(ClassroomDataManagerTest, DamagedFileStartsEmptyAndIsKeptAside) {
  // No store has written yet, so the folder may not exist.
  std::filesystem::create_directories(FilePath().parent_path());
  const std::string damaged = "{\"Account.ClassroomTutorialStep\": \"2\", broken";
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // store opens the file.
  std::ofstream(FilePath(), std::ios::binary) << damaged;

  auto store = Store();
  // The readable-looking "2" in the broken text is not salvaged; the step falls back to its
  // default.
  EXPECT_EQ(store->TutorialStep(), TutorialStep::ShowIslandAndFirstVideo);
  EXPECT_TRUE(store->SectionsData()->empty());
  EXPECT_TRUE(ExpectLog("Error reading FileStorageService file", Platform::LogType::Error));
  store->CompleteStep(TutorialStep::ShowIslandAndFirstVideo);
  // concat appends the suffix to the file name itself, where the / operator would add a new path
  // component. The copy must match the damaged text byte for byte.
  EXPECT_EQ(FileText(std::filesystem::path(FilePath()).concat(".corrupt")), damaged);
  EXPECT_EQ(Store()->TutorialStep(), TutorialStep::ShowNextLevelAndPreactivity);
}

TEST_F(ClassroomDataManagerTest, UnreadableValueTakesItsDefault) {
  std::filesystem::create_directories(FilePath().parent_path());
  // The outer JSON is valid here. Just the sections value is wrong, with a number where a section
  // object belongs, so that value alone falls back while the step "1" is still read.
  std::ofstream(FilePath(), std::ios::binary)
      << R"({"Account.ClassroomLastSectionsData": "{\"Math\": 5}",)"
      << R"( "Account.ClassroomTutorialStep": "1"})";
  auto store = Store();
  EXPECT_TRUE(store->SectionsData()->empty());
  EXPECT_EQ(store->TutorialStep(), TutorialStep::ShowNextLevelAndPreactivity);
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing
