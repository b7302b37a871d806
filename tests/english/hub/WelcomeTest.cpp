// The hub's welcome: a first-start conversation until one succeeds, a welcome once per run, an
// after-game remark at most once per time-out, the next scheduled conversation followed, and
// a start that waits for the avatar and the debug skip.

#include "english/hub/WelcomeConversationController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "english/conversations/Conditions.h"
#include "english/learning/PlayerModel.h"
#include "english/speech/RecognitionAvailabilityService.h"
#include "platform/engine/Time.h"
#include "tests/english/conversations/ConversationFixture.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

class WelcomeTest : public ConversationTest {
 protected:
  void SetUp() override {
    ConversationTest::SetUp();
    WelcomeConversationController::ResetStatics();
    // The conversations' layer again, with the player and the speech service's availability.
    Restart();
    Add(std::make_shared<WQKSoundsService>());
    Add(std::make_shared<PhraseProvider>());
    Add(std::make_shared<RecognitionAbTest>());
    statistics = Add(std::make_shared<WordStatisticProvider>());
    counters = Add(std::make_shared<GameCountersProvider>("WQK.GameCounters"));
    bags = Add(std::make_shared<BalancedRandomProvider>("WQk.BalancedRandom"));
    Quarn::Service::ServiceContainer::Add<IRecognitionManager>(kLayer, recognizer);
    player = Add(std::make_shared<PlayerModel>());
    availability =
        Add(std::make_shared<RecognitionAvailabilityService>([] { return std::string(); }));
    Initialize();
    welcome = Platform::ScriptableObject::CreateInstance<WelcomeDescription>();
    welcome->WelcomeQuestionTimeoutSec = 60.0f;
    general->WelcomeDescription = welcome;
  }
  void TearDown() override {
    controller.reset();
    WelcomeConversationController::ResetStatics();
    ConversationTest::TearDown();
  }

  // An entry that always passes, whose conversation sends its name and ends as asked.
  Platform::Ref<ConversationWithConditionDescription> Entry(const std::string& name, bool success,
                                                            bool passes = true) {
    auto entry = Make<ConversationWithConditionDescription>(name);
    static_cast<Quarn::Engine::ChildAssetProperty<>&>(entry->_conditions)
        .SetItems(passes ? std::vector<Platform::Ref<Platform::ScriptableObject>>{}
                         : std::vector<Platform::Ref<Platform::ScriptableObject>>{nullptr});
    entry->_conversation = Said(name, success);
    return entry;
  }
  Platform::Ref<ConversationDescription> Said(const std::string& name, bool success = true) {
    return Conversation(name, {Marker(name, Complete(success))});
  }

  // A visit of the hub: a new controller started on the avatar; true once it completed.
  bool Visit() {
    Reachable();
    completions = 0;
    controller = std::make_unique<WelcomeConversationController>(false);
    subscription = controller->Completed().Subscribe([this] { ++completions; });
    controller->Start(&avatar);
    Step(3, 0.1f);
    return completions == 1;
  }
  // The availability check has no address to reach here; a recognised answer proves the
  // service is there.
  void Reachable() {
    recognizer->FinalResultReceived().Raise(Heard(""));
    ASSERT_TRUE(availability->Available());
  }

  // The conversation the visit played last (the welcome keeps it until disposed).
  std::string Played() const {
    const auto* conversation = controller ? controller->Conversation() : nullptr;
    return conversation ? conversation->Description()->Name() : std::string();
  }

  std::shared_ptr<PlayerModel> player;
  std::shared_ptr<RecognitionAvailabilityService> availability;
  Platform::Ref<WelcomeDescription> welcome;
  std::unique_ptr<WelcomeConversationController> controller;
  Base::Subscription subscription;
  int completions = 0;
};

TEST_F(WelcomeTest, TheFirstStartPlaysUntilOneOfItsConversationsSucceeds) {
  welcome->FirstStartConversations = {Entry("NotYet", true, false), Entry("FirstStart", false)};
  welcome->WelcomeConversations = {Entry("Welcome", true)};

  ASSERT_TRUE(Visit());
  EXPECT_EQ(Played(), "FirstStart");
  EXPECT_EQ(CountLog("Welcome. Check NotYet = False"), 1);
  EXPECT_EQ(CountLog("Welcome. Check FirstStart = True"), 1);
  EXPECT_FALSE(player->StartConversationPlayed()) << "only a success is stored";
  EXPECT_TRUE(WelcomeConversationController::WelcomePlayed());

  // Back in the same run: the first start again, and this time it succeeds.
  welcome->FirstStartConversations = {Entry("FirstStart", true)};
  ASSERT_TRUE(Visit());
  EXPECT_EQ(Played(), "FirstStart");
  EXPECT_TRUE(player->StartConversationPlayed());
  EXPECT_EQ(Stored("WQk.StartConversationPlayed"), true);
}

TEST_F(WelcomeTest, WithoutAPassingFirstStartOrTheSpeechServiceTheHubGoesOnAtOnce) {
  welcome->FirstStartConversations = {Entry("NotYet", true, false)};
  ASSERT_TRUE(Visit());
  EXPECT_EQ(Played(), "");
  EXPECT_TRUE(player->StartConversationPlayed());

  // Without the speech service nothing plays, and the hub goes on at once.
  player->SetStartConversationPlayed(false);
  welcome->FirstStartConversations = {Entry("FirstStart", true)};
  recognizer->RetryOnNetworkErrorStarted().Raise();
  ASSERT_FALSE(availability->Available());
  completions = 0;
  controller = std::make_unique<WelcomeConversationController>(false);
  subscription = controller->Completed().Subscribe([this] { ++completions; });
  controller->Start(&avatar);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Played(), "");
  EXPECT_FALSE(player->StartConversationPlayed());
}

TEST_F(WelcomeTest, AWelcomedChildIsGreetedOncePerRunThenRemarksOncePerTimeOut) {
  player->SetStartConversationPlayed(true);
  welcome->WelcomeConversations = {Entry("Skipped", true, false), Entry("Hello", true)};
  welcome->AfterGameConversations = {Said("Remark")};

  ASSERT_TRUE(Visit());
  EXPECT_EQ(Played(), "Hello") << "the first passing welcome";
  EXPECT_EQ(avatar.calls.front(), "Talk:0") << "the welcome starts with the talk switched off";

  // Game time counts from 0 for the first remark: at 30 s nothing, from 60 s a remark.
  struct Return {
    float at;
    bool remark;
  };
  for (const Return r :
       {Return{30, false}, Return{60, true}, Return{100, false}, Return{121, true}}) {
    StepSeconds(r.at - Platform::Time::Time(), 0.25f);
    ASSERT_TRUE(Visit()) << r.at;
    EXPECT_EQ(Played(), r.remark ? "Remark" : "") << r.at;
  }
}

TEST_F(WelcomeTest, AWelcomeFollowsItsNextScheduledConversation) {
  player->SetStartConversationPlayed(true);
  auto schedule = Make<ConversationScheduleNextConversationStep>("Schedule");
  schedule->_nextConversation = Said("Next");
  schedule->_nextStep = To(Complete(true));
  auto entry = Make<ConversationWithConditionDescription>("Scheduling");
  static_cast<Quarn::Engine::ChildAssetProperty<>&>(entry->_conditions)
      .SetItems(std::vector<Platform::Ref<Platform::ScriptableObject>>{});
  entry->_conversation = Conversation("Scheduling", {schedule});
  welcome->WelcomeConversations = {entry};
  ASSERT_TRUE(Visit());
  EXPECT_EQ(Played(), "Next");
}

TEST_F(WelcomeTest, AStartBeforeTheAvatarExistsWaitsForIt) {
  welcome->FirstStartConversations = {Entry("FirstStart", true)};
  controller = std::make_unique<WelcomeConversationController>(false);
  subscription = controller->Completed().Subscribe([this] { ++completions; });
  controller->Start(nullptr);
  Reachable();
  EXPECT_TRUE(controller->StartNeeded());
  EXPECT_EQ(completions, 0);
  controller->StartIfNeeded(&avatar);
  Step(3, 0.1f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Played(), "FirstStart");
}

TEST_F(WelcomeTest, SkippingEndsTheRunningConversationAndCompletes) {
  auto listening = Make<ConversationPauseStep>("Waiting");
  listening->DelaySec = 100.0f;
  listening->NextStep = To(Complete(true));
  auto entry = Make<ConversationWithConditionDescription>("Long");
  static_cast<Quarn::Engine::ChildAssetProperty<>&>(entry->_conditions)
      .SetItems(std::vector<Platform::Ref<Platform::ScriptableObject>>{});
  entry->_conversation = Conversation("Long", {listening});
  welcome->FirstStartConversations = {entry};
  ASSERT_FALSE(Visit());
  ASSERT_TRUE(controller->Conversation());
  controller->Skip();
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(controller->Conversation());
  EXPECT_FALSE(player->StartConversationPlayed());
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
