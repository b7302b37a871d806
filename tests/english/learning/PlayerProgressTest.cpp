// Player progress: levels and experience from mini-game results, the rest mode counted from the
// recognizer, the play history's priority list, the result tiers and what the mini-game base
// gives its locations.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "base/TimeSpan.h"
#include "english/avatar/AvatarDescription.h"
#include "english/content/GeneralDescription.h"
#include "english/learning/GameCountersProvider.h"
#include "english/learning/MiniGameController.h"
#include "english/learning/MiniGameResult.h"
#include "english/learning/MiniGamesPlayHistoryModel.h"
#include "english/learning/PlayerModel.h"
#include "english/learning/WordStatisticProvider.h"
#include "english/speech/RecognitionAvailabilityService.h"
#include "platform/assets/ScriptableObject.h"
#include "shell/app/EngineEventProxy.h"
#include "tests/english/learning/LearningFixture.h"
#include "tests/english/speech/FakeRecognitionManager.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using Quarn::Service::ServiceContainer;
using Status = MiniGameResultStatus;

// Drives the player model with mini-game results and with recognitions raised on a fake
// recognizer, then checks levels, rest mode and the games the play history puts forward. Start
// fills the layer, initializes it and subscribes; it has to follow a Restart before the services
// are used again, since the old ones went with the old layer. A level gained by the player lists
// games in the history, and a player reset clears history and statistics. The clock moves by
// Advance, while StepSeconds runs the engine.
MiniGameResult Result(std::int64_t experience) { return {0, Status::Excellent, experience}; }

class PlayerProgressTest : public LearningTest {
 protected:
  void SetUp() override {
    LearningTest::SetUp();
    description = Platform::ScriptableObject::CreateInstance<GeneralDescription>();
    description->MutableRecognitionSettings().RecognitionPeriodSettings = {20, 60};
    // List order shows in the priority list: Market comes before Bathroom at level 1. Level 2 adds
    // Drawing; Laundry waits for level 3.
    for (const auto& [name, level] : std::vector<std::pair<std::string, int>>{
             {"Market", 1}, {"Bathroom", 1}, {"Drawing", 2}, {"Laundry", 3}}) {
      auto header = Platform::ScriptableObject::CreateInstance<MiniGameHeaderDescription>();
      header->MiniGameName = name;
      header->MinimalAvatarLevel = level;
      description->MiniGames.push_back(header);
    }
    // Static state that the base fixture's TearDown clears, so it is set for each test, and before
    // Start, whose model may read its levels from here.
    WordvaleGameState::SetGeneralDescription(description);
  }

  // The layer as the game fills it, with a recognizer the test speaks through.
  // Without a table the model reads the general description's avatar levels.
  void Start(std::optional<PlayerLevelTable> table = PlayerLevelTable{{0, 100, 200}, 3},
             std::function<void()> addMore = {}) {
    // The move takes the table's contents but leaves the optional engaged, so the test of table
    // below still tells whether one was given.
    if (table) levels = std::move(*table);
    recognizer = std::make_shared<FakeRecognitionManager>();
    Add(std::make_shared<EngineEventProxy>());
    // The explicit Func type gives both branches a common type; a bare lambda and nullptr have
    // none.
    player = Add(std::make_shared<PlayerModel>(
        table ? Base::Func<PlayerLevelTable>([this] { return levels; }) : nullptr,
        [this] { ++sleepReports; }));
    history = Add(std::make_shared<MiniGamesPlayHistoryModel>());
    stats = Add(std::make_shared<WordStatisticProvider>());
    counters = Add(std::make_shared<GameCountersProvider>("WQK.GameCounters"));
    ServiceContainer::Add<IRecognitionManager>(kLayer, recognizer);
    if (addMore) addMore();
    Initialize();
    // Drops what an earlier Start in the same test recorded. Subscribing after Initialize keeps
    // anything announced during start-up out of the list. The counts modelChanges and sleepReports
    // are not cleared and run on through the test.
    levelEvents.clear();
    levelSubscription = player->ActionLevelIncreased().Subscribe(
        [this](std::int32_t level) { levelEvents.push_back(level); });
    modelSubscription = player->ModelChanged().Subscribe([this] { ++modelChanges; });
  }
  std::vector<std::string> Priority() {
    const auto games = history->GetPriorityPlayGames();
    return {games.begin(), games.end()};
  }

  Platform::Ref<GeneralDescription> description;
  PlayerLevelTable levels;
  std::shared_ptr<FakeRecognitionManager> recognizer;
  std::shared_ptr<PlayerModel> player;
  std::shared_ptr<MiniGamesPlayHistoryModel> history;
  std::shared_ptr<WordStatisticProvider> stats;
  std::shared_ptr<GameCountersProvider> counters;
  std::vector<std::int32_t> levelEvents;
  int modelChanges = 0;
  int sleepReports = 0;
  Base::Subscription levelSubscription, modelSubscription;
};

TEST_F(PlayerProgressTest, ExperiencePastTwoThresholdsRaisesTwoLevelsAndStopsAtTheLast) {
  Start();
  player->AddResult(Result(50));
  EXPECT_EQ(player->AvatarLevel(), 1);
  EXPECT_FLOAT_EQ(player->GetExperience(), 0.5f);

  player->AddResult(Result(300));  // 350 - 100 = 250 >= 200: a second level, the last one
  EXPECT_EQ(player->AvatarLevel(), 3);
  // 250 - 200 leaves 50, but the last level holds no experience, so the rest is dropped.
  EXPECT_EQ(player->Experience(), 0);
  EXPECT_TRUE(player->MaxLevelReached());
  EXPECT_EQ(levelEvents, (std::vector<std::int32_t>{2, 3}));
  EXPECT_EQ(Stored(PlayerModel::PlayerPropertyName),
            nlohmann::json::parse(R"({"Level": 3, "Experience": 0})"));
  EXPECT_TRUE(ExpectLog("[PlayerModel] Level increased to 3"));

  // At the top nothing is added, yet the model announces the result.
  const int before = modelChanges;
  player->AddResult(Result(40));
  EXPECT_EQ(player->Experience(), 0);
  EXPECT_EQ(modelChanges, before + 1);
  EXPECT_FLOAT_EQ(player->GetExperience(), 0.0f);
}

TEST_F(PlayerProgressTest, TheLevelsComeFromTheAvatarDescriptionByListIndex) {
  auto avatar = Platform::ScriptableObject::CreateInstance<AvatarDescription>();
  avatar->AvatarLevels = {{1, 0, {}}, {2, 100, {}}, {3, 200, {}}};
  description->AvatarDescription = avatar;
  // No table: the model gets a null function and takes the levels from the avatar description,
  // which has to be in place by now.
  Start(std::nullopt);
  EXPECT_EQ(player->MaxLevel(), 3);
  player->AddResult(Result(150));  // level 1 reads entry 1: 100
  EXPECT_EQ(player->AvatarLevel(), 2);
  EXPECT_FLOAT_EQ(player->GetExperience(), 0.25f);  // 50 of entry 2's 200
}

TEST_F(PlayerProgressTest, ABrokenLevelTableNeitherReadsPastItNorDividesByZero) {
  // First case: 500 - 100 = 400 at level 2, where entry 2 is missing, so the climb stops below the
  // maximum of 3 and the 400 stay. Second case: entry 1 is zero, so no level is gained and all 500
  // stay. In both the progress fraction reads 0.
  const struct {
    const char* name;
    PlayerLevelTable table;
    std::int32_t level;
    std::int64_t experience;
  } cases[] = {
      {"the last level beyond the list", {{0, 100}, 3}, 2, 400},
      {"a threshold of zero", {{0, 0, 200}, 3}, 1, 500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    // An error logged by the first case would otherwise satisfy the log check in the second.
    ClearLog();
    Start(c.table);
    player->AddResult(Result(500));
    EXPECT_EQ(player->AvatarLevel(), c.level);
    EXPECT_EQ(player->Experience(), c.experience);
    EXPECT_FLOAT_EQ(player->GetExperience(), 0.0f);
    EXPECT_TRUE(ExpectLog("[PlayerModel]", Platform::LogType::Error));
    // The file survives Restart, so the level stored here would carry into the next case.
    player->Reset();
  }
}

TEST_F(PlayerProgressTest, TheTwentyFirstRecognitionRestsThePlayerUntilAQuietPeriodPassed) {
  Start();
  StepSeconds(1.1f);  // the first check resets a counter never stored
  EXPECT_EQ(Stored(PlayerModel::RecognitionCounterPropertyName)["Counter"], 0);
  // The engine stepped 1.1 s but the clock is stopped, so the stored time is still the fixture's
  // start. That is why the waits below need both Advance and StepSeconds.
  EXPECT_EQ(Stored(PlayerModel::RecognitionCounterPropertyName)["LastUpdateTime"],
            "2026-12-30T10:00:00Z");

  for (int i = 0; i < 20; ++i) recognizer->RecognitionStarted().Raise(1.0f, "tag");
  EXPECT_FALSE(player->IsResting());
  recognizer->RecognitionStarted().Raise(1.0f, "tag");
  EXPECT_TRUE(player->IsResting());
  EXPECT_EQ(Stored(PlayerModel::SleepByRecognitionCounterPropertyName), true);
  recognizer->RecognitionStarted().Raise(1.0f, "tag");
  StepSeconds(2.1f);
  EXPECT_EQ(sleepReports, 1);

  // Each recognition refreshes the time: 50 s, one more, 50 s is no quiet minute.
  clock.Advance(Base::TimeSpan::FromSeconds(50));
  recognizer->RecognitionStarted().Raise(1.0f, "tag");
  clock.Advance(Base::TimeSpan::FromSeconds(50));
  StepSeconds(1.1f);
  EXPECT_TRUE(player->IsResting());

  // 50 + 11 = 61 s since the last recognition, past the sixty set in SetUp.
  clock.Advance(Base::TimeSpan::FromSeconds(11));
  StepSeconds(1.1f);
  EXPECT_FALSE(player->IsResting());
  EXPECT_EQ(player->RecognitionCount(), 0);
  EXPECT_EQ(Stored(PlayerModel::SleepByRecognitionCounterPropertyName), false);
  EXPECT_EQ(sleepReports, 1);

  // Kept across runs, and by a player reset.
  for (int i = 0; i < 3; ++i) recognizer->RecognitionStarted().Raise(1.0f, "tag");
  player->Reset();
  Restart();
  Start();
  EXPECT_EQ(player->RecognitionCount(), 3);
}

TEST_F(PlayerProgressTest, NewlyReachedLevelsPutTheirGamesFirstUntilTheyArePlayed) {
  Start();
  // A first start counts as reaching level 1.
  EXPECT_EQ(Priority(), (std::vector<std::string>{"Market", "Bathroom"}));
  player->AddResult(Result(100));
  EXPECT_EQ(Priority(), (std::vector<std::string>{"Market", "Bathroom", "Drawing"}));

  history->OnLevelReached(1);  // Market and Bathroom listed twice
  // The list is Market, Bathroom, Drawing, Market, Bathroom here; playing Market removes both its
  // entries, while the doubled Bathroom stays.
  history->IncreaseGamePlayCounter("Market");
  EXPECT_EQ(Priority(), (std::vector<std::string>{"Bathroom", "Drawing", "Bathroom"}));
  EXPECT_EQ(history->History(), (std::vector<MiniGameHistoryData>{{"Market", 1}}));
  EXPECT_EQ(Stored(MiniGamesPlayHistoryModel::PropertyName)["History"],
            nlohmann::json::parse(R"([{"Name": "Market", "PlayCounter": 1}])"));

  // A played history is not level 1 again at the next start.
  Restart();
  Start();
  EXPECT_EQ(Priority(), (std::vector<std::string>{"Bathroom", "Drawing", "Bathroom"}));

  // Reset: level 1, no history, no statistics; level 0 lists no game until the next start.
  stats->AddCorrectPick("Say_Cat");
  player->SetStartConversationPlayed(true);
  player->Reset();
  // Reset announces 0 to listeners although AvatarLevel reads 1 afterwards.
  EXPECT_EQ(levelEvents.back(), 0);
  EXPECT_EQ(player->AvatarLevel(), 1);
  EXPECT_FALSE(player->StartConversationPlayed());
  EXPECT_TRUE(stats->IsNew("Say_Cat"));
  EXPECT_TRUE(Priority().empty());
  Restart();
  Start();
  EXPECT_EQ(Priority(), (std::vector<std::string>{"Market", "Bathroom"}));
}

// A tier holds from its own mistake count until the next one's: 4 is below 5 and stays Good, 5 is
// NotBad. Counts below the first tier get the first, counts past the last get the last.
TEST(MiniGameResultTest, TheMistakeCountPicksTheTierWhoseSuccessorStartsAboveIt) {
  const std::vector<MiniGameResult> tiers = {
      {0, Status::Excellent, 30}, {2, Status::Good, 20}, {5, Status::NotBad, 10}};
  const struct {
    std::int32_t mistakes;
    Status status;
  } cases[] = {{-1, Status::Excellent}, {0, Status::Excellent}, {1, Status::Excellent},
               {2, Status::Good},       {4, Status::Good},      {5, Status::NotBad},
               {40, Status::NotBad}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mistakes);
    EXPECT_EQ(MiniGameResultUtils::GetResultByMistakeCount(tiers, c.mistakes)->Status, c.status);
  }
  const std::vector<MiniGameResult> single = {{3, Status::Good, 5}};
  // A lone tier answers even below its own count of 3; an empty list gives nullopt.
  EXPECT_EQ(MiniGameResultUtils::GetResultByMistakeCount(single, 0), single[0]);
  EXPECT_EQ(MiniGameResultUtils::GetResultByMistakeCount({}, 0), std::nullopt);
}

// Records the hooks in call order, so the test can tell that initializing the layer runs
// OnInitialize before OnBundlesLoaded and neither button hook.
class TestMiniGame final : public MiniGameController {
 public:
  using MiniGameController::MiniGameController;
  std::vector<std::string> calls;

 protected:
  void OnInitialize() override { calls.push_back("OnInitialize"); }
  void OnBundlesLoaded() override { calls.push_back("OnBundlesLoaded"); }
  void OnCompleteButtonClicked() override { calls.push_back("Complete"); }
  void OnResetButtonClicked() override { calls.push_back("Reset"); }
};

TEST_F(PlayerProgressTest, AMiniGameKeepsItsCountersUnderItsNameAndIsOfflineWhileThePlayerRests) {
  Start(PlayerLevelTable{{0, 100, 200}, 3}, [this] {
    Add(std::make_shared<RecognitionAvailabilityService>(
        [] { return std::string("http://127.0.0.1:1/v1/speech:recognize"); }));
  });
  auto header = Platform::ScriptableObject::CreateInstance<MiniGameHeaderDescription>();
  header->MiniGameName = "Market";
  auto game = std::make_shared<TestMiniGame>(header);
  // The game lives in a layer of its own, yet its counters land in the provider of the WQK layer,
  // under the header's MiniGameName.
  ServiceContainer::Add<MiniGameController>("MarketLayer", game);
  ServiceContainer::InitializeLayer("MarketLayer");
  EXPECT_EQ(game->calls, (std::vector<std::string>{"OnInitialize", "OnBundlesLoaded"}));

  game->SetStartCounter(3);
  game->SetNextItemIndex(7);
  EXPECT_EQ(counters->GetCounterValue("Market", "Start"), 3);
  EXPECT_EQ(counters->GetCounterValue("Market", "NextItemIndex"), 7);

  EXPECT_FALSE(game->OfflineMode());
  for (int i = 0; i < 21; ++i) recognizer->RecognitionStarted().Raise(1.0f, "tag");
  // Recognition itself is still available, so it is the rest, begun by the twenty-first
  // recognition, that turns the game offline.
  EXPECT_TRUE(game->RecognitionAvailabilityService()->Available());
  EXPECT_TRUE(game->OfflineMode());

  int exits = 0;
  auto exit = game->Exit().Subscribe([&] { ++exits; });
  game->InvokeExit();
  EXPECT_EQ(exits, 1);
  // LearningTest closes its WQK layer only, so this one is ended here.
  ServiceContainer::Dispose("MarketLayer");
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
