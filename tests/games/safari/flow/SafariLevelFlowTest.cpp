// The level flow: grades and candies by errors, the next level by grade, candies into presents,
// level-set changes, the full reset, the level order and the validation of a set.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "games/safari/flow/SafariGameManager.h"
#include "games/safari/flow/SafariLevelEvents.h"
#include "platform/engine/GameObject.h"
#include "tests/games/safari/flow/FlowFixture.h"

namespace Velmoor::App::Safari::Testing {
namespace {

// Drives the level flow through the game manager and checks what it leaves in the current child's
// record and which events it fires. Most tests start the manager, bring the child into a known
// state, start recording an event, and then call the manager or fire an event at it. The recorded
// lists are held by reference and fill while the call runs, so recording has to come before the
// call. The level set and the configuration are fixture data that some tests change before they
// act.
class SafariLevelFlowTest : public FlowTest {
 protected:
  Platform::Ref<SafariGameManager> StartManager() {
    const Platform::Ref<SafariGameManager> manager = SafariGameManager::Current();
    manager->StartUp();
    return manager;
  }
};

TEST_F(SafariLevelFlowTest, ErrorsGradeTheLevelAndGiveItsCandies) {
  struct Case {
    int errors;
    int grade;
    int candies;
    const char* next;
  };
  // Grade 0 needs no errors at all, grade 1 is anything below the limit, and grade 2 starts at the
  // limit itself; 2 and 3 errors stand on either side of it. Grades 0 and 1 pay 3 candies and lead
  // on to 0_1, while grade 2 pays 1 candy and offers 0_0 again.
  const Case cases[] = {{0, 0, 3, "0_1"}, {2, 1, 3, "0_1"}, {3, 2, 1, "0_0"}, {7, 2, 1, "0_0"}};
  const Platform::Ref<SafariGameManager> manager = StartManager();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.errors);
    // The order is clear, start up, then record, so that the sizes checked below count the events
    // of this case alone.
    EventsManager::Clear();
    manager->StartUp();
    Child()->currentLevelID = "0_0";
    Child()->completedLevels.clear();
    auto& windows = Record(GlobalEvents::ShowWindow);
    auto& candies = Record(GlobalEvents::CandyRewarded);
    EXPECT_EQ(SafariGameManager::CalculateCompletionLevel(c.errors), c.grade);
    manager->CompleteLevel(c.errors);
    ASSERT_EQ(windows.size(), 1u);
    const auto window = std::dynamic_pointer_cast<LevelCompleteEventArgs>(windows[0]);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->WindowName, "LevelCompleteWindow");
    EXPECT_EQ(window->completionLevel, c.grade);
    EXPECT_EQ(window->candiesCount, c.candies);
    EXPECT_EQ(window->levelID, "0_0");
    EXPECT_EQ(window->nextLevel.levelID, c.next);
    // A level's candies come as single events: a level worth 3 fires three of them, not one event
    // with a count.
    ASSERT_EQ(candies.size(), static_cast<std::size_t>(c.candies));
    for (const auto& args : candies) {
      const auto candy = std::dynamic_pointer_cast<CandyRewardedEventArgs>(args);
      ASSERT_TRUE(candy);
      EXPECT_TRUE(candy->levelReward);
      // Candies paid by a level carry no guid; a candy found in the scene does, as the later test
      // with "apple-1" shows.
      EXPECT_FALSE(candy->guid);
    }
    // The level counts as completed even at grade 2, where the next level offered is the same one
    // again.
    EXPECT_EQ(Child()->completedLevels, std::vector<std::optional<std::string>>{"0_0"});
  }
}

TEST_F(SafariLevelFlowTest, ThreshholdComesFromTheConfiguration) {
  // The static grade function reads the limit from the configuration at the call, so no started
  // manager is needed. With a limit of 5, 4 errors still give grade 1 and 5 give grade 2.
  config_->errosToNextLevel = 5;
  EXPECT_EQ(SafariGameManager::CalculateCompletionLevel(4), 1);
  EXPECT_EQ(SafariGameManager::CalculateCompletionLevel(5), 2);
}

TEST_F(SafariLevelFlowTest, ARewardTemplateShowsOnlyBeforeItsLevelWasFirstCompleted) {
  const Platform::Ref<Platform::GameObject> present = CreateObject("Present");
  // Option 0 is the one that a run without errors takes from 0_0, and it leads to 0_1.
  set_->levels[0].nextLevelOptions[0].rewardPrefab = present;
  const Platform::Ref<SafariGameManager> manager = StartManager();
  auto& windows = Record(GlobalEvents::ShowWindow);
  Child()->currentLevelID = "0_0";
  manager->CompleteLevel(0);
  // What counts is whether the level the option leads to, 0_1, is in the completed list. With it
  // there, the second window offers the same option without its template.
  Child()->completedLevels.push_back("0_1");
  manager->CompleteLevel(0);
  ASSERT_EQ(windows.size(), 2u);
  EXPECT_EQ(std::dynamic_pointer_cast<LevelCompleteEventArgs>(windows[0])->nextLevel.rewardPrefab,
            present);
  EXPECT_FALSE(std::dynamic_pointer_cast<LevelCompleteEventArgs>(windows[1])->nextLevel.rewardPrefab);
  // The configured option itself keeps its template.
  EXPECT_EQ(set_->levels[0].nextLevelOptions[0].rewardPrefab, present);
}

TEST_F(SafariLevelFlowTest, CandiesEarnAtMostOnePresentEachAndCarryTheRest) {
  // Rewards {0: 5, 1: 8}, 4 candies at reward level 0, a level worth 3.
  const Platform::Ref<SafariGameManager> manager = StartManager();
  auto& presents = Record(GlobalEvents::ShowReward);
  // The first of the three level candies brings the count from 4 to 5, which pays reward 0 and
  // moves the reward level to 1. The other two stay towards the next reward, so the count ends at
  // 4 + 3 - 5 = 2.
  Child()->candiesCount = 4;
  Child()->candyRewardLevel = 0;
  Child()->currentLevelID = "0_0";
  manager->CompleteLevel(0);
  ASSERT_EQ(presents.size(), 1u);
  const auto present = std::dynamic_pointer_cast<ShowRewardEventArgs>(presents[0]);
  EXPECT_EQ(present->rewardID, 0);
  // The amount announced is what the following reward costs, here the 8 of reward 1, not the 5
  // just paid.
  EXPECT_EQ(present->nextLevelAmount, 8);
  EXPECT_EQ(Child()->candyRewardLevel, 1);
  EXPECT_EQ(Child()->candiesCount, 2);
  // One entry is added per candy, and a candy without a guid is stored as null instead of being
  // skipped.
  EXPECT_EQ(Child()->receivedCandies,
            (std::vector<std::optional<std::string>>{std::nullopt, std::nullopt, std::nullopt}));
}

TEST_F(SafariLevelFlowTest, TheLastRewardRepeatsItsOwnCountAndASceneCandyKeepsItsGuid) {
  StartManager();
  auto& presents = Record(GlobalEvents::ShowReward);
  // Reward level 1 is the last one, so 7 + 1 = 8 candies pay it and the count returns to 0. With
  // no reward after it, the event repeats the same 8 as the next amount.
  Child()->candyRewardLevel = 1;
  Child()->candiesCount = 7;
  auto candy = std::make_shared<CandyRewardedEventArgs>();
  candy->guid = "apple-1";
  // No level is completed here: the started manager reacts to the candy event itself.
  EventsManager::FireEvent({}, candy);
  ASSERT_EQ(presents.size(), 1u);
  EXPECT_EQ(std::dynamic_pointer_cast<ShowRewardEventArgs>(presents[0])->nextLevelAmount, 8);
  EXPECT_EQ(Child()->receivedCandies, (std::vector<std::optional<std::string>>{"apple-1"}));
  EXPECT_EQ(Child()->candiesCount, 0);
}

TEST_F(SafariLevelFlowTest, StartLevelSetsTheLevelAndAnnouncesIt) {
  const Platform::Ref<SafariGameManager> manager = StartManager();
  auto& starts = Record(GlobalEvents::LevelStart);
  auto& after = Record(GlobalEvents::PostLevelStart);
  // Filled before the call so that the start event can be seen to carry the child's completed
  // levels along.
  Child()->completedLevels = {"0_0"};
  manager->StartLevel("0_1");
  EXPECT_EQ(Child()->currentLevelID, "0_1");
  ASSERT_EQ(starts.size(), 1u);
  const auto start = std::dynamic_pointer_cast<NewLevelEventArgs>(starts[0]);
  EXPECT_EQ(start->newLevel, "0_1");
  EXPECT_EQ(start->completedLevels, std::vector<std::optional<std::string>>{"0_0"});
  EXPECT_EQ(start->SafariLevelsSet, set_);
  EXPECT_EQ(after.size(), 1u);
}

TEST_F(SafariLevelFlowTest, ALevelSetChangeIsLoggedAndOnlyAFullOneResets) {
  StartManager();
  auto& resets = Record(GlobalEvents::FullReset);
  // Another payload is ignored.
  EventsManager::FireEvent({}, EventsManagerArgs::Make(GlobalEvents::ChangeLevelSet));
  EXPECT_EQ(Child()->currentSetID, "0");

  // Without fullReset the change is logged under the Start_Change_Set name and no reset event
  // follows.
  auto atStart = std::make_shared<ChangeLevelSetEventArgs>();
  atStart->id = "0";
  ClearLog();
  EventsManager::FireEvent({}, atStart);
  EXPECT_EQ(CountLog("[Analytics] Logging - Start_Change_Set:set_id='0' level_set_name='Toddler' "),
            1);
  EXPECT_TRUE(resets.empty());

  auto full = std::make_shared<ChangeLevelSetEventArgs>();
  full->id = "0";
  full->fullReset = true;
  EventsManager::FireEvent({}, full);
  // The log still holds the earlier Start_Change_Set line. Searching with the words before the
  // event name keeps that line out of the count.
  EXPECT_EQ(CountLog("[Analytics] Logging - Change_Set:set_id='0'"), 1);
  ASSERT_EQ(resets.size(), 1u);
  // The reset event has its own argument type, and a listener can tell this kind of reset by that
  // type.
  EXPECT_TRUE(std::dynamic_pointer_cast<KeepLevelSetReset>(resets[0]));
}

TEST_F(SafariLevelFlowTest, AFullResetWritesOneFreshChildAtOnce) {
  const Platform::Ref<SafariGameManager> manager = StartManager();
  Child()->completedLevels = {"0_0", "0_1"};
  Child()->candiesCount = 4;
  // The file is read right after this call with no frame stepped in between, so the write has to
  // be finished when the call returns.
  manager->FullResetUserDataToSet("2");
  const std::string path = AccountManager::Current()->UserAccountPath();
  ASSERT_TRUE(std::filesystem::exists(path));
  const std::shared_ptr<UserAccount> written = AccountManager::DeserializeFile(path);
  ASSERT_TRUE(written);
  ASSERT_EQ(written->children.size(), 1u);
  EXPECT_EQ(written->children[0]->id, 0);
  EXPECT_EQ(written->children[0]->name, "child1");
  EXPECT_EQ(written->children[0]->currentSetID, "2");
  EXPECT_TRUE(written->children[0]->completedLevels.empty());
  EXPECT_EQ(written->children[0]->candiesCount, 0);
}

TEST(SafariLevelOrder, NumbersCompareAsNumbers) {
  struct Case {
    const char* less;
    const char* more;
  };
  // Compared as text, "2_10" would come before "2_9" and "10_0" before "9_5". An id without a
  // second part sorts before the same id with one, and a first part that is not a number sorts
  // before 1.
  const Case cases[] = {{"2_9", "2_10"}, {"9_5", "10_0"}, {"1", "1_0"}, {"x_3", "1_0"}, {"0_0", "0_1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.less) + " < " + c.more);
    EXPECT_TRUE(LevelIdLess(c.less, c.more));
    EXPECT_FALSE(LevelIdLess(c.more, c.less));
  }
  // Equal ids are not less than each other, which a strict order used for sorting requires.
  EXPECT_FALSE(LevelIdLess("3_4", "3_4"));
}

TEST_F(SafariLevelFlowTest, ValidationSortsTheLevelsAndLogsWhatIsWrong) {
  // Each added level brings a problem: 10_0 has no next options, 2_10 leads to a level that does
  // not exist, 2_9 is there twice and 7 lacks the second part.
  set_->levels.push_back({"10_0", "", "", {}});
  set_->levels.push_back({"2_10", "", "", {{"9_9", {}}}});
  set_->levels.push_back({"2_9", "", "", {{"0_0", {}}}});
  set_->levels.push_back({"2_9", "", "", {{"0_0", {}}}});
  set_->levels.push_back({"7", "", "", {{"0_0", {}}}});
  ClearLog();
  set_->Validate();
  std::vector<std::string> order;
  for (const Level& level : set_->levels) order.push_back(level.ID);
  // Validation reorders the list and reports, but removes nothing: the three levels of the fixture
  // and the five added ones are all still there.
  EXPECT_EQ(order, (std::vector<std::string>{"0_0", "0_1", "1_0", "2_9", "2_9", "2_10", "7", "10_0"}));
  EXPECT_EQ(CountLog("Level with ID 7 has wrong format ", Platform::LogType::Error), 1);
  EXPECT_EQ(CountLog("Found level with a duplciate ID: 2_9", Platform::LogType::Error), 2)
      << "one for each of the two levels";
  EXPECT_EQ(CountLog("Found level with a empty nextLevelOptions list. ID: 10_0",
                     Platform::LogType::Warning),
            1);
  EXPECT_EQ(CountLog("Found level with a non-existent next level. Level ID: 2_10 next level id: 9_9",
                     Platform::LogType::Error),
            1);
}

TEST_F(SafariLevelFlowTest, RewardValidationLogsDuplicatesAndEmptyRewards) {
  // Both entries with ID 0 are reported, which makes two lines, and reward 1 is reported for
  // asking for 0 candies.
  config_->rewards = {{0, 5}, {0, 3}, {1, 0}};
  ClearLog();
  config_->ValidateRewards();
  EXPECT_EQ(CountLog("Reward with ID 0 has duplicates", Platform::LogType::Error), 2);
  EXPECT_EQ(CountLog("Reward with ID 1 has 0 in candiesRequired", Platform::LogType::Error), 1);
}

}  // namespace
}  // namespace Velmoor::App::Safari::Testing
