// The skills model: phases from thresholds, the overall level, exercise states against the
// collected snapshot, the snapshot's stored form and the first start's silent collection.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/storage/StorageService.h"
#include "shell/menu/MenuStateContext.h"
#include "shell/skills/SkillsLevelProgressViewController.h"
#include "shell/skills/SkillsService.h"
#include "tests/shell/app/ShellAppTest.h"
#include "tests/shell/skills/SkillsFixtureConfig.h"

namespace Velmoor::App::Skills {
namespace {

// An exercise whose game reports `Completed` tasks out of `Total` (0: the last threshold).
class FixedExercise final : public LevelPhasesSkillExerciseBase {
 public:
  // Stands for the game's own save. Tests change it directly, and the service sees the new number
  // the next time it refreshes its infos.
  std::int32_t Completed = 0;
  std::int32_t Total = 0;
  SkillExerciseData GetInfo() override { return GetSkillStateForCompleted(Completed, Total); }
  // Answers for the progress passed in and ignores Completed; the total still comes from the
  // field.
  SkillExerciseData GetInfo(std::int32_t progress) override {
    return GetSkillStateForCompleted(progress, Total);
  }
  Platform::Ref<AppContentBase> GetContent() override { return {}; }
  // Lets a test try a pair of numbers without touching the fields, so a table of cases needs no
  // set-up for each row.
  SkillExerciseData For(std::int32_t completed, std::int32_t total) {
    return GetSkillStateForCompleted(completed, total);
  }
};

// Keeps one store and one configuration for the whole test and replaces only the service, so
// whatever survives Recreate must have come from the store.
class SkillsServiceTest : public Testing::ShellAppTest {
 protected:
  void SetUp() override {
    ShellAppTest::SetUp();
    storage_ = std::make_shared<Quarn::Storage::StorageService>();
    config_ = Platform::ScriptableObject::CreateInstance<SkillsConfig>();
    // Tasks needed for each overall level: 5 for the first, 10 for the second, 20 for the third
    // and, as the last entry, for the levels after it.
    config_->Levels = {{5}, {10}, {20}};
    Recreate();
  }
  void TearDown() override {
    // The check covers a set-up that ended before the service was made.
    if (service_) service_->Dispose();
    ShellAppTest::TearDown();
  }
  // A new service over the same store, as after a restart.
  void Recreate() {
    // The old service is disposed before the new one is built over the same store, so the two
    // never work on it together.
    if (service_) service_->Dispose();
    service_ = std::make_shared<SkillsService>(storage_);
    service_->SetConfig(config_);
  }
  Platform::Ref<FixedExercise> AddExercise(Skill skill, std::string name,
                                           std::vector<std::int32_t> levels) {
    return Fixtures::AddSkillExercise<FixedExercise>(config_, skill, std::move(name),
                                                     std::move(levels));
  }
  // Refreshes first, so the record reflects the exercise's present number. It returns a copy that
  // later refreshes don't change, and throws if the skill has no entry or the index is out of
  // range.
  SkillExerciseData Current(Skill skill, std::size_t index = 0) {
    service_->ActualizeSkillInfos();
    for (const auto& info : *service_->CurrentSkillsInfos())
      if (info->Skill == skill) return info->Exercises.at(index);
    throw std::runtime_error("no such skill");
  }

  std::shared_ptr<Quarn::Storage::StorageService> storage_;
  Platform::Ref<SkillsConfig> config_;
  std::shared_ptr<SkillsService> service_;
};

struct PhaseCase {
  std::vector<std::int32_t> levels;
  std::int32_t completed, total;
  std::int32_t phase, start, end, progress, progressMax;
};

TEST_F(SkillsServiceTest, PhasesFollowTheThresholds) {
  // A threshold with this value means the exercise's total. With thresholds 5 and this one, 7 of
  // 40 tasks is phase 1, running from 5 to 40.
  const std::int32_t all = LevelPhasesSkillExerciseBase::AllLevels;
  // With thresholds 3, 6 and 10, four tasks have passed the 3, so the phase is 1, from 3 to 6. At
  // 10 the index stays at the last phase, 2, and its start moves up to its end. Twelve tasks are
  // cut to 10. A total of 0 makes the last threshold the maximum.
  const std::vector<PhaseCase> cases = {
      {{3, 6, 10}, 0, 0, 0, 0, 3, 0, 10},     {{3, 6, 10}, 4, 0, 1, 3, 6, 4, 10},
      {{3, 6, 10}, 9, 0, 2, 6, 10, 9, 10},    {{3, 6, 10}, 10, 0, 2, 10, 10, 10, 10},
      {{3, 6, 10}, 12, 0, 2, 10, 10, 10, 10}, {{5, all}, 7, 40, 1, 5, 40, 7, 40},
  };
  for (const PhaseCase& c : cases) {
    auto exercise = Platform::ScriptableObject::CreateInstance<FixedExercise>();
    exercise->_levels = c.levels;
    const SkillExerciseData record = exercise->For(c.completed, c.total);
    SCOPED_TRACE(testing::Message() << "completed " << c.completed);
    EXPECT_EQ(record.PhaseIndex(), c.phase);
    EXPECT_EQ(record.PhaseStart(), c.start);
    EXPECT_EQ(record.PhaseEnd(), c.end);
    EXPECT_EQ(record.Progress(), c.progress);
    EXPECT_EQ(record.ProgressMax, c.progressMax);
    EXPECT_EQ(record.PhasesCount, static_cast<std::int32_t>(c.levels.size()));
  }
}

TEST_F(SkillsServiceTest, TheOverallLevelWalksTheTableAndRepeatsItsLastEntry) {
  // 37 less 5, 10 and 20 leaves 2, so three levels are done and 2 of the next 20 tasks are in. The
  // table has three entries, so the fourth level takes its 20 from the last.
  const SkillLevelInfo at37 = service_->GetLevelInfo(37);
  EXPECT_EQ(at37.Level, 3);
  EXPECT_EQ(at37.CompletedTask, 2);
  EXPECT_EQ(at37.CurrentTask, 20);
  // An exact fit counts as a finished level: nothing is left over, and level 5 starts at zero.
  const SkillLevelInfo at75 = service_->GetLevelInfo(75);  // 5 + 10 + 20 + 20 + 20 = 75
  EXPECT_EQ(at75.Level, 5);
  EXPECT_EQ(at75.CompletedTask, 0);
  // Level 9 lies far past the table and gets the last entry instead of failing.
  EXPECT_EQ(service_->GetLevelInfoByLevel(9).CurrentTask, 20);
  SkillLevelInfo once = {0, 37, 0};
  // With the flag set, a single level is taken: 37 less 5 leaves 32 at level 1, where GetLevelInfo
  // went on to level 3 from the same 37.
  service_->LevelUp(once, true);
  EXPECT_EQ(once.Level, 1);
  EXPECT_EQ(once.CompletedTask, 32);
}

TEST_F(SkillsServiceTest, ReachingAPhaseIsReadyUntilCollectedThenCompleted) {
  auto exercise = AddExercise(Skill::Math, "count", {3, 6, 10});
  exercise->Completed = 10;
  SkillExerciseData record = Current(Skill::Math);
  EXPECT_EQ(service_->GetState(Skill::Math, record), ExerciseState::ReadyToCollect);
  // A copy of the whole info, as collecting changes what the service holds. The front entry is
  // Math because no other skill was added.
  const SkillInfo info = *service_->CurrentSkillsInfos()->front();
  service_->SetExerciseStateCollected(info, record);
  // Read again after collecting, so the state is judged on a fresh record against the new
  // snapshot.
  record = Current(Skill::Math);
  EXPECT_EQ(service_->GetState(Skill::Math, record), ExerciseState::Completed);
  EXPECT_EQ(service_->LastsCompletedTasksAmount().Value(), 10);
}

TEST_F(SkillsServiceTest, ARegressedGameShowsTheCollectedNumbersNeverReady) {
  auto exercise = AddExercise(Skill::Logic, "shapes", {3, 6, 10});
  // Five tasks are past 3 but short of 6, so the snapshot holds phase 1 with progress 5.
  exercise->Completed = 5;
  SkillInfo info;
  info.Skill = Skill::Logic;
  service_->SetExerciseStateCollected(info, Current(Skill::Logic));
  exercise->Completed = 2;  // the game's save went back
  SkillExerciseData byReference = Current(Skill::Logic);
  // Copied before the calls below, because the overload taking a skill writes the collected
  // numbers into the record it is given.
  const SkillExerciseData untouched = byReference;
  // The overload taking an info leaves its record alone: the progress still reads 2 afterwards.
  // The other one replaces it with the collected 5 and phase 1. Both report the exercise as in
  // progress, not as ready.
  EXPECT_EQ(service_->GetState(info, untouched), ExerciseState::InProgress);
  EXPECT_EQ(untouched.Progress(), 2);
  EXPECT_EQ(service_->GetState(Skill::Logic, byReference), ExerciseState::InProgress);
  EXPECT_EQ(byReference.Progress(), 5);
  EXPECT_EQ(byReference.PhaseIndex(), 1);
}

TEST_F(SkillsServiceTest, CollectingCreatesTheEntryThenUpdatesOnlyItsData) {
  auto exercise = AddExercise(Skill::Reading, "letters", {3, 6});
  exercise->Completed = 3;
  SkillInfo info;
  info.Skill = Skill::Reading;
  service_->SetExerciseStateCollected(info, Current(Skill::Reading));
  exercise->Completed = 6;
  // The same skill and exercise name find the entry made by the first collection, so it is updated
  // in place and the snapshot keeps one skill with one exercise.
  service_->SetExerciseStateCollected(info, Current(Skill::Reading));
  const auto& snapshot = service_->LastsSkillInfos().Value();
  ASSERT_EQ(snapshot.size(), 1u);
  ASSERT_EQ(snapshot[0]->Exercises.size(), 1u);
  EXPECT_EQ(snapshot[0]->Exercises[0].Progress(), 6);
  // The two log lines tell the paths apart: one entry added at 3 tasks, then one updated at 6. A
  // second "Added" line would mean a duplicate entry.
  EXPECT_EQ(CountLog("Added new progress for exersize:letters progress:3"), 1);
  EXPECT_EQ(CountLog("Updated progress for exersize:letters progress:6"), 1);
}

TEST_F(SkillsServiceTest, TheSnapshotIsStoredWithItsReadOnlyValuesAndReadBack) {
  auto exercise = AddExercise(Skill::Science, "magnets", {4, 8});
  // Four tasks reach the first threshold exactly, which already counts as phase 1, running from 4
  // to 8.
  exercise->Completed = 4;
  SkillInfo info;
  info.Skill = Skill::Science;
  service_->SetExerciseStateCollected(info, Current(Skill::Science));
  const nlohmann::json stored = Base::Json::Parse(storage_->Get(SkillsService::LastsSkillInfosKey));
  // The phase numbers are written twice, beside the name and again under Data. The coefficient is
  // 4 of 8 tasks, 0.5.
  const nlohmann::json expected = nlohmann::json::parse(R"([{
      "Skill": 4, "ProgressCoef": 0.5,
      "Exercises": [{"Name": "magnets", "PhaseIndex": 1, "Progress": 4, "PhaseStart": 4,
                     "PhaseEnd": 8,
                     "Data": {"PhaseIndex": 1, "Progress": 4, "PhaseStart": 4, "PhaseEnd": 8}}]}])");
  // Compares the whole document, so a field added, renamed or left out in the stored form fails
  // here, even if reading back would still work.
  EXPECT_EQ(stored, expected);

  Recreate();
  const auto& loaded = service_->LastsSkillInfos().Value();
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded[0]->Skill, Skill::Science);
  EXPECT_EQ(loaded[0]->Exercises[0].Name, "magnets");
  EXPECT_EQ(loaded[0]->Exercises[0].Data, (ExerciseInfo{1, 4, 4, 8}));
  // The link to the exercise and its maximum are not stored. A loaded entry has neither until it
  // is matched with the configuration, so code reading the snapshot must allow for a null here.
  EXPECT_EQ(loaded[0]->Exercises[0].SkillExercise, nullptr);
  EXPECT_EQ(loaded[0]->Exercises[0].ProgressMax, 0);
  EXPECT_EQ(service_->GetLastCompletedTasks(), 4);
}

TEST_F(SkillsServiceTest, TheFirstStartCollectsSilentlyAndCelebratesOnlyLaterProgress) {
  auto exercise = AddExercise(Skill::Math, "count", {3, 6, 10});
  exercise->Completed = 4;
  // This call has an effect besides its answer: on a first start it remembers the present amount,
  // 4, as already shown. The next line reads that, so the order matters.
  EXPECT_FALSE(service_->NeedToShowMenuProgress());
  EXPECT_EQ(service_->LastShowedProgressBarTaskAmount().Value(), 4);
  // The first threshold, 3, has been passed, yet nothing is reported: the first call collects it
  // silently, so the collected amount is then 4 and the second call has nothing to report either.
  EXPECT_FALSE(service_->HasAnyCompleted());
  EXPECT_EQ(service_->LastsCompletedTasksAmount().Value(), 4);
  EXPECT_FALSE(service_->HasAnyCompleted());

  // Six reaches the second threshold after the restart. With 4 stored as shown and collected, both
  // questions now answer yes.
  exercise->Completed = 6;
  Recreate();
  EXPECT_TRUE(service_->NeedToShowMenuProgress());
  EXPECT_TRUE(service_->HasAnyCompleted());
  // Records the present amount as shown, so the same progress is not announced twice.
  service_->OnProgressShowed();
  EXPECT_FALSE(service_->NeedToShowMenuProgress());

  service_->ResetLastProgress();
  // The reset leaves -1, which no real count can be, so it stays distinct from having shown 0
  // tasks.
  EXPECT_EQ(service_->LastShowedProgressBarTaskAmount().Value(), -1);
  EXPECT_TRUE(service_->LastsSkillInfos().Value().empty());
}

TEST_F(SkillsServiceTest, ClearingRemovesOnlyTheNamedEntries) {
  auto count = AddExercise(Skill::Math, "count", {3});
  auto add = AddExercise(Skill::Math, "add", {3});
  count->Completed = add->Completed = 3;
  service_->ActualizeSkillInfos();
  service_->ConferAllCompleted();
  // Both exercises were collected at 3 tasks, 6 together. Clearing one by name must leave the
  // other's 3.
  ASSERT_EQ(service_->GetLastCompletedTasks(), 6);
  service_->ClearExerciseState(Skill::Math, *add);
  EXPECT_EQ(service_->GetLastCompletedTasks(), 3);
  service_->ClearSkillState(Skill::Logic);  // absent: nothing
  service_->ClearSkillState(Skill::Math);
  EXPECT_EQ(service_->GetLastCompletedTasks(), 0);
}

TEST(SkillsProgressWindow, TheSpeedIsTheLastSettingNotAboveTheNewTasks) {
  // Listed from the lowest number of tasks up. A setting applies from its own number on: 15 tasks
  // use the entry for 10, and 20 already use the entry for 20. Below the first entry the speed is
  // 1.
  const std::vector<AnimationSetting> settings = {{10, 2.0f}, {20, 3.0f}};
  for (const auto& [tasks, speed] : std::vector<std::pair<int, float>>{
           {25, 3.0f}, {20, 3.0f}, {15, 2.0f}, {10, 2.0f}, {5, 1.0f}, {0, 1.0f}})
    EXPECT_FLOAT_EQ(SkillsLevelProgressViewController::SpeedFor(settings, tasks), speed) << tasks;
}

// Two new tasks since the window was last shown: two oranges, then the bar, then the action;
// a tap finishes a second window at once, before any orange.
TEST_F(SkillsServiceTest, TheProgressWindowCountsTheNewTasksAndATapEndsIt) {
  auto exercise = AddExercise(Skill::Math, "count", {3, 6, 10});
  exercise->Completed = 4;
  service_->NeedToShowMenuProgress();  // the first start remembers 4
  exercise->Completed = 6;
  Recreate();
  service_->ActualizeSkillInfos();
  // The window is built from its view alone, so it has to find the service in the permanent
  // container. It must be registered before a window is opened.
  Quarn::Service::ServiceContainer::PermanentServices()->Add(service_);
  MainMenu::MenuStateContext context;
  // The counter is taken by reference and must outlive the window, whose action adds to it when
  // the window finishes.
  auto open = [&](int& completed) {
    auto view = CreateObject("Progress")->AddComponent<SkillsLevelProgressViewInformer>();
    view->StartDelay = view->EndDelay = view->LevelNextDelay = 0.5f;
    view->OrangeDuration = view->LevelDuration = 0.5f;
    auto window = std::make_shared<SkillsLevelProgressViewController>(view);
    window->Initialize();
    // Set before Init, so the action is in place before the window's sequence can begin.
    window->CompletedAction = [&completed] { ++completed; };
    window->Init(context);
    return window;
  };

  int completed = 0;
  auto window = open(completed);
  EXPECT_EQ(window->NewTasks(), 2);
  // The start delay and the first orange take half a second each, so one orange is in at 1.0 s and
  // the second is due at 1.5 s. At 1.2 s exactly one is counted.
  StepSeconds(1.2f);
  EXPECT_EQ(window->Oranges(), 1);
  EXPECT_EQ(completed, 0);
  // Long enough for the second orange, the bar and the end delay. The action must have run once by
  // then.
  StepSeconds(6.0f);
  EXPECT_EQ(window->Oranges(), 2);
  EXPECT_EQ(completed, 1);
  window->CommandClose();

  int tapped = 0;
  auto second = open(tapped);
  // 0.2 s is still inside the start delay of 0.5 s, so the tap comes before an orange has been
  // counted.
  StepSeconds(0.2f);
  second->Finish();
  EXPECT_EQ(tapped, 1);
  EXPECT_EQ(second->Oranges(), 0);
  // Runs past the time the full sequence would take, so a step left over after the tap would call
  // the action again.
  StepSeconds(6.0f);
  EXPECT_EQ(tapped, 1) << "nothing runs after the tap";
  EXPECT_GE(CountLog("Finish"), 1);
  second->CommandClose();
}

}  // namespace
}  // namespace Velmoor::App::Skills
