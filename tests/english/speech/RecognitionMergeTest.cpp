// The merge of the two speech clients' answers, and the router that feeds them to the manager:
// both clients on, one failing while the other is pending, one client only.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "english/speech/GCSpeechRecognition.h"
#include "english/speech/GoogleRecognitionManager.h"
#include "english/speech/GoogleSpeechToTextV2.h"
#include "english/speech/Networking.h"
#include "english/speech/RecognitionClientsRouter.h"
#include "framework/core/services/ServiceContainer.h"
#include "platform/testing/EngineTest.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using Merge = RecognitionResponseMerge;
using Quarn::Service::ServiceContainer;
using Text = std::optional<std::string>;

// Hand-made answers go first through the merge functions alone, then through a router wired to two
// real clients and a real manager. The merge tests build responses with small helpers and read the
// merged fields back. The router tests raise the clients' own events instead of waiting for
// speech, and write what the manager raises into one list of strings, so content, order and count
// are compared together. Two switches decide which clients are on; the router asks for them
// through callbacks, so a test can flip them midway.
struct Candidate {
  std::string transcript;
  double confidence;
};

// Word lists start empty, so a test that needs one adds it by hand. An empty end or language means
// the client gave none.
SpeechRecognitionResult ResultOf(std::vector<Candidate> candidates, std::string end = "",
                                 std::string language = "") {
  SpeechRecognitionResult result;
  for (const Candidate& c : candidates)
    result.alternatives.push_back({c.transcript, c.confidence, {}});
  result.resultEndTime = std::move(end);
  result.languageCode = std::move(language);
  return result;
}

std::shared_ptr<RecognitionResponse> ResponseOf(std::vector<SpeechRecognitionResult> results,
                                                std::string billed = "") {
  auto response = std::make_shared<RecognitionResponse>();
  response->results = std::move(results);
  response->totalBilledTime = std::move(billed);
  return response;
}

// Leaves the word lists out, so one comparison covers transcript, confidence and order.
std::vector<std::pair<std::string, double>> Alternatives(const SpeechRecognitionResult& result) {
  std::vector<std::pair<std::string, double>> list;
  for (const auto& a : result.alternatives) list.emplace_back(a.transcript, a.confidence);
  return list;
}

TEST(RecognitionMergeTest, EachTranscriptOnceWithItsBestConfidenceInFirstSeenOrder) {
  // "cat" comes with 0.8 and 0.9: it keeps its first place and takes 0.9, while "cap" stays second
  // with 0.5.
  const auto merged = Merge::MergeRecognitionResponses(
      ResponseOf({ResultOf({{"cat", 0.8}, {"cap", 0.5}}, "1.5s", "en-us")}, "1s"),
      ResponseOf({ResultOf({{"cat", 0.9}}, "2s", "en-US")}, "2s"));
  ASSERT_EQ(merged->results.size(), 1u);
  EXPECT_EQ(Alternatives(merged->results[0]),
            (std::vector<std::pair<std::string, double>>{{"cat", 0.9}, {"cap", 0.5}}));
  EXPECT_EQ(merged->results[0].resultEndTime, "2s");
  // Codes are compared with their case, so two spellings of one language both stay.
  EXPECT_EQ(merged->results[0].languageCode, "en-us,en-US");
  // 1 s and 2 s add up to 3 s, and the sum changes form to hours, minutes and seconds.
  EXPECT_EQ(merged->totalBilledTime, "00:00:03");

  // A tie keeps the earlier candidate (V1's).
  auto first = ResponseOf({ResultOf({{"dog", 0.7}})});
  // With equal transcripts and confidences, this word is the only mark that tells which candidate
  // survived.
  first->results[0].alternatives[0].words.push_back({"0s", "1s", "dog"});
  const auto tie = Merge::MergeRecognitionResponses(first, ResponseOf({ResultOf({{"dog", 0.7}})}));
  EXPECT_EQ(tie->results[0].alternatives.at(0).words.size(), 1u);
}

TEST(RecognitionMergeTest, TheLongerAnswerGivesTheCountAndAMissingOneCountsAsEmpty) {
  // Results are paired by index: "apple" meets "apple", and "pear" at index 1 has no partner, so
  // it passes through with its own end time and language.
  const auto merged =
      Merge::MergeRecognitionResponses(ResponseOf({ResultOf({{"apple", 0.9}}, "1s", "en-us"),
                                                   ResultOf({{"pear", 0.6}}, "3s", "en-us")}),
                                       ResponseOf({ResultOf({{"apple", 0.8}}, "1.2s", "en-us")}));
  ASSERT_EQ(merged->results.size(), 2u);
  EXPECT_EQ(Alternatives(merged->results[1]),
            (std::vector<std::pair<std::string, double>>{{"pear", 0.6}}));
  EXPECT_EQ(merged->results[1].resultEndTime, "3s");
  EXPECT_EQ(merged->results[1].languageCode, "en-us");

  // Null and an empty response both count as no results, and the merge still returns an object
  // that can be read.
  const auto none = Merge::MergeRecognitionResponses(nullptr, ResponseOf({}));
  EXPECT_TRUE(none->results.empty());
  EXPECT_EQ(none->totalBilledTime, "00:00:00");
}

TEST(RecognitionMergeTest, TimesCodesAndBilledTimes) {
  // Each row feeds the same two texts to three functions. When one side is empty or missing, the
  // other comes back unchanged, so the billed time stays "2s" instead of becoming a clock time.
  // Times of equal value give the second text: "2s" and "2.0s" give "2.0s". Sums lose their
  // fraction: 3599.9 + 3 = 3602.9 s gives 01:00:02. 90001 s is one day and 3601 s, which gives
  // 01:00:01.
  const struct {
    Text a, b;
    std::string times, codes, billed;
  } cases[] = {
      {"1.5s", "2s", "2s", "1.5s,2s", "00:00:03"},
      {"2s", "2.0s", "2.0s", "2s,2.0s", "00:00:04"},
      {"later", "2s", "later", "later,2s", "00:00:02"},  // unreadable: the first; it adds nothing
      {"", "2s", "2s", "2s", "2s"},
      {std::nullopt, "3s", "3s", "3s", "3s"},
      {"3s", std::nullopt, "3s", "3s", "3s"},
      {std::nullopt, std::nullopt, "", "", "00:00:00"},
      {"1.5s", "2.5s", "2.5s", "1.5s,2.5s", "00:00:04"},
      {"3599.9s", "3s", "3599.9s", "3599.9s,3s", "01:00:02"},
      {"90000s", "1s", "90000s", "90000s,1s", "01:00:01"},  // whole days dropped
      {"en-us", "en-us", "en-us", "en-us", "en-us"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a.value_or("<none>") + " / " + c.b.value_or("<none>"));
    EXPECT_EQ(Merge::MergeTimes(c.a, c.b), c.times);
    EXPECT_EQ(Merge::MergeLanguageCodes(c.a, c.b), c.codes);
    // The language row is not a time, so its billed column is not compared. A missing first text
    // differs from "en-us", so those rows are still checked.
    if (c.a != "en-us") {
      EXPECT_EQ(Merge::AddBilledTimes(c.a, c.b), c.billed);
    }
  }
  EXPECT_EQ(Merge::MergeLanguageCodes("en-us", "en-US"), "en-us,en-US");
  EXPECT_EQ(Merge::MergeLanguageCodes("", "en-us"), "en-us");
  // More than one trailing "s" is accepted, but there must be a number before it, with no blank
  // between.
  EXPECT_EQ(Merge::TryParseTime("1.25ss"), 1.25);
  EXPECT_EQ(Merge::TryParseTime("s"), std::nullopt);
  EXPECT_EQ(Merge::TryParseTime("1.5 s"), std::nullopt);
}

// The router between the two clients and a real manager, fed by hand.
class RecognitionRouterTest : public Platform::Testing::EngineTest {
 protected:
  static constexpr const char* kLayer = "WQK";

  // Connects the router before the layer is initialized and leaves a recording running, so each
  // test begins at the point where answers may arrive.
  void SetUp() override {
    EngineTest::SetUp();
    capture = CreateWith<GCSpeechRecognition>("GCSpeechRecognition");
    v2 = GoogleSpeechToTextV2::Create();
    manager = std::make_shared<GoogleRecognitionManager>();
    RecognitionClientModels models;
    // The switch is read when the router asks, not when it is built. No text means that the client
    // is off.
    models.V1Model = [this] { return v1On ? Text("command_and_search") : std::nullopt; };
    models.V2Recognizer = [this] { return v2On ? Text("wordvaledefault") : std::nullopt; };
    router = std::make_shared<RecognitionClientsRouter>(capture, v2, manager, models);
    router->Connect();
    ServiceContainer::Add<IRecognitionManager>(kLayer, manager);
    ServiceContainer::InitializeLayer(kLayer);
    subscriptions.push_back(manager->FinalResultReceived().Subscribe(
        [this](const std::shared_ptr<RecognitionError>& r) {
          events.push_back("Final:" + r->AllResults);
        }));
    subscriptions.push_back(
        manager->Error().Subscribe([this](const std::shared_ptr<RecognitionError>& e) {
          // The error type is written as its number, so expected entries look like "Error:2".
          events.push_back("Error:" + std::to_string(static_cast<int>(e->ErrorType())));
        }));
    subscriptions.push_back(
        manager->RecordingFinished().Subscribe([this] { events.push_back("Finished"); }));
    StartRecordingArgs args;
    args.VoiceDetectingTimeout = 30;
    manager->StartRecording(args);
    // Drops whatever the start itself raised, so the lists hold only what a test causes.
    events.clear();
  }
  // The router lets go of the clients and manager before the layer is disposed; the engine goes
  // last.
  void TearDown() override {
    router->Disconnect();
    ServiceContainer::Dispose(kLayer);
    EngineTest::TearDown();
  }

  // V1 answered without results: the capture component reports it as a failed request.
  void V1WithoutResults() {
    // The request itself succeeded with status 200; only the empty JSON object makes it a failure.
    auto request = std::make_shared<NetworkRequest>();
    Platform::Net::HttpResponse reply;
    reply.state = Platform::Net::HttpRequestState::Finished;
    reply.status = 200;
    reply.body = "{}";
    request->reply = reply;
    capture->NetworkRequestFailedEvent.Raise(
        std::make_shared<NetworkResponse>(NetworkResponse{request}));
  }
  void V1Answers(const char* transcript) {
    capture->RecognitionSuccessEvent.Raise(ResponseOf({ResultOf({{transcript, 0.8}})}),
                                           std::make_shared<NetworkResponse>(), 3);
  }
  void V2Answers(const char* transcript) {
    v2->OnResponse.Raise(ResponseOf({ResultOf({{transcript, 0.9}})}));
  }

  bool v1On = true;
  bool v2On = true;
  Platform::Ref<GCSpeechRecognition> capture;
  std::shared_ptr<GoogleSpeechToTextV2> v2;
  std::shared_ptr<GoogleRecognitionManager> manager;
  std::shared_ptr<RecognitionClientsRouter> router;
  std::vector<std::string> events;
  std::vector<Base::Subscription> subscriptions;
};

using Events = std::vector<std::string>;

TEST_F(RecognitionRouterTest, BothAnswersAreMergedBeforeTheManagerSeesAnything) {
  V2Answers("cat");
  EXPECT_TRUE(events.empty());
  // V1's transcript stands first although V2 answered earlier and with the higher confidence: the
  // merge order does not depend on arrival.
  V1Answers("cap");
  EXPECT_EQ(events, (Events{"Final:cap\ncat\n"}));
  EXPECT_TRUE(ExpectLog("Using V1+V2 to handle recognition.\n{"));
  // Both stored answers are cleared once forwarded, so they cannot mix with the next utterance.
  EXPECT_FALSE(router->ResponseV1());
  EXPECT_FALSE(router->ResponseV2());
}

TEST_F(RecognitionRouterTest, V1FailingWhileV2IsPendingGivesAnEmptyOutcomeAtOnce) {
  // The router does not wait for V2 here: the manager gets an empty final result, then the error,
  // then the end of the recording.
  V1WithoutResults();
  EXPECT_EQ(events, (Events{"Final:", "Error:2", "Finished"}));
  // V2's later answer for the same utterance is kept, not forwarded.
  V2Answers("cat");
  EXPECT_EQ(events.size(), 3u);
  EXPECT_TRUE(router->ResponseV2());
}

TEST_F(RecognitionRouterTest, V1WithoutResultsAfterV2sAnswerForwardsV2sTranscripts) {
  // The same failure as above, but V2's answer is already stored and fills the final result. The
  // error and the end still follow.
  V2Answers("cat");
  V1WithoutResults();
  EXPECT_EQ(events, (Events{"Final:cat\n", "Error:2", "Finished"}));
}

TEST_F(RecognitionRouterTest, OneClientOnItsOwnIsForwardedDirectly) {
  v1On = false;
  V2Answers("cat");
  EXPECT_EQ(events, (Events{"Final:cat\n"}));
  // An error from V2 does not clear its stored answer, so the same final result is raised a second
  // time.
  v2->OnError.Raise(nullptr);
  EXPECT_EQ(events, (Events{"Final:cat\n", "Final:cat\n"}));  // the stored answer, again

  v2On = false;
  router->HandleEndTalking(nullptr);  // a new utterance forgets the answers
  EXPECT_FALSE(router->ResponseV2());
  v1On = true;
  events.clear();
  V1Answers("dog");
  EXPECT_EQ(events, (Events{"Final:dog\n"}));
  // Covers the whole test: neither half, with one client on, went through the merge.
  EXPECT_FALSE(ExpectLog("Using V1+V2"));
}

TEST_F(RecognitionRouterTest, ARetryWithoutAClipDoesNothingMore) {
  // No clip was captured in this test, so the retry leaves a log line and raises nothing.
  manager->RetryOnNetworkErrorStarted().Raise();
  EXPECT_TRUE(ExpectLog("Retrying last recognition"));
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
