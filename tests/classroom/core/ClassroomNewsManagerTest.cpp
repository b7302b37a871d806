// The classroom's news marks over the real service and store: which block of a section has a new
// level, which level the map points at, and the in-memory record of news already acted on.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "classroom/core/ClassroomNewsManager.h"
#include "classroom/navigation/ClassroomSectionMapConfig.h"
#include "platform/assets/ScriptableObject.h"
#include "tests/classroom/core/ClassroomCoreFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

using std::nullopt;
using Text = std::optional<std::string>;

// "Math": B1 (L1 → L2 → exam E1) and B2 (L3 and L4, each the first of its own road); "Logic"
// coming soon. Nothing opened, nothing played.
class ClassroomNewsManagerTest : public ClassroomCoreTest {
 protected:
  void SetUp() override {
    ClassroomCoreTest::SetUp();
    Start();
  }
  // A fresh run of the app: the service and its managers made again over the same files.
  void Restart() {
    // The fixture lets go of its service before the container disposes the layer. The save files
    // are left alone, so plays survive a restart, while anything held only in a manager's memory
    // is lost.
    service.reset();
    Quarn::Service::ServiceContainer::Dispose(Quarn::Service::ServiceContainer::PermanentLayerId);
    Start();
  }
  // Config goes in before the list is loaded, because the list is built for the sections that the
  // config names.
  void Start() {
    StartService();
    service->SetConfig(MakeConfig());
    LoadList();
  }
  // Has to run before Open, which takes its section entry from this list. Play calls it again
  // after a result so that a block completed by that result unlocks the next one.
  void LoadList() {
    service->LoadSectionsList({});
    service->LocalData()->ActualizeSectionList();
  }
  // The child opens the section's map: its record is stored.
  void Open() {
    // Hands over the list's own entry for "Math", so the list must be loaded by then. Until this
    // has run on a clean save, the section has no record and news answers are "NotLoaded" instead
    // of a level id.
    service->LoadSection(service->LocalData()->SectionsListData()->GetSection("Math"), "B1", {});
  }

 public:
  // The child finishes a level on the map; the next visit rebuilds the list and the section
  // from the save.
  void Play(const std::string& blockId, const std::string& levelId, std::int32_t result,
            bool examCompleted = false) {
    if (!service->LocalData()->GetSectionData("Math")) Open();
    // As on the map: the records linked to it, the section and block current.
    service->LocalData()->ActualizeSectionData("Math");
    // Follows the linking step and comes before the result is stored, so blockId must be the block
    // that holds levelId.
    service->LocalData()->UpdateCurrentSectionIdAndBlockId("Math", blockId);
    // A result alone does not complete a block here: the tests pass examCompleted as true for E1
    // when B2 is meant to unlock.
    service->SetLevelCompleted(Level(levelId), result, {}, nullopt, examCompleted);
    LoadList();
    Open();
  }
  // Searches the blocks of the section as loaded now and gives null for an unknown id. The section
  // must have been opened first. Look a level up again after Play instead of keeping the pointer,
  // since Play loads the section anew.
  std::shared_ptr<ClassroomLevelData> Level(const std::string& id) {
    for (const auto& block : service->LocalData()->GetSectionData("Math")->Blocks)
      if (auto level = block->GetLevel(id)) return level;
    return nullptr;
  }
  // Asks the service each time, so after Restart the tests reach the new manager and not one kept
  // from the earlier run.
  ClassroomNewsManager& News() { return *service->News(); }

 protected:

  // Three parts describe the same curriculum and are tied together by ids: the section list, the
  // descriptors with blocks and activities, and the map config with the roads. An id changed in
  // one has to change in the others.
  static Platform::Ref<ClassroomConfig> MakeConfig() {
    auto config = Platform::ScriptableObject::CreateInstance<ClassroomConfig>();
    config->SectionsListConfig.Sections = {{"Math", false}, {"Logic", true}};
    ClassroomSectionDescriptor math;
    math.Type = "Math";
    math.Blocks = {DescribeBlock("B1", {"L1", "L2", "E1"}), DescribeBlock("B2", {"L3", "L4"})};
    config->SectionsDataConfigs = {math};

    auto section = Platform::ScriptableObject::CreateInstance<ClassroomSectionConfig>();
    section->SetName("Math");
    section->Bundle = "math";
    // A level that names itself as its previous one starts a road. L1 does so in B1, with L2 and
    // E1 behind it; in B2 both L3 and L4 do, so neither waits for the other.
    section->Blocks = {MapBlock("B1", {{"L1", "L1"}, {"L2", "L1"}, {"E1", "L2"}}),
                       MapBlock("B2", {{"L3", "L3"}, {"L4", "L4"}})};
    // Index 2 is E1 by its position in the places above. Adding or moving a level in B1 shifts it
    // and would turn another level into the exam.
    section->Blocks[0]->Data.Levels[2]->Type = LevelType::Exam;
    auto collector = Platform::ScriptableObject::CreateInstance<ClassroomSectionsFolderCollector>();
    collector->SetItems({section});
    config->_sectionsCollector = collector;
    return config;
  }
  static ClassroomSectionDescriptor::Block DescribeBlock(const std::string& id,
                                                         const std::vector<std::string>& levels) {
    ClassroomSectionDescriptor::Block block{id, "Math", 60, {}};
    for (const std::string& levelId : levels) {
      ClassroomLevelDescriptor level;
      level.Id = levelId;
      level.BlockId = id;
      // One activity is enough to make a level playable. A level with none stays locked, which one
      // of the cases below brings about by clearing this list.
      level.Activities = {ClassroomLevelDescriptor::Activity{"MathMakeMathrackOneMoreOneLess", {}}};
      block.Levels.push_back(level);
    }
    return block;
  }
  // Places as (level, previous level on its road).
  static Platform::Ref<ClassroomSectionMapBlockConfig> MapBlock(
      const std::string& id, const std::vector<std::pair<std::string, std::string>>& places) {
    auto block = Platform::ScriptableObject::CreateInstance<ClassroomSectionMapBlockConfig>();
    block->Data.Id = id;
    for (const auto& [levelId, previous] : places) {
      auto level = std::make_shared<ClassroomSectionMapBlockData::Level>();
      level->Id = levelId;
      level->PreviousLevelId = previous;
      block->Data.Levels.push_back(level);
    }
    return block;
  }
};

// The two questions differ while the section has no record: the level lookup answers "NotLoaded"
// even for the locked B2, whereas the mark also asks whether the block is unlocked.
TEST_F(ClassroomNewsManagerTest, ASectionNeverOpenedIsNewOnEveryUnlockedBlockOnly) {
  EXPECT_EQ(News().GetNewLevelInSection("Math", "B1"), Text(ClassroomNewsManager::NotLoaded));
  EXPECT_EQ(News().GetNewLevelInSection("Math", "B2"), Text("NotLoaded"));
  EXPECT_TRUE(News().HasSomethingNewInSection("Math", "B1"));
  EXPECT_FALSE(News().HasSomethingNewInSection("Math", "B2")) << "B1 is not completed yet";
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(ClassroomNewsManagerTest, TheNewLevelIsTheFirstOpenLevelOfTheBlockNeverFinished) {
  struct Case {
    const char* name;
    std::function<void(ClassroomNewsManagerTest&)> arrange;
    Text b1, b2;
  };
  // Plays B1 in road order and passes its exam, which is what opens B2. Shared by the cases that
  // need B2 unlocked.
  const auto finishB1 = [](ClassroomNewsManagerTest& t) {
    t.Play("B1", "L1", 80);
    t.Play("B1", "L2", 70);
    t.Play("B1", "E1", 100, true);
  };
  const std::vector<Case> cases = {
      {"nothing played", [](auto&) {}, "L1", nullopt},
      {"the first level finished", [](auto& t) { t.Play("B1", "L1", 80); }, "L2", nullopt},
      {"a result of 0 finishes a level too", [](auto& t) { t.Play("B1", "L1", 0); }, "L2",
       nullopt},
      {"every level of B1 finished and its exam passed", finishB1, nullopt, "L3"},
      {"a level coming soon is passed over",
       [&](auto& t) {
         // The plays come first because each of them loads the section again, and the flag is set
         // only on the record in memory. With L3 passed over, L4 is the answer, since it starts
         // its own road.
         finishB1(t);
         t.Level("L3")->ComingSoon = true;
       },
       nullopt, "L4"},
      {"a level without activities stays locked, and the level after it too",
       [](auto& t) { t.Level("L1")->Activities.clear(); }, nullopt, nullopt},
      {"every level of both blocks finished",
       [&](auto& t) {
         finishB1(t);
         t.Play("B2", "L3", 90);
         t.Play("B2", "L4", 90);
       },
       nullopt, nullopt},
  };
  for (const Case& c : cases) {
    // A restart alone would keep the plays of the case before, as they are in the save. Progress
    // is therefore reset, the list rebuilt from the empty save, and the section opened so that
    // "nothing played" gives L1 and not "NotLoaded".
    Restart();
    service->ResetProgress();
    LoadList();
    Open();
    c.arrange(*this);
    EXPECT_EQ(News().GetNewLevelInSection("Math", "B1"), c.b1) << c.name;
    EXPECT_EQ(News().GetNewLevelInSection("Math", "B2"), c.b2) << c.name;
    // Mark and level agree here because no case records its news as shown; once that happens the
    // two can differ.
    EXPECT_EQ(News().HasSomethingNewInSection("Math", "B1"), c.b1.has_value()) << c.name;
    EXPECT_EQ(News().HasSomethingNewInSection("Math", "B2"), c.b2.has_value()) << c.name;
  }
}

TEST_F(ClassroomNewsManagerTest, ABlockAfterOneNotCompletedIsLockedOnTheWay) {
  Open();
  // This question about B2 is the only one asked before the flags are read, yet the locks of B1
  // and its levels are checked too. L2 is locked because L1 has no result.
  EXPECT_EQ(News().GetNewLevelInSection("Math", "B2"), nullopt);
  const auto b2 = service->LocalData()->GetSectionData("Math")->GetBlock("B2");
  EXPECT_TRUE(b2->Locked);
  EXPECT_TRUE(Level("L3")->Locked);
  EXPECT_FALSE(service->LocalData()->GetSectionData("Math")->GetBlock("B1")->Locked);
  EXPECT_FALSE(Level("L1")->Locked);
  EXPECT_TRUE(Level("L2")->Locked);
  EXPECT_TRUE(Level("L1")->MapLevel) << "the stored section was linked to its map";
}

TEST_F(ClassroomNewsManagerTest, UnknownOrClosedPlacesHaveNothingNew) {
  Open();
  struct Case {
    Text section, block;
    bool expected;
  };
  // Without a section the block is not looked at: even the unknown B9 gives true. With a section
  // named, both ids must lead to an open place, so a coming-soon section, an unknown one and a
  // missing block all give false.
  for (const Case& c : {Case{nullopt, nullopt, true}, Case{nullopt, "B9", true},
                        Case{"Math", "B9", false}, Case{"Math", nullopt, false},
                        Case{"Logic", "B1", false}, Case{"Geometry", "B1", false}})
    EXPECT_EQ(News().HasSomethingNewInSection(c.section, c.block), c.expected)
        << c.section.value_or("(none)") << "/" << c.block.value_or("(none)");
  EXPECT_EQ(News().GetNewLevelInSection("Math", "B9"), nullopt);
  // The level lookup does not check that the section exists, so a value from it is no proof of
  // news. The mark for the same place was false above.
  EXPECT_EQ(News().GetNewLevelInSection("Geometry", "B1"), Text("NotLoaded"))
      << "a section without a record counts as never opened";
}

TEST_F(ClassroomNewsManagerTest, NewsActedOnClearsItsBlockUntilTheAppStartsAgain) {
  // Only the exam is played. That completes B1 and opens B2, while L1 and L2 remain unfinished, so
  // both blocks have a new level at once: L1 and L3.
  Play("B1", "E1", 100, true);
  ASSERT_TRUE(News().HasSomethingNewInSection("Math", "B1"));
  ASSERT_TRUE(News().HasSomethingNewInSection("Math", "B2"));

  // The child picks the new level of B1 on the map.
  News().SetSectionNewsWasShown("Math", "B1");
  EXPECT_FALSE(News().HasSomethingNewInSection("Math", "B1"));
  EXPECT_TRUE(News().HasSomethingNewInSection("Math", "B2")) << "another block keeps its mark";
  EXPECT_EQ(News().GetNewLevelInSection("Math", "B1"), Text("L1"))
      << "the map still points at it";

  Restart();
  EXPECT_TRUE(News().HasSomethingNewInSection("Math", "B1")) << "the record is not stored";
}

TEST_F(ClassroomNewsManagerTest, TheRecordAnswersPerBlockOrForAnyBlockOfTheSection) {
  EXPECT_FALSE(News().GetSectionNewsWasShown("Math", nullopt));
  News().SetSectionNewsWasShown("Math", "B2");
  // Recording the same block twice must change nothing in the answers below.
  News().SetSectionNewsWasShown("Math", "B2");
  EXPECT_TRUE(News().GetSectionNewsWasShown("Math", "B2"));
  EXPECT_FALSE(News().GetSectionNewsWasShown("Math", "B1"));
  EXPECT_TRUE(News().GetSectionNewsWasShown("Math", nullopt));
  EXPECT_FALSE(News().GetSectionNewsWasShown("Mat", nullopt))
      << "only whole section ids match";

  // "MathPlus" begins with "Math" and uses the same block id, so a lookup that compared only the
  // start of a stored key would wrongly answer true for Math.
  News().SetSectionNewsWasShown("MathPlus", "B1");
  EXPECT_FALSE(News().GetSectionNewsWasShown("Math", "B1"));
  EXPECT_FALSE(News().GetSectionNewsWasShown("MathPlus", "B2"));
  News().SetSectionNewsWasShown("Reading", "");  // the map without a current block
  EXPECT_TRUE(News().GetSectionNewsWasShown("Reading", nullopt));
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing
