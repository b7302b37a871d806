// The game's entry: the child's age to a difficulty set, the fresh account of a new age band,
// the skills count from the save, and the game's own analytics log.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "games/safari/SafariSkillExercise.h"
#include "games/safari/TrekwoodGameState.h"
#include "games/safari/flow/SafariAnalytics.h"
#include "games/safari/flow/SafariGameManager.h"
#include "games/safari/flow/SafariSave.h"
#include "tests/games/safari/flow/FlowFixture.h"

namespace Velmoor::App::Safari::Testing {
namespace {

class SafariEntryTest : public FlowTest {};

TEST(SafariEntry, AgeInYearsCountsWholeYearsOfTwelveMonths) {
  struct Case {
    std::optional<float> years;
    int months;
  };
  const Case cases[] = {{2.9f, 24},  {4.0f, 48}, {5.99f, 60}, {std::nullopt, 24},
                        {std::numeric_limits<float>::infinity(), 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.years ? std::to_string(*c.years) : std::string("none"));
    EXPECT_EQ(TrekwoodGameState::AgeInMonths(c.years), c.months);
  }
}

// A limit is exclusive: 47 months is below 48 and gives set 0, while 48 already gives set 1. From
// 96 on no limit is above the age, so the last set is taken. An empty list gives no set.
TEST(SafariEntry, TheSetIsTheFirstWhoseLimitIsAboveTheAgeElseTheLast) {
  const std::vector<DifficultySet> sets = {{0, "Toddler", 48}, {1, "Preschool", 72}, {2, "School", 96}};
  struct Case {
    int months;
    int id;
  };
  const Case cases[] = {{24, 0}, {47, 0}, {48, 1}, {71, 1}, {72, 2}, {95, 2}, {96, 2}, {300, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.months);
    const auto set = TrekwoodGameState::GetDifficultySetByAge(sets, c.months);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->Id, c.id);
  }
  EXPECT_FALSE(TrekwoodGameState::GetDifficultySetByAge({}, 24));
}

TEST_F(SafariEntryTest, ANewAgeBandsAccountHoldsOneFreshChildInTheNewSet) {
  config_->defaultUserAccount->currentChildID = 0;
  config_->defaultChildAccount->completedLevels = {"0_0"};
  // The config holds just the set "0", so the id passed in is taken over without a matching set
  // there.
  const auto account = SafariGameManager::FreshAccount(*config_, "1");
  ASSERT_EQ(account->children.size(), 1u);
  EXPECT_EQ(account->children[0]->name, "child1");
  EXPECT_EQ(account->children[0]->id, 0);
  EXPECT_EQ(account->children[0]->currentSetID, "1");
  // A copy: the defaults stay as they were.
  EXPECT_EQ(config_->defaultChildAccount->currentSetID, "0");
  // These compare pointers, not contents. A child shared with the defaults would carry the new set
  // id into every later account made from them.
  EXPECT_NE(account->children[0], config_->defaultChildAccount);
  EXPECT_NE(account, config_->defaultUserAccount);
}

TEST_F(SafariEntryTest, TheSkillsCountIsTheSavesCompletedLevels) {
  const std::string path = (TempFolder() / "trekwood.json").string();
  // No file has been written yet, and that counts as zero completed levels.
  EXPECT_EQ(SafariSkillExercise::CompletedCount(path), 0);
  SafariStateData data;
  // "0_1" is listed twice and the count is 3, so entries are counted and not distinct levels.
  data.CompletedLevels = std::vector<std::optional<std::string>>{"0_0", "0_1", "0_1"};
  SafariSaveFile::WriteText(path, SafariSaveFile::ToText(data));
  EXPECT_EQ(SafariSkillExercise::CompletedCount(path), 3);
  // Text that breaks off inside the array cannot be parsed. The count falls back to 0, and a file
  // with ".corrupt" added to its name is there afterwards.
  SafariSaveFile::WriteText(path, "{\"CompletedLevels\":[");
  EXPECT_EQ(SafariSkillExercise::CompletedCount(path), 0);
  EXPECT_TRUE(std::filesystem::exists(path + ".corrupt"));
}

// The set's name comes from the current child's set "0", even when the call passes the id "2".
// Lines are compared whole, including the event names' spelling and the space at the end.
TEST_F(SafariEntryTest, TheAnalyticsLogAddsTheSetsNameEvenWithAnalyticsOff) {
  config_->analyticsConfig.enableAnalyticsLogs = false;
  struct Case {
    // The call is stored and run later, so that the log can be emptied right before it. One line
    // afterwards then means that this call wrote exactly one.
    std::function<void()> log;
    std::string line;
  };
  const Case cases[] = {
      {[] { SafariAnalytics::LogLevelSetChanged("2", true); },
       "[Analytics] Logging - Start_Change_Set:set_id='2' level_set_name='Toddler' "},
      {[] { SafariAnalytics::LogLevelSetChanged("2", false); },
       "[Analytics] Logging - Change_Set:set_id='2' level_set_name='Toddler' "},
      {[] { SafariAnalytics::LogMusicChanged(false); },
       "[Analytics] Logging - settings_music:action='turn_off' level_set_name='Toddler' "},
      {[] { SafariAnalytics::LogSoundChanged(true); },
       "[Analytics] Logging - settigs_sounds:action='turn_on' level_set_name='Toddler' "},
      {[] { SafariAnalytics::LogLangChanged("de"); },
       "[Analytics] Logging - settings_lags:action='de' level_set_name='Toddler' "},
      {[] { SafariAnalytics::LogCustom("tap_object"); },
       "[Analytics] Logging - tap_object:level_set_name='Toddler' "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ClearLog();
    c.log();
    ASSERT_EQ(LogLines().size(), 1u);
    EXPECT_EQ(LogLines()[0].message, c.line);
  }
}

}  // namespace
}  // namespace Velmoor::App::Safari::Testing
