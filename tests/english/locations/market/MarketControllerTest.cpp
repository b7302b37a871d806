// The market controller with the English layer's services: content it cannot build the game from
// is logged by name and leads straight back to the hub with the counters and statistics as they
// were.

#include <gtest/gtest.h>

#include "english/locations/market/MarketController.h"
#include "tests/english/locations/market/MarketFixture.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

// Starts a market controller on a header whose description is absent, of another type or without a
// window, and checks how it gives up. Run seeds the stored values and initializes the controller,
// and ExpectNothingStored compares them afterwards.
class MarketControllerTest : public MarketFixture {
 protected:
  void TearDown() override {
    // Disposed while the fixture's service layers still exist; the pointer is null if Run was
    // never called.
    if (controller) controller->Dispose();
    controller.reset();
    MarketFixture::TearDown();
  }
  void Run(const Platform::Ref<Platform::Object>& descriptionAsset) {
    auto header = Platform::ScriptableObject::CreateInstance<MiniGameHeaderDescription>();
    header->miniGameType = MiniGameType::Market;
    header->MiniGameName = "Market";
    // A null asset leaves the header's reference unset, which differs from a valid path that holds
    // an asset of the wrong type.
    if (descriptionAsset) {
      provider->Assets["Assets/Market/Description.asset"] = descriptionAsset;
      header->MiniGameDescription =
          Quarn::Engine::AssetReference<MiniGameDescription>("Assets/Market/Description.asset");
    }
    // The seeds are not zero, so a reset would show as well as an increment.
    counters->SetCounterValue("Market", "Start", 3);
    counters->SetCounterValue("Market", "NextItemIndex", 2);
    stats->SetParameter("Say_Apple", WordStatisticParameterName::TotalCorrectAnswers, 2);
    controller = std::make_shared<Market::MarketController>(header);
    // Subscribed before Initialize, because the exit is expected within that call: the test counts
    // it without stepping a frame.
    exit = controller->Exit().Subscribe([this] { ++exits; });
    controller->Initialize();
  }
  void ExpectNothingStored() {
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(counters->GetCounterValue("Market", "Start"), 3);
    EXPECT_EQ(counters->GetCounterValue("Market", "NextItemIndex"), 2);
    EXPECT_EQ(stats->GetParameter("Say_Apple", WordStatisticParameterName::TotalCorrectAnswers), 2);
    EXPECT_FALSE(controller->CurrentLocation());
  }

  std::shared_ptr<Market::MarketController> controller;
  Base::Subscription exit;
  int exits = 0;
};

TEST_F(MarketControllerTest, ContentItCannotBuildFromIsNamedAndLeadsBackToTheHub) {
  WordvaleGameState::SetGeneralDescription(
      Platform::ScriptableObject::CreateInstance<GeneralDescription>());
  struct Case {
    const char* name;
    Platform::Ref<Platform::Object> asset;
    const char* error;
  };
  // The last case uses the fixture's own description, which passes the description check and fails
  // at the window.
  const std::vector<Case> cases = {
      {"no description", nullptr, "The market has no description"},
      {"another asset at the description's path",
       Platform::ScriptableObject::CreateInstance<GeneralDescription>(),
       "The market has no description"},
      {"no window", description, "The market has no window"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    exits = 0;
    // The first two cases expect the same message, so an entry left from one could satisfy the
    // next.
    ClearLog();
    Run(c.asset);
    EXPECT_TRUE(ExpectLog(c.error, Platform::LogType::Error));
    ExpectNothingStored();
    controller->Dispose();
  }
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
