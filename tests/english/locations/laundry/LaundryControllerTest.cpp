// The laundry's controller and last stage without the app: the level by start counter, the
// result tiers as the end shows them, a game that cannot be built (logged by name, one exit,
// nothing stored, gravity untouched) and the dryer's places.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "english/learning/GameCountersProvider.h"
#include "english/learning/PlayerModel.h"
#include "english/learning/WordStatisticProvider.h"
#include "english/locations/laundry/LaundryController.h"
#include "english/locations/laundry/LaundryGuessAndDryStage.h"
#include "english/locations/laundry/LaundryItemController.h"
#include "english/speech/RecognitionAvailabilityService.h"
#include "english/state/WordvaleGameState.h"
#include "framework/storage/FileStorageService.h"
#include "platform/assets/ScriptableObject.h"
#include "tests/english/locations/laundry/LaundryFixture.h"
#include "tests/english/speech/FakeRecognitionManager.h"
#include "tests/support/MapAssetProvider.h"

namespace Velmoor::App::Wordvale::Laundry::Testing {
namespace {

using Quarn::Service::ServiceContainer;
using Wordvale::Testing::FakeRecognitionManager;

// Checks the laundry in three parts: the controller's static rules, a start whose description
// cannot be loaded, and the drying stage on its own. The rules take descriptions built in memory
// and need no running game. The failing start runs a real controller over a service layer with
// counters and statistics set beforehand, then reads them back to see that they did not change.
// The drying tests build the stage's arguments by hand, let engine time run and work out from the
// final positions where each piece hangs.
Platform::Ref<LaundryLevelDescription> Level(std::int32_t maxStart, const std::string& id) {
  auto level = Platform::ScriptableObject::CreateInstance<LaundryLevelDescription>();
  level->Id = id;
  level->MaxStartCounter = maxStart;
  return level;
}

// These tests call only static functions of the controller, so no controller is built.
class LaundryRules : public LaundryFixture {};

TEST_F(LaundryRules, TheLevelIsTheFirstAboveTheStartCounterElseTheLast) {
  // MaxStartCounter is exclusive: with limits 2, 5 and 9, counter 1 still gives "a" but 2 already
  // gives "b". Counters 9 and 40 are above no level's reach except by the fallback to the last
  // one.
  const std::vector levels = {Level(2, "a"), Level(5, "b"), Level(9, "c")};
  for (const auto& [counter, id] : std::vector<std::pair<int, std::string>>{
           {0, "a"}, {1, "a"}, {2, "b"}, {8, "c"}, {9, "c"}, {40, "c"}})
    EXPECT_EQ(LaundryController::ChooseLevel(levels, counter)->Id, id) << counter;
  // With no levels there is no last one to fall back on, and the result is an empty reference.
  EXPECT_FALSE(LaundryController::ChooseLevel({}, 0));
}

TEST_F(LaundryRules, TiersFromZeroTwoAndFourShowBestGoodAndNotBad) {
  // The first number is the mistake count from which a tier applies, up to the next tier: 3
  // mistakes fall in the tier from 2, and 7 in the tier from 4.
  const std::vector<MiniGameResult> tiers = {{0, MiniGameResultStatus::Excellent, 30},
                                             {2, MiniGameResultStatus::Good, 20},
                                             {4, MiniGameResultStatus::NotBad, 10}};
  struct Case {
    int mistakes;
    const char* text;
    AnswerAnimationVariant answer;
    LaundryResultView::PhraseKind phrase;
  };
  // The animation and the phrase do not change together: the middle tier has the neutral animation
  // but still the good phrase.
  for (const Case c : {Case{0, "Best 0", AnswerAnimationVariant::RightAnswer1,
                            LaundryResultView::PhraseKind::Good},
                       Case{3, "Good 3", AnswerAnimationVariant::NeutralAnswer,
                            LaundryResultView::PhraseKind::Good},
                       Case{7, "Not bad 7", AnswerAnimationVariant::WrongAnswer,
                            LaundryResultView::PhraseKind::Bad}}) {
    const auto view = LaundryController::ResultViewFor(
        MiniGameResultUtils::GetResultByMistakeCount(tiers, c.mistakes));
    // The view's text is a pattern; the mistake count is filled in only here, giving for example
    // "Good 3".
    EXPECT_EQ(Base::Format(view.Text, c.mistakes), c.text);
    EXPECT_EQ(view.Answer, c.answer) << c.text;
    EXPECT_EQ(view.Phrase, c.phrase) << c.text;
  }
  // A missing result is accepted and gives an empty text and no animation.
  const auto none = LaundryController::ResultViewFor(std::nullopt);
  EXPECT_TRUE(none.Text.empty());
  EXPECT_FALSE(none.Answer);
}

TEST_F(LaundryRules, APieceIsNamedWithItsColourOnlyWhereTheLevelAsksForIt) {
  auto word = Platform::ScriptableObject::CreateInstance<WordDescription>();
  word->NameTextIds = {"Word_Shirt"};
  word->ColorTid = "Say_Color_Red";
  auto level = Level(5, "a");
  // The colour comes before the name. The level has not been changed yet, so this also shows that
  // colour questions are on by default.
  EXPECT_EQ(LaundryController::ColorAndNameTids(level.Get(), *word),
            (std::vector<std::string>{"Say_Color_Red", "Word_Shirt"}));
  // The word keeps its colour, so the level's switch alone removes it from the list.
  level->ColorQuestionEnabled = false;
  EXPECT_EQ(LaundryController::ColorAndNameTids(level.Get(), *word),
            std::vector<std::string>{"Word_Shirt"});
}

// Sets up the services the controller runs on and stores known progress, so that a failed start
// can be checked for side effects.
class LaundryControllerTest : public LaundryFixture {
 protected:
  static void SetUpTestSuite() {
    RegisterWordvaleGameTypes(Base::Reflection::Registry::Global());
    Velmoor::Testing::RegisterMapAssetProvider();
  }
  void SetUp() override {
    LaundryFixture::SetUp();
    // The provider is left empty, so the description's path in Run cannot be resolved.
    ServiceContainer::Add(ServiceContainer::PermanentLayerId,
                          std::make_shared<Velmoor::Testing::MapAssetProvider>());
    ServiceContainer::Add("WQK", std::make_shared<Code::Lib::Quarn::Storage::FileStorageService>(
                                     "wordvale-settings.json"));
    counters =
        ServiceContainer::Add("WQK", std::make_shared<GameCountersProvider>("WQK.GameCounters"));
    stats = ServiceContainer::Add("WQK", std::make_shared<WordStatisticProvider>());
    // Registered under the interface, so that code asking for the interface gets the fake.
    ServiceContainer::Add<IRecognitionManager>("WQK", std::make_shared<FakeRecognitionManager>());
    ServiceContainer::Add("WQK", std::make_shared<PlayerModel>());
    ServiceContainer::Add(
        "WQK", std::make_shared<RecognitionAvailabilityService>([] { return std::string(); }));
    // Initialised once all the layer's services are in, and before the counters and statistics are
    // written.
    ServiceContainer::InitializeLayer("WQK");
    // The values differ from zero, so both a reset and an extra count would show up in the test.
    counters->SetCounterValue("Laundry", "Start", 4);
    counters->SetCounterValue("Laundry", "NextItemIndex", 2);
    stats->SetParameter("Say_Shirt", WordStatisticParameterName::TotalCorrectAnswers, 3);
  }
  void TearDown() override {
    // Runs before the services go. The test below has already disposed the controller itself, so
    // Dispose must accept a second call.
    if (controller) controller->Dispose();
    controller.reset();
    if (ServiceContainer::HasLayer("WQK")) ServiceContainer::Dispose("WQK");
    ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
    // The general description is held statically and would otherwise carry over into the next
    // test.
    WordvaleGameState::SetGeneralDescription({});
    LaundryFixture::TearDown();
  }
  // Builds a header whose description path leads nowhere and starts the controller with it.
  void Run() {
    auto header = Platform::ScriptableObject::CreateInstance<MiniGameHeaderDescription>();
    header->miniGameType = MiniGameType::Laundry;
    header->MiniGameName = "Laundry";
    header->MiniGameDescription =
        Quarn::Engine::AssetReference<MiniGameDescription>("Assets/Laundry/Missing.asset");
    controller = std::make_shared<LaundryController>(header);
    // Subscribed before Initialize, because the exit is raised during that call; a later
    // subscription would miss it.
    exit = controller->Exit().Subscribe([this] { ++exits; });
    controller->Initialize();
  }

  std::shared_ptr<GameCountersProvider> counters;
  std::shared_ptr<WordStatisticProvider> stats;
  std::shared_ptr<LaundryController> controller;
  Base::Subscription exit;
  int exits = 0;
};

TEST_F(LaundryControllerTest, ABrokenDescriptionIsLoggedByNameAndLeadsBackWithNothingStored) {
  Run();
  // No frame has been stepped since Run, so the exit came from Initialize itself, and exactly
  // once.
  EXPECT_EQ(exits, 1);
  // The message must contain the path, so that the log tells which asset is missing.
  EXPECT_TRUE(ExpectLog("The laundry has no description (\"Assets/Laundry/Missing.asset\"",
                        Platform::LogType::Error));
  EXPECT_FALSE(controller->CurrentStage());
  // Disposed before the values are read, so that anything stored on disposal would be caught as
  // well.
  controller->Dispose();
  EXPECT_EQ(counters->GetCounterValue("Laundry", "Start"), 4);
  EXPECT_EQ(counters->GetCounterValue("Laundry", "NextItemIndex"), 2);
  EXPECT_EQ(stats->GetParameter("Say_Shirt", WordStatisticParameterName::TotalCorrectAnswers), 3);
  // Gravity is global to the physics; a failed start has to leave it at its usual value.
  EXPECT_EQ(Platform::Physics2D::Gravity(), Platform::Vector2(0, -9.81f));
}

class LaundryDryTest : public LaundryFixture {
 protected:
  // Builds a room with a dryer and the given number of pieces and places, which lets a test choose
  // more pieces than places.
  std::shared_ptr<LaundryStageArgs> Args(int pieces, int places) {
    auto args = std::make_shared<LaundryStageArgs>();
    const auto room = CreateObject("Room");
    args->Location = room->AddComponent<LaundryLocationHierarchy>();
    const auto dryerObject = CreateObject("Dryer", room->Transform());
    dryerObject->Transform()->SetPosition({14, 2, 0});
    const auto dryer = dryerObject->AddComponent<LaundryDryerHierarchy>();
    // Places are relative to the dryer and 2 units apart: three of them lie at x = -2, 0 and 2,
    // which is 12, 14 and 16 in the world.
    for (int i = 0; i < places; ++i) dryer->Places.push_back({-2.0f + 2.0f * i, 0, 0});
    args->Location->Dryer = dryer;
    for (int i = 0; i < pieces; ++i)
      args->CollectedItems.push_back(std::make_shared<LaundryItemController>(
          nullptr, MakePiece("Piece" + std::to_string(i), 0, {9, -2, 0}), i, nullptr, nullptr));
    return args;
  }
  // Where each piece hangs: its line point relative to the dryer.
  static std::vector<float> HungAt(const LaundryStageArgs& args) {
    std::vector<float> xs;
    for (const auto& item : args.CollectedItems) {
      // The line point is the piece's position plus its DryPosition. Taking away the dryer's x of
      // 14 makes the result comparable with the place list.
      const auto p = item->ItemTransform()->Position() + item->Hierarchy()->DryPosition;
      xs.push_back(p.x - 14);
    }
    return xs;
  }
};

// This fixture adds no speech services, so the stage has to hang the pieces without asking about
// them.
TEST_F(LaundryDryTest, WithoutSpeechNoPieceIsAskedAndEachHangsOnItsOwnPlace) {
  auto args = Args(3, 3);
  auto stage = std::make_shared<LaundryGuessAndDryStage>(args);
  std::vector<int> completed;
  auto done = stage->Completed().Subscribe([&](std::int32_t m) { completed.push_back(m); });
  stage->Start();
  // Long enough for all three pieces to be hung one after the other.
  StepSeconds(10);
  // Comparing the whole list checks two things: completion comes exactly once, and it reports 0
  // mistakes.
  ASSERT_EQ(completed, std::vector<int>{0});
  EXPECT_FALSE(stage->Conversation());
  const auto xs = HungAt(*args);
  // A set drops duplicates, so a size of 3 means no two pieces share a place.
  EXPECT_EQ(std::set<float>(xs.begin(), xs.end()).size(), 3u);
  for (const float x : xs) EXPECT_TRUE(x == -2 || x == 0 || x == 2) << x;
  stage->Dispose();
}

// With 3 pieces on 2 places the third starts again at the first place, so its x equals the first
// piece's while the first two differ.
TEST_F(LaundryDryTest, ADryerWithFewerPlacesThanPiecesReusesItsPlacesInOrder) {
  auto args = Args(3, 2);
  auto stage = std::make_shared<LaundryGuessAndDryStage>(args);
  int completed = 0;
  auto done = stage->Completed().Subscribe([&](std::int32_t) { ++completed; });
  stage->Start();
  StepSeconds(10);
  EXPECT_EQ(completed, 1);
  const auto xs = HungAt(*args);
  // Stops the test here if a piece is missing, as the lines below index the list directly.
  ASSERT_EQ(xs.size(), 3u);
  EXPECT_NE(xs[0], xs[1]);
  EXPECT_EQ(xs[2], xs[0]);
  stage->Dispose();
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Laundry::Testing
