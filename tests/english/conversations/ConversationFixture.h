/*
 * Gives each test a small conversation world and records what comes out of it. SetUp puts
 * languages, words and account in place, registers the services and initializes them last;
 * TearDown disposes the controllers before the base class cleans up. Tests make steps with Make,
 * Marker or Complete, link them through To, wrap them with Conversation and run them through
 * Controller. Answer and Fail raise the recognizer's events directly, so replies are handled
 * without waiting. Results gather in messages, completed and the avatar's calls, which keep
 * growing until a test clears them.
 */
#pragma once
// Conversations on the headless engine: the English game's layer with its real voice, phrase,
// statistics, counter and bag services over the game's settings file, a recognizer the test
// answers itself, an avatar that records what it was asked to do, and the robot's English, the
// child's English and Russian in the localizer. Steps are made in code and linked directly.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "english/conversations/ConversationController.h"
#include "english/conversations/ConversationDescription.h"
#include "english/conversations/ConversationSteps.h"
#include "english/conversations/ConversationTriggers.h"
#include "english/conversations/IConversationTargetAvatar.h"
#include "english/learning/BalancedRandomProvider.h"
#include "english/learning/GameCountersProvider.h"
#include "english/learning/WordStatisticProvider.h"
#include "english/services/PhraseProvider.h"
#include "english/services/WQKSoundsService.h"
#include "english/speech/RecognitionAbTest.h"
#include "english/state/LocalizatorWQK.h"
#include "framework/storage/localization/LanguageInfo.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/assets/ScriptableObject.h"
#include "framework/storage/StorageService.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "tests/english/learning/LearningFixture.h"
#include "tests/english/speech/FakeRecognitionManager.h"

namespace Velmoor::App::Wordvale::Testing {

// Records every call as a word ("Talk:1", "Answered:2", ...).
class RecordingAvatar final : public IConversationTargetAvatar {
 public:
  Base::Event<>& SwipeOnAvatar() override { return swipe; }
  void Hello() override { calls.push_back("Hello"); }
  void SetTalk(bool v) override { calls.push_back(std::string("Talk:") + (v ? "1" : "0")); }
  void SetListening(bool v) override {
    calls.push_back(std::string("Listening:") + (v ? "1" : "0"));
  }
  void SetThinking(bool v) override { calls.push_back(std::string("Thinking:") + (v ? "1" : "0")); }
  void Shake() override { calls.push_back("Shake"); }
  void Swipe() override { calls.push_back("Swipe"); }
  void Answered(AnswerAnimationVariant v) override {
    // The number is the enum's own value, LevelUp giving Answered:4 in the step tests, so
    // reordering the enum would change the expected texts.
    calls.push_back("Answered:" + std::to_string(static_cast<int>(v)));
  }
  void Sad() override { calls.push_back("Sad"); }
  // The float argument is dropped, so tests can check which animation was asked for but not that
  // value.
  void PlayAnimation(const std::string& name, float) override { calls.push_back("Play:" + name); }

  int Count(const std::string& call) const {
    int n = 0;
    // Compares whole entries, so counting Talk:1 leaves out Talk:0. Each comparison adds 1 or 0.
    for (const auto& c : calls) n += c == call;
    return n;
  }
  // The last talk state it was given (false when never).
  bool Talking() const {
    // Goes from the newest call to the oldest and stops at the first entry that begins with Talk:,
    // skipping other calls. For Talk:1, Listening:1 the result is true.
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
      if (it->rfind("Talk:", 0) == 0) return *it == "Talk:1";
    return false;
  }

  std::vector<std::string> calls;
  // Raised by a test to stand for the child swiping. It is separate from Swipe(), which records
  // the avatar's own movement.
  Base::Event<> swipe;
};

class ConversationTest : public LearningTest {
 protected:
  using LanguageInfo = Quarn::Engine::Localization::LanguageInfo;
  using Localizator = Quarn::Engine::Localization::Localizator;

  void SetUp() override {
    LearningTest::SetUp();
    // The interface languages carry the speech code that recording requests use; the English words
    // themselves are in robo.
    english = Language("English", {{"GoogleSpeechToTextLanguageCode", "en-GB"}});
    russian = Language("Russian",
                       {{"GoogleSpeechToTextLanguageCode", "ru-RU"}, {"Word_Cat", "кошка"}});
    // Word_Cat is written Cat here while tests answer cat and succeed, so an answer need not match
    // the case of the text.
    robo = Language("RoboEnglish", {{"Word_Cat", "Cat"},
                                    {"Word_Dog", "dog"},
                                    {"Word_IceCream", "Ice cream"},
                                    {"Word_Hello", "hello"}});
    Localizator::SetLanguages({english, russian, robo});
    Localizator::SetCurrentLanguage(english);
    // This state is static and outlives a test, so it is reset once the new languages are in place
    // and again in TearDown.
    LocalizatorWQK::Reset();

    general = Platform::ScriptableObject::CreateInstance<GeneralDescription>();
    const auto cat = Platform::ScriptableObject::CreateInstance<WordDescription>();
    cat->NameTextIds = {"Word_Cat"};
    cat->NativeWordsSoundLike = {{"Russian", {"кэт"}}};
    general->Words = {cat};
    // Milliseconds, although recording requests carry seconds; the controller test expects 5.0
    // from this value.
    general->MutableRecognitionSettings().VoiceDetectingTimoutMs = 5000;
    WordvaleGameState::SetGeneralDescription(general);

    // The recognition A/B test reads the account's choice.
    const auto permanent = Quarn::Service::ServiceContainer::PermanentServices();
    // Permanent services stay across tests in one process, so both are added just the first time
    // and the lookup keeps later tests from adding them again.
    if (!permanent->TryGetService<FunvaleAccount>()) {
      permanent->Add<Quarn::Storage::StorageService>(
          std::make_shared<Quarn::Storage::StorageService>());
      permanent->Add<FunvaleAccount>(std::make_shared<FunvaleAccount>());
    }
    Add(std::make_shared<WQKSoundsService>());
    Add(std::make_shared<PhraseProvider>());
    Add(std::make_shared<RecognitionAbTest>());
    statistics = Add(std::make_shared<WordStatisticProvider>());
    // The settings keys of this provider and the next are repeated in the test that restarts the
    // app, which has to use the same spelling, down to the different case of the k.
    counters = Add(std::make_shared<GameCountersProvider>("WQK.GameCounters"));
    bags = Add(std::make_shared<BalancedRandomProvider>("WQk.BalancedRandom"));
    recognizer = std::make_shared<FakeRecognitionManager>();
    // Registered under the interface, so code that asks for a recognition manager gets the fake,
    // while the member keeps the concrete type for raising events and reading starts and stops.
    Quarn::Service::ServiceContainer::Add<IRecognitionManager>(kLayer, recognizer);
    // Comes after the last registration, so that all services of the layer take part in it.
    Initialize();
  }
  void TearDown() override {
    // Tests may already have disposed a controller, hence the check. This runs before the base
    // TearDown because controllers work with services that the base class set up.
    for (const auto& controller : controllers)
      if (!controller->IsDisposed()) controller->Dispose();
    controllers.clear();
    LocalizatorWQK::Reset();
    LearningTest::TearDown();
  }

  static std::shared_ptr<LanguageInfo> Language(
      const std::string& name, std::initializer_list<std::pair<std::string, std::string>> texts) {
    auto language = std::make_shared<LanguageInfo>(name, false, name);
    for (const auto& [key, text] : texts) language->AddString(key, text, nullptr);
    // The texts are added by hand and nothing loads them, so the language has to be marked as
    // loaded.
    language->MarkLoaded();
    return language;
  }

  template <class T>
  Platform::Ref<T> Make(const std::string& name) {
    Platform::Ref<T> step = Platform::ScriptableObject::CreateInstance<T>();
    // The name is more than a label: log lines such as those of the step Wait show it and tests
    // compare it.
    step->SetName(name);
    return step;
  }
  // Links straight to the object in memory, so no asset has to be found by path.
  static ConversationStepLink To(Platform::Ref<ConversationStepBase> step) {
    return ConversationStepLink::To(std::move(step));
  }
  // A step that sends its name as a message and then goes to `next` (none: stays).
  Platform::Ref<ConversationSendMessageStep> Marker(const std::string& name,
                                                   Platform::Ref<ConversationStepBase> next = {}) {
    auto step = Make<ConversationSendMessageStep>(name);
    step->_message = name;
    // Without a next step the link stays unset; the controller tests use such a marker to bring a
    // conversation to a failed end.
    if (next) step->_nextStep = To(next);
    return step;
  }
  Platform::Ref<ConversationCompeteStep> Complete(bool success) {
    auto step = Make<ConversationCompeteStep>(success ? "Done" : "Failed");
    step->_succesfull = success;
    return step;
  }
  Platform::Ref<ConversationDescription> Conversation(
      const std::string& name, std::vector<Platform::Ref<ConversationStepBase>> steps) {
    auto description = Make<ConversationDescription>(name);
    // The untyped property base takes ScriptableObject references, so the steps are copied into
    // such a vector. The first one is where the conversation begins; steps reached through links
    // work without being listed.
    std::vector<Platform::Ref<Platform::ScriptableObject>> items(steps.begin(), steps.end());
    static_cast<Quarn::Engine::ChildAssetProperty<>&>(description->Steps).SetItems(items);
    return description;
  }

  // A controller on the recording avatar; messages and the completion are recorded.
  std::shared_ptr<ConversationController> Controller(
      const Platform::Ref<ConversationDescription>& description, bool completeOnNetworkError = false,
      IConversationTargetAvatar* on = nullptr) {
    // A null avatar is replaced by the recording one, so a test that needs a controller without an
    // avatar has to construct it itself.
    auto controller = std::make_shared<ConversationController>(description, on ? on : &avatar,
                                                               "test", completeOnNetworkError);
    subscriptions.push_back(controller->MessageSent().Subscribe(
        [this](const std::string& message) { messages.push_back(message); }));
    // Subscribed before the controller is returned, because a conversation made of immediate steps
    // completes inside Start.
    subscriptions.push_back(controller->Completed().Subscribe(
        [this](const ConversationCompleteResult& result) { completed.push_back(result); }));
    // Keeps the controller alive when a test ignores the returned pointer, as in
    // Controller(...)->Start(), and lets TearDown dispose it.
    controllers.push_back(controller);
    return controller;
  }

  static std::shared_ptr<RecognitionError> Heard(const std::string& transcript) {
    // A successful result has the same type as a failure: error type None with the transcript in
    // AllResults.
    auto outcome = FakeRecognitionManager::Outcome(RecognitionErrorType::None);
    outcome->AllResults = transcript;
    return outcome;
  }
  void Answer(const std::string& transcript) {
    recognizer->FinalResultReceived().Raise(Heard(transcript));
  }
  void Fail(RecognitionErrorType type) {
    recognizer->Error().Raise(FakeRecognitionManager::Outcome(type));
  }

  std::shared_ptr<LanguageInfo> english, russian, robo;
  Platform::Ref<GeneralDescription> general;
  std::shared_ptr<WordStatisticProvider> statistics;
  std::shared_ptr<GameCountersProvider> counters;
  std::shared_ptr<BalancedRandomProvider> bags;
  std::shared_ptr<FakeRecognitionManager> recognizer;
  RecordingAvatar avatar;
  std::vector<std::string> messages;
  std::vector<ConversationCompleteResult> completed;
  std::vector<std::shared_ptr<ConversationController>> controllers;
  std::vector<Base::Subscription> subscriptions;
};

}  // namespace Velmoor::App::Wordvale::Testing
