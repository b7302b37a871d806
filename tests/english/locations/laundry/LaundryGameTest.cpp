// The laundry played on the shipped content (the game's bundle and "wqk-laundry") over the
// English layer's real services and settings file, a recognizer the test answers: the requests'
// phrases in order; a well-known piece whose question fails at the line (one mistake, the piece
// gone, the UFO away in 1 s before the next piece); a missing template named, leading back with
// nothing stored and the gravity as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "english/awards/UfoController.h"
#include "english/locations/laundry/LaundryController.h"
#include "english/locations/laundry/LaundryGuessAndDryStage.h"
#include "english/locations/laundry/LaundryItemController.h"
#include "english/locations/laundry/LaundryTakeStage.h"
#include "english/locations/laundry/LaundryWashStage.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Physics2D.h"
#include "platform/ui/events/PointerEventData.h"
#include "shell/app/EngineEventProxy.h"
#include "tests/english/locations/ShippedGameFixture.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using Laundry::LaundryController;
using Quarn::Service::ServiceContainer;

class LaundryGameTest : public ShippedGameTest {
 protected:
  void SetUp() override {
    ConversationTest::SetUp();
    SetUpGame("wqk-laundry", "Laundry");
    // Every word well known: each piece is only shown and named, and asked at the line.
    for (const char* tid : {"Word_Shirt", "Word_Sock", "Word_Dress", "Word_Hat"}) {
      statistics->SetParameter(tid, WordStatisticParameterName::TotalCount, 1);
      statistics->SetParameter(tid, WordStatisticParameterName::TotalCorrectAnswers, 3);
    }
  }
  void TearDown() override {
    exit.Dispose();
    controller.reset();
    if (ServiceContainer::HasLayer(LaundryController::LayerName))
      ServiceContainer::Dispose(LaundryController::LayerName);
    ShippedGameTest::TearDown();
  }

  void Play() {
    controller = std::make_shared<LaundryController>(header);
    exit = controller->Exit().Subscribe([this] { ++exits; });
    // The proxy first: the machine takes the layer's physics steps from it.
    ServiceContainer::Add(LaundryController::LayerName, std::make_shared<EngineEventProxy>());
    ServiceContainer::Add(LaundryController::LayerName, controller);
    ServiceContainer::InitializeLayer(LaundryController::LayerName);
  }
  template <class Stage>
  std::shared_ptr<Stage> Current() const {
    return std::dynamic_pointer_cast<Stage>(controller->CurrentStage());
  }
  // The piece's behaviour takes a drag that ends over its zone.
  template <class Behaviour>
  static void DropIn(Laundry::LaundryItemController& item) {
    const auto behaviour = std::dynamic_pointer_cast<Behaviour>(item.Behaviour());
    ASSERT_TRUE(behaviour);
    Platform::PointerEventData data({});
    behaviour->HandleBeginDrag(data);
    behaviour->SetInZone(true);
    behaviour->HandleEndDrag(data);
  }
  std::string Asked() const {
    const auto take = Current<Laundry::LaundryTakeStage>();
    return take->Items()[static_cast<std::size_t>(take->AddToCartItemIndex())]->NameTid();
  }
  void DropAsked() {
    const auto take = Current<Laundry::LaundryTakeStage>();
    DropIn<Laundry::MoveToBasketLaundryItemBehaviour>(
        *take->Items()[static_cast<std::size_t>(take->AddToCartItemIndex())]);
  }
  // The clips spoken since `from`, a clip said twice in a row once.
  std::vector<std::string> SpokenSince(std::size_t from) const {
    std::vector<std::string> changes;
    for (std::size_t i = from; i < spoken.size(); ++i)
      if (changes.empty() || changes.back() != spoken[i]) changes.push_back(spoken[i]);
    return changes;
  }

  std::shared_ptr<LaundryController> controller;
  Base::Subscription exit;
  int exits = 0;
};

TEST_F(LaundryGameTest, TheFirstRequestSaysTheIntroWeNeedAndTheNameLaterOnesGreatAndTheName) {
  Play();
  ASSERT_TRUE(Current<Laundry::LaundryTakeStage>());
  ASSERT_TRUE(ListenUntil([this] { return CountLog("StartWord_") > 0; }, 40));
  const std::string first = Asked();
  Listen(4);
  const auto intro = std::find(spoken.begin(), spoken.end(), Native("Say_Laundry_Intro"));
  ASSERT_NE(intro, spoken.end()) << ::testing::PrintToString(spoken);
  EXPECT_EQ(SpokenSince(static_cast<std::size_t>(intro - spoken.begin())),
            (std::vector<std::string>{Native("Say_Laundry_Intro"), Native("Say_Laundry_WeNeed"),
                                      Robo(first)}));
  for (int request = 1; request < controller->Level()->ItemsCount; ++request) {
    const auto from = spoken.size();
    DropAsked();
    Listen(4);
    EXPECT_EQ(SpokenSince(from),
              (std::vector<std::string>{Native("Say_General_Answer_Great"), Robo(Asked())}))
        << request;
  }
  EXPECT_EQ(CountLog("Clip not defined", Platform::LogType::Error), 0);
}

TEST_F(LaundryGameTest, AFailedQuestionAtTheLineIsOneMistakeAndTheUfoLeavesWithoutThePiece) {
  Play();
  const int goal = controller->Level()->ItemsCount;
  for (int request = 0; request < goal; ++request) {
    ASSERT_TRUE(ListenUntil([&] { return CountLog("StartWord_") > request; }, 40)) << request;
    Listen(3);  // the name, then the pieces unlock
    DropAsked();
  }
  Listen(3);
  ASSERT_TRUE(ListenUntil([this] { return Current<Laundry::LaundryWashStage>() != nullptr; }, 5));
  // The washed pieces go straight to the line, speech answering until the first is asked.
  const auto dry = std::make_shared<Laundry::LaundryGuessAndDryStage>(controller->StageArgs());
  dry->Start();
  ASSERT_TRUE(ListenUntil(
      [&] {
        if (!dry->Conversation()) SpeechAnswers();
        return dry->Conversation() != nullptr;
      },
      10));
  // The child's answer is lost to the network.
  const auto listened = recognizer->starts.size();
  ASSERT_TRUE(ListenUntil([&] { return recognizer->starts.size() > listened; }, 20));
  ASSERT_TRUE(dry->Conversation());
  const auto& piece = *dry->CollectedItems().front();
  const auto at = piece.ItemTransform()->Position();
  Fail(RecognitionErrorType::Network);
  Step(1, kStep);
  EXPECT_EQ(dry->MistakesCount(), 1);
  EXPECT_FALSE(dry->Conversation());
  Listen(0.35f);
  EXPECT_FALSE(piece.Hierarchy()->GameObject()->ActiveSelf()) << "faded out";
  EXPECT_EQ(piece.ItemTransform()->Position(), at) << "left where it was asked";
  ASSERT_TRUE(dry->Ufo());
  EXPECT_EQ(dry->ItemIndex(), 0);
  Listen(0.5f);
  EXPECT_EQ(dry->ItemIndex(), 0) << "the UFO still flies off";
  Listen(0.3f);
  EXPECT_EQ(dry->ItemIndex(), 1) << "the next piece after the 1 s fly-away";
  EXPECT_EQ(exits, 0);
  dry->Dispose();
}

TEST_F(LaundryGameTest, AMissingTemplateIsNamedAndLeadsBackWithNothingStored) {
  struct Case {
    const char* path;
    const char* error;
  };
  for (const Case c : {Case{"Laundry/LaundryWindow.prefab", "The laundry has no window"},
                       Case{"Laundry/Location.prefab", "The laundry has no room"},
                       Case{"Laundry/WallHanger.prefab", "The laundry has no wall hanger"}}) {
    SCOPED_TRACE(c.path);
    assets->Hidden = {std::string(kFolder) + c.path};
    counters->SetCounterValue("Laundry", "Start", 3);
    counters->SetCounterValue("Laundry", "NextItemIndex", 1);
    Play();
    Listen(1);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(CountLog(c.error, Platform::LogType::Error), 1);
    EXPECT_EQ(counters->GetCounterValue("Laundry", "Start"), 3);
    EXPECT_EQ(counters->GetCounterValue("Laundry", "NextItemIndex"), 1);
    EXPECT_EQ(statistics->GetParameter("Word_Hat", WordStatisticParameterName::TotalCorrectAnswers),
              3);
    EXPECT_EQ(Platform::Physics2D::Gravity(), Platform::Vector2(0, -9.81f));
    exit.Dispose();
    controller.reset();
    ServiceContainer::Dispose(LaundryController::LayerName);
    exits = 0;
    ClearLog();
  }
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
