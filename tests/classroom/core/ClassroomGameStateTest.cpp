// The classroom state's switching and recording: where "back" leads from each screen, what a
// finished level records (and what it must not), and the learning plan's one-level visit.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "classroom/level/ClassroomLevelNeighbours.h"
#include "classroom/level/ClassroomLevelSubState.h"
#include "classroom/navigation/ClassroomSectionMapSubState.h"
#include "classroom/navigation/ClassroomSectionsListSubState.h"
#include "framework/engine/sound/AudioClipSound.h"
#include "framework/engine/sound/SoundPlayer.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "shell/app/states/AppStateBase.h"
#include "tests/classroom/core/ClassroomCoreFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

// A level runner's surroundings that answer neutrally and open no window, so that a level
// started by the state waits for the test to finish it.
class QuietLevelNeighbours final : public IClassroomLevelNeighbours {
 public:
  // The callback is dropped, so a level that asks for its screen never receives one and gets no
  // further by itself.
  void CreateLevelScreen(Base::Action<std::shared_ptr<IClassroomLevelScreen>>) override {}
  void ShowContinueScreen(Base::Action<>, Base::Action<>) override {}
  void CloseContinueScreen() override {}
  void ShowResultScreen(const std::string&, float, Base::Action<>, Base::Action<>) override {}
  void CloseResultScreen() override {}
  void ShowPreassesmentResultScreen(const std::vector<ClassroomSectionConfig::Goal>&,
                                    const std::string&, bool, Base::Action<>) override {}
  // This is the one callback here that is run. It runs at once, inside the call, because code
  // waiting for the cover would otherwise never go on; an empty callback is skipped.
  void FadeInAll(Base::Action<> onCovered) override {
    if (onCovered) onCovered();
  }
  void FadeOutAll() override {}
  std::optional<ClassroomLevelActivityDescriptor> GetActivityDescriptor(
      const std::string&) override {
    return std::nullopt;
  }
  std::vector<std::string> CommonActivitiesBundles() override { return {}; }
  ClassroomBundleEntry GetLastCachedBundleAndLoadIfNeeded(const std::string&) override {
    return nullptr;
  }
  void UnloadBundle(const ClassroomBundleEntry&) override {}
  bool IsServiceMainBundle(const ClassroomBundleEntry&) override { return false; }
  void SetLocaleAudioBundle(const ClassroomBundleEntry&) override {}
  std::shared_ptr<IClassroomLevelActivity> CreateActivityView(const std::string&) override {
    return nullptr;
  }
  float ActivityResultCheckTimeout() override { return 0.0f; }
  void StopPlayingAllPhrases() override {}
  void ChangeMusicVolume(float, float) override {}
  Platform::Ref<Quarn::Sound::Sound> LevelMusic() override { return {}; }
  std::shared_ptr<ClassroomAnalytic> Analytic() override { return nullptr; }
  // The same id as the section that the tests store and look up, so a level and the service agree
  // on the section.
  std::string CurrentSectionId() override { return "Math"; }
  bool LevelHaveSavedProgress(const std::string&) override { return false; }
  std::vector<ClassroomActivityResult> GetLevelProgress(const std::string&) override { return {}; }
  void AddLevelProgress(const std::string&, const std::vector<ClassroomActivityResult>&) override {}
  void RemoveLevelProgress(const std::string&) override {}
  void OnActivityCompleted(const std::string&, std::int32_t, bool) override {}
  std::string CurrentBlockGoals(const std::string&) override { return {}; }
  bool IsInNextLevelTutorialStep() override { return false; }
  void CompleteNextLevelTutorialStep() override {}
  bool HasSectionConfig(const std::string&) override { return true; }
  Platform::Ref<ClassroomSectionConfig> GetSectionConfig(const std::string&) override { return {}; }
  std::string MainConfigText() override { return {}; }
  std::optional<ClassroomSectionConfig::Goal> GetGoal(const std::string&,
                                                      const std::string&) override {
    return std::nullopt;
  }
  std::string GoalGreeting(const std::string&, bool) override { return {}; }
  bool IgnorePreassasmentWelcomeAudio(const std::string&, const std::string&) override {
    return true;
  }
  Platform::Ref<ExamLevelAnalyzerBase> GetBlockAnalyzer(const std::string&,
                                                        const std::string&) override {
    return {};
  }
  void LoadSectionBundles(const std::string&, ClassroomBundleEntry&,
                          ClassroomBundleEntry&) override {}
};

// A screen of a given kind that only counts its starts and stops.
class CountingSubState final : public ClassroomSubStateBase {
 public:
  explicit CountingSubState(Classroom::SubStateType type) : type_(type) {}
  Classroom::SubStateType SubStateType() const override { return type_; }
  void Start() override { ++starts; }
  void Stop() override { ++stops; }
  int starts = 0;
  int stops = 0;

 private:
  Classroom::SubStateType type_;
};

// The using-declarations make OnStart and OnStop callable from the tests, which drive the state's
// life by hand instead of through a running app.
class TestClassroomState final : public ClassroomGameState {
 public:
  using ClassroomGameState::OnStart;
  using ClassroomGameState::OnStop;
};

// MainMenuStateFactory has to return some state. This one does nothing, since the tests look only
// at how often the factory was called.
class MenuStandIn final : public AppStateBase {
 protected:
  void OnStart() override {}
  void OnStop() override {}
};

// Replaces the two static factories of the state, so that each level start and each way out to the
// menu leaves a trace: levels grows in order of creation, with the newest at levels.back(), and
// menus counts the exits. SetUp assigns the factories anew for each test because the lambdas
// capture that test's fixture.
class ClassroomGameStateTest : public ClassroomCoreTest {
 protected:
  void SetUp() override {
    ClassroomCoreTest::SetUp();
    StartService();
    ClassroomGameState::LevelFactory = [this] {
      auto level =
          std::make_shared<ClassroomLevelSubState>(std::make_shared<QuietLevelNeighbours>());
      // Kept as well as returned: the test needs a handle to finish the level, and the shared
      // pointer keeps it alive after the state has moved on to another screen.
      levels.push_back(level);
      return level;
    };
    ClassroomGameState::MainMenuStateFactory = [this] {
      ++menus;
      return std::make_shared<MenuStandIn>();
    };
    state = std::make_shared<TestClassroomState>();
  }
  // The state is released first, then the levels it may still hold, and the base fixture last, so
  // that neither outlives the service started in SetUp.
  void TearDown() override {
    state.reset();
    levels.clear();
    ClassroomCoreTest::TearDown();
  }
  std::shared_ptr<CountingSubState> Current(Classroom::SubStateType type) {
    auto subState = std::make_shared<CountingSubState>(type);
    state->SetSubState(subState);
    return subState;
  }
  Classroom::SubStateType CurrentType() const {
    return state->CurrentSubState() ? state->CurrentSubState()->SubStateType()
                                    : Classroom::SubStateType::None;
  }
  TutorialStep Step() { return service->LocalData()->TutorialStep(); }

  std::shared_ptr<TestClassroomState> state;
  std::vector<std::shared_ptr<ClassroomLevelSubState>> levels;
  int menus = 0;
};

// The steps share one state and service, so their order matters: the block is unfinished for the
// first step and completed for the second, and menus keeps its value from step to step.
TEST_F(ClassroomGameStateTest, BackLeadsFromEachScreenToTheOneBeforeIt) {
  UseMathConfig();
  StoreBlock({{"L1"}, {"E1", LevelType::Exam}});
  service->LoadSectionsList({});

  // A level, its block not finished: the map of the stored section and block.
  auto level = Current(Classroom::SubStateType::Level);
  level->OnBackAction();
  // The screen being left is stopped exactly once when the map replaces it.
  EXPECT_EQ(level->stops, 1);
  EXPECT_EQ(CurrentType(), Classroom::SubStateType::SectionMap);
  EXPECT_EQ(service->CurrentSectionId(), "Math");
  EXPECT_EQ(service->CurrentBlockId(), "B1");

  // A level whose block was just completed: the sections list, to show the opened block.
  service->CurrentSectionDetails()->GetBlock("B1")->Completed = true;
  Current(Classroom::SubStateType::Level)->OnBackAction();
  EXPECT_EQ(CurrentType(), Classroom::SubStateType::SectionsList);

  Current(Classroom::SubStateType::SectionMap)->OnBackAction();
  EXPECT_EQ(CurrentType(), Classroom::SubStateType::SectionsList);
  // Still 0 after three steps back: neither the level nor the map goes straight to the main menu.
  EXPECT_EQ(menus, 0);

  Current(Classroom::SubStateType::SectionsList)->OnBackAction();
  EXPECT_EQ(menus, 1) << "the list leads home";

  // A screen of type None has nowhere to go back to: no second menu is made, so the count stays at
  // 1, and no other screen takes its place.
  Current(Classroom::SubStateType::None)->OnBackAction();
  EXPECT_EQ(menus, 1);
  EXPECT_EQ(CurrentType(), Classroom::SubStateType::None);
}

// Each part starts a level through SelectLevel and finishes the newest entry of levels. No
// activity is ever played, so a level that gets recorded ends at 0, which differs from the -1 of
// one that was not.
TEST_F(ClassroomGameStateTest, FinishedLevelsRecordByTheirKind) {
  const auto block =
      StoreBlock({{"MathBlock1Level1"}, {"P", LevelType::Preassesment}, {"MathBlock1Level2"}});
  // The later checks compare with this first step, so the test stops here if the tutorial does not
  // begin there.
  ASSERT_EQ(Step(), TutorialStep::ShowIslandAndFirstVideo);

  // A debug level changes neither the results nor the tutorial.
  auto debug = std::make_shared<ClassroomLevelData>();
  debug->Id = "DebugLevel";
  debug->BlockId = "B1";
  // With two activities the level has something to be scored on, so the -1 below is not merely the
  // result of an empty level.
  debug->Activities.resize(2);
  state->SelectLevel(debug, std::nullopt, {});
  levels.back()->OnCompleteLevelAction();
  EXPECT_EQ(debug->Result, -1);
  EXPECT_EQ(Step(), TutorialStep::ShowIslandAndFirstVideo);
  // This check has to come before the first lesson is finished, because that lesson does store a
  // result.
  EXPECT_FALSE(std::filesystem::exists(SaveFile()));

  // The first lesson moves the tutorial on once.
  state->SelectLevel(block->Levels[0], std::nullopt, {});
  levels.back()->OnCompleteLevelAction();
  EXPECT_EQ(Step(), TutorialStep::ShowNextLevelAndPreactivity);
  EXPECT_EQ(SavedResult("MathBlock1Level1"), 0) << "no activity completed: 0 stars";
  // The same lesson is finished a second time. If the step moved with each completion rather than
  // only from the first step, it would go past ShowNextLevelAndPreactivity here.
  state->SelectLevel(block->Levels[0], std::nullopt, {});
  levels.back()->OnCompleteLevelAction();
  EXPECT_EQ(Step(), TutorialStep::ShowNextLevelAndPreactivity);

  // A placement test taken before is not recorded again.
  block->Levels[1]->Result = 0;
  // Read as a baseline instead of assumed, since the line above changes the record in memory and
  // not the save.
  const std::int32_t savedBefore = SavedResult("P");
  state->SelectLevel(block->Levels[1], std::nullopt, {});
  // Names the level at block->Levels[2], so recording this test again could reach that level. Its
  // Result of -1 at the end shows that it was left alone.
  levels.back()->PreassesmentLevel = "MathBlock1Level2";
  levels.back()->OnCompleteLevelAction();
  EXPECT_EQ(block->Levels[1]->Result, 0);
  EXPECT_EQ(SavedResult("P"), savedBefore);
  EXPECT_EQ(block->Levels[2]->Result, -1) << "no walk";
}

TEST(ClassroomResultPercentTest, TheStarsShareIsTruncatedToWholePercents) {
  struct Case {
    float share;
    std::int32_t percent;
  };
  // Two thirds gives 66 and 0.999 gives 99, so nothing is rounded up. The row 0.29f guards the
  // precision: the float lies just under 0.29, so a product in double precision is about
  // 28.9999992 and would be cut to 28, while a float product rounds to 29 before the cut.
  for (const Case& c : std::vector<Case>{{0.0f, 0},
                                         {7.0f / 10.0f, 70},
                                         {2.0f / 3.0f, 66},
                                         {0.29f, 29},
                                         {0.999f, 99},
                                         {1.0f, 100}})
    EXPECT_EQ(ClassroomGameState::ResultPercent(c.share), c.percent) << c.share;
}

// The launch mode has to be set before OnStart, since starting is the moment when the sections
// list would be opened.
TEST_F(ClassroomGameStateTest, ALearningPlanLevelReportsOnlyToThePlan) {
  state->SetLaunchMode(LaunchMode::LearningPlan);
  state->OnStart();
  EXPECT_EQ(CurrentType(), Classroom::SubStateType::None) << "no sections list";
  EXPECT_FALSE(state->ContextDebugMenuGroup());

  // The field reported is the full sequence of values the plan receives, so a report that is
  // missing, doubled or has the wrong value fails the comparison.
  struct Case {
    const char* name;
    bool finish;
    std::vector<bool> reported;
  };
  for (const Case& c :
       std::vector<Case>{{"finished", true, {true}}, {"left early", false, {false}}}) {
    auto level = std::make_shared<ClassroomLevelData>();
    level->Id = "Learning Program";
    // Starts at 1 because finishing an unplayed level in the usual way records 0; a recorded
    // result would therefore show up as a change.
    level->Result = 1;
    level->Activities.resize(1);
    std::vector<bool> reported;
    // The second argument reaches the level as OverrideSectionId, and the third is called with
    // true on completion and false on leaving. The lambda holds a reference to a vector of this
    // iteration, so the level has to end before the iteration does.
    state->SelectLevel(level, std::string("Math"),
                       [&](bool completed) { reported.push_back(completed); });
    const auto running = levels.back();
    EXPECT_TRUE(running->SkipResultsWindow) << c.name;
    EXPECT_EQ(running->OverrideSectionId, std::optional<std::string>("Math")) << c.name;
    if (c.finish) running->OnCompleteLevelAction();
    if (!c.finish) running->OnBackAction();
    EXPECT_EQ(reported, c.reported) << c.name;
    EXPECT_EQ(level->Result, 1) << c.name;
  }
  // Checked after the loop, so it covers both the finished visit and the one left early.
  EXPECT_FALSE(service->HasSavedData());
  EXPECT_FALSE(std::filesystem::exists(SaveFile())) << "the classroom's results stay as they were";
  EXPECT_EQ(Step(), TutorialStep::ShowIslandAndFirstVideo);
  state->OnStop();
}

// No configuration is stored in this test, so OnStart finds none and turns to the menu within the
// same call; no time is stepped before menus is read.
TEST_F(ClassroomGameStateTest, WithoutItsContentTheClassroomGoesBackToTheMenu) {
  state->OnStart();
  EXPECT_FALSE(service->HasMainConfig());
  EXPECT_EQ(CurrentType(), Classroom::SubStateType::None) << "no list without a configuration";
  // Headless there is no check-connection window to wait for: it counts as closed.
  EXPECT_EQ(menus, 1);
  state->OnStop();
}

// The sounds map and level are separate objects that share one clip, and only map loops. What
// decides whether music goes on is therefore the clip, not the sound object or its looping flag.
TEST_F(ClassroomGameStateTest, MusicOfTheSameClipGoesOnAcrossScreens) {
  const auto clip = Platform::AudioClip::Create("theme", 10000, 1, 1000);
  auto map = Platform::ScriptableObject::CreateInstance<Quarn::Sound::AudioClipSound>();
  map->Data.Clip = clip;
  map->Data.IsLooping = true;
  auto level = Platform::ScriptableObject::CreateInstance<Quarn::Sound::AudioClipSound>();
  level->Data.Clip = clip;
  auto other = Platform::ScriptableObject::CreateInstance<Quarn::Sound::AudioClipSound>();
  other->Data.Clip = Platform::AudioClip::Create("other", 10000, 1, 1000);

  state->PlayMusic(map);
  // Playback has to move off zero first; at zero, music that was restarted would look the same as
  // music that went on.
  StepSeconds(0.5f);
  const auto source = Quarn::Sound::SoundPlayer::Instance()->MusicAudioSource();
  ASSERT_TRUE(source);
  const float playedFor = source->Time();
  ASSERT_GT(playedFor, 0.0f);
  state->PlayMusic(level);
  EXPECT_TRUE(source->IsPlaying());
  // No time is stepped between the two PlayMusic calls, so the position must be equal and not
  // merely close.
  EXPECT_FLOAT_EQ(source->Time(), playedFor) << "not restarted";

  // The new clip goes into the same source, which is why the pointer taken earlier still shows the
  // change; the smaller time shows that playback began again.
  state->PlayMusic(other);
  EXPECT_EQ(source->Clip(), other->Data.Clip);
  EXPECT_LT(source->Time(), playedFor);
  state->StopMusic();
  EXPECT_FALSE(source->IsPlaying());
}

// A null level is turned away before LevelFactory is called, so no level is created and the
// current screen does not change.
TEST_F(ClassroomGameStateTest, NoLevelDataStartsNothing) {
  state->SelectLevel(nullptr, std::nullopt, {});
  EXPECT_TRUE(levels.empty());
  EXPECT_EQ(CurrentType(), Classroom::SubStateType::None);
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing
