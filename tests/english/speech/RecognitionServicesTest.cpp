// The speech A/B test's options, the availability count, the result upload's body and choice,
// and the developer emulator.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "base/DateTime.h"
#include "english/speech/RecognitionAbTest.h"
#include "english/speech/RecognitionAvailabilityService.h"
#include "english/speech/RecognitionManagerEmulator.h"
#include "english/speech/RecognitionResultUpload.h"
#include "framework/core/services/ServiceContainer.h"
#include "platform/testing/EngineTest.h"
#include "tests/english/speech/FakeRecognitionManager.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using Quarn::Service::ServiceContainer;

// Checks the services around speech recognition, from plain parsing up to timed behaviour. The
// table tests call parsing and formatting functions directly. The layer tests register a fake
// manager, add the service under test, initialize the layer and then raise the manager's events by
// hand; that order lets the service find the manager. The emulator tests use no layer: they
// initialize the emulator themselves, press its buttons through method calls and move engine time
// past its timers. Outcomes are read from counters, log lines and recorded lists.
TEST(RecognitionAbTestTest, TheOptionTextTurnsOnTheTweaksItNamesAndGivesThePhraseId) {
  // Flags match by exact text, case included, so "=true" turns nothing on. The phrase id is read
  // even when its tweak is off, as in the t9 row, and its name does not switch on the tweak whose
  // name it begins with. An id with no closing mark, as in the t1 row, falls back to the default.
  const struct {
    std::optional<std::string> option;
    bool alternative, tweak, duplicate;
    const char* tid;
  } cases[] = {
      {std::nullopt, false, false, false, "Say_General_ThisIs"},
      {"t7_{UseAlternativeLanguages=True}", true, false, false, "Say_General_ThisIs"},
      {"t8_{TweakAudioForAlternativeLanguage=True;TweakAudioForAlternativeLanguageTid=Say_General_"
       "Hello;TweakAudioNormalizeAndDuplicate=True}",
       false, true, true, "Say_General_Hello"},
      {"t9_{UseAlternativeLanguages=True;TweakAudioForAlternativeLanguageTid=Say_Fox}", true, false,
       false, "Say_Fox"},
      {"t1_{TweakAudioForAlternativeLanguageTid=Say_NoEnd", false, false, false,
       "Say_General_ThisIs"},
      {"t2_{UseAlternativeLanguages=true;TweakAudioNormalizeAndDuplicate=False}", false, false,
       false, "Say_General_ThisIs"},
      {"", false, false, false, "Say_General_ThisIs"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option.value_or("<none>"));
    const RecognitionAbTestSettings settings = RecognitionAbTest::FromOption(c.option);
    EXPECT_EQ(settings.UseAlternativeLanguages, c.alternative);
    EXPECT_EQ(settings.TweakAudioForAlternativeLanguage, c.tweak);
    EXPECT_EQ(settings.TweakAudioNormalizeAndDuplicate, c.duplicate);
    EXPECT_EQ(settings.TweakAudioForAlternativeLanguageTid, c.tid);
  }
}

// Registers the fake manager but leaves the layer uninitialized, because each test must first add
// its own service.
class RecognitionLayerTest : public Platform::Testing::EngineTest {
 protected:
  static constexpr const char* kLayer = "WQK";
  void SetUp() override {
    EngineTest::SetUp();
    manager = std::make_shared<FakeRecognitionManager>();
    ServiceContainer::Add<IRecognitionManager>(kLayer, manager);
  }
  // One test disposes the layer itself, so this may be the second Dispose for the same name.
  void TearDown() override {
    ServiceContainer::Dispose(kLayer);
    EngineTest::TearDown();
  }
  // Runs engine frames until the condition holds or the limit in real time has passed. Needed for
  // work such as a network request, which engine time alone does not bring to an end.
  template <class Pred>
  bool StepUntil(Pred done, std::chrono::seconds limit = std::chrono::seconds(20)) {
    // A steady clock keeps the limit right even if the system time is changed during the wait.
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < end) {
      Step();
      // Gives the request some real time between frames, instead of spinning through them.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Asks once more, so a condition met just at the limit still counts as success.
    return done();
  }
  std::shared_ptr<FakeRecognitionManager> manager;
};

TEST_F(RecognitionLayerTest, ThreeFailedChecksMakeTheServiceUnavailableAndOnlyAnAnswerMendsIt) {
  // Nothing listens on port 1: every check fails at connection level.
  auto availability = std::make_shared<RecognitionAvailabilityService>(
      [] { return std::string("http://127.0.0.1:1/v1/speech:recognize"); });
  ServiceContainer::Add<RecognitionAvailabilityService>(kLayer, availability);
  int changes = 0;
  // Subscribed before the layer starts, so the first failed check is counted too.
  auto changed = availability->AvailableChanged().Subscribe([&] { ++changes; });
  ServiceContainer::InitializeLayer(kLayer);
  EXPECT_TRUE(availability->Available());
  EXPECT_TRUE(ExpectLog("Started Url='http://127.0.0.1:1/v1/speech:recognize'"));
  for (int failures = 1; failures <= 3; ++failures) {
    ASSERT_TRUE(StepUntil([&] { return availability->ErrorCounter() == failures; })) << failures;
    // Moves just past one check period to bring on the next check. It is left out after the third
    // failure, so the counter stays at 3 for the lines below.
    if (failures < 3) StepSeconds(RecognitionAvailabilityService::CheckPeriodSeconds + 0.1f);
  }
  EXPECT_FALSE(availability->Available());
  // The event comes with each failed check, not only when availability flips: three failures give
  // three changes.
  EXPECT_EQ(changes, 3);

  // A network error proves nothing; a retry counts as a failure; any other outcome mends it.
  manager->Error().Raise(FakeRecognitionManager::Outcome(RecognitionErrorType::Network, "x"));
  EXPECT_EQ(availability->ErrorCounter(), 3);
  manager->RetryOnNetworkErrorStarted().Raise();
  EXPECT_EQ(availability->ErrorCounter(), 4);
  manager->FinalResultReceived().Raise(FakeRecognitionManager::Outcome(RecognitionErrorType::None));
  EXPECT_TRUE(availability->Available());
  EXPECT_TRUE(ExpectLog("HandleFinalResultReceived"));
  // One new failure after the mending, then an outcome in which the service did answer but heard
  // no voice: the service still counts as available.
  manager->RetryOnNetworkErrorStarted().Raise();
  manager->Error().Raise(
      FakeRecognitionManager::Outcome(RecognitionErrorType::ServiceNoVoiceDetected));
  EXPECT_TRUE(availability->Available());

  // Disposed with its layer: no check runs any more.
  ServiceContainer::Dispose(kLayer);
  EXPECT_TRUE(ExpectLog("CheckConnectionAsync task was canceled for http://127.0.0.1:1/"));
  // Taken after the disposal, so a change raised by the disposal itself would not disturb the
  // comparison.
  const int before = changes;
  // Two whole periods leave room for another check if the timer had outlived the layer.
  StepSeconds(RecognitionAvailabilityService::CheckPeriodSeconds * 2);
  EXPECT_EQ(changes, before);
}

TEST_F(RecognitionLayerTest, WithoutAMicrophoneTheGameIsQuietChecksNothingAndOpensNoWindow) {
  // The second callback says whether there is a microphone. The address is the same dead one as
  // above, so a check made by mistake would leave its mark in the log.
  auto availability = std::make_shared<RecognitionAvailabilityService>(
      [] { return std::string("http://127.0.0.1:1/v1/speech:recognize"); }, [] { return false; });
  ServiceContainer::Add<RecognitionAvailabilityService>(kLayer, availability);
  ServiceContainer::InitializeLayer(kLayer);
  EXPECT_FALSE(availability->HasMicrophone());
  EXPECT_FALSE(availability->Available());
  EXPECT_TRUE(ExpectLog("No microphone: the game asks nothing aloud"));
  EXPECT_EQ(CountLog("Started Url="), 0) << "no speech service to poll";
  // Not even an answer makes it available: nothing could have been heard.
  manager->FinalResultReceived().Raise(FakeRecognitionManager::Outcome(RecognitionErrorType::None));
  EXPECT_FALSE(availability->Available());
  // Even an explicit request for the window is ignored without a microphone.
  availability->ShowNoInternetWindow();
  EXPECT_FALSE(availability->IsWindowOpen());
  StepSeconds(RecognitionAvailabilityService::CheckPeriodSeconds * 2);
  EXPECT_EQ(CountLog("Finished http://127.0.0.1:1/"), 0);
}

// Binary mode keeps line endings as they are in the file. A file that cannot be opened reads as
// empty text, so the comparison fails instead of passing unseen.
std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(RecognitionResultUploadTest, TheBodyOfAnOutcomeThatHeardNothingMatchesTheGoldenFile) {
  auto args = std::make_shared<StartRecordingArgs>();
  args->AnswerTids = {"Word_Apple", "Word_Pear"};
  RecognitionError error(RecognitionErrorType::ServiceNoVoiceDetected, "", 2.5f, args);
  // Fixed times keep the body the same on every run. The response is set 1.25 s after the request,
  // so the milliseconds are covered as well.
  error.RequestTimeUtc = Base::DateTime(2026, 12, 30, 9, 15, 0, Base::DateTimeKind::Utc);
  error.RequestBody = R"({"config":{"encoding":"LINEAR16"},"audio":{"content":"UklGRg=="}})";
  error.ResponseTimeUtc = Base::DateTime(2026, 12, 30, 9, 15, 1, 250, Base::DateTimeKind::Utc);
  error.ResponseBody = "{}";
  const std::string body =
      RecognitionResultUploadRequestData::From(error, "Android", "3.14.2", "Russian")
          .ToJson()
          .dump(2);
  // The golden folder lies beside the voices folder, hence the step up to the parent.
  const std::filesystem::path golden =
      std::filesystem::path(FUNVALE_TEST_VOICES_DIR).parent_path() / "golden" /
      "recognition-upload-no-voice.json";
  // The dump ends without a line break and the file has one, so it is added here.
  EXPECT_EQ(body + "\n", ReadText(golden));
}

TEST(RecognitionResultUploadTest, ACheckedAnswerGoesWithStatusNoneNullBodiesAndZeroDateTimes) {
  // No arguments, times or bodies are set, which shows what each missing part turns into.
  RecognitionError error(RecognitionErrorType::None, "", 1.0f, nullptr);
  error.CheckAnswerResult = CheckAnswerResult::SuccessNative;
  const nlohmann::ordered_json body =
      RecognitionResultUploadRequestData::From(error, "LinuxPlayer", "7", "English").ToJson();
  const auto& operation = body["operation"];
  EXPECT_EQ(operation["properties"]["status"], 4);
  EXPECT_EQ(operation["properties"]["checkAnswer"], 2);
  // Without start arguments the answer list is an empty array, not null.
  EXPECT_EQ(operation["properties"]["answerTids"], nlohmann::ordered_json::array());
  EXPECT_TRUE(operation["request"]["body"].is_null());
  EXPECT_TRUE(operation["response"]["body"].is_null());
  // A time left unset is still sent as a number, unlike the bodies, and the client date carries
  // the same one.
  EXPECT_EQ(operation["request"]["time"], -62135596800000LL);
  EXPECT_EQ(operation["properties"]["clientDate"], -62135596800000LL);
  // A version with one part is filled up with zeros.
  EXPECT_EQ(operation["client"]["version"],
            nlohmann::ordered_json::parse(R"({"major":7,"minor":0,"patch":0})"));
}

TEST(RecognitionResultUploadTest, VersionsAndAddresses) {
  // Parts are read one by one: a fourth is ignored, a missing one is 0, and an unreadable one
  // becomes 0 without stopping the rest, so "3.x.1" gives 3, 0, 1.
  const struct {
    const char* version;
    int major, minor, patch;
  } versions[] = {{"3.14.2", 3, 14, 2},
                  {"3.14.2.9", 3, 14, 2},
                  {"3.x.1", 3, 0, 1},
                  {"", 0, 0, 0},
                  {"10.0", 10, 0, 0}};
  for (const auto& v : versions) {
    const VersionData parsed = VersionData::Parse(v.version);
    EXPECT_EQ(parsed.Major, v.major) << v.version;
    EXPECT_EQ(parsed.Minor, v.minor) << v.version;
    EXPECT_EQ(parsed.Patch, v.patch) << v.version;
  }
  // The save path replaces the whole given path, while scheme, host, port and query stay. Text
  // that is no address gives an empty string.
  const struct {
    const char* given;
    const char* save;
  } addresses[] = {
      {"https://results.example/api/v2/?region=eu",
       "https://results.example/operations/save?region=eu"},
      {"http://127.0.0.1:8480/", "http://127.0.0.1:8480/operations/save"},
      {"https://results.example", "https://results.example/operations/save"},
      {"not an address", ""},
  };
  for (const auto& a : addresses)
    EXPECT_EQ(RemoteCommandRecognitionResultUpload::SaveAddress(a.given), a.save) << a.given;
}

TEST_F(RecognitionLayerTest,
       TheUploaderSendsCheckedAnswersAndOfTheErrorsOnlyThoseThatHeardNothing) {
  std::vector<std::pair<std::string, RecognitionErrorType>> sent;
  std::string address = "https://results.example/api/";
  // The address callback captures by reference, so clearing the text later takes effect on the
  // next report. The sender is replaced by a recorder that reports completion at once, with false
  // for the error flag.
  auto uploader = std::make_shared<RecognitionResultUploader>(
      [&address] { return address; },
      [&sent](const std::string& to, const std::shared_ptr<RecognitionError>& error,
              Base::Action<bool> done) {
        sent.emplace_back(to, error->ErrorType());
        done(false);
      });
  ServiceContainer::Add<RecognitionResultUploader>(kLayer, uploader);
  ServiceContainer::InitializeLayer(kLayer);
  // Four errors are raised, and only the one in which no voice was heard is sent on.
  for (const RecognitionErrorType type :
       {RecognitionErrorType::RecordingTimeout, RecognitionErrorType::Network,
        RecognitionErrorType::ServiceNoVoiceDetected, RecognitionErrorType::Service})
    manager->Error().Raise(FakeRecognitionManager::Outcome(type));
  // A checked answer comes through this direct call, not through the manager's error event.
  uploader->ReportRecognitionResult(FakeRecognitionManager::Outcome(RecognitionErrorType::None));
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].second, RecognitionErrorType::ServiceNoVoiceDetected);
  EXPECT_EQ(sent[1].second, RecognitionErrorType::None);
  EXPECT_EQ(sent[0].first, "https://results.example/api/");
  EXPECT_EQ(CountLog("RemoteCommandRecognitionResultUpload Completed error = False"), 2);

  // With no address the report is skipped and logged, and the sender is not called.
  address.clear();
  uploader->ReportRecognitionResult(FakeRecognitionManager::Outcome(RecognitionErrorType::None));
  EXPECT_EQ(sent.size(), 2u);
  EXPECT_TRUE(ExpectLog("RemoteCommandRecognitionResultUpload Skipped"));
}

// Writes each of the emulator's events, with its main values, into one list, so a test can compare
// the whole sequence.
class EmulatorTest : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    emulator = std::make_shared<RecognitionManagerEmulator>();
    emulator->Initialize();
    subscriptions.push_back(
        emulator->RecordingStarted().Subscribe([this] { events.push_back("started"); }));
    subscriptions.push_back(
        emulator->RecordingFinished().Subscribe([this] { events.push_back("finished"); }));
    subscriptions.push_back(
        emulator->RecognitionStarted().Subscribe([this](float length, const std::string& tag) {
          // The cast cuts off any fraction, so the entry shows whole units only.
          events.push_back("recognition " + std::to_string(static_cast<int>(length)) + " " + tag);
        }));
    subscriptions.push_back(emulator->FinalResultReceived().Subscribe(
        [this](const std::shared_ptr<RecognitionError>& r) {
          events.push_back("result " + r->AllResults);
        }));
    subscriptions.push_back(
        emulator->Error().Subscribe([this](const std::shared_ptr<RecognitionError>& r) {
          events.push_back("error " + std::to_string(static_cast<int>(r->ErrorType())) + " " +
                           r->ErrorMessage());
        }));
    subscriptions.push_back(
        emulator->RetryOnNetworkErrorStarted().Subscribe([this] { events.push_back("retry"); }));
  }
  void TearDown() override {
    // The emulator is shut down while the engine is still there.
    emulator->Dispose();
    EngineTest::TearDown();
  }
  void Start(bool retries = false) {
    StartRecordingArgs args;
    args.Answers = {"apple", "pear"};
    args.Tag = "fruit";
    args.RetryOnNetworkConnections = retries;
    emulator->StartRecording(args);
  }
  using Events = std::vector<std::string>;
  std::shared_ptr<RecognitionManagerEmulator> emulator;
  std::vector<Base::Subscription> subscriptions;
  Events events;
};

TEST_F(EmulatorTest, NoTapWithinTenSecondsIsARecordingTimeout) {
  Start();
  EXPECT_EQ(emulator->ShownAnswers(), (std::vector<std::string>{"apple", "pear"}));
  // 9.8 s and then 10.2 s lie on either side of the ten-second limit, far enough from it that a
  // frame more or less does not matter.
  StepSeconds(9.8f);
  EXPECT_EQ(events, Events{"started"});
  StepSeconds(0.4f);
  // The blank at the end is the separator before an empty error message.
  EXPECT_EQ(events, (Events{"started", "finished", "error 0 "}));
  EXPECT_TRUE(emulator->ShownAnswers().empty());
}

TEST_F(EmulatorTest, APickedAnswerIsTheResultThreeSecondsLaterAndARetryWaitsAFreshThree) {
  Start(true);
  // The tap closes the answer list, ends the recording and starts the recognition in the same
  // call; only the result waits for time to pass.
  emulator->CorrectAnswerButtonClicked("pear");
  EXPECT_TRUE(emulator->ShownAnswers().empty());
  EXPECT_TRUE(emulator->ErrorButtonsShown());
  EXPECT_EQ(events, (Events{"started", "finished", "recognition 5 fruit"}));
  // The retry comes at 2 s and starts a new wait of 3 s. At 4 s the first wait would have run out,
  // yet "retry" is still the last event. The result is due at 5 s and is seen at 5.2 s.
  StepSeconds(2.0f);
  emulator->NetworkErrorHandle();  // retries on: the result waits 3 s from now
  StepSeconds(2.0f);
  EXPECT_EQ(events.back(), "retry");
  StepSeconds(1.2f);
  EXPECT_EQ(events.back(), "result pear");
  EXPECT_FALSE(emulator->ErrorButtonsShown());
  // Shows that the first wait was replaced and did not deliver a second copy.
  EXPECT_EQ(std::count(events.begin(), events.end(), "result pear"), 1);
}

TEST_F(EmulatorTest, StoppingDuringTheWaitDeliversNoResultAndErrorsEndTheListening) {
  Start();
  // A wrong answer reports length 0 where a right one reports 5. Stopping then raises a second
  // "finished", and the 4 s step outlasts the three-second wait without a result.
  emulator->NotCorrectAnswerButtonClicked();
  emulator->StopRecording();
  StepSeconds(4.0f);
  EXPECT_EQ(events, (Events{"started", "finished", "recognition 0 fruit", "finished"}));
  EXPECT_TRUE(ExpectLog("Stop"));

  events.clear();
  // The same emulator starts again after being stopped. The service error ends the pending wait,
  // so no "result apple" follows within 4 s.
  Start();
  emulator->CorrectAnswerButtonClicked("apple");
  emulator->ServiceErrorHandle();
  StepSeconds(4.0f);
  EXPECT_EQ(events, (Events{"started", "finished", "recognition 5 fruit", "error 3 ServiceError"}));
  // A tap after the listening ended does nothing.
  emulator->CorrectAnswerButtonClicked("apple");
  EXPECT_EQ(events.size(), 4u);
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
