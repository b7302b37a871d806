// The market played on the shipped content (the game's bundle and "wqk-market") over the English
// layer's real services and settings file: the first five games speak the intro natively and the
// later ones in English, leaving early stores nothing; take, take, terminal hands each take its
// own goods while only the second says the checkout follows; at the checkout a failed question
// is one mistake and deletes the good under the scanner's sad face, a barely known one is only
// named under its glad face and, pushed, lands with the cart's drop sound; back during the
// level-up wait leaves once; a missing template is named and leads back with nothing stored.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "english/locations/market/MarketController.h"
#include "english/locations/market/MarketEatLocationController.h"
#include "english/locations/market/MarketItemController.h"
#include "english/locations/market/MarketTakeLocationController.h"
#include "english/locations/market/MarketTerminalLocationController.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/CircleCollider2D.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/events/PointerEventData.h"
#include "shell/app/EngineEventProxy.h"
#include "tests/english/locations/ShippedGameFixture.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using Market::MarketController;
using Market::MarketTakeLocationController;
using Quarn::Service::ServiceContainer;

class MarketGameTest : public ShippedGameTest {
 protected:
  static constexpr const char* kGameLayer = "MarketLayer";

  void SetUp() override {
    ConversationTest::SetUp();
    SetUpGame("wqk-market", "Market");
    // Every word well known: each item is only shown and named.
    for (const char* word : {"Banana", "Bread", "Carrot", "Cheese", "Milk", "Pear"}) {
      statistics->SetParameter(std::string("Word_") + word, WordStatisticParameterName::TotalCount,
                               1);
      statistics->SetParameter(std::string("Word_") + word,
                               WordStatisticParameterName::TotalCorrectAnswers, 3);
    }
  }
  void TearDown() override {
    End();
    ShippedGameTest::TearDown();
  }

  void Play(int startCounter) {
    counters->SetCounterValue("Market", "Start", startCounter);
    counters->SetCounterValue("Market", "NextItemIndex", 1);
    spoken.clear();
    ClearLog();
    controller = std::make_shared<MarketController>(header);
    exit = controller->Exit().Subscribe([this] { ++exits; });
    ServiceContainer::Add(kGameLayer, std::make_shared<EngineEventProxy>());
    ServiceContainer::Add(kGameLayer, controller);
    ServiceContainer::InitializeLayer(kGameLayer);
  }
  void End() {
    exit.Dispose();
    controller.reset();
    if (ServiceContainer::HasLayer(kGameLayer)) ServiceContainer::Dispose(kGameLayer);
    exits = 0;
  }
  std::shared_ptr<MarketTakeLocationController> Take() const {
    return std::dynamic_pointer_cast<MarketTakeLocationController>(controller->CurrentLocation());
  }
  // Waits for the next request ("Start <name>"), lets its phrases end and drops the asked item
  // in the cart, dragged over its drop zone.
  void TakeAsked(int requestsBefore) {
    ASSERT_TRUE(ListenUntil([&] { return CountLog("Start Word_") > requestsBefore; }, 40));
    Listen(4);
    auto* item = Take()->AskedItem();
    ASSERT_TRUE(item);
    Platform::PointerEventData data({});
    item->HandleBeginDrag(data);
    const auto zone = controller->Cart()->TriggerCollider2D->Transform()->Position();
    const auto at = item->ItemTransform()->Position();
    item->ItemTransform()->SetPosition(Platform::Vector3(zone.x, zone.y, at.z));
    item->HandleTriggerEnter(controller->Cart()->TriggerCollider2D);
    item->HandleEndDrag(data);
  }
  bool Said(const std::string& clip) const {
    return std::find(spoken.begin(), spoken.end(), clip) != spoken.end();
  }
  static std::vector<std::string> Tids(const std::vector<Market::MarketItem>& items) {
    std::vector<std::string> tids;
    for (const auto& item : items) tids.push_back(item->Word->FirstNameTid());
    return tids;
  }

  std::shared_ptr<MarketController> controller;
  Base::Subscription exit;
  int exits = 0;
};

TEST_F(MarketGameTest, TheFirstFiveGamesSpeakTheIntroNativelyAndLeavingEarlyStoresNothing) {
  for (const auto& [counter, native] :
       std::vector<std::pair<int, bool>>{{0, true}, {4, true}, {5, false}}) {
    SCOPED_TRACE(counter);
    Play(counter);
    ASSERT_TRUE(Take());
    EXPECT_EQ(Take()->Args()->UseNativeIntro, native);
    ASSERT_TRUE(ListenUntil([this] { return CountLog("Start Word_") > 0; }, 40));
    Listen(4);
    const auto intro = native ? Native("Say_Market_Intro") : Robo("Say_Market_Intro");
    const auto at = std::find(spoken.begin(), spoken.end(), intro);
    ASSERT_NE(at, spoken.end()) << ::testing::PrintToString(spoken);
    ASSERT_GE(spoken.end() - at, 3);
    EXPECT_EQ(*(at + 1), native ? Native("Say_Market_WeNeed") : Robo("Say_Market_WeNeed"));
    EXPECT_EQ(*(at + 2), Robo(Take()->AskedItem()->Description()->Word->FirstNameTid()));
    // Back before the end: nothing counted.
    controller->Window()->BackButton->OnClick().Invoke();
    Step(1, kStep);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(counters->GetCounterValue("Market", "Start"), counter);
    EXPECT_EQ(counters->GetCounterValue("Market", "NextItemIndex"), 1);
    EXPECT_EQ(CountLog("Market. Start counter increased"), 0);
    End();
  }
}

TEST_F(MarketGameTest, TakeTakeTerminalGivesEachTakeItsOwnGoodsAndOnlyTheSecondNamesTheCheckout) {
  Play(2);  // past the first level's MaxStartCounter: take, take, terminal
  ASSERT_EQ(controller->Level()->Locations.size(), 3u);
  const auto first = Take();
  ASSERT_TRUE(first);
  const auto firstGoods = Tids(first->Args()->Items);
  ASSERT_EQ(firstGoods.size(), 2u);
  TakeAsked(0);
  TakeAsked(1);
  Listen(4);
  EXPECT_TRUE(Said(Native("Say_General_Answer_Great")));
  EXPECT_FALSE(Said(Native("Say_Market_Cashbox"))) << "a take follows";

  ASSERT_TRUE(ListenUntil([&] { return Take() && Take() != first; }, 10));
  const auto secondGoods = Tids(Take()->Args()->Items);
  ASSERT_EQ(secondGoods.size(), 2u);
  for (const auto& tid : secondGoods)
    EXPECT_EQ(std::count(firstGoods.begin(), firstGoods.end(), tid), 0) << tid;
  TakeAsked(2);
  TakeAsked(3);
  EXPECT_TRUE(ListenUntil([this] { return Said(Native("Say_Market_Cashbox")); }, 6));
  EXPECT_TRUE(ListenUntil(
      [this] {
        return std::dynamic_pointer_cast<Market::MarketTerminalLocationController>(
                   controller->CurrentLocation()) != nullptr;
      },
      10));
  EXPECT_EQ(controller->ItemsInCart()->size(), 4u);
  EXPECT_EQ(exits, 0);
}

TEST_F(MarketGameTest, AMissingTemplateIsNamedAndLeadsBackWithNothingStored) {
  struct Case {
    const char* path;
    const char* error;
  };
  for (const Case c :
       {Case{"Market/Window.prefab", "The market has no window"},
        Case{"Market/Background.prefab", "The market has no background or cart (the level"},
        Case{"Market/Cart.prefab", "The market has no background or cart (the level"},
        Case{"Market/Shelving.prefab", "The market has no shelving"}}) {
    SCOPED_TRACE(c.path);
    assets->Hidden = {std::string(kFolder) + c.path};
    statistics->SetParameter("Word_Pear", WordStatisticParameterName::ContinuousCorrectPicks, 2);
    Play(3);
    Listen(1);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(CountLog(c.error, Platform::LogType::Error), 1);
    EXPECT_EQ(counters->GetCounterValue("Market", "Start"), 3);
    EXPECT_EQ(counters->GetCounterValue("Market", "NextItemIndex"), 1);
    EXPECT_EQ(
        statistics->GetParameter("Word_Pear", WordStatisticParameterName::ContinuousCorrectPicks),
        2);
    End();
  }
}

TEST_F(MarketGameTest, AtTheCheckoutAFailedQuestionIsOneMistakeAndALittleKnownItemIsOnlyNamed) {
  Play(0);  // take, terminal
  TakeAsked(0);
  TakeAsked(1);
  ASSERT_TRUE(ListenUntil([this] { return controller->ItemsInCart()->size() == 2; }, 5));
  const auto& cart = *controller->ItemsInCart();
  // The second good is barely known: it is only named.
  const auto second = cart[1]->Description()->Word->FirstNameTid();
  statistics->SetParameter(second, WordStatisticParameterName::TotalCorrectAnswers, 2);
  const auto terminal = [this] {
    return std::dynamic_pointer_cast<Market::MarketTerminalLocationController>(
        controller->CurrentLocation());
  };
  ASSERT_TRUE(ListenUntil([&] { return terminal() != nullptr; }, 15));
  // Speech answers until the first good reaches the scanner, where it is asked.
  ASSERT_TRUE(ListenUntil(
      [&] {
        if (!terminal()->ProcessingItem()) SpeechAnswers();
        return terminal()->ProcessingItem() != nullptr;
      },
      20));
  const auto listened = recognizer->starts.size();
  ASSERT_TRUE(ListenUntil([&] { return recognizer->starts.size() > listened; }, 30));
  ASSERT_EQ(terminal()->ProcessingItem(), cart[0].get());
  const auto hierarchy = terminal()->Terminal()->Hierarchy();
  const auto screenShows = [&](const char* state) {
    return hierarchy->TerminalAnimator->GetCurrentAnimatorStateInfo(0).IsName(state);
  };
  Fail(RecognitionErrorType::Network);  // the answer is lost: a failed question
  EXPECT_TRUE(hierarchy->ScanWrongSound->IsPlaying());
  EXPECT_FALSE(hierarchy->ScanRightSound->IsPlaying());
  Step(1, kStep);
  EXPECT_TRUE(screenShows("Sad")) << "the scanner's sad face";
  EXPECT_EQ(controller->TotalMistakes(), 1);
  EXPECT_TRUE(cart[0]->IsEaten) << "deleted, so the meal skips it";
  const auto from = spoken.size();
  // The second good is only named: the scanner is glad. Each later landing a good reports, after
  // a push, sounds as a drop into the cart.
  ASSERT_TRUE(ListenUntil([&] { return terminal() && terminal()->TotalProcessed() == 2; }, 30));
  Step(1, kStep);
  EXPECT_TRUE(screenShows("Joy")) << "the scanner's glad face";
  const auto drop = controller->Cart()->ItemDropAudioSource;
  drop->Stop();
  cart[1]->Push();
  EXPECT_TRUE(drop->IsPlaying()) << "the pushed good lands again";
  EXPECT_EQ(recognizer->starts.size(), listened + 1) << "the second is not asked";
  EXPECT_NE(
      std::find(spoken.begin() + static_cast<std::ptrdiff_t>(from), spoken.end(), Robo(second)),
      spoken.end());
  EXPECT_EQ(controller->TotalMistakes(), 1);
  EXPECT_FALSE(cart[1]->IsEaten);
  EXPECT_EQ(CountLog("Drop on conveyor"), 2) << "each item lands on the belt once";
}

TEST_F(MarketGameTest, BackDuringTheLevelUpWaitLeavesOnceAndEndsTheWait) {
  Play(0);  // take, terminal; without speech every good is only named at the checkout
  TakeAsked(0);
  TakeAsked(1);
  const auto eat = [this] {
    return std::dynamic_pointer_cast<Market::MarketEatLocationController>(
        controller->CurrentLocation());
  };
  ASSERT_TRUE(ListenUntil([&] { return eat() != nullptr; }, 40));
  EXPECT_TRUE(ExpectLog("Market. Start counter increased 1"));
  Listen(3);  // the goods come out of the cart
  for (const auto& item : *controller->ItemsInCart()) {
    Platform::PointerEventData data({});
    item->HandleBeginDrag(data);
    item->HandleTriggerEnter(eat()->MouthCollider());
    item->HandleEndDrag(data);
  }
  ASSERT_TRUE(ListenUntil([this] { return controller->DelayedExit().IsActive(); }, 10));
  ASSERT_EQ(exits, 0);
  Listen(1);
  EXPECT_EQ(exits, 0) << "still in the 2.5 s wait";
  controller->Window()->BackButton->OnClick().Invoke();
  Step(1, kStep);
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(controller->DelayedExit().IsActive());
  Listen(3);
  EXPECT_EQ(exits, 1) << "the wait's own exit never comes";
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
