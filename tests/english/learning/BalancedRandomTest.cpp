// Balanced random bags and game counters: a bag deals each number once per pass and never the
// same twice in a row, across refills and restarts; counters read 0 until set and announce only
// real changes. Both are kept in the English game's settings file.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

#include "english/learning/BalancedRandomProvider.h"
#include "english/learning/GameCountersProvider.h"
#include "platform/engine/Random.h"
#include "tests/english/learning/LearningFixture.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

// Runs both providers against the fixture's real settings file and checks them by their own
// answers and by the JSON that reached the file. A test adds its provider to the layer,
// initializes the layer and only then calls it. Restart disposes the layer but leaves the file, so
// the provider has to be added again and gets its earlier state back through storage.
constexpr const char* kBags = "WQk.BalancedRandom";
constexpr const char* kCounters = "WQK.GameCounters";

class BalancedRandomTest : public LearningTest {
 protected:
  // The provider has to join the layer before Initialize. After Restart the old pointer belongs to
  // a disposed layer, so callers come through here again to replace it.
  std::shared_ptr<BalancedRandomProvider> StartBags() {
    bags = Add(std::make_shared<BalancedRandomProvider>(kBags));
    Initialize();
    return bags;
  }
  std::shared_ptr<BalancedRandomProvider> bags;
};

TEST_F(BalancedRandomTest, EveryPassDealsAPermutationAndNoNumberTwiceInARowAcrossRestarts) {
  for (int seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    Platform::Random::InitState(seed);
    Restart();
    StartBags();
    // The file outlives Restart, so without this a seed would begin with the bag and last number
    // the seed before it stored.
    bags->ResetAll();
    std::vector<int> dealt;
    for (int pass = 0; pass < 4; ++pass) {
      // Every other pass begins in a new run of the game, reading the stored bag back.
      if (pass % 2 == 1) {
        // Three draws use up a bag of three, so the restarts before passes 1 and 3 fall on a
        // refill: the last number dealt has to come back from the file.
        Restart();
        StartBags();
      }
      for (int i = 0; i < 3; ++i) dealt.push_back(bags->CalculateNext("pick:3"));
    }
    for (std::size_t pass = 0; pass < 4; ++pass) {
      std::vector<int> one(dealt.begin() + 3 * pass, dealt.begin() + 3 * pass + 3);
      std::sort(one.begin(), one.end());
      EXPECT_EQ(one, (std::vector<int>{0, 1, 2})) << "pass " << pass;
    }
    // Starting at 1 compares across the joins too: pairs 2-3, 5-6 and 8-9 straddle a refill, the
    // first and last of them a restart as well.
    for (std::size_t i = 1; i < dealt.size(); ++i) EXPECT_NE(dealt[i], dealt[i - 1]) << i;
  }
}

TEST_F(BalancedRandomTest, CheckTellsTheCurrentNumberWithoutMovingTheBag) {
  StartBags();
  const int first = bags->CalculateNext("hello:3");
  for (int round = 0; round < 2; ++round) {
    int matches = 0;
    for (int v = 0; v < 3; ++v) matches += bags->Check("hello:3", v) ? 1 : 0;
    EXPECT_EQ(matches, 1);
    EXPECT_TRUE(bags->Check("hello:3", first));
    EXPECT_EQ(bags->GetCurrent("hello:3"), first);
  }
  // Stored as the authored shape: previous number, size, numbers left (current first).
  const nlohmann::json stored = Stored(kBags)["hello:3"];
  EXPECT_EQ(stored["PreviousValue"], -1);
  EXPECT_EQ(stored["MaxValue"], 3);
  // The number in play stays in the list until the next draw, so one draw from a fresh bag leaves
  // all three.
  ASSERT_EQ(stored["Values"].size(), 3u);
  EXPECT_EQ(stored["Values"][0], first);
}

TEST_F(BalancedRandomTest, ABagOfOneAndABagWithoutASizeDealOnlyZero) {
  StartBags();
  for (const char* name : {"single:1", "greeting", "greeting:", "greeting:x", "greeting:0"}) {
    SCOPED_TRACE(name);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(bags->CalculateNext(name), 0);
  }
  EXPECT_TRUE(ExpectLog("Random name \"greeting\" holds no size after \":\"; it deals 0",
                        Platform::LogType::Error));
  // Only the part between the first and second colon counts: 12, not 3.
  EXPECT_EQ(BalancedRandomProvider::ParseSize("label:12:3"), 12);
}

TEST_F(BalancedRandomTest, DamagedStoredBagsStartEmptyAndTheirTextIsKeptAside) {
  WriteFile(R"({"WQk.BalancedRandom": "{\"hello:3\": 7}"})");
  // The file is written first because Restart opens the storage anew. The outer JSON is valid;
  // only the bag inside the string is wrong, a 7 where an object belongs.
  Restart();
  StartBags();
  const int first = bags->CalculateNext("hello:3");
  EXPECT_GE(first, 0);
  EXPECT_LT(first, 3);
  EXPECT_EQ(File()["WQk.BalancedRandom.corrupt"], R"({"hello:3": 7})");
  EXPECT_EQ(Stored(kBags)["hello:3"]["MaxValue"], 3);
}

TEST_F(BalancedRandomTest, CountersReadZeroUntilSetAndAnnounceOnlyChanges) {
  auto counters = Add(std::make_shared<GameCountersProvider>(kCounters));
  Initialize();
  std::vector<std::tuple<std::string, std::string, int>> changes;
  auto subscription = counters->CounterChanged().Subscribe(
      [&](const std::string& game, const std::string& counter, std::int32_t value) {
        changes.emplace_back(game, counter, value);
      });
  EXPECT_EQ(counters->GetCounterValue("Market", "Start"), 0);
  EXPECT_EQ(Stored(kCounters), nlohmann::json::object());

  counters->SetCounterValue("Market", "Start", 2);
  // The same value again raises no event, so changes holds two entries after three calls.
  counters->SetCounterValue("Market", "Start", 2);
  counters->SetCounterValue("Drawing", "LastLevelOpened", 5);
  EXPECT_EQ(changes, (std::vector<std::tuple<std::string, std::string, int>>{
                         {"Market", "Start", 2}, {"Drawing", "LastLevelOpened", 5}}));
  EXPECT_EQ(
      Stored(kCounters),
      nlohmann::json::parse(R"({"Market": {"Start": 2}, "Drawing": {"LastLevelOpened": 5}})"));

  // A new run reads them back; Reset clears every game.
  subscription.Dispose();
  Restart();
  counters = Add(std::make_shared<GameCountersProvider>(kCounters));
  Initialize();
  EXPECT_EQ(counters->GetCounterValue("Market", "Start"), 2);
  counters->Reset();
  EXPECT_EQ(counters->GetCounterValue("Drawing", "LastLevelOpened"), 0);
  EXPECT_EQ(Stored(kCounters), nlohmann::json::object());
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
