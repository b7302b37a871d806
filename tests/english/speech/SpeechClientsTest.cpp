// The two cloud speech clients against the development backend on a loopback server (its real
// token exchange and recogniser), and against scripted faults.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/Base64.h"
#include "base/Clock.h"
#include "base/DateTime.h"
#include "base/TimeSpan.h"
#include "english/speech/GoogleAuthHelper.h"
#include "english/speech/GoogleSpeechToTextV2.h"
#include "english/speech/RecognitionResponse.h"
#include "english/speech/SpeechRecognitionManager.h"
#include "english/speech/SpeechServiceSettings.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Application.h"
#include "platform/testing/EngineTest.h"
#include "shell/app/EnvSpecificConfig.h"
#include "tests/support/LoopbackServer.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using nlohmann::json;
using Platform::Testing::ScriptedReply;

// The V1 tests expect this in the request's query, and ExpectNoSecretsLogged searches the log for
// it.
constexpr const char* kApiKey = "k3y-of-the-test-speech-project";
// Holds the project id that the credentials are expected to yield and the recognizer name that
// RunV2 passes. Scripted replies are registered under this exact path, so it must change along
// with either of them.
constexpr const char* kV2Path =
    "/v2/projects/funvale-dev-speech/locations/global/recognizers/wordvaledefault:recognize";

Platform::Ref<Platform::AudioClip> Voice(const char* name) {
  return Platform::AudioClip::Load(std::filesystem::path(FUNVALE_TEST_VOICES_DIR) / name);
}

std::vector<std::uint8_t> Decoded(const std::string& base64) {
  return Base::Base64::Decode(base64);
}

// Each test gets its own server, credentials file and settings, while the current settings and the
// token cache are static state shared by the whole process. SetUp and TearDown therefore both
// reset the cache.
class SpeechClientsTest : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    server.AttachBackend();
    const std::string document = server.ServeSpeech();
    credentials = TempFolder() / "speech-service-account.json";
    // The temporary stream closes at the end of this statement, so the document is completely
    // written before a client opens it.
    std::ofstream(credentials) << document;
    settings.apiKey = kApiKey;
    settings.serviceHost = server.BaseUrl();
    SpeechServiceSettings::SetCurrent(&settings);
    // A token left from an earlier test would save a token request and upset the request counts
    // checked below.
    GoogleAuthHelper::ResetCache();
  }
  void TearDown() override {
    // The current settings point at a member of this fixture, so the pointer must be cleared
    // before the fixture is destroyed.
    SpeechServiceSettings::SetCurrent(nullptr);
    GoogleAuthHelper::ResetCache();
    EngineTest::TearDown();
  }

  // Steps frames until `done` holds (bounded by the wall clock: the server runs on its own).
  template <class Pred>
  bool StepUntil(Pred done, std::chrono::seconds limit = std::chrono::seconds(60)) {
    // The steady clock is unaffected by ClockOverride, so the limit still works in tests that set
    // the application's time.
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < end) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Asking once more counts a condition met by the last step. A predicate can thus run again
    // after it was true, so one with side effects must bear the extra call.
    return done();
  }

  // `answer` can be null when `error` is set, as after a dropped connection. If no event came in
  // time, `done` stays false.
  struct V2Outcome {
    bool done = false;
    bool error = false;
    std::shared_ptr<RecognitionResponse> answer;
  };
  // Runs one recognition to its end and returns what the single event carried. The handlers write
  // to locals by reference, so everything they touch lives until the function returns. It uses
  // EXPECT because ASSERT cannot be used in a function that returns a value.
  V2Outcome RunV2(const Platform::Ref<Platform::AudioClip>& clip,
                  const std::optional<std::vector<std::string>>& phrases,
                  const std::filesystem::path& file) {
    auto v2 = GoogleSpeechToTextV2::Create();
    V2Outcome outcome;
    int events = 0;
    auto a = v2->OnResponse.Subscribe([&](const std::shared_ptr<RecognitionResponse>& r) {
      outcome = {true, false, r};
      ++events;
    });
    auto b = v2->OnError.Subscribe([&](const std::shared_ptr<RecognitionResponse>& r) {
      outcome = {true, true, r};
      ++events;
    });
    v2->Recognize("wordvaledefault", file, clip, phrases);
    EXPECT_TRUE(StepUntil([&] { return outcome.done; }));
    // Ten more frames give a wrongly repeated event time to arrive before the count is checked.
    Step(10);
    EXPECT_EQ(events, 1);
    return outcome;
  }

  // Call this after the requests: the token is looked up here, and one not yet fetched cannot be
  // searched for. The server's address counts as a secret too.
  void ExpectNoSecretsLogged() {
    std::vector<std::string> secrets{kApiKey, server.BaseUrl()};
    if (GoogleAuthHelper::Token()) secrets.push_back(*GoogleAuthHelper::Token());
    for (const auto& line : LogLines())
      for (const std::string& secret : secrets)
        EXPECT_EQ(line.message.find(secret), std::string::npos) << line.message;
  }

  Platform::Testing::LoopbackServer server;
  SpeechServiceSettings settings;
  std::filesystem::path credentials;
};

TEST_F(SpeechClientsTest, V2SendsTheClipAsA16kMonoWavWithTheServiceAccountsBearer) {
  const Platform::Ref<Platform::AudioClip> tone = Voice("tone.wav");
  ASSERT_TRUE(tone);
  // Without phrases the client sends no configuration, which the body size of 1 below confirms.
  const V2Outcome outcome = RunV2(tone, std::nullopt, credentials);
  EXPECT_FALSE(outcome.error);
  ASSERT_TRUE(outcome.answer);
  EXPECT_TRUE(outcome.answer->results.empty());  // "{}": nothing heard

  const auto requests = server.Requests();
  // The token request comes first, then the recognition that carries the token.
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].path, "/speech/oauth2/token");
  EXPECT_EQ(requests[1].path, kV2Path);
  // The "?" makes a missing token fail the comparison below instead of throwing here.
  const std::string token = GoogleAuthHelper::Token().value_or("?");
  EXPECT_EQ(requests[1].Header("Authorization"), "Bearer " + token);
  EXPECT_EQ(GoogleAuthHelper::ProjectId(), "funvale-dev-speech");
  const json body = json::parse(requests[1].body);
  ASSERT_EQ(body.size(), 1u) << "only the content, the recognizer's own configuration applies";
  const std::vector<std::uint8_t> wav = Decoded(body["content"]);
  // Two bytes for each sample of the source clip after the header: 16000 samples would give 32044
  // bytes.
  ASSERT_EQ(wav.size(), 44u + 2u * static_cast<std::size_t>(tone->Samples()));
  EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
  EXPECT_EQ(wav[22] | wav[23] << 8, 1);                                   // mono
  // 16000 is 3E80 in hex, stored low byte first as 80 3E 00 00.
  EXPECT_EQ(wav[24] | wav[25] << 8 | wav[26] << 16 | wav[27] << 24, 16000);  // Hz
  EXPECT_TRUE(ExpectLog("Transcription v2: {}"));
  EXPECT_TRUE(ExpectNoErrors());
  ExpectNoSecretsLogged();
}

TEST_F(SpeechClientsTest, V2WithPhrasesHearsTheWordAmongThem) {
  const V2Outcome outcome =
      RunV2(Voice("apple.wav"), std::vector<std::string>{"apple", "banana"}, credentials);
  ASSERT_FALSE(outcome.error);
  ASSERT_TRUE(outcome.answer);
  ASSERT_EQ(outcome.answer->results.size(), 1u);
  EXPECT_EQ(outcome.answer->results[0].alternatives.at(0).transcript, "apple");
  // The V2 answer names its end time otherwise: that member stays empty.
  EXPECT_EQ(outcome.answer->results[0].resultEndTime, "");
  // The last request is the recognition; the token request went before it.
  const json body = json::parse(server.Requests().back().body);
  EXPECT_EQ(body["config"]["model"], "short");
  EXPECT_EQ(body["config"]["languageCodes"], json::array({"en-US"}));
  // The empty object has to be present in the body, not left out.
  EXPECT_EQ(body["config"]["autoDecodingConfig"], json::object());
  const json& set = body["config"]["adaptation"]["phraseSets"][0]["inlinePhraseSet"];
  // Plain json compares objects regardless of key order, so only names and values matter here. The
  // boost of 10 appears on each phrase and again on the set.
  EXPECT_EQ(set["phrases"], json::parse(R"([{"value":"apple","boost":10},{"value":"banana","boost":10}])"));
  EXPECT_EQ(set["boost"], 10);
}

TEST_F(SpeechClientsTest, V2FailuresEndInOneErrorEach) {
  // No credentials: the reason is logged, then the missing token; nothing is sent.
  const V2Outcome missing =
      RunV2(Voice("tone.wav"), std::nullopt, TempFolder() / "no-such-credentials.json");
  EXPECT_TRUE(missing.error);
  EXPECT_FALSE(missing.answer);
  EXPECT_TRUE(ExpectLog("Error reading credentials:", Platform::LogType::Error));
  EXPECT_TRUE(ExpectLog("Failed to obtain access token.", Platform::LogType::Error));
  // This count holds only while the missing file is the first case, since the later ones do reach
  // the server.
  EXPECT_EQ(server.RequestCount(), 0u);

  // An error status: the parsed error answer, logged with the status.
  server.Script("POST", kV2Path,
                {ScriptedReply::Answer(400, R"({"error":{"code":400,"message":"bad audio"}})")});
  const V2Outcome refused = RunV2(Voice("tone.wav"), std::nullopt, credentials);
  EXPECT_TRUE(refused.error);
  // The error body is valid JSON, so an answer object exists even though the outcome is an error.
  // The dropped connection below leaves nothing to parse and gives null.
  EXPECT_TRUE(refused.answer);
  EXPECT_TRUE(ExpectLog("Error during transcription: 400 - ", Platform::LogType::Error));

  // A dropped connection: no answer at all.
  server.Script("POST", kV2Path, {ScriptedReply::Broken(ScriptedReply::Fault::Drop)});
  const V2Outcome dropped = RunV2(Voice("tone.wav"), std::nullopt, credentials);
  EXPECT_TRUE(dropped.error);
  EXPECT_FALSE(dropped.answer);
  EXPECT_TRUE(ExpectLog("Exception during transcription: ", Platform::LogType::Error));
  ExpectNoSecretsLogged();
}

TEST_F(SpeechClientsTest, TheTokenIsKeptFor55Minutes) {
  // The replies are used in order, one per request, so the token's text tells which request
  // produced it.
  server.Script("POST", "/speech/oauth2/token",
                {ScriptedReply::Answer(200, R"({"access_token":"first","expires_in":3599})"),
                 ScriptedReply::Answer(200, R"({"access_token":"second","expires_in":3599})")});
  const Base::DateTime start(2026, 12, 30, 9, 0, 0, Base::DateTimeKind::Utc);
  // The application's time now moves only through clock.Set, so almost an hour passes without
  // waiting.
  Base::ClockOverride clock(start);
  const auto token = [&] {
    auto future = GoogleAuthHelper::GetAccessTokenAsyncAndParameters(credentials);
    EXPECT_TRUE(StepUntil([&] { return future.IsDone(); }));
    // The result is read only after success. A failed request gives nullopt, which equals no
    // expected token and so fails the comparison.
    return future.IsCompletedSuccessfully() ? future.Result().first : std::nullopt;
  };
  EXPECT_EQ(token(), "first");
  clock.Set(start.Add(Base::TimeSpan::FromMinutes(54)));
  EXPECT_EQ(token(), "first");
  EXPECT_EQ(server.RequestCount(), 1u);
  // The server granted 3599 s, almost 60 minutes, yet the token is renewed at 56. The limit is
  // therefore the helper's own and not taken from expires_in.
  clock.Set(start.Add(Base::TimeSpan::FromMinutes(56)));
  EXPECT_EQ(token(), "second");
  EXPECT_EQ(server.RequestCount(), 2u);
}

// The token belongs to the account it was asked for: another document (a new service's account)
// asks its own, and the first account's is asked again after it.
TEST_F(SpeechClientsTest, AnotherAccountsDocumentAsksItsOwnToken) {
  server.Script("POST", "/speech/oauth2/token",
                {ScriptedReply::Answer(200, R"({"access_token":"first","expires_in":3599})"),
                 ScriptedReply::Answer(200, R"({"access_token":"second","expires_in":3599})"),
                 ScriptedReply::Answer(200, R"({"access_token":"third","expires_in":3599})")});
  const auto token = [&](const std::filesystem::path& file) {
    auto future = GoogleAuthHelper::GetAccessTokenAsyncAndParameters(file);
    EXPECT_TRUE(StepUntil([&] { return future.IsDone(); }));
    return future.IsCompletedSuccessfully() ? future.Result().first : std::nullopt;
  };
  EXPECT_EQ(token(credentials), "first");
  EXPECT_EQ(token(credentials), "first") << "kept";
  json other = json::parse(std::ifstream(credentials));
  // Only the e-mail changes, so this field alone must be enough to tell two accounts apart.
  other["client_email"] = "another-recognizer@funvale-dev-speech.example";
  const std::filesystem::path otherFile = TempFolder() / "other-service-account.json";
  std::ofstream(otherFile) << other.dump();
  EXPECT_EQ(token(otherFile), "second");
  // "third" and not "first": a single token is kept, and the other account's request replaced it.
  // Four calls thus make three requests.
  EXPECT_EQ(token(credentials), "third");
  EXPECT_EQ(server.RequestCount(), 3u);
}

TEST_F(SpeechClientsTest, TheCredentialsSettingTakesThePlaceOfTheContentsFile) {
  ::unsetenv(SpeechServiceSettings::CredentialsSettingName);
  // With no setting, a relative path is taken from the streaming assets folder and an absolute one
  // is used as it stands.
  EXPECT_EQ(SpeechServiceSettings::CredentialsPath("Speech/brisola_wqk_recognize.json"),
            Platform::Application::StreamingAssetsPath() / "Speech/brisola_wqk_recognize.json");
  EXPECT_EQ(SpeechServiceSettings::CredentialsPath("/abs/creds.json"), "/abs/creds.json");
  ::setenv(SpeechServiceSettings::CredentialsSettingName, credentials.c_str(), 1);
  // The setting wins over the path given. It lives in the process environment, so it must be
  // removed afterwards or later tests would read this test's temporary file.
  EXPECT_EQ(SpeechServiceSettings::CredentialsPath("Speech/brisola_wqk_recognize.json"), credentials);
  ::unsetenv(SpeechServiceSettings::CredentialsSettingName);
}

// Drives the V1 client, which reports through Update instead of by itself. The handlers only
// collect what arrives; Run sends a request and pumps until one of the lists grows.
class V1Test : public SpeechClientsTest {
 protected:
  void SetUp() override {
    // The base goes first, because it starts the server and sets the current settings.
    // Configuration and key are in place before Init.
    SpeechClientsTest::SetUp();
    manager.SetConfig(Config{});
    manager.SetApiKey(kApiKey);
    manager.Init();
    subscriptions.push_back(manager.RecognitionSuccessEvent.Subscribe(
        [this](const std::shared_ptr<RecognitionResponse>& r,
               const std::shared_ptr<NetworkResponse>&, std::int64_t index) {
          successes.push_back(r);
          indices.push_back(index);
        }));
    subscriptions.push_back(manager.NetworkRequestFailedEvent.Subscribe(
        [this](const std::shared_ptr<NetworkResponse>& r) { failures.push_back(r); }));
  }
  void TearDown() override {
    // The manager is disposed of while the settings and the server still exist; the base then
    // clears them.
    manager.Dispose();
    SpeechClientsTest::TearDown();
  }
  void Run(const char* voice, const std::string& address) {
    manager.Recognize(address, Voice(voice), {{"apple", "banana"}}, LanguageCode::en_US,
                      LanguageCode::ru_RU);
    // Counted after Recognize has returned, so this relies on results being delivered by Update
    // and not during the call itself.
    const std::size_t before = successes.size() + failures.size();
    // Update sits inside the predicate so that it runs on each pass of StepUntil. Counting both
    // lists ends the wait on success and failure alike.
    auto pump = [&] {
      manager.Update();
      return successes.size() + failures.size() > before;
    };
    EXPECT_TRUE(StepUntil(pump));
  }
  std::string V1Address() const { return server.BaseUrl() + "/v1/speech:recognize"; }

  SpeechRecognitionManager manager;
  // Members are destroyed in reverse order, so the subscriptions go before the manager whose
  // events they belong to.
  std::vector<Base::Subscription> subscriptions;
  std::vector<std::shared_ptr<RecognitionResponse>> successes;
  // Filled together with `successes`, so equal positions belong to the same answer.
  std::vector<std::int64_t> indices;
  std::vector<std::shared_ptr<NetworkResponse>> failures;
};

TEST_F(V1Test, AnAnswerWithResultsIsASuccessAndTheRequestCarriesTheKeyAndFieldsInOrder) {
  Run("apple.wav", V1Address());
  ASSERT_EQ(successes.size(), 1u);
  ASSERT_EQ(successes[0]->results.size(), 1u);
  EXPECT_EQ(successes[0]->results[0].alternatives.at(0).transcript, "apple");
  EXPECT_EQ(indices, std::vector<std::int64_t>{0});
  // The first request is already the recognition: this client sends its key in the query and
  // fetches no token.
  const auto request = server.Requests().at(0);
  EXPECT_EQ(request.query, std::string("key=") + kApiKey);
  EXPECT_EQ(request.Header("Content-Type"), "application/json");
  // ordered_json keeps the keys as they were sent; plain json would sort them and hide a wrong
  // order.
  const nlohmann::ordered_json body = nlohmann::ordered_json::parse(request.body);
  std::vector<std::string> order;
  for (const auto& item : body["config"].items()) order.push_back(item.key());
  EXPECT_EQ(order, (std::vector<std::string>{"encoding", "sampleRateHertz", "languageCode",
                                             "alternativeLanguageCodes", "maxAlternatives",
                                             "profanityFilter", "speechContexts",
                                             "enableWordTimeOffsets", "model"}));
  // The enum's underscore becomes a hyphen in the language code.
  EXPECT_EQ(body["config"]["alternativeLanguageCodes"], nlohmann::ordered_json::array({"ru-RU"}));
  EXPECT_EQ(body["config"]["speechContexts"],
            nlohmann::ordered_json::parse(R"([{"phrases":["apple","banana"]}])"));
  EXPECT_EQ(Decoded(body["audio"]["content"]).size(), 44u + 2u * Voice("apple.wav")->Samples());
  ExpectNoSecretsLogged();
}

TEST_F(V1Test, AnswersWithoutResultsAreFailuresThatTellAServiceErrorFromANetworkError) {
  // The request itself succeeds here, but an answer without results counts as a failure. Its error
  // stays empty and the body is kept for the caller.
  Run("tone.wav", V1Address());  // "{}"
  // The empty key stays set for the last run too, but that one fails before any server could judge
  // the key.
  manager.SetApiKey("");
  Run("tone.wav", V1Address());  // 403
  Run("tone.wav", "http://127.0.0.1:1/v1/speech:recognize");  // nothing listens
  ASSERT_EQ(failures.size(), 3u);
  EXPECT_TRUE(successes.empty());
  EXPECT_EQ(failures[0]->error(), std::nullopt);
  EXPECT_EQ(failures[0]->response(), "{}");
  EXPECT_FALSE(failures[0]->IsNetworkError());
  // A refusal by the service has an error text with the status but is no network error, as the
  // server did answer. Only the third case, where no connection was made, sets that flag.
  EXPECT_NE(failures[1]->error().value_or("").find("403"), std::string::npos);
  EXPECT_FALSE(failures[1]->IsNetworkError());
  EXPECT_TRUE(failures[2]->IsNetworkError());
  EXPECT_TRUE(failures[2]->error().has_value());
  // The request body and both times must be filled in for each kind of failure, including the one
  // that never connected.
  for (const auto& failure : failures) {
    EXPECT_FALSE(failure->request->body.empty());
    EXPECT_LE(failure->request->StartTimeUtc, failure->request->FinishTimeUtc);
  }
  // The index counts requests from 0 whatever their outcome, so the third has 2.
  EXPECT_EQ(failures[2]->netPacketIndex(), 2);
}

TEST_F(V1Test, AnAbortedRequestIsNeverReported) {
  server.Script("POST", "/v1/speech:recognize",
                {ScriptedReply::Broken(ScriptedReply::Fault::Silence)});
  manager.Recognize(V1Address(), Voice("tone.wav"), {}, LanguageCode::en_US, LanguageCode::en_US);
  // Abort must hit a request already under way. The scripted silence keeps it open, and this wait
  // makes sure it has reached the server.
  ASSERT_TRUE(server.WaitForRequests(1));
  manager.Abort();
  // Results come out through Update, so a late report would show up within these 30 frames.
  for (int i = 0; i < 30; ++i) {
    manager.Update();
    Step();
  }
  EXPECT_TRUE(successes.empty());
  EXPECT_TRUE(failures.empty());
  EXPECT_TRUE(ExpectLog("Networking.Abort"));
}

TEST(SpeechSettingsTest, TheRunsBackendTakesTheSpeechTokenAndResultsAddresses) {
  EnvSpecificConfig env;
  EXPECT_EQ(env.SpeechServiceHost(), SpeechServiceSettings::DefaultServiceHost);
  const std::string v1 = std::string(SpeechServiceSettings::DefaultServiceHost) +
                         "/v1/speech:recognize";
  // Until a backend is chosen, addresses pass through unchanged.
  EXPECT_EQ(env.BackendAddress(v1), v1);
  // The path and trailing slash matter: the speech host and token address keep only scheme, host
  // and port, while the results address keeps "/api/" as well.
  env.UseBackend("http://127.0.0.1:5000/api/");
  EXPECT_EQ(env.SpeechServiceHost(), "http://127.0.0.1:5000");
  EXPECT_EQ(env.SpeechTokenUrl(), "http://127.0.0.1:5000/speech/oauth2/token");
  EXPECT_EQ(env.RecognitionResultsUrl(), "http://127.0.0.1:5000/api/");
  // The content's V1 addresses on the speech host follow it; others stay.
  EXPECT_EQ(env.BackendAddress(v1), "http://127.0.0.1:5000/v1/speech:recognize");
  // The path is the same as above but the host differs, so the replacement goes by host and not by
  // path.
  EXPECT_EQ(env.BackendAddress("https://elsewhere.example/v1/speech:recognize"),
            "https://elsewhere.example/v1/speech:recognize");
}

TEST(RecognitionRequestTest, TheBodyFollowsTheServicesOrderAndDefaults) {
  SpeechRecognitionManager manager;
  Config config;
  config.sampleRate = 16000;
  config.maxAlternatives = 2;
  manager.SetConfig(config);
  const struct {
    const char* model;
    LanguageCode alternative;
    const char* expected;
  } cases[] = {
      {"", LanguageCode::en_US,
       R"({"config":{"encoding":"LINEAR16","sampleRateHertz":16000,"languageCode":"en-US",)"
       R"("alternativeLanguageCodes":[],"maxAlternatives":2,"profanityFilter":false,)"
       R"("speechContexts":[{"phrases":["cat","dog"]}],"enableWordTimeOffsets":false,)"
       R"("model":"command_and_search"},"audio":{"content":"QUJD"}})"},
      {"latest_short", LanguageCode::cmn_Hans_CN,
       R"({"config":{"encoding":"LINEAR16","sampleRateHertz":16000,"languageCode":"en-US",)"
       R"("alternativeLanguageCodes":["cmn-Hans-CN"],"maxAlternatives":2,"profanityFilter":false,)"
       R"("speechContexts":[{"phrases":["cat","dog"]}],"enableWordTimeOffsets":false,)"
       R"("model":"latest_short"},"audio":{"content":"QUJD"}})"},
  };
  for (const auto& c : cases) {
    // The manager is shared by both cases, so the model must be set anew each time.
    manager.SetModel(c.model);
    // The comparison is on the text itself, so key order, spacing and defaults written out in full
    // all matter. The content string goes in unchanged.
    EXPECT_EQ(manager.BuildRequest("QUJD", {{"cat", "dog"}}, LanguageCode::en_US, c.alternative)
                  .ToJsonText(),
              c.expected);
  }
}

TEST(RecognitionResponseTest, AnswersAreReadByTheirNamesAndLeniently) {
  const auto v1 = RecognitionResponse::Parse(
      R"({"results":[{"alternatives":[{"transcript":"cat","confidence":0.8,)"
      R"("words":[{"startTime":"0s","endTime":"0.5s","word":"cat"}]},{"transcript":"cap"}],)"
      R"("resultEndTime":"1.2s","languageCode":"en-us"}],"totalBilledTime":"2s"})");
  ASSERT_TRUE(v1);
  ASSERT_EQ(v1->results.size(), 1u);
  const auto& result = v1->results[0];
  ASSERT_EQ(result.alternatives.size(), 2u);
  EXPECT_EQ(result.alternatives[0].confidence, 0.8);
  EXPECT_EQ(result.alternatives[0].words.at(0).endTime, "0.5s");
  // The second alternative has no confidence, which reads as 0 instead of failing the parse.
  EXPECT_EQ(result.alternatives[1].confidence, 0);
  EXPECT_EQ(result.resultEndTime, "1.2s");
  EXPECT_EQ(v1->totalBilledTime, "2s");

  // Wrong types are dropped one by one: the text in place of a list gives no alternatives, the
  // number 7 gives an empty language code, and the bare 3 is no result at all, so one of two
  // remains. The end time and billed time stay empty because they stand under other names.
  const auto odd = RecognitionResponse::Parse(
      R"({"results":[{"alternatives":"none","resultEndOffset":"1s","languageCode":7},3],)"
      R"("metadata":{"totalBilledDuration":"2s"}})");
  ASSERT_TRUE(odd);
  ASSERT_EQ(odd->results.size(), 1u);
  EXPECT_TRUE(odd->results[0].alternatives.empty());
  EXPECT_EQ(odd->results[0].resultEndTime, "");
  EXPECT_EQ(odd->results[0].languageCode, "");
  EXPECT_EQ(odd->totalBilledTime, "");

  // Text that is broken or whose top level is no object gives null, whereas "{}" gives an answer
  // with no results. Callers can thus tell an unreadable reply from one in which nothing was
  // heard.
  for (const char* garbage : {"", "[1]", "<html>", "{\"results\":"})
    EXPECT_EQ(RecognitionResponse::Parse(garbage), nullptr) << garbage;
  EXPECT_TRUE(RecognitionResponse::Parse("{}")->results.empty());
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
