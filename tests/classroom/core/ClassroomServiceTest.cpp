// The classroom service's progress over the real save: finished levels keep their best result,
// exams and placement tests open what they should, a reset empties the save, a damaged save
// file is set aside, and the phrases and activity reports reach their callers.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "classroom/core/ClassroomGameContent.h"
#include "classroom/core/ClassroomLoadingManager.h"
#include "shell/content/bundles/BundleInstanceId.h"
#include "tests/classroom/core/ClassroomCoreFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

// Each test starts with a service already running, so a test that needs another save file on disk
// has to drop this service and start a new one.
class ClassroomServiceTest : public ClassroomCoreTest {
 protected:
  void SetUp() override {
    ClassroomCoreTest::SetUp();
    StartService();
  }
};

TEST_F(ClassroomServiceTest, AFinishedLevelKeepsItsBestResultAndIsSavedAgain) {
  const auto block = StoreBlock({{"L1", LevelType::Required, 80}, {"L2"}});
  service->SetLevelCompleted(block->Levels[1], 50, {}, std::nullopt, false);
  EXPECT_EQ(Results(*block), (std::vector<std::int32_t>{80, 50}));
  ASSERT_TRUE(std::filesystem::exists(SaveFile()));
  EXPECT_EQ(SavedResult("L2"), 50);

  // With the old file gone, its presence after the next call can only come from a new write, even
  // though 30 is below the stored 80 and no result changes.
  std::filesystem::remove(SaveFile());
  service->SetLevelCompleted(block->Levels[0], 30, {}, std::nullopt, false);
  EXPECT_EQ(block->Levels[0]->Result, 80) << "a lower result does not replace the best one";
  EXPECT_TRUE(std::filesystem::exists(SaveFile())) << "the section is saved all the same";
  EXPECT_EQ(SavedResult("L1"), 80);
  EXPECT_TRUE(service->IsLevelCompleted("L1"));
  EXPECT_TRUE(service->HasSavedData());
}

TEST_F(ClassroomServiceTest, AnExamCompletesItsBlockOnlyWithTheExamFlag) {
  // Both passes finish the exam with 100, so the flag is the one thing that differs: the block's
  // completion follows the flag and not the result.
  for (const bool examCompleted : {false, true}) {
    const auto block = StoreBlock({{"L1", LevelType::Required, 100}, {"E1", LevelType::Exam}});
    service->SetLevelCompleted(block->Levels[1], 100, {}, std::nullopt, examCompleted);
    EXPECT_EQ(block->Completed, examCompleted) << "flag " << examCompleted;
    EXPECT_EQ(block->Levels[1]->Result, 100);
  }
}

TEST_F(ClassroomServiceTest, APlacementTestOpensTheLevelsBeforeItsRecommendation) {
  struct Case {
    const char* name;
    std::int32_t thirdResult;
    std::vector<std::int32_t> expected;
  };
  // The walk goes back from the recommended L4, which itself stays at -1. On the unplayed road L3
  // and then L2 get 100. When L3 already has 30, the walk ends there, L3 keeps its 30 and L2,
  // further back, stays at -1.
  for (const Case& c : std::vector<Case>{
           {"an unplayed road", -1, {-1, 100, 100, -1}},
           {"a played level stops the walk", 30, {-1, -1, 30, -1}},
       }) {
    const auto block = StoreBlock({{"P", LevelType::Preassesment},
                                   {"L2"},
                                   {"L3", LevelType::Required, c.thirdResult},
                                   {"L4"}});
    // The result is the test's own; recorded on the test after the walk.
    block->Levels[0]->Result = -1;
    service->SetLevelCompleted(block->Levels[0], 100, "?|g1;g2", std::string("L4"), false);
    std::vector<std::int32_t> results = Results(*block);
    // The placement test holds its own 100 by now, so its entry is masked and the table lists only
    // what the walk changed.
    results[0] = -1;
    EXPECT_EQ(results, c.expected) << c.name;
    EXPECT_EQ(block->Levels[0]->Result, 100) << c.name;
    EXPECT_EQ(block->CurrentGoals, "?|g1;g2") << c.name;
  }
}

TEST_F(ClassroomServiceTest, APlacementTowardsAnUnknownLevelOpensNothing) {
  const auto block = StoreBlock({{"P", LevelType::Preassesment}, {"L2"}, {"L3"}});
  // The first call names a level the block does not have, the second an existing level under a
  // different block id. Both the block and the level have to match before a result is touched.
  service->UnlockLevelsAfterPreassement("B1", std::string("L9"), block->Levels[0]);
  service->UnlockLevelsAfterPreassement("B9", std::string("L3"), block->Levels[0]);
  EXPECT_EQ(Results(*block), (std::vector<std::int32_t>{-1, -1, -1}));
}

TEST_F(ClassroomServiceTest, AResetLeavesNothingCompletedInTheNextList) {
  UseMathConfig();
  const auto block = StoreBlock({{"E1", LevelType::Exam}});
  service->SetLevelCompleted(block->Levels[0], 100, {}, std::nullopt, true);
  service->LoadSectionsList({});
  // The block has to show as completed before the reset, or the checks after it would pass without
  // proving anything.
  ASSERT_TRUE(service->LocalData()->SectionsListData()->BlockIsCompleted("Math", "B1"));

  service->ResetProgress();
  EXPECT_FALSE(service->HasSavedData());
  EXPECT_TRUE(service->Data()->SaveTransfered);
  bool reported = false;
  // The list is loaded a second time because the check is about the list built after the reset.
  // The flag is read right after the call, so the callback has to run before LoadSectionsList
  // returns.
  service->LoadSectionsList([&](bool loaded) { reported = loaded; });
  EXPECT_TRUE(reported);
  const auto list = service->LocalData()->SectionsListData();
  EXPECT_FALSE(list->BlockIsCompleted("Math", "B1"));
  EXPECT_FALSE(list->BlockIsCompleted("Math", "B2"));
}

TEST_F(ClassroomServiceTest, TheContentAnswersForTheServicesSave) {
  // The content is never handed the service, yet its answers have to follow the service's save:
  // empty at first, filled after a finished level, empty again after ClearSavedData.
  auto content = Platform::ScriptableObject::CreateInstance<ClassroomGameContent>();
  EXPECT_FALSE(content->HasSavedData());
  const auto block = StoreBlock({{"L1"}});
  service->SetLevelCompleted(block->Levels[0], 60, {}, std::nullopt, false);
  EXPECT_TRUE(content->HasSavedData());
  EXPECT_EQ(content->GetContentData(*account), service->DataController);
  content->ClearSavedData(*account);
  EXPECT_FALSE(content->HasSavedData());
  EXPECT_FALSE(content->GetDefaultBundleChecker()({})) << "no bundle is the content's own";
}

TEST_F(ClassroomServiceTest, ADamagedSaveIsSetAsideAndReadEmpty) {
  // The service from SetUp goes first, together with the container's permanent layer, so that
  // StartService below builds a new one that reads the damaged file.
  service.reset();
  Quarn::Service::ServiceContainer::Dispose(Quarn::Service::ServiceContainer::PermanentLayerId);
  // The JSON breaks off right after a key, so it cannot be parsed at all, not even in part.
  const std::string broken = R"({"Sections": {"Math": {"Id": )";
  std::ofstream(SaveFile()) << broken;
  // Capturing starts before the service does, because the error is logged while the save is being
  // loaded.
  Platform::Testing::LogCapture log;
  StartService();
  EXPECT_FALSE(service->HasSavedData());
  EXPECT_TRUE(Logged(log, "Error create from file")) << LogText(log);
  EXPECT_EQ(Read(SaveFile().string() + ".corrupt"), broken) << "kept aside, not lost";
}

TEST_F(ClassroomServiceTest, UnfinishedLevelsKeepTheirActivityResults) {
  EXPECT_FALSE(service->LevelHaveSavedProgress("L1"));
  // Only the second of the two results is marked completed, so reading it back at index 1 shows
  // that the order is kept as well as the count.
  std::vector<ClassroomActivityResult> results(2);
  results[1].Result = ClassroomActivityResult::ResultType::Completed;
  service->AddLevelProgress("L1", results);
  ASSERT_TRUE(service->LevelHaveSavedProgress("L1"));
  const auto stored = service->GetLevelProgress("L1");
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[1].Result, ClassroomActivityResult::ResultType::Completed);
  service->RemoveLevelProgress("L1");
  EXPECT_FALSE(service->LevelHaveSavedProgress("L1"));
}

TEST_F(ClassroomServiceTest, ActivityReportsReachTheListenersAsGiven) {
  std::vector<std::string> heard;
  // Each report is folded into one string: "L1", 2, false becomes "L1#2-". The report for index 3
  // comes after Dispose, so it must be missing from the expected list.
  Base::Subscription subscription = service->ActivityCompleted().Subscribe(
      [&](const std::string& levelId, std::int32_t index, bool completed) {
        heard.push_back(levelId + "#" + std::to_string(index) + (completed ? "+" : "-"));
      });
  service->OnActivityCompleted("L1", 0, true);
  service->OnActivityCompleted("L1", 2, false);
  subscription.Dispose();
  service->OnActivityCompleted("L1", 3, true);
  EXPECT_EQ(heard, (std::vector<std::string>{"L1#0+", "L1#2-"}));
}

TEST_F(ClassroomServiceTest, PhrasesComeFromTheRunningLevelsLocalizedBundle) {
  // The language appears twice, as a folder and as a suffix of the file name. The last argument
  // changes only the extension: .ogg for false, .asset for true.
  EXPECT_EQ(ClassroomService::LocalizedSoundPath("Math", "english", "Hello", false),
            "Assets/Classroom/Assets/Localization/Math/english/Hello_english.ogg");
  EXPECT_EQ(ClassroomService::LocalizedSoundPath("Math", "english", "Hello", true),
            "Assets/Classroom/Assets/Localization/Math/english/Hello_english.asset");
  // No level runs: there is no bundle to look in.
  EXPECT_FALSE(service->LoadLocalizedSound("Hello", false));
}

TEST_F(ClassroomServiceTest, WithoutTheMainBundlesTheConfigurationStaysMissing) {
  Platform::Testing::LogCapture log;
  service->LoadMainBundleAndConfig();
  EXPECT_FALSE(service->HasMainConfig());
  EXPECT_FALSE(service->ActivityConfig());
  EXPECT_TRUE(Logged(log, "Classroom/Main/ClassroomConfig.asset")) << LogText(log);
  // Asking for the address without a configuration has to give an empty string and not fail on the
  // missing object.
  EXPECT_EQ(service->VideoServerUrl(), "");
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing
