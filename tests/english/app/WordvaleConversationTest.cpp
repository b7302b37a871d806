// The hub's first-start conversation played end to end: the English game entered from the
// running app's menu on the development backend, the conversation as the content ships it, the
// shipped avatar on the real avatar controller, and a microphone that hears a wrong word, then
// nothing, then "hello". What reaches the avatar and the child's English record is checked.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "english/avatar/AvatarController.h"
#include "english/avatar/AvatarDescription.h"
#include "english/avatar/AvatarHierarchy.h"
#include "english/conversations/Conditions.h"
#include "english/conversations/ConversationController.h"
#include "english/conversations/ConversationDescription.h"
#include "english/services/PhraseProvider.h"
#include "english/speech/DeviceMicrophone.h"
#include "english/state/LocalizatorWQK.h"
#include "english/state/WQkMainMenuState.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/assets/AssetProvider.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Microphone.h"
#include "platform/engine/Application.h"
#include "shell/app/context/AppContext.h"
#include "shell/content/FunvaleConfig.h"
#include "shell/menu/MenuState.h"
#include "tests/shell/app/startup/AppStartupTest.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

std::filesystem::path TestVoice(const std::string& name) {
  return std::filesystem::path(FUNVALE_CONTENT_DIR).parent_path() / "tests" / "app" / "voices" /
         (name + ".wav");
}

// The real controller, with every call the conversation makes written down first.
class WatchedAvatar final : public IConversationTargetAvatar {
 public:
  explicit WatchedAvatar(AvatarController& avatar) : avatar_(avatar) {}
  Base::Event<>& SwipeOnAvatar() override { return avatar_.SwipeOnAvatar(); }
  void Hello() override {
    Note("Hello");
    avatar_.Hello();
  }
  void SetTalk(bool v) override {
    Note(v ? "Talk:1" : "Talk:0");
    avatar_.SetTalk(v);
  }
  void SetListening(bool v) override {
    Note(v ? "Listening:1" : "Listening:0");
    avatar_.SetListening(v);
  }
  void SetThinking(bool v) override {
    Note(v ? "Thinking:1" : "Thinking:0");
    avatar_.SetThinking(v);
  }
  void Shake() override {
    Note("Shake");
    avatar_.Shake();
  }
  void Swipe() override {
    Note("Swipe");
    avatar_.Swipe();
  }
  void Answered(AnswerAnimationVariant v) override {
    Note("Answered:" + std::to_string(static_cast<int>(v)));
    avatar_.Answered(v);
  }
  void Sad() override {
    Note("Sad");
    avatar_.Sad();
  }
  void PlayAnimation(const std::string& name, float duration) override {
    Note("Play:" + name);
    avatar_.PlayAnimation(name, duration);
  }

  // The calls without repeats in a row.
  std::vector<std::string> calls;

 private:
  void Note(const std::string& call) {
    if (calls.empty() || calls.back() != call) calls.push_back(call);
  }
  AvatarController& avatar_;
};

class WordvaleConversationTest : public App::Testing::AppStartupTest {
 protected:
  void SetUp() override {
    AppStartupTest::SetUp();
    Online();
    const std::filesystem::path credentials = TempFolder() / "speech-service-account.json";
    std::ofstream(credentials) << server.ServeSpeech();
    setenv("FUNVALE_SPEECH_CREDENTIALS", credentials.c_str(), 1);
  }
  void TearDown() override {
    conversation.reset();
    if (avatar) avatar->Dispose();
    avatar.reset();
    unsetenv("FUNVALE_SPEECH_CREDENTIALS");
    unsetenv("FUNVALE_DEVICE_MICROPHONE");
    // A failed test may leave the game running; the next one makes its layer anew.
    if (Quarn::Service::ServiceContainer::HasLayer(WordvaleGameState::WordvaleLayerName))
      Quarn::Service::ServiceContainer::Dispose(WordvaleGameState::WordvaleLayerName);
    // The engine keeps its microphones for the process: the next test installs its own files.
    Platform::Microphone::RemoveDevice(DeviceMicrophone::DeviceName);
    AppStartupTest::TearDown();
  }

  void EnterHearing(const std::vector<std::string>& voices) {
    std::string microphone;
    for (const std::string& voice : voices)
      microphone += (microphone.empty() ? "" : ",") + TestVoice(voice).string();
    setenv("FUNVALE_DEVICE_MICROPHONE", microphone.c_str(), 1);
    Launch();
    ASSERT_TRUE(StepUntil([&] { return AtMenu(); }, 120.0)) << "the menu shows";
    const auto menu =
        std::dynamic_pointer_cast<MainMenu::MenuState>(AppContext::SM()->CurrentState());
    ASSERT_TRUE(menu);
    menu->OnContentClick(FunvaleConfig::Instance()->GetContentById(GameContentId::Wordvale));
    ASSERT_TRUE(StepUntil([&] { return CountLog("InitializeLayer WQK") > 0; }, 120.0))
        << "the English game starts";
    // The hub greets with this same conversation: ended before it speaks, so the one played
    // here is the only one listening.
    const auto hub = [] {
      const auto game = WordvaleGameState::Instance();
      return game && game->InGameSM()
                 ? std::dynamic_pointer_cast<WQkMainMenuState>(game->InGameSM()->CurrentState())
                 : nullptr;
    };
    ASSERT_TRUE(StepUntil([&] { return hub() && CountLog("Welcome. Check") > 0; }, 60.0))
        << "the hub greets";
    hub()->ClearMainMenuAndStopConversations();
  }

  // The shipped avatar, driven by the real controller.
  void MakeAvatar() {
    const auto& general = WordvaleGameState::GeneralDescription();
    ASSERT_TRUE(general && general->AvatarDescription);
    const auto prefab =
        Quarn::Engine::AssetProvider::Get(general->AvatarDescription->AvatarGameObject);
    ASSERT_TRUE(prefab) << "the avatar's template";
    avatar = std::make_unique<AvatarController>(Platform::Object::Instantiate(prefab), false);
    watched = std::make_unique<WatchedAvatar>(*avatar);
  }

  // The stored setting as the English storage file holds it; null when absent.
  nlohmann::json Stored(const std::string& key) const {
    const auto path = Platform::Application::PersistentDataPath() /
                      WordvaleGameState::StorageFileName("wordvale.json");
    std::ifstream in(path);
    if (!in) return nullptr;
    const auto file =
        nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}), nullptr, false);
    if (!file.is_object() || !file.contains(key) || !file[key].is_string()) return nullptr;
    return nlohmann::json::parse(file[key].get<std::string>(), nullptr, false);
  }

  std::unique_ptr<AvatarController> avatar;
  std::unique_ptr<WatchedAvatar> watched;
  std::shared_ptr<ConversationController> conversation;
};

TEST_F(WordvaleConversationTest, TheFirstStartGreetsAndListensUntilItHearsHello) {
  EnterHearing({"dog", "silence", "hello"});
  if (HasFatalFailure()) return;
  MakeAvatar();
  if (HasFatalFailure()) return;
  const auto& welcome = WordvaleGameState::GeneralDescription()->WelcomeDescription;
  ASSERT_TRUE(welcome && welcome->FirstStartConversation) << "the content's first start";

  // Every conversation the hub plays loads whole from the bundle, and the robot has a voice for
  // everything its steps may say.
  std::vector<Platform::Ref<ConversationDescription>> shipped{
      welcome->FirstStartConversation, welcome->TestWordConversation,
      welcome->ComingSoonGameConversation ? welcome->ComingSoonGameConversation->Conversation()
                                          : nullptr};
  for (const auto& entry : welcome->WelcomeConversations)
    shipped.push_back(entry ? entry->Conversation() : nullptr);
  for (const auto& after : welcome->AfterGameConversations) shipped.push_back(after);
  EXPECT_EQ(shipped.size(), 6u);
  const auto phrases = WordvaleGameState::GetService<PhraseProvider>();
  for (const auto& description : shipped) {
    ASSERT_TRUE(description);
    const auto steps = description->Steps.Items();
    ASSERT_TRUE(steps && !steps->empty()) << description->Name();
    for (const auto& step : *steps) {
      ASSERT_TRUE(step) << description->Name();
      for (const CheckPhrase& phrase : step->CheckPhrases().value_or(std::vector<CheckPhrase>{})) {
        if (phrase.IsAnswer || phrase.Native) continue;
        EXPECT_TRUE(phrases->GetClip(phrase.Tid, LocalizatorWQK::RoboEnglish()))
            << description->Name() << "/" << step->Name() << ": " << phrase.Tid;
      }
    }
  }

  conversation = std::make_shared<ConversationController>(welcome->FirstStartConversation,
                                                          watched.get(), "MainMenu", false);
  std::vector<std::string> events;
  std::vector<std::string> steps;  // the step current at each listening's end
  std::vector<ConversationCompleteResult> results;
  std::vector<Base::Subscription> subscriptions;
  subscriptions.push_back(
      conversation->ListeningStarted().Subscribe([&] { events.push_back("Listening"); }));
  subscriptions.push_back(
      conversation->ThinkingStarted().Subscribe([&] { events.push_back("Thinking"); }));
  subscriptions.push_back(
      conversation->ThinkingEnded().Subscribe([&] { events.push_back("Judged"); }));
  subscriptions.push_back(conversation->Completed().Subscribe(
      [&](const ConversationCompleteResult& result) { results.push_back(result); }));
  conversation->Start();
  const auto stepName = [&] {
    return conversation->CurrentStep() ? conversation->CurrentStep()->Name() : std::string();
  };
  std::string lastStep;
  ASSERT_TRUE(StepUntil(
      [&] {
        if (stepName() != lastStep) steps.push_back(lastStep = stepName());
        return !results.empty();
      },
      240.0))
      << "the conversation completes";

  // A wrong word, then silence (no voice within the wait: no recognition), then the answer.
  EXPECT_EQ(events, (std::vector<std::string>{"Listening", "Thinking", "Judged", "Listening",
                                              "Judged", "Listening", "Thinking", "Judged"}));
  const auto at = [&](const std::string& name) {
    return std::find(steps.begin(), steps.end(), name) - steps.begin();
  };
  EXPECT_LT(at("Wrong"), at("CantHearYou")) << "dog takes the error path, silence the first-"
                                               "silence one";
  EXPECT_LT(at("CantHearYou"), at("Right")) << "hello takes the answered branch";
  EXPECT_EQ(at("SpeakLoudly"), static_cast<long>(steps.size())) << "one silence only";
  EXPECT_EQ(conversation->ErrorCounter(), 2);
  EXPECT_EQ(conversation->SilenceCounter(), 1);

  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].IsSuccess);
  EXPECT_EQ(results[0].AnswerTid, std::optional<std::string>("Word_Hello"));

  // The avatar greeted, talked and fell silent, listened, thought and showed the verdicts.
  const auto& calls = watched->calls;
  const auto first = [&](const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) - calls.begin();
  };
  EXPECT_EQ(calls.front(), "Hello");
  EXPECT_LT(first("Talk:1"), first("Talk:0"));
  EXPECT_LT(first("Talk:0"), first("Listening:1"));
  EXPECT_LT(first("Listening:1"), first("Thinking:1"));
  EXPECT_LT(first("Answered:0"), first("Answered:2")) << "wrong, then right";
  EXPECT_EQ(calls.back(), "Talk:0") << "silent at the end";
  for (const auto& animator : avatar->Hierarchy()->Animators) {
    if (!animator) continue;
    EXPECT_FALSE(animator->GetBool("Talk"));
  }

  // The child's English record: one correct answer for the asked word, helped by the avatar
  // saying it, and a hint counted for every phrase it said.
  StepSeconds(1.0f);
  const nlohmann::json words = Stored("WQK.WordStatistics");
  ASSERT_TRUE(words.is_object()) << "the word statistics are stored";
  ASSERT_TRUE(words.contains("Word_Hello")) << words.dump();
  EXPECT_EQ(words["Word_Hello"].value("TotalCorrectAnswers", 0), 1) << words.dump();
  EXPECT_FALSE(words["Word_Hello"].contains("ContinuousCorrectAnswers")) << "helped by a hint";
  for (const std::string& tid : conversation->SaidTids())
    EXPECT_GE(words[tid].value("HintToday", 0), 1) << tid;
  for (const char* tid : {"Say_FirstStart_Greeting", "Word_Hello", "Say_General_TryAgain",
                          "Say_General_CantHearYou", "Say_General_Right"})
    EXPECT_NE(std::find(conversation->SaidTids().begin(), conversation->SaidTids().end(), tid),
              conversation->SaidTids().end())
        << tid;

  // Back to the menu: the conversation is done with, the game's layer goes.
  conversation->Dispose();
  WordvaleGameState::Instance()->BackToMainMenu();
  EXPECT_TRUE(StepUntil([&] { return AtMenu(); }, 60.0));
  EXPECT_FALSE(Quarn::Service::ServiceContainer::HasLayer(WordvaleGameState::WordvaleLayerName));
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
