// The conversation controller: logs, avatars, speech and its bookkeeping, recording requests,
// completion and its statistics, and the failures it ends with.

#include <gtest/gtest.h>

#include "base/Errors.h"
#include "english/conversations/ConversationAnswers.h"
#include "platform/assets/DocumentLoader.h"
#include "tests/english/conversations/ConversationFixture.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using Param = WordStatisticParameterName;

// AskCat and Say build the question that most tests here run. AskCat links the steps it is given,
// so a test passes them unlinked and in speaking order.
class ConversationControllerTest : public ConversationTest {
 protected:
  // Init answers (cat) → optional phrase steps → listening → right: complete true; any
  // error: complete false.
  Platform::Ref<ConversationDescription> AskCat(
      std::vector<Platform::Ref<ConversationStepBase>> before = {}) {
    auto init = Make<ConversationInitAnswersStep>("Answers");
    init->_answerTids = {"Word_Cat"};
    auto listen = Make<ConversationListeningStep>("Listen");
    listen->AnsweredStep = To(Complete(true));
    // Both error links lead to a failing end, so one wrong answer already completes the
    // conversation and the limit of 3 does not come into play.
    listen->OnError = To(Complete(false));
    listen->_maxErrors = 3;
    listen->OnMaxErrorsReached = To(Complete(false));
    // The answers step goes first because a conversation begins with the first item of its list.
    std::vector<Platform::Ref<ConversationStepBase>> steps{init};
    Platform::Ref<ConversationStepBase> previous = init;
    for (const auto& step : before) {
      // The link to the next step is a field of each step type, so the previous step is tried as
      // each of the three types. A step of another type passed in before would be stored in the
      // list but not linked onward, and listening would not be reached.
      if (auto say = previous.As<ConversationSayStep>()) say->_nextStep = To(step);
      if (auto first = previous.As<ConversationInitAnswersStep>()) first->_nextStep = To(step);
      if (auto prompts = previous.As<SetIgnorePromptsStep>()) prompts->_nextStep = To(step);
      steps.push_back(step);
      previous = step;
    }
    // The last step before listening gets its link here. With no extra steps that is the answers
    // step itself, as previous starts out as init.
    if (auto say = previous.As<ConversationSayStep>()) say->_nextStep = To(listen);
    if (auto first = previous.As<ConversationInitAnswersStep>()) first->_nextStep = To(listen);
    if (auto prompts = previous.As<SetIgnorePromptsStep>()) prompts->_nextStep = To(listen);
    steps.push_back(listen);
    return Conversation("AskCat", steps);
  }
  // The link to the next step stays unset here; AskCat fills it in, and other tests set it
  // themselves.
  Platform::Ref<ConversationSayStep> Say(const std::string& tid, bool native = false) {
    auto say = Make<ConversationSayStep>("Say" + tid);
    say->_phraseTid = tid;
    say->_nativeLanguage = native;
    return say;
  }
};

TEST_F(ConversationControllerTest, EachControllerHasTheNextIdAndItsLinesShowIt) {
  const auto first = Controller(Conversation("First", {Complete(true)}));
  const auto second = Controller(Conversation("Second", {Complete(true)}));
  // Just the difference is checked, because controllers made by earlier tests have already moved
  // the counter on. Both are created before either starts, so the id belongs to construction and
  // not to Start.
  EXPECT_EQ(second->Id(), first->Id() + 1);
  first->Start();
  second->Start();
  EXPECT_TRUE(
      ExpectLog(Base::Format("[Conversation][#{0}] <b>First</b> Start <b>First</b>", first->Id())));
  EXPECT_TRUE(ExpectLog(Base::Format("[Conversation][#{0}] <b>Second</b> Start", second->Id())));
}

TEST_F(ConversationControllerTest, AvatarsAreChosenByIndex) {
  const auto controller = Controller(Conversation("Avatars", {Complete(true)}));
  EXPECT_EQ(controller->Avatar(), &avatar);
  // The check needs both halves: ADD_FAILURE reports the case where nothing is thrown, and the
  // handler compares the message. With one avatar the valid index is 0, so 1 is the first one past
  // the end.
  try {
    controller->SetCurrentAvatar(1);
    ADD_FAILURE() << "index 1 of one avatar";
  } catch (const Base::IndexOutOfRangeException& e) {
    EXPECT_EQ(e.Message(), "Wrong avatar index 1");
  }
  RecordingAvatar other;
  controller->AddAvatar(&other);
  controller->SetCurrentAvatar(1);
  EXPECT_EQ(controller->Avatar(), &other);
}

TEST_F(ConversationControllerTest, EnglishSpeechAnimatesTheAvatarAndCountsAsHintsNativeDoesNot) {
  const auto controller = Controller(Conversation("Speech", {Complete(true)}));
  // The first argument is the native flag, so false means English speech. Both words are passed in
  // one call and each gets its own hint.
  controller->Say(false, {"Word_Cat", "Word_Dog"});
  // One step is enough for the voice to begin, and the second that follows covers both words. The
  // ids are checked after that, once the speech has ended.
  Step();
  EXPECT_TRUE(avatar.Talking());
  StepSeconds(1.0f);
  EXPECT_FALSE(avatar.Talking());
  EXPECT_EQ(controller->SaidTids(), (std::vector<std::string>{"Word_Cat", "Word_Dog"}));
  EXPECT_EQ(statistics->GetParameter("Word_Cat", Param::HintToday), 1);
  EXPECT_EQ(statistics->GetParameter("Word_Dog", Param::HintToday), 1);

  // Clearing the calls first lets an empty list prove that native speech did not touch the avatar
  // at all.
  avatar.calls.clear();
  controller->Say(true, {"Word_Cat"});
  StepSeconds(1.0f);
  EXPECT_TRUE(avatar.calls.empty());
  // The size is still 2 from the English words, so the native phrase was not added.
  EXPECT_EQ(controller->SaidTids().size(), 2u);
  EXPECT_EQ(statistics->GetParameter("Word_Cat", Param::HintToday), 1);
}

// Hosts hold their controllers as they like: one held alone, not through std::make_shared, still
// animates the avatar and counts its hints, and one its host destroys from Completed ends there.
TEST_F(ConversationControllerTest, AControllerHeldAloneSpeaksAndMayBeDroppedWhenItCompletes) {
  // Built directly and not through Controller, so the fixture neither records its events nor
  // disposes it; the test alone owns it.
  auto held = std::make_unique<ConversationController>(Conversation("Alone", {Complete(true)}),
                                                       &avatar, "test", false);
  held->Say(false, {"Word_Cat"});
  Step();
  EXPECT_TRUE(avatar.Talking());
  StepSeconds(1.0f);
  EXPECT_FALSE(avatar.Talking());
  EXPECT_EQ(held->SaidTids(), std::vector<std::string>{"Word_Cat"});
  EXPECT_EQ(statistics->GetParameter("Word_Cat", Param::HintToday), 1);

  auto asking = std::make_unique<ConversationController>(AskCat(), &avatar, "test", false);
  int heard = 0;
  // The handler destroys the controller while that controller is still raising Completed, so
  // nothing may touch its members after the event returns. The subscription stays in a local
  // because it must live until the answer arrives.
  Base::Subscription dropping = asking->Completed().Subscribe([&](const ConversationCompleteResult&) {
    ++heard;
    asking.reset();
  });
  asking->Start();
  // The answer is raised synchronously, so the whole completion, including the destruction, has
  // happened when this call returns.
  Answer("cat");
  EXPECT_EQ(heard, 1);
  EXPECT_FALSE(asking);
  // Time runs on after the controller is gone, so that work it might have left waiting would show
  // up here.
  StepSeconds(1.0f);
}

TEST_F(ConversationControllerTest, RecordingRequestsCarryTheSettingsAndTheInterfacesLanguage) {
  const auto controller = Controller(AskCat());
  controller->Start();
  ASSERT_EQ(recognizer->starts.size(), 1u);
  // This refers into the list of recordings, which the second request extends, so the later check
  // reads starts.back() and not args.
  const StartRecordingArgs& args = recognizer->starts[0];
  EXPECT_EQ(args.Language, LanguageCode::en_US);
  // The value comes from the text GoogleSpeechToTextLanguageCode of the current language, which
  // the fixture sets to en-GB for English and ru-RU for Russian.
  EXPECT_EQ(args.AlternativeLanguage, LanguageCode::en_GB);
  // The fixture stores 5000 milliseconds and the request carries seconds: 5000 / 1000 = 5.
  EXPECT_FLOAT_EQ(args.VoiceDetectingTimeout, 5.0f);
  EXPECT_FLOAT_EQ(args.RecordingAfterDetectingTimeout, 7.0f);
  EXPECT_EQ(args.Tag, "test");
  EXPECT_FALSE(args.RetryOnNetworkConnections);
  EXPECT_EQ(avatar.calls.back(), "Listening:1");

  // The child switches to Russian: the next listening expects Russian as the other language.
  Localizator::SetCurrentLanguage(russian);
  controller->StartRecording({"Cat"});
  EXPECT_EQ(recognizer->starts.back().AlternativeLanguage, LanguageCode::ru_RU);
}

TEST_F(ConversationControllerTest, TheRecognizersEventsMoveTheAvatarAndReachTheStep) {
  std::vector<std::string> events;
  const auto controller = Controller(AskCat());
  subscriptions.push_back(controller->ListeningStarted().Subscribe([&] { events.push_back("L"); }));
  subscriptions.push_back(controller->ThinkingStarted().Subscribe([&] { events.push_back("T"); }));
  subscriptions.push_back(controller->ThinkingEnded().Subscribe([&] { events.push_back("E"); }));
  controller->Start();
  // The event carries the same tag that the fixture gave the controller.
  recognizer->RecognitionStarted().Raise(1.0f, "test");
  Answer("cat");
  EXPECT_EQ(events, (std::vector<std::string>{"L", "T", "E"}));
  // Start gives Listening:1, the start of recognition gives Listening:0 and Thinking:1, and the
  // result gives Listening:0 and Thinking:0. Listening is thus switched off twice, and the exact
  // comparison expects that.
  EXPECT_EQ(avatar.calls, (std::vector<std::string>{"Listening:1", "Listening:0", "Thinking:1",
                                                    "Listening:0", "Thinking:0"}));
  ASSERT_EQ(completed.size(), 1u);
  EXPECT_TRUE(completed[0].IsSuccess);
  EXPECT_EQ(completed[0].AnswerTid, std::optional<std::string>("Word_Cat"));
  // Completion unsubscribed: a later result reaches nobody.
  Step();
  // The recognizer is still there and raises the event again; the unchanged count shows that the
  // controller no longer listens to it.
  Answer("cat");
  EXPECT_EQ(completed.size(), 1u);
}

// Each row says which steps come before the question, what the child is heard to say and the three
// counts expected for Word_Cat. A correct answer after the avatar said the word adds to the total
// but not to the continuous count: 1 and 0 instead of 1 and 1.
TEST_F(ConversationControllerTest, CompletionRecordsTheAnswerOnlyAfterARecording) {
  struct Case {
    const char* name;
    bool sayAnswer;
    bool ignorePrompts;
    bool listen;
    const char* transcript;
    int total, continuous, errors;
  };
  const Case cases[] = {
      {"without hint", false, false, true, "cat", 1, 1, 0},
      {"after the avatar said it", true, false, true, "cat", 1, 0, 0},
      {"prompts ignored", true, true, true, "cat", 1, 1, 0},
      {"wrong", false, false, true, "dog", 0, 0, 1},
  };
  for (const Case& c : cases) {
    // The cases share one statistics provider, so without the reset the totals of one row would
    // add to the next.
    statistics->Reset();
    std::vector<Platform::Ref<ConversationStepBase>> before;
    // This step goes in before the say step, so prompts are already ignored when the avatar
    // speaks.
    if (c.ignorePrompts) before.push_back(Make<SetIgnorePromptsStep>("Ignore"));
    if (c.sayAnswer) before.push_back(Say("Word_Cat"));
    const auto controller = Controller(AskCat(before));
    controller->Start();
    // Gives the avatar time to finish the word, since listening begins only after the say step.
    // The check that follows makes sure the answer is not raised too early.
    StepSeconds(1.0f);
    ASSERT_FALSE(recognizer->starts.empty()) << c.name;
    Answer(c.transcript);
    EXPECT_EQ(statistics->GetParameter("Word_Cat", Param::TotalCorrectAnswers), c.total) << c.name;
    EXPECT_EQ(statistics->GetParameter("Word_Cat", Param::ContinuousCorrectAnswers), c.continuous)
        << c.name;
    EXPECT_EQ(statistics->GetParameter("Word_Cat", Param::TotalErrorAnswers), c.errors) << c.name;
    EXPECT_EQ(statistics->GetParameter("Word_Cat", Param::PlayToday), 1) << c.name;
    // All controllers hear the same recognizer, so the old one is let go before the next case
    // raises its answer.
    controller->Dispose();
    // Emptied so that the check in the next case sees that case's own recording and not this one.
    recognizer->starts.clear();
    Step();
  }
  // A conversation that never listened leaves the statistics alone, even with success.
  statistics->Reset();
  auto init = Make<ConversationInitAnswersStep>("Answers");
  init->_answerTids = {"Word_Cat"};
  init->_nextStep = To(Complete(true));
  Controller(Conversation("NoListening", {init}))->Start();
  // The results of the loop are still in the list, so the newest one is read from its end.
  ASSERT_TRUE(completed.back().IsSuccess);
  EXPECT_TRUE(statistics->IsNew("Word_Cat"));
}

TEST_F(ConversationControllerTest, ANetworkErrorEndsAConversationThatAskedForIt) {
  // The second argument is completeOnNetworkError; with it the network error ends the conversation
  // instead of leaving it open.
  const auto controller = Controller(AskCat(), true);
  controller->Start();
  Fail(RecognitionErrorType::Network);
  ASSERT_EQ(completed.size(), 1u);
  EXPECT_FALSE(completed[0].IsSuccess);
  EXPECT_FALSE(completed[0].AnswerTid);
  // A recording had begun, so the failed ending counts as an error for the expected word although
  // no answer was heard.
  EXPECT_EQ(statistics->GetParameter("Word_Cat", Param::TotalErrorAnswers), 1);
}

TEST_F(ConversationControllerTest, StepsThatHandleNoOutcomeAreLoggedAndLetGo) {
  auto pause = Make<ConversationPauseStep>("Wait");
  // The long delay keeps the pause as the current step while the recognizer's events arrive.
  pause->DelaySec = 100;
  const auto controller = Controller(Conversation("Waits", {pause}));
  controller->Start();
  Answer("cat");
  EXPECT_TRUE(
      ExpectLog("[Conversation] <b>Waits</b> [Wait] HandleFinalResultReceived. NotImplemented"));
  EXPECT_TRUE(ExpectLog("Unsubscribe"));
  Step();
  // A second outcome of another kind is raised after the first one was logged; the count stays at
  // 1 because the controller has unsubscribed.
  Fail(RecognitionErrorType::Service);
  EXPECT_EQ(CountLog("NotImplemented"), 1) << "no longer listening";
}

TEST_F(ConversationControllerTest, MissingStepsEndTheConversationWithFailure) {
  // A link to nothing, and a link to an asset the provider does not have.
  auto say = Say("Word_Cat");
  say->_nextStep = ConversationStepLink("Assets/AssetBundle/Wordvale/Conversations/Gone.asset");
  Controller(Conversation("Dangling", {Marker("First"), say}))->Start();
  ASSERT_EQ(completed.size(), 1u) << "the marker has no next step";
  EXPECT_FALSE(completed[0].IsSuccess);
  EXPECT_TRUE(ExpectLog("The step 'First' has no next step; the conversation completes"));

  // The results gather in one list over the test, so this conversation's result is at index 1.
  Controller(Conversation("Empty", {}))->Start();
  ASSERT_EQ(completed.size(), 2u);
  EXPECT_FALSE(completed[1].IsSuccess);
  EXPECT_TRUE(ExpectLog("[Conversation] <b>Empty</b> has no entry step"));
}

// A step document of a type no module declares: the load names the document, the step is none
// and the conversation that begins with it fails.
TEST_F(ConversationControllerTest, AnUnknownStepTypeIsALoadErrorNamingTheDocument) {
  try {
    // The document is passed as text together with the path it would have, and the error has to
    // name that path. Just the path is looked for, so the rest of the message may change.
    Platform::DocumentLoader::LoadConfigAsset(
        R"({"type": "Velmoor.App.Wordvale.ConversationDanceStep", "fields": {}})",
        "Wordvale/Conversations/Party/Dance.asset.json", "Dance");
    ADD_FAILURE() << "an unknown step type loads";
  } catch (const Base::FormatException& e) {
    EXPECT_NE(e.Message().find("Wordvale/Conversations/Party/Dance.asset.json"), std::string::npos)
        << e.Message();
  }
  // An empty reference takes the place of the step that could not be loaded and is the first item,
  // so the conversation has nothing to begin with.
  Controller(Conversation("Party", {Platform::Ref<ConversationStepBase>()}))->Start();
  ASSERT_EQ(completed.size(), 1u);
  EXPECT_FALSE(completed[0].IsSuccess);
}

TEST_F(ConversationControllerTest, DisposingStopsVoiceRecordingStepAndTriggers) {
  const auto controller = Controller(AskCat({Say("Word_Cat")}));
  controller->Start();
  // One step starts the voice, so Dispose interrupts the avatar in the middle of the word.
  Step();
  EXPECT_TRUE(avatar.Talking());
  controller->Dispose();
  EXPECT_FALSE(avatar.Talking());
  // The recognizer is told to stop even though listening had not begun yet; Dispose does not
  // depend on which step is running.
  EXPECT_EQ(recognizer->stops, 1);
  // Two seconds are more than the word needs, so a say step that was still alive would have moved
  // on to listening by now.
  StepSeconds(2.0f);
  EXPECT_TRUE(recognizer->starts.empty()) << "the say step never went on";
  EXPECT_TRUE(ExpectLog("Disposed"));
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
