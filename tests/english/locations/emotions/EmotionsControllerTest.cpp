// The emotions controller with the English layer's services: a game it cannot build is logged
// by name and leads straight back to the hub with the counters and statistics as they were.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/reflection/Registry.h"
#include "english/WordvaleGameTypes.h"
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

namespace Velmoor::App::Wordvale::Testing {
namespace {

using Quarn::Service::ServiceContainer;
using namespace Emotions;

class EmotionsControllerTest : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterWordvaleGameTypes(Base::Reflection::Registry::Global());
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
    counters->SetCounterValue("Emotions", "Start", 4);
    stats->SetParameter("Say_Happy", WordStatisticParameterName::TotalCorrectAnswers, 2);
  }
  void TearDown() override {
    if (controller) controller->Dispose();
    controller.reset();
    if (ServiceContainer::HasLayer("WQK")) ServiceContainer::Dispose("WQK");
    WordvaleGameState::SetGeneralDescription({});
    EngineTest::TearDown();
  }
  void Run(Platform::Ref<MiniGameHeaderDescription> header) {
    controller = std::make_shared<EmotionsController>(std::move(header));
    exit = controller->Exit().Subscribe([this] { ++exits; });
    controller->Initialize();
  }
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

  std::shared_ptr<GameCountersProvider> counters;
  std::shared_ptr<WordStatisticProvider> stats;
  std::shared_ptr<EmotionsController> controller;
  Base::Subscription exit;
  int exits = 0;
};

TEST_F(EmotionsControllerTest, WithoutItsDescriptionTheGameLogsAndLeadsBack) {
  Run(Header());
  EXPECT_EQ(exits, 1);
  EXPECT_TRUE(ExpectLog("The emotions game has no description", Platform::LogType::Error));
  EXPECT_FALSE(controller->CurrentStage());
  ExpectNothingStored();
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
