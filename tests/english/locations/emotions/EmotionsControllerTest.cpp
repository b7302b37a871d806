// The emotions controller with the English layer's services: a game it cannot build (no
// description, a conversation missing) is logged by name and leads straight back to the hub
// with the counters and statistics as they were.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/reflection/Registry.h"
#include "english/WordvaleGameTypes.h"
#include "english/conversations/ConversationDescription.h"
#include "english/learning/GameCountersProvider.h"
#include "english/learning/PlayerModel.h"
#include "english/learning/WordStatisticProvider.h"
#include "english/locations/emotions/EmotionsController.h"
#include "english/speech/RecognitionAvailabilityService.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/storage/FileStorageService.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/testing/EngineTest.h"
#include "tests/english/speech/FakeRecognitionManager.h"
#include "tests/support/MapAssetProvider.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using Quarn::Service::ServiceContainer;
using namespace Emotions;

// Runs a real EmotionsController over hand-made services and in-memory assets, and reads the
// outcome from the Exit event, the log and the stored numbers. SetUp fills the permanent and "WQK"
// layers and seeds a counter and a statistic. A test then prepares a header, Run drives the
// controller through Initialize, and ExpectNothingStored compares the seeds. The services must be
// in place before Run, since the controller already reaches its verdict during Initialize.
// TearDown takes everything down in the reverse order.
class EmotionsControllerTest : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterWordvaleGameTypes(Base::Reflection::Registry::Global());
    Velmoor::Testing::RegisterMapAssetProvider();
    // The provider lives in the permanent layer and the rest in "WQK", so TearDown has to dispose
    // of two layers. The typed pointer is kept because tests add assets to its map later.
    provider = ServiceContainer::Add(ServiceContainer::PermanentLayerId,
                                     std::make_shared<Velmoor::Testing::MapAssetProvider>());
    ServiceContainer::Add("WQK", std::make_shared<Code::Lib::Quarn::Storage::FileStorageService>(
                                     "wordvale-settings.json"));
    counters =
        ServiceContainer::Add("WQK", std::make_shared<GameCountersProvider>("WQK.GameCounters"));
    stats = ServiceContainer::Add("WQK", std::make_shared<WordStatisticProvider>());
    ServiceContainer::Add<IRecognitionManager>("WQK", std::make_shared<FakeRecognitionManager>());
    ServiceContainer::Add("WQK", std::make_shared<PlayerModel>());
    ServiceContainer::Add(
        "WQK", std::make_shared<RecognitionAvailabilityService>([] { return std::string(); }));
    ServiceContainer::InitializeLayer("WQK");
    // The seeds are not zero, so both kinds of damage show: a counted start would read 5 and a
    // cleared store 0, and neither equals 4.
    counters->SetCounterValue("Emotions", "Start", 4);
    stats->SetParameter("Say_Happy", WordStatisticParameterName::TotalCorrectAnswers, 2);
  }
  // The controller goes first, while the services it was started with still exist, then "WQK",
  // then the permanent layer. It may be null here, when a test has already released it. The
  // general description is global state and would otherwise reach the next test.
  void TearDown() override {
    if (controller) controller->Dispose();
    controller.reset();
    if (ServiceContainer::HasLayer("WQK")) ServiceContainer::Dispose("WQK");
    ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
    WordvaleGameState::SetGeneralDescription({});
    EngineTest::TearDown();
  }
  // The subscription has to come before Initialize: the exit is raised inside that call, and the
  // tests read the number of exits right after Run without stepping any frames.
  void Run(Platform::Ref<MiniGameHeaderDescription> header) {
    controller = std::make_shared<EmotionsController>(std::move(header));
    exit = controller->Exit().Subscribe([this] { ++exits; });
    controller->Initialize();
  }
  // MiniGameDescription stays unset, which is the whole setup of the test without a description.
  static Platform::Ref<MiniGameHeaderDescription> Header() {
    auto header = Platform::ScriptableObject::CreateInstance<MiniGameHeaderDescription>();
    header->miniGameType = MiniGameType::Emotions;
    header->MiniGameName = "Emotions";
    return header;
  }
  void ExpectNothingStored() {
    EXPECT_EQ(counters->GetCounterValue("Emotions", "Start"), 4);
    EXPECT_EQ(stats->GetParameter("Say_Happy", WordStatisticParameterName::TotalCorrectAnswers), 2);
  }

  // A description with every conversation of its record, at the header's path.
  Platform::Ref<MiniGameHeaderDescription> HeaderWithDescription() {
    // Each call makes a fresh description and overwrites the asset at the same path, so damage
    // done to an earlier one does not carry over. The member gives the test a handle to change it
    // before Run.
    description = Platform::ScriptableObject::CreateInstance<EmotionsDescription>();
    auto& talks = description->Conversations;
    for (auto* field : {&talks.Intro, &talks.WhatEmotionPemmoShows, &talks.CorrectEmotionChosen,
                        &talks.RepeatEmotionConversation, &talks.SayEmotionIntroConversation,
                        &talks.SayEmotionConversation, &talks.FinalConversation})
      *field = Platform::ScriptableObject::CreateInstance<ConversationDescription>();
    // The reference below finds the description by this exact path, so the two strings must stay
    // equal.
    provider->Assets["Assets/Emotions/Description.asset"] = description;
    auto header = Header();
    header->MiniGameDescription =
        Quarn::Engine::AssetReference<MiniGameDescription>("Assets/Emotions/Description.asset");
    return header;
  }

  std::shared_ptr<Velmoor::Testing::MapAssetProvider> provider;
  Platform::Ref<EmotionsDescription> description;
  std::shared_ptr<GameCountersProvider> counters;
  std::shared_ptr<WordStatisticProvider> stats;
  std::shared_ptr<EmotionsController> controller;
  // Its handler captures the fixture and raises the number of exits, so a test that runs several
  // controllers drops it between the runs.
  Base::Subscription exit;
  int exits = 0;
};

TEST_F(EmotionsControllerTest, WithoutItsDescriptionTheGameLogsAndLeadsBack) {
  Run(Header());
  EXPECT_EQ(exits, 1);
  EXPECT_TRUE(ExpectLog("The emotions game has no description", Platform::LogType::Error));
  // No stage was begun before the game gave up.
  EXPECT_FALSE(controller->CurrentStage());
  ExpectNothingStored();
}

TEST_F(EmotionsControllerTest, AMissingConversationIsNamedAndLeadsBack) {
  using Field = Platform::Ref<ConversationDescription> EmotionsConversations::*;
  // Pairs a pointer to the member with the name expected in the log, so a renamed field has to be
  // changed in both halves of its pair.
  const std::vector<std::pair<Field, std::string>> fields = {
      {&EmotionsConversations::Intro, "Intro"},
      {&EmotionsConversations::WhatEmotionPemmoShows, "WhatEmotionPemmoShows"},
      {&EmotionsConversations::CorrectEmotionChosen, "CorrectEmotionChosen"},
      {&EmotionsConversations::RepeatEmotionConversation, "RepeatEmotionConversation"},
      {&EmotionsConversations::SayEmotionIntroConversation, "SayEmotionIntroConversation"},
      {&EmotionsConversations::SayEmotionConversation, "SayEmotionConversation"},
      {&EmotionsConversations::FinalConversation, "FinalConversation"}};
  for (const auto& [field, name] : fields) {
    auto header = HeaderWithDescription();
    // Only this field is emptied and the other six stay filled, so the message can name no other.
    // The provider hands out the same object, which is why the change counts as long as it comes
    // before Run.
    description->Conversations.*field = nullptr;
    Run(header);
    EXPECT_EQ(exits, 1) << name;
    // The count must be exactly one: a second report of the same gap would fail too.
    EXPECT_EQ(CountLog("The emotions game has no conversation " + name +
                           " (EmotionsDescription.Conversations); back to the hub",
                       Platform::LogType::Error),
              1)
        << name;
    EXPECT_FALSE(controller->CurrentStage());
    ExpectNothingStored();
    // Every round clears what it left behind. Without the reset of exits the second round would
    // read 2, and without ClearLog old messages would stay among the new ones.
    controller->Dispose();
    controller.reset();
    exit.Dispose();
    exits = 0;
    ClearLog();
  }
  // With all of them the description passes on to the next piece it needs.
  Run(HeaderWithDescription());
  EXPECT_EQ(CountLog("The emotions game has no conversation"), 0);
  // The general description is never set in this fixture, so this is the next stop. Reaching it
  // proves that the check of the conversations ran and passed, which the zero count above could
  // not show alone.
  EXPECT_TRUE(ExpectLog("The emotions game has no general description", Platform::LogType::Error));
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
