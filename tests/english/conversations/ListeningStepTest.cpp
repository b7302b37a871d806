// The listening step: which transcripts answer, and where each outcome leads.

#include <gtest/gtest.h>

#include "english/conversations/ConversationAnswers.h"
#include "tests/english/conversations/ConversationFixture.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

// The expected value is the matched answer's position in the list, so with one entry a hit is 0
// and a miss is -1. An exact entry has to stand as whole words: "category" misses "cat" and
// "icecream" misses "ice cream", while case, punctuation and a line break around the word don't
// matter. Without the exact flag a substring is enough, so "category" gives 0.
TEST(ListeningCheck, TranscriptsAgainstAnswerTexts) {
  struct Case {
    const char* entry;
    bool exact;
    const char* transcript;
    int expected;
  };
  const Case cases[] = {
      {"cat", true, "a cat.", 0},      {"cat", true, "category", -1},
      {"cat", false, "category", 0},   {"cat", true, "Cat!\nno", 0},
      {"ice cream", true, "I like ice cream", 0},
      {"ice cream", true, "icecream", -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConversationListeningStep::CheckResult(c.transcript, {std::string(c.entry)}, c.exact),
              c.expected)
        << c.entry << " in '" << c.transcript << "' exact " << c.exact;
  }
  // An empty answer list matches nothing and gives -1, not position 0.
  EXPECT_EQ(ConversationListeningStep::CheckResult("a dog", {}, true), -1);
}

class ListeningStepTest : public ConversationTest {
 protected:
  // Init answers → listening; each outcome goes to a marker named after it, which listens again.
  void Build(std::vector<std::string> answers, std::vector<std::string> wrong, int maxErrors,
             bool withNoVoice = true, bool withMaxErrors = true) {
    init = Make<ConversationInitAnswersStep>("Answers");
    init->_answerTids = std::move(answers);
    init->_wrongAnswerTids = std::move(wrong);
    // Exact matching is what makes "category" an error for "cat" in the outcome table.
    init->_exactEntryOnly = true;
    listen = Make<ConversationListeningStep>("Listen");
    init->_nextStep = To(listen);
    // Success ends the conversation after its marker, so an accepted answer starts no second
    // listening.
    listen->AnsweredStep = To(Marker("Answered", Complete(true)));
    listen->OnFirstSilence = To(Marker("FirstSilence", listen));
    listen->OnSilence = To(Marker("Silence", listen));
    // Left unset, the step has to choose another route for the service's silence, which the error
    // table checks.
    if (withNoVoice) listen->OnNoVoiceByService = To(Marker("NoVoice", listen));
    listen->OnError = To(Marker("Error", listen));
    listen->_maxErrors = maxErrors;
    // This marker completes with false, so reaching the limit ends the conversation as a failure
    // instead of looping back.
    if (withMaxErrors) listen->OnMaxErrorsReached = To(Marker("MaxErrors", Complete(false)));
    controller = Controller(Conversation("Ask", {init, listen}));
    // Start runs through the init step into the first listening before it returns, so tests can
    // read the recognizer's first start right after Build.
    controller->Start();
  }

  // Each Build replaces these three. The steps stay reachable after Start, so a test can still
  // change their links while the conversation runs.
  Platform::Ref<ConversationInitAnswersStep> init;
  Platform::Ref<ConversationListeningStep> listen;
  std::shared_ptr<ConversationController> controller;
};

TEST_F(ListeningStepTest, TheAnswerSetHoldsTheRobotsTextsAndTheSoundAlikesOfTheInterfaceLanguage) {
  Localizator::SetCurrentLanguage(russian);
  init = Make<ConversationInitAnswersStep>("Answers");
  const ConversationAnswers answers({"Word_Cat", "Word_Missing"}, true, false, {"Word_Dog"});
  // The text for comparison is in lower case, while AllTexts below keeps "Cat" as it is written.
  EXPECT_EQ(answers.EnglishTexts[0], std::optional<std::string>("cat"));
  // An id without a text keeps an empty slot, so positions in the list still agree with the ids.
  EXPECT_FALSE(answers.EnglishTexts[1]);
  EXPECT_EQ(answers.NativeTexts[0], std::optional<std::string>("кошка"));
  // The joined list drops empty slots: two ids, one of them without texts, give two entries and
  // not four.
  EXPECT_EQ(answers.AllTexts, (std::vector<std::string>{"Cat", "кошка"}));
  EXPECT_EQ(answers.WrongAnswers[0], std::optional<std::string>("dog"));
  // The number is the position of the answer that the word sounds like, here 0 for Word_Cat.
  EXPECT_EQ(answers.NativeWordsSoundLike, (std::map<std::string, std::int32_t>{{"кэт", 0}}));

  Localizator::SetCurrentLanguage(english);
  EXPECT_TRUE(ConversationAnswers({"Word_Cat"}, false, false, {}).NativeWordsSoundLike.empty());
}

TEST_F(ListeningStepTest, OutcomesOfOneListening) {
  struct Case {
    const char* transcript;
    const char* interfaceLanguage;
    const char* message;
    CheckAnswerResult verdict;
  };
  const Case cases[] = {
      {"a cat.", "English", "Answered", CheckAnswerResult::Success},
      {"category", "English", "Error", CheckAnswerResult::FailedWordNotRecognized},
      // A wrong answer wins over a right one.
      {"a dog and a cat", "English", "Error", CheckAnswerResult::FailedWordNotRecognized},
      // Heard in the child's language: it sounds like the English word.
      {"кэт", "Russian", "Answered", CheckAnswerResult::Success},
      {"кэт", "English", "Error", CheckAnswerResult::FailedWordNotRecognized},
      {"", "English", "FirstSilence", CheckAnswerResult::Unknown},
  };
  for (const Case& c : cases) {
    // The language has to be set before Build, because Build starts listening at once and the
    // sound-alikes depend on it.
    Localizator::SetCurrentLanguage(std::string(c.interfaceLanguage) == "Russian" ? russian
                                                                                  : english);
    messages.clear();
    Build({"Word_Cat"}, {"Word_Dog"}, 3);
    ASSERT_EQ(recognizer->starts.size(), 1u);
    // The recognizer is given the right answers only; "dog" from the wrong list isn't passed on as
    // an answer.
    EXPECT_EQ(recognizer->starts[0].Answers, std::vector<std::string>{"Cat"});
    EXPECT_EQ(recognizer->starts[0].AnswerTids, std::vector<std::string>{"Word_Cat"});
    // The result object is kept because the step writes its verdict into it while the event is
    // raised.
    auto outcome = Heard(c.transcript);
    recognizer->FinalResultReceived().Raise(outcome);
    ASSERT_FALSE(messages.empty()) << c.transcript;
    // The first message is the direct outcome of this transcript.
    EXPECT_EQ(messages.front(), c.message) << c.transcript << " in " << c.interfaceLanguage;
    EXPECT_EQ(outcome->CheckAnswerResult, c.verdict) << c.transcript;
    if (std::string(c.message) == "Answered") {
      EXPECT_EQ(controller->LastAnsweredTid(), "Word_Cat");
    }
    // All rows share one recognizer, so this conversation is closed before the next Build starts
    // another on it.
    controller->Dispose();
    // Without this the check for exactly one start would fail from the second row on.
    recognizer->starts.clear();
  }
}

// Two timeouts and a wrong answer make three errors. The third reaches the limit of 3, so it leads
// to MaxErrors and the Error marker never speaks.
TEST_F(ListeningStepTest, ErrorsCountTowardsTheLimitWhateverTheirKind) {
  Build({"Word_Cat"}, {}, 3);
  Fail(RecognitionErrorType::RecordingTimeout);
  Fail(RecognitionErrorType::RecordingTimeout);
  Answer("a dog");
  EXPECT_EQ(messages, (std::vector<std::string>{"FirstSilence", "Silence", "MaxErrors"}));
  // The wrong answer adds to the error counter but not to the silence counters, which stay at 2.
  EXPECT_EQ(controller->SilenceCounter(), 2);
  EXPECT_EQ(controller->SilenceOrNoVoiceCounter(), 2);
  EXPECT_EQ(controller->ErrorCounter(), 3);
  // One start comes from Build and one after each of the two silence prompts; MaxErrors completes
  // without listening.
  EXPECT_EQ(recognizer->starts.size(), 3u) << "each prompt listens again";
  ASSERT_EQ(completed.size(), 1u);
  EXPECT_FALSE(completed[0].IsSuccess);
}

TEST_F(ListeningStepTest, ErrorKindsAndTheirSteps) {
  struct Case {
    RecognitionErrorType type;
    bool withNoVoice;
    int maxErrors;
    bool withMaxErrors;
    const char* message;
  };
  const Case cases[] = {
      {RecognitionErrorType::ServiceNoVoiceDetected, true, 3, true, "NoVoice"},
      // Without its own step the service's silence is an error.
      {RecognitionErrorType::ServiceNoVoiceDetected, false, 3, true, "Error"},
      {RecognitionErrorType::Network, true, 3, true, "Error"},
      {RecognitionErrorType::Service, true, 3, true, "Error"},
      // No limit: at once to the limit's step; without one, on to OnError.
      {RecognitionErrorType::Service, true, 0, true, "MaxErrors"},
      {RecognitionErrorType::Service, true, 0, false, "Error"},
      {RecognitionErrorType::ServiceNoVoiceDetected, true, 1, true, "MaxErrors"},
  };
  // The limit is looked at before the kind of error: with a limit of 1 the first no-voice failure
  // already goes to MaxErrors, although NoVoice has a step.
  for (const Case& c : cases) {
    messages.clear();
    Build({"Word_Cat"}, {}, c.maxErrors, c.withNoVoice, c.withMaxErrors);
    Fail(c.type);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.front(), c.message)
        << static_cast<int>(c.type) << " max " << c.maxErrors << " noVoice " << c.withNoVoice;
    controller->Dispose();
  }
}

// The second recognizer's answer comes as the final result, then the first one's failure in
// the same frame: only the result reaches the step, which is already listening again.
TEST_F(ListeningStepTest, AnErrorAfterTheFinalResultOfTheSameListeningIsOnlyLogged) {
  Build({"Word_Cat"}, {}, 3);
  // The wrong answer counts as error 1 and its marker listens again within the same frame, so the
  // next failure finds a listening already running.
  Answer("a dog");
  Fail(RecognitionErrorType::Service);
  EXPECT_EQ(messages, std::vector<std::string>{"Error"});
  EXPECT_EQ(controller->ErrorCounter(), 1);
  EXPECT_TRUE(ExpectLog("Error after the final result ignored"));
  // Moving to a later frame ends the guard, so the same failure now counts as a real error.
  Step();
  Fail(RecognitionErrorType::Service);
  EXPECT_EQ(messages, (std::vector<std::string>{"Error", "Error"})) << "a later listening's error";
}

TEST_F(ListeningStepTest, NativeAnswersNeedTheirOwnStep) {
  Localizator::SetCurrentLanguage(russian);
  init = Make<ConversationInitAnswersStep>("Answers");
  init->_answerTids = {"Word_Cat"};
  init->_allowNativeAnswers = true;
  listen = Make<ConversationListeningStep>("Listen");
  init->_nextStep = To(listen);
  listen->AnsweredStep = To(Marker("Answered", Complete(true)));
  listen->OnError = To(Marker("Error", listen));
  listen->_maxErrors = 3;
  // Wired by hand, since Build neither allows native answers nor leaves out the silence and limit
  // steps.
  controller = Controller(Conversation("Ask", {init, listen}));
  controller->Start();
  EXPECT_EQ(recognizer->starts.at(0).Answers, (std::vector<std::string>{"Cat", "кошка"}));
  Answer("кошка");
  EXPECT_EQ(messages, std::vector<std::string>{"Error"}) << "no native step: wrong";

  // The link is set on a running step and still takes effect, so it is read when the outcome
  // arrives and not at Start. The earlier error used one of three, so the step is listening again.
  listen->NativeAnsweredStep = To(Marker("Native", Complete(true)));
  auto outcome = Heard("кошка");
  recognizer->FinalResultReceived().Raise(outcome);
  // The last message is read because the first "Error" is still in the list.
  EXPECT_EQ(messages.back(), "Native");
  EXPECT_EQ(outcome->CheckAnswerResult, CheckAnswerResult::SuccessNative);
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
