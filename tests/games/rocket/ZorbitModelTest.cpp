// The rocket game's records: the new-part list of the state record, the skill exercise's count,
// the reward a finished run won, the mission a planet is on, the debug and maintenance
// operations, and the fact player's order.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/rocket/ZorbitSkillExercise.h"
#include "games/rocket/ZorbitStateData.h"
#include "games/rocket/flow/ZorbitFactPlayer.h"
#include "platform/engine/Random.h"
#include "tests/games/rocket/ZorbitFixture.h"

namespace Velmoor::App::Zorbit::Testing {
namespace {

TEST(ZorbitStateData, TheNewPartListIsMadeOnTheFirstAddAndHoldsEachNameOnce) {
  ZorbitStateData data;
  EXPECT_FALSE(data.IsNewPart("TopB"));
  // Removing from a record that has no list yet must not create one.
  data.RemoveNewPart("TopB");
  EXPECT_FALSE(data.NewParts);
  data.AddNewPart("TopB");
  data.AddNewPart("TopB");
  data.AddNewPart("BotB");
  ASSERT_TRUE(data.NewParts);
  EXPECT_EQ(*data.NewParts, (std::vector<std::string>{"TopB", "BotB"}));
  EXPECT_TRUE(data.IsNewPart("BotB"));
  data.RemoveNewPart("TopB");
  // The second removal finds no such name and must leave BotB alone.
  data.RemoveNewPart("TopB");
  EXPECT_EQ(*data.NewParts, (std::vector<std::string>{"BotB"}));
}

// Gives these tests their own suite name on the shared fixture. The record test above uses plain
// TEST because it needs no engine.
class ZorbitModelTest : public ZorbitTest {};

TEST_F(ZorbitModelTest, TheRewardIsTheMissionJustCompletedOfTheMissionPlanetOnly) {
  Prepare();
  Start();
  const auto flow = Flow();
  // `count` is the planet's completed missions and `missionIndex` the mission expected next. With
  // two missions, count 1 has just won mission 0 (TopB) and moves to index 1. Count 2 has won
  // mission 1 (BotB) and the index stays at 1, the last. Counts of 3 and -2 lie outside the
  // missions: no reward, and the index is held to 1 and 0.
  struct Case {
    std::int32_t planet;
    std::int32_t count;
    const char* reward;  // none: nullptr
    std::int32_t missionIndex;
  };
  // Planet 1 rewards TopB, then BotB; planet 3's missions reward nothing.
  const std::vector<Case> cases = {{1, 0, nullptr, 0}, {1, 1, "TopB", 1},  {1, 2, "BotB", 1},
                                   {1, 3, nullptr, 1}, {3, 1, nullptr, 1}, {1, -2, nullptr, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.planet) + " " + std::to_string(c.count));
    // The planet is made the mission first, then its count is set.
    SetCompleted(c.planet == 1 ? std::vector<std::int32_t>{0, 0, 0}
                               : std::vector<std::int32_t>{2, 1, 0});
    // This picks the mission planet from the counts at this moment. It is not called again after
    // the second SetCompleted, so the planet remains the mission even when its new count would
    // move the mission on.
    flow->PrepareMapLevels();
    ASSERT_EQ(flow->MissionId(), c.planet);
    SetCompleted(c.planet == 1 ? std::vector<std::int32_t>{c.count, 0, 0}
                               : std::vector<std::int32_t>{2, 1, c.count});
    flow->SetLevel(Planet(c.planet));
    EXPECT_EQ(flow->GetLevelReward(), c.reward ? Part(c.reward) : nullptr);
    EXPECT_EQ(flow->CurrentMissionIndex(), c.missionIndex);
  }
  // Another planet than the mission wins no part.
  SetCompleted({1, 0, 0});
  // Planet 1 has the same count as in the TopB case, but here the mission is chosen after the
  // count is set and has moved on to planet 2.
  flow->PrepareMapLevels();
  flow->SetLevel(Planet(1));
  EXPECT_EQ(flow->MissionId(), 2);
  EXPECT_FALSE(flow->GetLevelReward());
}

TEST_F(ZorbitModelTest, CompletedMissionsUnlockTheirPartsAndOnlyTheNamedPlanetsLatestIsNew) {
  Prepare();
  Start();
  SetCompleted({2, 1, 0});
  // The argument names the planet just played. -1 names none, so parts are unlocked without any
  // being marked as new.
  Flow()->UpdateDetailsStatus(-1);
  for (const char* name : {"TopB", "BotB", "MidB"}) EXPECT_TRUE(Part(name)->Unlocked()) << name;
  EXPECT_FALSE(StateData()->NewParts);
  // Planet 1 stands at count 2, so its latest reward is BotB. TopB, won earlier, is not marked.
  Flow()->UpdateDetailsStatus(1);
  EXPECT_EQ(*StateData()->NewParts, (std::vector<std::string>{"BotB"}));
  SetCompleted({0, 0, 0});
  // The status is worked out afresh from the counts, so going back to zero locks the rewards
  // again.
  Flow()->UpdateDetailsStatus(-1);
  for (const char* name : {"TopB", "BotB", "MidB"}) EXPECT_FALSE(Part(name)->Unlocked()) << name;
  EXPECT_TRUE(Part("TopA")->Unlocked()) << "open from the start";

  Flow()->UnlockAllRocketDetails();
  for (const char* name : {"TopB", "BotB", "MidB"}) EXPECT_TRUE(Part(name)->Unlocked()) << name;
  // The counts become each planet's number of missions, 2 and 1, and reach the save file without a
  // flush from the test.
  Flow()->CompleteAllLevels();
  EXPECT_EQ(Record(1)->CompletedCount, 2);
  EXPECT_EQ(Record(2)->CompletedCount, 1);
  EXPECT_NE(LevelsFile().find("\"CompletedCount\":2"), std::string::npos);
  // BotB is still listed from the earlier update and keeps its place without being doubled. TopB
  // and MidB follow in the order of the part lists, and the parts open from the start are not
  // added.
  ZorbitController::UnlockAllDetails(state->Config(), *content->GetStateStorage(*Account()));
  EXPECT_EQ(*StateData()->NewParts, (std::vector<std::string>{"BotB", "TopB", "MidB"}));
  EXPECT_NE(StateFile().find("MidB"), std::string::npos);
}

TEST_F(ZorbitModelTest, TheTutorialEndsWithItsFlightOrWithAnyCompletedMission) {
  Prepare();
  Start();
  EXPECT_TRUE(Flow()->IsTutorial());
  SetCompleted({0, 0, 1});
  EXPECT_FALSE(Flow()->IsTutorial());
  // Taking the completed mission away brings the tutorial back, so that way of ending it is read
  // from the counts. Only OnCompleteTutorial leaves a saved flag.
  SetCompleted({0, 0, 0});
  EXPECT_TRUE(Flow()->IsTutorial());
  Flow()->OnCompleteTutorial();
  EXPECT_FALSE(Flow()->IsTutorial());
  EXPECT_NE(StateFile().find("\"IsTutorialCompleted\":true"), std::string::npos);
}

TEST_F(ZorbitModelTest, TheSkillExerciseCountsPlanetsWithACompletedMissionNotMissions) {
  Prepare();
  Start();
  ZorbitSkillExercise exercise;
  EXPECT_EQ(exercise.CompletedLevels(), 0);
  // Three missions on two planets: a sum of missions would give 3.
  SetCompleted({2, 0, 1});
  EXPECT_EQ(exercise.CompletedLevels(), 2);
}

TEST_F(ZorbitModelTest, FactsAreAllToldBeforeAnyRepeatsAndTwoFactsAlternateStrictly) {
  Prepare();
  Start();
  // Set by hand, because before the localized bundles are loaded a play ends without choosing a
  // fact, as the next test shows.
  state->AllLocalizedBundlesLoaded = true;
  const auto clip = [] {
    return Platform::ScriptableObject::CreateInstance<Quarn::Sound::LocalizedAudioClipSound>();
  };
  // Clips without entries end at once, which leaves the order to look at.
  const auto order = [](ZorbitFactPlayer& player, int plays) {
    std::vector<std::int32_t> told;
    int ended = 0;
    for (int i = 0; i < plays; ++i) {
      player.Play([&ended] { ++ended; }, false);
      told.push_back(player.LastPlayedFactIndex());
    }
    EXPECT_EQ(ended, plays) << "a fact that cannot be told ends at once";
    return told;
  };
  ZorbitFactPlayer two({clip(), clip()});
  const std::vector<std::int32_t> alternating = order(two, 6);
  for (std::size_t i = 1; i < alternating.size(); ++i)
    EXPECT_NE(alternating[i], alternating[i - 1]) << i;

  ZorbitFactPlayer three({clip(), clip(), clip()});
  const std::vector<std::int32_t> told = order(three, 6);
  // The order within a round is not fixed, so each group of three is sorted and must hold every
  // index once.
  for (int round : {0, 3}) {
    std::vector<std::int32_t> cycle(told.begin() + round, told.begin() + round + 3);
    std::sort(cycle.begin(), cycle.end());
    EXPECT_EQ(cycle, (std::vector<std::int32_t>{0, 1, 2})) << round;
  }
  EXPECT_NE(told[3], told[2]) << "a new round never starts with the fact told last";

  // With a single fact a repeat cannot be avoided, so index 0 comes each time. With none the index
  // stays -1, yet each play still calls its completion.
  ZorbitFactPlayer one({clip()});
  EXPECT_EQ(order(one, 3), (std::vector<std::int32_t>{0, 0, 0}));
  ZorbitFactPlayer none;
  EXPECT_EQ(order(none, 2), (std::vector<std::int32_t>{-1, -1}));
}

TEST_F(ZorbitModelTest, BeforeTheLocalizedBundlesAFactEndsAtOnce) {
  Prepare();
  Start();
  ASSERT_FALSE(state->AllLocalizedBundlesLoaded);
  ZorbitFactPlayer player(
      {Platform::ScriptableObject::CreateInstance<Quarn::Sound::LocalizedAudioClipSound>()});
  bool ended = false;
  player.Play([&ended] { ended = true; }, false);
  EXPECT_TRUE(ended);
  // The fact was not told, so it does not count as the last one played.
  EXPECT_EQ(player.LastPlayedFactIndex(), -1);
}

TEST_F(ZorbitModelTest, TheContentsSavesAreTheStateRecordThenThePlanetRecords) {
  Prepare();
  Start();
  const auto account = Account();
  const auto data = content->GetServerSerializableData(*account);
  ASSERT_EQ(data.size(), 2u);
  // Compares the pointers, so the list must hold the very storages the content hands out. An entry
  // of another type casts to null and fails.
  EXPECT_EQ(std::dynamic_pointer_cast<ZorbitStateStorage>(data[0]),
            content->GetStateStorage(*account));
  EXPECT_EQ(std::dynamic_pointer_cast<ZorbitLevelStorage>(data[1]),
            content->GetLevelStorage(*account));
  EXPECT_TRUE(content->HasSavedData()) << "the start counted a session";
  content->ClearSavedData(*account);
  EXPECT_FALSE(content->HasSavedData());
}

}  // namespace
}  // namespace Velmoor::App::Zorbit::Testing
