// The main menu's touch point after game progress and the parents' progress reset.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "base/Clock.h"
#include "framework/core/services/ServiceContainer.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Application.h"
#include "shell/app/progress/FunvaleResetProgressService.h"
#include "shell/app/progress/FunvaleTouchPointsService.h"
#include "shell/app/progress/TouchPointGameProgress.h"
#include "shell/backend/account/ResetProgressService.h"
#include "shell/skills/SkillsService.h"
#include "tests/shell/app/ShellAppTest.h"
#include "tests/shell/app/TestAppContents.h"

namespace Velmoor::App::Testing {
namespace {

using Rarerar::TouchPoints::TouchPointPopupType;
using Rarerar::TouchPoints::TouchPointType;

class ProgressResetTest : public ShellAppTest {
 protected:
  void SetUp() override {
    ShellAppTest::SetUp();
    LoadEntry();
    skills = Quarn::Service::IService::Get<Skills::SkillsService>();
  }
  // Replaces the whole skill list with one skill holding one exercise, so the count is absolute:
  // calling it with 12 and then 16 leaves 16, not 28.
  void CompletedTasks(std::int32_t count) {
    auto info = std::make_shared<Skills::SkillInfo>();
    Skills::SkillExerciseData exercise;
    exercise.Data.Progress = count;
    info->Exercises.push_back(exercise);
    skills->MutableCurrentSkillsInfos() = std::vector<Skills::SkillInfo::Ptr>{info};
  }
  // Without an amount the key is left out and the touch point uses its own default. An amount of 0
  // is stored as a real setting, which is why the parameter is optional rather than zero by
  // default.
  static Rarerar::Account::TouchPointsSettings Settings(std::optional<int> amount) {
    Rarerar::Account::TouchPointsSettings settings;
    Rarerar::Account::TouchPointPlace place;
    if (amount) place.Settings["amount"] = *amount;
    settings.Places["mainmenu_after_game_progress"] = place;
    return settings;
  }

  std::shared_ptr<Skills::SkillsService> skills;
};

TEST_F(ProgressResetTest, ANewInstallCountsFromItsProgressAndNeedsTheDeltaMore) {
  CompletedTasks(12);
  // The first touch point takes the present 12 as its base. With the default delta of 5 it is due
  // at 17, so 16 is one short.
  TouchPointGameProgress point(TouchPointType::mainmenu_after_game_progress,
                               Settings(std::nullopt));
  EXPECT_EQ(point.LastGameProgress(), 12);
  EXPECT_EQ(point.GameProgressDelta(), 5);
  CompletedTasks(16);
  EXPECT_FALSE(point.Check());
  CompletedTasks(17);
  EXPECT_TRUE(point.Check()) << "the cooldown starts passed";

  // An offer moves the base to 17 and starts the cooldown. At 40 the progress is 23 past the base,
  // so only the cooldown can hold the next check back.
  point.Use(TouchPointPopupType::user_interview_invitation);
  EXPECT_EQ(point.LastGameProgress(), 17);
  CompletedTasks(40);
  EXPECT_FALSE(point.Check()) << "the cooldown runs after an offer";
  {
    // Moves the clock two days ahead for this block only, which is past the cooldown.
    Base::ClockOverride later(Base::DateTime::UtcNow().AddDays(2));
    EXPECT_TRUE(point.Check());
  }
  // Reset takes the current progress, 40, as the new base.
  point.Reset();
  EXPECT_EQ(point.LastGameProgress(), 40);
}

TEST_F(ProgressResetTest, AnAmountOfZeroIsDueWheneverTheCooldownAllows) {
  CompletedTasks(3);
  // The base is 3 and the delta 0, so the point is due with no further progress.
  TouchPointGameProgress point(TouchPointType::mainmenu_after_game_progress, Settings(0));
  EXPECT_EQ(point.GameProgressDelta(), 0);
  EXPECT_TRUE(point.Check());
}

TEST_F(ProgressResetTest, TheStoredCountSurvivesANewTouchPoint) {
  CompletedTasks(12);
  // A temporary that is destroyed at once; constructing it is enough to store 12. The second point
  // must read that back instead of starting from 30.
  TouchPointGameProgress(TouchPointType::mainmenu_after_game_progress, Settings(std::nullopt));
  CompletedTasks(30);
  TouchPointGameProgress again(TouchPointType::mainmenu_after_game_progress,
                               Settings(std::nullopt));
  EXPECT_EQ(again.LastGameProgress(), 12);
}

TEST_F(ProgressResetTest, TheAppsTouchPointsServiceIsTheOneRegistered) {
  // Looked up by the base type, so the cast shows which class answers for it.
  const auto service = Quarn::Service::IService::Get<Rarerar::TouchPoints::TouchPointsService>();
  EXPECT_TRUE(std::dynamic_pointer_cast<FunvaleTouchPointsService>(service));
}

class ResetListTest : public ShellAppTest {
 protected:
  void SetUp() override {
    ShellAppTest::SetUp();
    // Set before LoadEntry so that the app starts with these two contents. They differ in the
    // icon, and only the one that has it may appear in the list.
    UseAppContents(
        TempFolder(), "Lessons.LessonsContent",
        {{"WithoutIcon", {{"_id", 3}}},
         {"WithIcon", {{"_id", 16}, {"_resetProgressIcon", {{"asset", "Sprites/News/Star"}}}}}},
        ContentDir());
    // The app's persistent folder exists before any save is written.
    std::filesystem::create_directories(Platform::Application::PersistentDataPath());
    LoadEntry();
  }
};

TEST_F(ResetListTest, OnlyContentsWithAnIconAreListedAndTheClassroomGoesThroughItsService) {
  const auto games =
      Quarn::Service::IService::Get<Rarerar::Account::ResetProgressService>()->GetMiniGames();
  ASSERT_EQ(games.size(), 1u) << "a content without an icon is never listed";
  EXPECT_TRUE(games[0].Icon);
  EXPECT_FALSE(games[0].HasProgress()) << "a fresh classroom save holds no finished level";
  std::optional<bool> serverCleared;
  // The return value and the callback are separate results, and both are checked without stepping
  // a frame.
  EXPECT_TRUE(games[0].ResetProgressFunc([&](bool cleared) { serverCleared = cleared; }));
  EXPECT_TRUE(ExpectLog("progress saved")) << "the emptied save goes to the server at once";
  // The optional starts empty, so this also fails if the callback was never called.
  EXPECT_EQ(serverCleared, true) << "the classroom's own upload does not hold the reset up";
  EXPECT_TRUE(games[0].ResetProgressFunc({})) << "the completion is optional";
}

}  // namespace
}  // namespace Velmoor::App::Testing
