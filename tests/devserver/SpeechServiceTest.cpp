// The development backend's speech service as the app's two clients and its token exchange use
// it, through the backend's route table.
#include "devserver/SpeechService.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "base/Base64.h"
#include "devserver/Backend.h"

namespace Devserver {
namespace {

using nlohmann::json;

// Plays the app's side of the speech service: it signs a JWT with the key of the service account,
// trades it at the token endpoint for an access token, and uses that on the V2 recognizer, while
// V1 takes a key in the query. ServeSpeech must run before the account document is read, as the
// claims and signatures of the tests are built from it. Requests go straight to Backend::Handle,
// so nothing listens at this address; it only shapes the document's token_uri. The last two tests
// call SpeechRecognizer directly, without a backend.
constexpr const char* kBase = "http://127.0.0.1:8480";

// The whole WAV, header included, goes into the text. One that can't be opened gives no bytes and
// so an empty string.
std::string VoiceBase64(const char* name) {
  std::ifstream in(std::filesystem::path(FUNVALE_TEST_VOICES_DIR) / name, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  return Base::Base64::Encode(bytes);
}

// Everything but letters, digits and -_.~ becomes % and two hex digits: ':' is 0x3A, so 3 and 10
// pick '3' and 'A' for "%3A". A space turns into "%20", not "+".
std::string FormEncode(std::string_view text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    // A plain char may be negative, which isalnum must not be given and which would make the shift
    // below index outside the digits.
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || c == '-' || c == '_' || c == '.' || c == '~') {
      out.push_back(c);
    } else {
      out += {'%', hex[u >> 4], hex[u & 15]};
    }
  }
  return out;
}

// Whole seconds, the unit in which a JWT counts iat and exp.
std::int64_t UnixNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Signs with RS256 like the app does, with the PEM key given.
std::string SignedAssertion(const std::string& pem, const json& claims) {
  // The BIO reads pem in place without a copy; the key parsed from it stands on its own, so the
  // BIO can go at once.
  BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
  EVP_PKEY* key = PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr);
  BIO_free(bio);
  // A key that can't be read gives an empty assertion, which then shows as a refused exchange.
  if (key == nullptr) return {};
  // The signature covers exactly these bytes, the encoded header, the dot and the encoded claims,
  // so the same string is signed and sent.
  const std::string part = Base::Base64::EncodeUrl(std::string(R"({"alg":"RS256","typ":"JWT"})")) +
                           "." + Base::Base64::EncodeUrl(claims.dump());
  EVP_MD_CTX* context = EVP_MD_CTX_new();
  std::size_t length = 0;
  std::vector<std::uint8_t> signature;
  // With no buffer, the first EVP_DigestSign only reports how much room a signature may need; the
  // second, inside, writes it.
  if (EVP_DigestSignInit(context, nullptr, EVP_sha256(), nullptr, key) == 1 &&
      EVP_DigestSign(context, nullptr, &length,
                     reinterpret_cast<const unsigned char*>(part.data()), part.size()) == 1) {
    signature.resize(length);
    EVP_DigestSign(context, signature.data(), &length,
                   reinterpret_cast<const unsigned char*>(part.data()), part.size());
    // The second call sets length to what it really wrote, which may be less than the room
    // reported.
    signature.resize(length);
  }
  EVP_MD_CTX_free(context);
  EVP_PKEY_free(key);
  return part + "." + Base::Base64::EncodeUrl(signature);
}

// A well-formed RSA key that isn't the account's, so an assertion signed with it can fail only on
// the signature. It is written without a passphrase, as SignedAssertion gives none when reading.
std::string OtherKeyPem() {
  EVP_PKEY* key = EVP_RSA_gen(2048);
  BIO* bio = BIO_new(BIO_s_mem());
  PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
  char* text = nullptr;
  // text points into the BIO's own memory and has no closing zero, so it is copied by size before
  // the BIO is freed.
  const long size = BIO_get_mem_data(bio, &text);
  std::string pem(text, static_cast<std::size_t>(size));
  BIO_free(bio);
  EVP_PKEY_free(key);
  return pem;
}

class SpeechServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("funvale-speech-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
              "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    // The log lines are kept so that a test can search them for a token. log is declared before
    // backend and so outlives it.
    backend = std::make_unique<Backend>(folder, [this](std::string_view line) {
      log.emplace_back(line);
    });
    backend->ServeSpeech(kBase);
    // A copy of this start's account. After another ServeSpeech it still describes the old key,
    // which the first test relies on.
    document = json::parse(backend->Speech().AccountDocument());
  }
  void TearDown() override {
    // The backend works in the folder, so it has to go before the folder does.
    backend.reset();
    std::filesystem::remove_all(folder);
  }

  Reply Send(std::string path, std::string body, Fields headers = {},
             std::map<std::string, std::string> query = {}) {
    return backend->Handle({"POST", std::move(path), std::move(query), std::move(headers),
                            std::move(body)});
  }
  // Issuer and audience come from the document, so these claims are right unless a test changes
  // them; only the times are the caller's.
  json Claims(std::int64_t iat, std::int64_t exp) const {
    return {{"iss", document["client_email"]},
            {"scope", "https://www.googleapis.com/auth/cloud-platform"},
            {"aud", document["token_uri"]},
            {"exp", exp},
            {"iat", iat}};
  }
  // Within this class the name hides the namespace's Exchange type. Both values are form-encoded,
  // since the grant's colons must survive the form.
  Reply Exchange(const std::string& assertion,
                 const std::string& grant = "urn:ietf:params:oauth:grant-type:jwt-bearer") {
    return Send(SpeechService::kTokenPath, "grant_type=" + FormEncode(grant) +
                                               "&assertion=" +
                                               FormEncode(assertion),
                {{"Content-Type", "application/x-www-form-urlencoded"}});
  }
  // Asks for exactly one hour, the longest life the endpoint accepts. An answer without a token
  // gives "", so the test fails later at the recognizer too.
  std::string AccessToken() {
    const std::int64_t now = UnixNow();
    const Reply reply = Exchange(SignedAssertion(document["private_key"], Claims(now, now + 3600)));
    EXPECT_EQ(reply.status, 200) << reply.body;
    return json::parse(reply.body).value("access_token", "");
  }
  // The project is part of the path, so passing another one tests that a valid token opens only
  // its own project.
  static std::string V2Path(const std::string& project = SpeechService::kProjectId) {
    return "/v2/projects/" + project + "/locations/global/recognizers/wordvaledefault:recognize";
  }
  // json::array is spelled out so that speechContexts is plainly a list holding one object, and
  // alternativeLanguageCodes an empty list and not null.
  static std::string V1Body(const std::string& content, std::vector<std::string> phrases) {
    return json{{"config",
                 {{"encoding", "LINEAR16"},
                  {"sampleRateHertz", 16000},
                  {"languageCode", "en-US"},
                  {"alternativeLanguageCodes", json::array()},
                  {"maxAlternatives", 1},
                  {"speechContexts", json::array({{{"phrases", phrases}}})},
                  {"model", "command_and_search"}}},
                {"audio", {{"content", content}}}}
        .dump();
  }

  std::filesystem::path folder;
  std::vector<std::string> log;
  std::unique_ptr<Backend> backend;
  json document;
};

TEST_F(SpeechServiceTest, EachStartWritesAServiceAccountWithItsOwnTokenEndpointForTheOwnerOnly) {
  const std::filesystem::path file = folder / "speech-service-account.json";
  ASSERT_TRUE(std::filesystem::exists(file));
  std::ifstream in(file);
  EXPECT_EQ(json::parse(in), document);
  EXPECT_EQ(document["type"], "service_account");
  EXPECT_EQ(document["project_id"], SpeechService::kProjectId);
  EXPECT_EQ(document["token_uri"], std::string(kBase) + "/speech/oauth2/token");
  EXPECT_NE(document["private_key"].get<std::string>().find("BEGIN PRIVATE KEY"),
            std::string::npos);
  const auto perms = std::filesystem::status(file).permissions();
  // Any bit for group or others fails: mode 0600 leaves 0, while 0644 would leave 044.
  EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
            std::filesystem::perms::none);

  // Must be fetched before the second ServeSpeech, as it is the token that the new start has to
  // forget.
  const std::string token = AccessToken();
  backend->ServeSpeech(kBase);
  const json next = json::parse(backend->Speech().AccountDocument());
  EXPECT_NE(next["private_key"], document["private_key"]);
  // A new start forgets the tokens of the old key.
  EXPECT_EQ(Send(V2Path(), json{{"content", ""}}.dump(), {{"Authorization", "Bearer " + token}})
                .status,
            401);
  for (const std::string& line : log) EXPECT_EQ(line.find(token), std::string::npos) << line;
}

TEST_F(SpeechServiceTest, TheTokenEndpointTakesOnlyAShortLivedAssertionSignedWithTheAccountsKey) {
  const std::int64_t now = UnixNow();
  const std::string key = document["private_key"];
  // The altered claims are still signed with the right key, so each of these cases is wrong in one
  // point only.
  json otherAudience = Claims(now, now + 3600);
  otherAudience["aud"] = "https://elsewhere.example/token";
  json otherIssuer = Claims(now, now + 3600);
  otherIssuer["iss"] = "someone@else.example";
  // 3600 seconds pass and 3601 fail, which fixes the limit to the second. The expired assertion
  // also spans 3600, from now - 7200 to now - 3600, so its length can't be the reason for its
  // refusal.
  const struct {
    const char* name;
    std::string assertion;
    std::string grant;
    int status;
  } cases[] = {
      {"valid", SignedAssertion(key, Claims(now, now + 3600)),
       "urn:ietf:params:oauth:grant-type:jwt-bearer", 200},
      {"other key", SignedAssertion(OtherKeyPem(), Claims(now, now + 3600)),
       "urn:ietf:params:oauth:grant-type:jwt-bearer", 400},
      {"longer than an hour", SignedAssertion(key, Claims(now, now + 3601)),
       "urn:ietf:params:oauth:grant-type:jwt-bearer", 400},
      {"expired", SignedAssertion(key, Claims(now - 7200, now - 3600)),
       "urn:ietf:params:oauth:grant-type:jwt-bearer", 400},
      {"other audience", SignedAssertion(key, otherAudience),
       "urn:ietf:params:oauth:grant-type:jwt-bearer", 400},
      {"other issuer", SignedAssertion(key, otherIssuer),
       "urn:ietf:params:oauth:grant-type:jwt-bearer", 400},
      {"garbage", "not.a.jwt", "urn:ietf:params:oauth:grant-type:jwt-bearer", 400},
      {"other grant", SignedAssertion(key, Claims(now, now + 3600)), "client_credentials", 400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Reply reply = Exchange(c.assertion, c.grant);
    EXPECT_EQ(reply.status, c.status) << reply.body;
    // Parsing without exceptions turns a body that isn't JSON into a discarded value, so a
    // plain-text refusal passes the check for no access_token instead of ending the test.
    const json body = json::parse(reply.body, nullptr, false);
    if (c.status == 200) {
      EXPECT_EQ(body["token_type"], "Bearer");
      EXPECT_GT(body["expires_in"].get<int>(), 3000);
    } else {
      EXPECT_FALSE(body.contains("access_token"));
    }
  }
}

TEST_F(SpeechServiceTest, RecognizersAskForTheirCredentialsAndRefuseBadAudio) {
  const std::string token = AccessToken();
  // A sound without words: both interfaces must answer 200 with an empty object, as hearing
  // nothing is no error.
  const std::string tone = VoiceBase64("tone.wav");
  // V1 answers a missing or empty key with 403 and takes any other; V2 answers a missing or
  // unknown bearer with 401 and keeps 403 for a good token on another project. The cut WAV passes
  // its length of 16 because it holds zero bytes: without it, the string would end after "RIFF"
  // and one byte more.
  const struct {
    const char* name;
    std::string path;
    std::string body;
    Fields headers;
    std::map<std::string, std::string> query;
    int status;
    const char* answer;  // the whole body, or the error's status
  } cases[] = {
      {"V1 without a key", "/v1/speech:recognize", V1Body(tone, {"apple"}), {}, {}, 403,
       "PERMISSION_DENIED"},
      {"V1 with an empty key", "/v1/speech:recognize", V1Body(tone, {"apple"}), {}, {{"key", ""}},
       403, "PERMISSION_DENIED"},
      {"V1 nothing heard", "/v1/speech:recognize", V1Body(tone, {"apple"}), {}, {{"key", "any"}},
       200, "{}"},
      {"V1 not JSON", "/v1/speech:recognize", "{oops", {}, {{"key", "any"}}, 400,
       "INVALID_ARGUMENT"},
      {"V1 not Base64", "/v1/speech:recognize", V1Body("%%%", {}), {}, {{"key", "any"}}, 400,
       "INVALID_ARGUMENT"},
      {"V1 a WAV cut in its header", "/v1/speech:recognize",
       V1Body(Base::Base64::Encode(std::string("RIFF\x10\0\0\0WAVEfmt ", 16)), {}), {},
       {{"key", "any"}}, 400, "INVALID_ARGUMENT"},
      {"V2 without a bearer", V2Path(), json{{"content", tone}}.dump(), {}, {}, 401,
       "UNAUTHENTICATED"},
      {"V2 with an unknown bearer", V2Path(), json{{"content", tone}}.dump(),
       {{"Authorization", "Bearer dev.made-up"}}, {}, 401, "UNAUTHENTICATED"},
      {"V2 nothing heard", V2Path(), json{{"content", tone}}.dump(),
       {{"Authorization", "Bearer " + token}}, {}, 200, "{}"},
      {"V2 another project", V2Path("someone-else"), json{{"content", tone}}.dump(),
       {{"Authorization", "Bearer " + token}}, {}, 403, "PERMISSION_DENIED"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Reply reply = Send(c.path, c.body, c.headers, c.query);
    EXPECT_EQ(reply.status, c.status) << reply.body;
    if (c.status == 200) {
      // The whole body is compared, so an empty "results" list would fail as well.
      EXPECT_EQ(reply.body, c.answer);
    } else {
      const json body = json::parse(reply.body, nullptr, false);
      EXPECT_EQ(body["error"]["status"], c.answer) << reply.body;
      // The HTTP status is repeated inside the error, and both must agree.
      EXPECT_EQ(body["error"]["code"], c.status);
    }
  }
}

TEST_F(SpeechServiceTest, APostedWordIsHeardAmongTheRequestsPhrasesInEachInterfacesOwnNames) {
  const std::string apple = VoiceBase64("apple.wav");
  // Two phrases are offered, so the answer has to come from the sound and not from the only
  // choice.
  const Reply v1 =
      Send("/v1/speech:recognize", V1Body(apple, {"apple", "banana"}), {}, {{"key", "any"}});
  ASSERT_EQ(v1.status, 200);
  const json answer = json::parse(v1.body);
  ASSERT_EQ(answer["results"].size(), 1u) << v1.body;
  const json& result = answer["results"][0];
  EXPECT_EQ(result["alternatives"][0]["transcript"], "apple");
  EXPECT_TRUE(result["alternatives"][0]["confidence"].is_number());
  EXPECT_TRUE(result.contains("resultEndTime"));
  // Asked for as "en-US" but answered in lower case.
  EXPECT_EQ(result["languageCode"], "en-us");
  EXPECT_TRUE(answer["totalBilledTime"].is_string());

  // V2 with the same phrases as an inline phrase set: the provider's V2 member names.
  const json v2Body = {
      {"config",
       {{"model", "short"},
        {"languageCodes", {"en-US"}},
        {"adaptation",
         {{"phraseSets",
           json::array({{{"inlinePhraseSet",
                          {{"phrases", json::array({{{"value", "apple"}, {"boost", 10}}})},
                           {"boost", 10}}}}})}}}}},
      {"content", apple}};
  const Reply v2 = Send(V2Path(), v2Body.dump(), {{"Authorization", "Bearer " + AccessToken()}});
  // The audio sits in "content" beside the config here, where V1 has it under "audio".
  ASSERT_EQ(v2.status, 200);
  const json second = json::parse(v2.body);
  ASSERT_EQ(second["results"].size(), 1u) << v2.body;
  EXPECT_EQ(second["results"][0]["alternatives"][0]["transcript"], "apple");
  // The same moment under V2's name; the V1 name must be gone, so a client reading the wrong one
  // finds nothing.
  EXPECT_TRUE(second["results"][0].contains("resultEndOffset"));
  EXPECT_FALSE(second["results"][0].contains("resultEndTime"));
  EXPECT_TRUE(second["metadata"]["totalBilledDuration"].is_string());
}

TEST_F(SpeechServiceTest, RecognitionOutcomesAreKeptOnlyWithTheServiceTokenAndAsOperations) {
  const json operation = {
      {"client", {{"platform", "Android"}, {"version", {{"major", 3}, {"minor", 14}, {"patch", 2}}},
                  {"language", "Russian"}}},
      {"properties", {{"clientDate", 1798622100000}, {"answerTids", {"Word_Apple"}}, {"status", 4},
                      {"checkAnswer", 1}}},
      {"request", {{"time", 0}, {"body", nullptr}}},
      {"response", {{"time", 0}, {"body", nullptr}}}};
  const Fields token{{"x-brisola-service-api-token", "funvale-dev-review-token"}};
  json noStatus = operation;
  // The one field taken away, so the 400 for it shows that status is required and not merely
  // optional.
  noStatus["properties"].erase("status");
  // Only the first case may leave a record; the rest differ from it in the token or the body
  // alone.
  const struct {
    const char* name;
    std::string body;
    Fields headers;
    int status;
  } cases[] = {
      {"stored", json{{"operation", operation}}.dump(), token, 200},
      {"no token", json{{"operation", operation}}.dump(), {}, 403},
      {"another token", json{{"operation", operation}}.dump(),
       {{"x-brisola-service-api-token", "guess"}}, 403},
      {"not an operation", json{{"operation", noStatus}}.dump(), token, 400},
      {"not JSON", "operation", token, 400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Send("/operations/save", c.body, c.headers).status, c.status);
  }
  const auto stored = backend->Recognitions().All();
  // Five posts, one record: the refused ones kept nothing.
  ASSERT_EQ(stored.size(), 1u);
  // Compared as parsed JSON, so the order of members doesn't matter, while the null bodies must
  // come back as null.
  EXPECT_EQ(json::parse(stored[0].operation), operation);
  // The length of a day such as 2026-12-30.
  EXPECT_EQ(stored[0].day.size(), 10u);
}

TEST(SpeechRecognizerTest, QuietEndsAreCutToAQuarterSecond) {
  // One second at 16000 samples a second, loud only from 6000 to 6999. A quarter second is 4000
  // samples, so 4000 + 1000 + 4000 = 9000 remain, and the first loud sample lands at index 4000.
  std::vector<std::int16_t> pcm(16000, 0);
  for (int i = 6000; i < 7000; ++i) pcm[i] = 5000;
  const std::vector<std::int16_t> trimmed = SpeechRecognizer::TrimQuietEnds(pcm, 16000);
  EXPECT_EQ(trimmed.size(), 1000u + 2 * 4000u);
  EXPECT_EQ(trimmed[4000], 5000);
  EXPECT_EQ(trimmed[3999], 0);
  // Less quiet than a quarter second is kept as it is; all quiet is nothing.
  std::vector<std::int16_t> short_(3000, 0);
  // 1000 quiet samples before it and 1999 after are both under 4000, so nothing is cut. The
  // negative value shows that loudness goes by size, not sign.
  short_[1000] = -9000;
  EXPECT_EQ(SpeechRecognizer::TrimQuietEnds(short_, 16000).size(), 3000u);
  // A steady 300 still counts as quiet, so the threshold lies above that and no zeros are needed.
  EXPECT_TRUE(SpeechRecognizer::TrimQuietEnds(std::vector<std::int16_t>(800, 300), 16000).empty());
}

TEST(SpeechRecognizerTest, TheGrammarHoldsThePhrasesTheDictionarySpellsAndEverydayWords) {
  const std::string grammar = SpeechRecognizer::Grammar(
      {"Red Apple!", "xyzzy", "apple", ""}, [](const std::string& word) { return word != "xyzzy"; });
  // rfind from position 0 can match only at the start, so this compares the beginning alone; the
  // bar after "apple" shows that more words follow the phrases.
  EXPECT_EQ(grammar.rfind("#JSGF V1.0;\ngrammar answers;\npublic <answer> = red apple | apple | ", 0),
            0u)
      << grammar;
  EXPECT_EQ(grammar.find("xyzzy"), std::string::npos);
  // "yes" is in none of the phrases, so it can only come from the everyday words.
  EXPECT_NE(grammar.find("| yes |"), std::string::npos);
}

}  // namespace
}  // namespace Devserver
