// The recognition manager over the real capture component: a listening's events in order, the
// voice-detection timeout, the A/B tweaks of the clip, the failure kinds, and one listening heard
// end to end through both speech clients of the development backend.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/Base64.h"
#include "english/speech/DeviceMicrophone.h"
#include "english/speech/GCSpeechRecognition.h"
#include "english/speech/GoogleAuthHelper.h"
#include "english/speech/GoogleRecognitionManager.h"
#include "english/speech/GoogleSpeechToTextV2.h"
#include "english/speech/Networking.h"
#include "english/speech/RecognitionClientsRouter.h"
#include "english/speech/SpeechServiceSettings.h"
#include "framework/core/services/ServiceContainer.h"
#include "platform/audio/Microphone.h"
#include "platform/testing/EngineTest.h"
#include "tests/support/LoopbackServer.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using Quarn::Service::ServiceContainer;

std::filesystem::path VoicePath(const char* name) {
  return std::filesystem::path(FUNVALE_TEST_VOICES_DIR) / name;
}

// At the default rate of 4 samples a second, lengths are easy to follow: two samples last 0.5 s
// and eight last 2 s.
Platform::Ref<Platform::AudioClip> ClipOf(const std::vector<float>& samples, int frequency = 4) {
  const auto clip =
      Platform::AudioClip::Create("test", static_cast<int>(samples.size()), 1, frequency);
  clip->SetData(samples, 0);
  return clip;
}

std::vector<float> ValuesOf(const Platform::Ref<Platform::AudioClip>& clip) {
  // Samples() counts per channel, so the buffer for the interleaved values needs the product with
  // the channel count.
  std::vector<float> values(static_cast<std::size_t>(clip->Samples() * clip->Channels()));
  clip->GetData(values, 0);
  return values;
}

// A finished V1 request as the capture component reports it.
std::shared_ptr<NetworkResponse> Finished(int status, std::string body, std::string reason = "") {
  auto request = std::make_shared<NetworkRequest>();
  // A body that is not empty, and two times one second apart, let a test tell a copied field from
  // an unset one and the request time from the response time.
  request->body = R"({"config":{},"audio":{"content":"UklGRg=="}})";
  request->StartTimeUtc = Base::DateTime::UtcNow();
  request->FinishTimeUtc = request->StartTimeUtc + Base::TimeSpan::FromSeconds(1);
  Platform::Net::HttpResponse reply;
  // The state stays Finished even for a 500 or 503, because the exchange itself was completed; the
  // failure lies in the status.
  reply.state = Platform::Net::HttpRequestState::Finished;
  reply.status = status;
  reply.reason = std::move(reason);
  reply.body = std::move(body);
  request->reply = std::move(reply);
  return std::make_shared<NetworkResponse>(NetworkResponse{request});
}

// Here no HTTP answer exists: the reply has an error kind in place of a status, and the request
// has neither a body nor times.
std::shared_ptr<NetworkResponse> ConnectionFailed() {
  auto request = std::make_shared<NetworkRequest>();
  Platform::Net::HttpResponse reply;
  reply.state = Platform::Net::HttpRequestState::Error;
  reply.errorKind = "ConnectionFailed";
  request->reply = std::move(reply);
  return std::make_shared<NetworkResponse>(NetworkResponse{request});
}

// The outer list becomes results and the inner list the alternatives of one result, so {{"apple",
// "a pole"}, {"pear"}} is two results with three transcripts.
std::shared_ptr<RecognitionResponse> Answer(std::vector<std::vector<std::string>> results) {
  auto response = std::make_shared<RecognitionResponse>();
  for (const auto& transcripts : results) {
    SpeechRecognitionResult result;
    for (const std::string& transcript : transcripts)
      result.alternatives.push_back({transcript, 0.9, {}});
    response->results.push_back(result);
  }
  return response;
}

// Runs the manager on top of a capture component whose microphone plays files, and writes down
// what the manager raises. A test calls Start first, which fills capture and manager, and then
// starts a recording. After that it either steps the engine or raises the capture component's
// events by hand.
class RecognitionManagerTest : public Platform::Testing::EngineTest {
 protected:
  static constexpr const char* kLayer = "WQK";

  // The layer is disposed first, while the engine and the microphone device still exist. The
  // device, the current settings and the authentication cache are reached through static calls, so
  // they are reset here to keep one test from affecting the next.
  void TearDown() override {
    if (started) ServiceContainer::Dispose(kLayer);
    Platform::Microphone::RemoveDevice(DeviceMicrophone::DeviceName);
    SpeechServiceSettings::SetCurrent(nullptr);
    GoogleAuthHelper::ResetCache();
    EngineTest::TearDown();
  }

  // The capture component, hearing these files, and the manager listening to it.
  void Start(std::vector<std::filesystem::path> files = {VoicePath("tone.wav")},
             GoogleRecognitionManagerNeighbours neighbours = {}) {
    // The device is registered before the capture component that is to use it is created.
    Platform::Microphone::AddDevice(
        DeviceMicrophone::DeviceName,
        std::make_shared<FileSequenceMicrophoneSource>(std::move(files)));
    capture = CreateWith<GCSpeechRecognition>("GCSpeechRecognition");
    manager = std::make_shared<GoogleRecognitionManager>(std::move(neighbours));
    // The hook runs when capture and manager both exist but the layer has not been initialized. A
    // test can connect further parts to them at this point.
    if (beforeManager) beforeManager();
    ServiceContainer::Add<IRecognitionManager>(kLayer, manager);
    ServiceContainer::InitializeLayer(kLayer);
    // Set after initialization, so TearDown does not dispose a layer that was never brought up.
    started = true;
    Record();
  }

  void Record() {
    subscriptions.push_back(
        manager->RecordingStarted().Subscribe([this] { events.push_back("RecordingStarted"); }));
    subscriptions.push_back(manager->RecordingProcessing().Subscribe([this](float) {
      // Processing is raised repeatedly, and how often depends on the number of steps. A run of
      // them is folded into one entry, which keeps the expected event lists independent of the
      // frame count.
      if (events.empty() || events.back() != "RecordingProcessing")
        events.push_back("RecordingProcessing");
    }));
    subscriptions.push_back(
        manager->RecordingFinished().Subscribe([this] { events.push_back("RecordingFinished"); }));
    subscriptions.push_back(
        manager->RecognitionStarted().Subscribe([this](float length, const std::string& tag) {
          events.push_back("RecognitionStarted");
          startedLength = length;
          startedTag = tag;
        }));
    subscriptions.push_back(manager->FinalResultReceived().Subscribe(
        [this](const std::shared_ptr<RecognitionError>& r) {
          events.push_back("FinalResultReceived");
          results.push_back(r);
        }));
    subscriptions.push_back(
        manager->Error().Subscribe([this](const std::shared_ptr<RecognitionError>& e) {
          events.push_back("Error");
          errors.push_back(e);
        }));
    subscriptions.push_back(
        manager->RetryOnNetworkErrorStarted().Subscribe([this] { events.push_back("Retry"); }));
  }

  // Defaults shared by the tests. The service address stays on the local machine; a test that
  // needs answers raises them itself or sets another address.
  StartRecordingArgs Args(float voiceTimeout = 5) const {
    StartRecordingArgs args;
    args.AnswerTids = {"Word_Apple"};
    args.Answers = {"apple"};
    args.Language = LanguageCode::en_US;
    args.AlternativeLanguage = LanguageCode::ru_RU;
    args.VoiceDetectingTimeout = voiceTimeout;
    args.RecordingAfterDetectingTimeout = 7;
    args.Tag = "listen-1";
    args.RecognitionServiceUrl = "http://127.0.0.1:1/v1/speech:recognize";
    return args;
  }

  // Steps the engine until the condition holds or the limit passes. The limit is measured on the
  // real clock, so a condition that never comes true cannot hang the test. The short sleep gives
  // other threads time to work, and the final call to done() still accepts a condition met by the
  // last step.
  template <class Pred>
  bool StepUntil(Pred done, std::chrono::seconds limit = std::chrono::seconds(60)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < end) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  Platform::Ref<GCSpeechRecognition> capture;
  std::shared_ptr<GoogleRecognitionManager> manager;
  std::function<void()> beforeManager;
  bool started = false;
  std::vector<std::string> events;
  std::vector<std::shared_ptr<RecognitionError>> results;
  std::vector<std::shared_ptr<RecognitionError>> errors;
  // -1 means that RecognitionStarted has not been raised yet; waiting code tests for a value of at
  // least 0.
  float startedLength = -1;
  std::string startedTag;
  std::vector<Base::Subscription> subscriptions;
};

using Events = std::vector<std::string>;

TEST_F(RecognitionManagerTest, NoSpeechWithinTheTimeoutStopsTheMicrophoneAndReportsATimeout) {
  Start();  // 1.5 s of quiet before the tone
  // The timeout of 0.5 s runs out during the quiet stretch, and the 0.6 s stepped below go just
  // past it.
  manager->StartRecording(Args(0.5f));
  EXPECT_TRUE(ExpectLog("!REC Start Recording"));
  EXPECT_TRUE(capture->Media().IsRecording);
  EXPECT_TRUE(manager->TimeoutPending());
  StepSeconds(0.6f);
  // For a timeout the recording finishes first and the error follows. A failed recognition reports
  // the two in the opposite order.
  EXPECT_EQ(events,
            (Events{"RecordingStarted", "RecordingProcessing", "RecordingFinished", "Error"}));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0]->ErrorType(), RecognitionErrorType::RecordingTimeout);
  EXPECT_EQ(errors[0]->ErrorMessage(), "");
  // Nothing was recognized, so the duration is 0 and the text empty, but the start arguments come
  // along and let a listener match the error to its request by tag.
  EXPECT_EQ(errors[0]->RecordDuration, 0);
  ASSERT_TRUE(errors[0]->StartRecordingArgs);
  EXPECT_EQ(errors[0]->StartRecordingArgs->Tag, "listen-1");
  EXPECT_FALSE(capture->Media().IsRecording);
}

TEST_F(RecognitionManagerTest, StopWhileWaitingForSpeechFinishesWithoutAnError) {
  Start();
  manager->StartRecording(Args(0.5f));
  Step(3);
  manager->StopRecording();
  // One second is twice the timeout, so a timer left running by StopRecording would show up as an
  // Error entry.
  StepSeconds(1.0f);
  EXPECT_EQ(events, (Events{"RecordingStarted", "RecordingProcessing", "RecordingFinished"}));
  EXPECT_FALSE(capture->Media().IsRecording);
}

TEST_F(RecognitionManagerTest, TheRequestSetsTheCaptureComponentsHintsLanguagesAndAddress) {
  Start();
  struct {
    // With the flag off the alternative language is not left unset but repeats the main one,
    // en_US; with it on, the ru_RU from Args is used.
    bool useAlternative;
    LanguageCode expected;
  } cases[] = {{false, LanguageCode::en_US}, {true, LanguageCode::ru_RU}};
  for (const auto& c : cases) {
    StartRecordingArgs args = Args();
    args.RecognitionAbTestSettings.UseAlternativeLanguages = c.useAlternative;
    manager->StartRecording(args);
    ASSERT_TRUE(capture->CurrentConfig());
    EXPECT_EQ(capture->CurrentConfig()->defaultLanguage, LanguageCode::en_US);
    EXPECT_EQ(capture->CurrentConfig()->alternativeLanguage, c.expected);
    EXPECT_EQ(capture->CurrentSpeechContexts(), (std::vector<std::vector<std::string>>{{"apple"}}));
    EXPECT_EQ(capture->ServiceUrl(), args.RecognitionServiceUrl);
    manager->StopRecording();
  }
}

TEST_F(RecognitionManagerTest, SpeechCancelsTheTimeoutAndTheEndOfTalkStartsRecognition) {
  Start({VoicePath("apple.wav")});
  manager->StartRecording(Args(5));
  ASSERT_TRUE(StepUntil([&] { return CountLog("Begin talking") > 0; }, std::chrono::seconds(20)));
  // The timeout has to be gone as soon as talking begins, or a long answer would be cut off by it.
  EXPECT_FALSE(manager->TimeoutPending());
  ASSERT_TRUE(StepUntil([&] { return startedLength >= 0; }, std::chrono::seconds(20)));
  // The list ends with RecognitionStarted because this test connects no speech client that could
  // answer.
  EXPECT_EQ(events, (Events{"RecordingStarted", "RecordingProcessing", "RecordingFinished",
                            "RecognitionStarted"}));
  EXPECT_EQ(startedTag, "listen-1");
  EXPECT_FLOAT_EQ(startedLength, capture->GetLastRecordDuration());
  EXPECT_TRUE(ExpectLog("!!! Clip lenght"));
  // Past the 5 s no timeout comes: the recording ended by the end-of-talk rule.
  StepSeconds(5.5f);
  EXPECT_TRUE(errors.empty());
}

TEST_F(RecognitionManagerTest, TheAbTweaksReshapeTheClipBeforeRecognition) {
  const Platform::Ref<Platform::AudioClip> phrase = ClipOf(std::vector<float>(2, 0.25f));  // 0.5 s
  GoogleRecognitionManagerNeighbours neighbours;
  std::vector<std::string> asked;
  // Noting the requested ids shows not just which phrase was used but whether the manager asked
  // for one at all.
  neighbours.PhraseClip = [&](const std::string& tid) {
    asked.push_back(tid);
    return tid == "Say_General_ThisIs" ? phrase : Platform::Ref<Platform::AudioClip>{};
  };
  Start({VoicePath("tone.wav")}, neighbours);
  // The order is duplicate first, then prefix, and the length check sees the doubled clip. 2 s
  // doubles to 4 s and gains the 0.5 s phrase, making 4.5 s; 3.5 s doubles to 7 s and gets no
  // phrase.
  const struct {
    const char* name;
    float seconds;
    bool duplicate;
    bool prefix;
    const char* tid;
    float expected;
  } cases[] = {
      {"untouched", 2, false, false, "Say_General_ThisIs", 2},
      {"prefixed", 2, false, true, "Say_General_ThisIs", 2.5f},
      {"no phrase clip: as recorded", 2, false, true, "Say_Missing", 2},
      {"doubled to 7 s: too long to prefix", 3.5f, true, true, "Say_General_ThisIs", 7},
      {"doubled to 4 s, then prefixed", 2, true, true, "Say_General_ThisIs", 4.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartRecordingArgs args = Args();
    args.RecognitionAbTestSettings.TweakAudioNormalizeAndDuplicate = c.duplicate;
    args.RecognitionAbTestSettings.TweakAudioForAlternativeLanguage = c.prefix;
    args.RecognitionAbTestSettings.TweakAudioForAlternativeLanguageTid = c.tid;
    manager->StartRecording(args);
    auto talk = std::make_shared<EndTalkEventArgs>();
    talk->Clip = ClipOf(std::vector<float>(static_cast<std::size_t>(c.seconds * 4), 0.1f));
    // Raising the event by hand replaces a real recording with a clip of known length. The manager
    // handles it within the call, so the length can be checked straight away.
    capture->EndTalkingEvent.Raise(talk);
    EXPECT_FLOAT_EQ(startedLength, c.expected);
    // The component keeps the reshaped clip for a later retry.
    EXPECT_FLOAT_EQ(talk->Clip->Length(), c.expected);
    manager->StopRecording();
  }
  // Three requests for five cases: the untouched clip and the one doubled to 7 s never ask for a
  // phrase.
  EXPECT_EQ(asked,
            (std::vector<std::string>{"Say_General_ThisIs", "Say_Missing", "Say_General_ThisIs"}));
}

// Normalising divides by the largest absolute value. For {0.25, -0.5} that is 0.5, which gives
// {0.5, -1}, here written twice. A silent clip has a peak of 0 and must still come out as zeros,
// not as the NaN that 0 / 0 would give.
TEST_F(RecognitionManagerTest, DuplicateAndPrefixNormaliseTheirPartsByTheirOwnPeaks) {
  const auto doubled = GoogleRecognitionManager::NormalizeAndAddDuplicate(ClipOf({0.25f, -0.5f}));
  EXPECT_EQ(ValuesOf(doubled), (std::vector<float>{0.5f, -1, 0.5f, -1}));
  EXPECT_EQ(doubled->Name(), "");
  EXPECT_EQ(doubled->Frequency(), 4);
  // The phrase's last sample stays as it is; the recording is normalised on its own.
  const auto prefixed = GoogleRecognitionManager::PrefixWithPhrase(
      ClipOf({0.25f, -0.5f}), ClipOf({0.2f, 0.4f, 0.1f}, 22050));
  // The phrase comes first, divided by its own peak of 0.4: 0.2 → 0.5 and 0.4 → 1, while the
  // closing 0.1 is kept and not raised to 0.25. The result has the recording's rate of 4 although
  // the phrase was made at 22050, and its three samples are taken over without resampling.
  EXPECT_EQ(ValuesOf(prefixed), (std::vector<float>{0.5f, 1, 0.1f, 0.5f, -1}));
  EXPECT_EQ(prefixed->Frequency(), 4);
  // Silence stays silence.
  EXPECT_EQ(ValuesOf(GoogleRecognitionManager::NormalizeAndAddDuplicate(ClipOf({0, 0}))),
            (std::vector<float>(4, 0.0f)));
}

TEST_F(RecognitionManagerTest, AFailedRecognitionIsOneErrorOfItsKindThenTheRecordingFinishes) {
  Start();
  // The kind follows from how the exchange ended: no HTTP answer is Network, a 200 without results
  // is ServiceNoVoiceDetected, and a 500 is Service with its status line as the message.
  const struct {
    const char* name;
    std::shared_ptr<NetworkResponse> network;
    RecognitionErrorType type;
    std::string message;
  } cases[] = {
      {"no connection", ConnectionFailed(), RecognitionErrorType::Network,
       "Error (ConnectionFailed)"},
      {"an answer without results", Finished(200, "{}"),
       RecognitionErrorType::ServiceNoVoiceDetected, ""},
      {"an error status", Finished(500, R"({"error":{}})", "Internal Server Error"),
       RecognitionErrorType::Service, "HTTP/1.1 500 Internal Server Error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    manager->StartRecording(Args());
    // Starting has already raised events of its own, so the lists are emptied to leave just what
    // the failure causes.
    events.clear();
    errors.clear();
    capture->NetworkRequestFailedEvent.Raise(c.network);
    EXPECT_EQ(events, (Events{"Error", "RecordingFinished"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0]->ErrorType(), c.type);
    EXPECT_EQ(errors[0]->ErrorMessage(), c.message);
    EXPECT_FALSE(manager->TimeoutPending());
    // Bodies and times are passed on just for the answer without results. The 500 case proves the
    // omission, because its request does have a body and both times.
    const bool bodies = c.type == RecognitionErrorType::ServiceNoVoiceDetected;
    EXPECT_EQ(errors[0]->RequestBody, bodies ? c.network->request->body : "");
    EXPECT_EQ(errors[0]->ResponseBody, bodies ? "{}" : "");
    EXPECT_EQ(errors[0]->RequestTimeUtc,
              bodies ? c.network->request->StartTimeUtc : Base::DateTime{});
    EXPECT_EQ(errors[0]->ResponseTimeUtc,
              bodies ? c.network->request->FinishTimeUtc : Base::DateTime{});
  }
  // A timeout never comes after the failure.
  StepSeconds(5.5f);
  // The list was last cleared in the final case, so the one entry is that case's failure. A timer
  // surviving from any of the three listenings would have added another.
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(RecognitionManagerTest, TheSameErrorTextIsLoggedOncePerListening) {
  Start();
  manager->StartRecording(Args());
  capture->NetworkRequestFailedEvent.Raise(Finished(503, "", "Service Unavailable"));
  capture->NetworkRequestFailedEvent.Raise(Finished(503, "", "Service Unavailable"));
  EXPECT_EQ(CountLog("Speech recognize end with error HTTP/1.1 503"), 1);
  // Just the log line is suppressed for a repeated text; listeners still get both errors.
  EXPECT_EQ(errors.size(), 2u);
  manager->StartRecording(Args());
  capture->NetworkRequestFailedEvent.Raise(Finished(503, "", "Service Unavailable"));
  // The log was not cleared, so the total of 2 means one new line: starting another recording
  // forgets the text logged before.
  EXPECT_EQ(CountLog("Speech recognize end with error HTTP/1.1 503"), 2);
}

TEST_F(RecognitionManagerTest, ANetworkErrorIsRetriedWhenTheRequestAsksAndOnlyThen) {
  Start();
  StartRecordingArgs args = Args();
  args.RetryOnNetworkConnections = true;
  manager->StartRecording(args);
  events.clear();
  capture->NetworkRequestFailedEvent.Raise(ConnectionFailed());
  // A retry replaces the failure: neither Error nor RecordingFinished is raised, so for listeners
  // the recording is still open.
  EXPECT_EQ(events, (Events{"Retry"}));
  // Not a network error: no retry.
  capture->NetworkRequestFailedEvent.Raise(Finished(200, "{}"));
  EXPECT_EQ(events, (Events{"Retry", "Error", "RecordingFinished"}));
}

TEST_F(RecognitionManagerTest, AnAnswerGivesEveryTranscriptOnItsLineAndCancelsTheTimeout) {
  Start();
  manager->StartRecording(Args(0.5f));
  events.clear();
  // The handler is called directly, with an answer of two results, so no speech client is needed
  // here.
  manager->HandleRecognitionSuccessEvent(Answer({{"apple", "a pole"}, {"pear"}}),
                                         Finished(200, "{}"), 7);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0]->ErrorType(), RecognitionErrorType::None);
  // Each transcript is followed by a line break, the last one too, and alternatives of one result
  // are listed like separate results.
  EXPECT_EQ(results[0]->AllResults, "apple\na pole\npear\n");
  EXPECT_EQ(results[0]->ErrorMessage(), "");
  EXPECT_EQ(results[0]->StartRecordingArgs->AnswerTids, std::vector<std::string>{"Word_Apple"});
  // Steps past the 0.5 s timeout, which the answer must have cancelled.
  StepSeconds(1.0f);
  EXPECT_TRUE(errors.empty());
  // No answer at all reads as one without results.
  manager->HandleRecognitionSuccessEvent(nullptr, nullptr, 0);
  // Null arguments still produce a final result and not an error. Had none been raised, back()
  // would be the earlier answer with its three lines.
  EXPECT_EQ(results.back()->AllResults, "");
}

// One listening heard end to end: the microphone hears "apple", both clients of the development
// backend answer, and the merged answer reaches the manager. (A V1 answer without results is the
// router's test; the game's test from the menu hears a tone too.)
TEST_F(RecognitionManagerTest, TheMicrophoneHearsAppleThroughBothClientsAndTheAnswersAreMerged) {
  Platform::Testing::LoopbackServer server;
  server.AttachBackend();
  const std::filesystem::path credentials = TempFolder() / "speech-service-account.json";
  // The temporary stream closes the file at the end of this statement, so the complete credentials
  // are on disk before a client reads them.
  std::ofstream(credentials) << server.ServeSpeech();
  SpeechServiceSettings settings;
  settings.apiKey = "k3y-of-the-test";
  settings.serviceHost = server.BaseUrl();
  SpeechServiceSettings::SetCurrent(&settings);
  // Drops whatever the helper cached before, so that authentication starts afresh with this test's
  // server and credentials.
  GoogleAuthHelper::ResetCache();

  const auto v2 = GoogleSpeechToTextV2::Create();
  std::shared_ptr<RecognitionClientsRouter> router;
  // Start calls this hook, and capture and manager are still null until then. Both are members
  // read when the hook runs, so the router gets the finished objects. The locals captured by
  // reference are still alive, since Start is called within this test.
  beforeManager = [&] {
    RecognitionClientModels models;
    models.V1Model = [] { return std::optional<std::string>("command_and_search"); };
    models.V2Recognizer = [] { return std::optional<std::string>("wordvaledefault"); };
    models.Credentials = [credentials] { return credentials.string(); };
    router = std::make_shared<RecognitionClientsRouter>(capture, v2, manager, models);
    router->Connect();
  };
  Start({VoicePath("apple.wav")});

  StartRecordingArgs args = Args(5);
  args.RecognitionServiceUrl = server.BaseUrl() + "/v1/speech:recognize";
  // The tweak doubles the clip for the manager's listeners; the clients still get it as recorded.
  args.RecognitionAbTestSettings.TweakAudioNormalizeAndDuplicate = true;
  manager->StartRecording(args);
  // Waiting for an error as well ends the wait at once when recognition fails, instead of using up
  // the whole limit.
  ASSERT_TRUE(StepUntil([&] { return !results.empty() || !errors.empty(); }));
  EXPECT_EQ(events, (Events{"RecordingStarted", "RecordingProcessing", "RecordingFinished",
                            "RecognitionStarted", "FinalResultReceived"}));
  ASSERT_EQ(results.size(), 1u);
  EXPECT_NE(results[0]->AllResults.find("apple"), std::string::npos) << results[0]->AllResults;
  EXPECT_TRUE(ExpectLog("Using V1+V2 to handle recognition."));
  EXPECT_TRUE(ExpectLog("EndTalkigEvent event"));
  // The last record duration already reflects the doubled clip, so half of it is the length really
  // recorded.
  const float recorded = capture->GetLastRecordDuration() / 2;
  EXPECT_NEAR(startedLength, 2 * recorded, 1e-3f);
  // V1 sends the recording as it was, V2 a copy without its quiet ends (the 1.5 s before the word).
  const auto seconds = [](const std::string& base64) {
    // Takes off the 44 header bytes, then divides by 2 bytes a sample and 16000 samples a second:
    // 32044 bytes are 1 s. The size is converted to double first, so a body shorter than a header
    // gives a negative length and not a huge unsigned one.
    return (static_cast<double>(Base::Base64::Decode(base64).size()) - 44) / 2 / 16000;
  };
  int sent = 0;
  for (const auto& request : server.Requests()) {
    // With exceptions turned off, a request whose body is not JSON gives a discarded value and
    // does not end the test. The fields are read just for the two speech paths.
    const auto body = nlohmann::json::parse(request.body, nullptr, false);
    if (request.path == "/v1/speech:recognize") {
      EXPECT_NEAR(seconds(body["audio"]["content"].get<std::string>()), recorded, 0.01);
      ++sent;
    } else if (request.path.rfind("/v2/", 0) == 0) {
      EXPECT_LT(seconds(body["content"].get<std::string>()), recorded - 1.0);
      ++sent;
    }
  }
  // Without this count the loop would also pass if no speech request had arrived. Two means that,
  // between them, the clients sent exactly two.
  EXPECT_EQ(sent, 2);
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
