#include "english/speech/auth/GoogleJWTAuthentication.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/Base64.h"
#include "base/Clock.h"
#include "base/DateTime.h"
#include "base/TimeSpan.h"
#include "base/UrlEncoding.h"
#include "platform/testing/EngineTest.h"
#include "tests/english/speech/auth/TestKeys.h"
#include "tests/support/LoopbackServer.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using Platform::Testing::ScriptedReply;

constexpr const char* kServiceAccountEmail = "speech-bot@wordvale-test.example";
constexpr const char* kTokenScope = "https://scope.example/auth/cloud-platform";
constexpr const char* kIssuedAccessToken = "tok-5ecret-access";

struct SignedAssertion {
  std::string header;
  std::string claims;
  std::string signedPart;
  std::vector<std::uint8_t> signature;
};

std::string DecodedText(std::string_view base64url) {
  const std::vector<std::uint8_t> bytes = Base::Base64::DecodeUrl(base64url);
  return std::string(bytes.begin(), bytes.end());
}

SignedAssertion SplitAssertion(const std::string& jwt) {
  const std::size_t first = jwt.find('.');
  const std::size_t second = jwt.find('.', first + 1);
  if (first == std::string::npos || second == std::string::npos) return {};
  return {DecodedText(jwt.substr(0, first)), DecodedText(jwt.substr(first + 1, second - first - 1)),
          jwt.substr(0, second), Base::Base64::DecodeUrl(jwt.substr(second + 1))};
}

// "a=1&b=2" → {a: 1, b: 2}.
std::map<std::string, std::string> FormFields(std::string_view body) {
  std::map<std::string, std::string> fields;
  while (!body.empty()) {
    const std::size_t end = body.find('&');
    const std::string_view field = body.substr(0, end);
    const std::size_t equals = field.find('=');
    fields[Base::UrlEncoding::Decode(field.substr(0, equals))] =
        equals == std::string_view::npos ? "" : Base::UrlEncoding::Decode(field.substr(equals + 1));
    body = end == std::string_view::npos ? std::string_view{} : body.substr(end + 1);
  }
  return fields;
}

class GoogleJWTAuthenticationTest : public Platform::Testing::EngineTest {
 protected:
  std::string TokenUrl() const { return server.BaseUrl() + "/oauth/token"; }
  GoogleJWTAuthentication Auth() const {
    return GoogleJWTAuthentication({TokenUrl(), kTokenScope});
  }

  static std::string Document(const std::string& pem) {
    return nlohmann::json{{"type", "service_account"},
                          {"project_id", "wordvale-test"},
                          {"private_key_id", "k1"},
                          {"private_key", pem},
                          {"client_email", kServiceAccountEmail},
                          {"token_uri", "https://elsewhere.example/token"}}
        .dump(2);
  }
  std::filesystem::path Write(const std::string& text) {
    const std::filesystem::path file =
        TempFolder() / ("credentials-" + std::to_string(files_++) + ".json");
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  void ScriptTokenAnswer(ScriptedReply reply) { server.Script("POST", "/oauth/token", {reply}); }

  template <class T>
  std::optional<T> Await(const Base::Future<T>& future) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!future.IsDone() && std::chrono::steady_clock::now() < limit) {
      Step();
      std::this_thread::yield();
    }
    if (!future.IsCompletedSuccessfully()) return std::nullopt;
    return future.Result();
  }

  // The token GetAccessToken gave; its future always succeeds.
  std::optional<std::string> AwaitToken(const GoogleJWTAuthentication& auth) {
    const Base::Future<std::optional<std::string>> token = auth.GetAccessToken();
    const auto done = Await(token);
    if (!done) ADD_FAILURE() << "no outcome";
    return done.value_or(std::nullopt);
  }

  // No log line holds a secret: the e-mail, a piece of the key, the endpoint's address, the
  // token or any assertion the endpoint received.
  void ExpectNoSecretsLogged() {
    std::vector<std::string> secrets{kServiceAccountEmail,
                                     PemBody(TestKeys::Get().rsaPkcs8).substr(100, 24),
                                     PemBody(TestKeys::Get().rsaPkcs1).substr(100, 24),
                                     server.BaseUrl(),
                                     "127.0.0.1",
                                     kIssuedAccessToken,
                                     "5ecret"};
    for (const auto& request : server.Requests()) {
      const std::string assertion = FormFields(request.body)["assertion"];
      if (assertion.size() > 40) secrets.push_back(assertion.substr(assertion.size() - 40));
    }
    for (const auto& line : LogLines())
      for (const std::string& secret : secrets)
        EXPECT_EQ(line.message.find(secret), std::string::npos)
            << secret << " in: " << line.message;
  }

  Platform::Testing::LoopbackServer server;

 private:
  int files_ = 0;
};

TEST_F(GoogleJWTAuthenticationTest, SignedAssertionIsExchangedForTheAnswersToken) {
  const Base::DateTime now(2026, 12, 30, 9, 15, 0, Base::DateTimeKind::Utc);
  Base::ClockOverride clock(now);
  const std::int64_t iat = now.ToUnixTimeSeconds();
  ScriptTokenAnswer(
      ScriptedReply::Answer(200, std::string(R"({"access_token":")") + kIssuedAccessToken +
                                     R"(","expires_in":3599,"token_type":"Bearer"})"));
  for (const std::string& pem : {TestKeys::Get().rsaPkcs1, TestKeys::Get().rsaPkcs8}) {
    SCOPED_TRACE(pem.substr(0, 30));
    server.ClearRequests();
    GoogleJWTAuthentication auth = Auth();
    ASSERT_TRUE(auth.LoadCredentials(Write(Document(pem))));
    EXPECT_EQ(auth.ProjectId(), "wordvale-test");

    EXPECT_EQ(AwaitToken(auth), kIssuedAccessToken);

    ASSERT_EQ(server.RequestCount(), 1u);
    const auto request = server.Requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/oauth/token");
    EXPECT_EQ(request.Header("Content-Type"), "application/x-www-form-urlencoded");
    auto form = FormFields(request.body);
    EXPECT_EQ(form.size(), 2u);
    EXPECT_EQ(form["grant_type"], "urn:ietf:params:oauth:grant-type:jwt-bearer");
    const SignedAssertion assertion = SplitAssertion(form["assertion"]);
    EXPECT_EQ(assertion.header, R"({"alg":"RS256","typ":"JWT"})");
    EXPECT_EQ(assertion.claims, std::string(R"({"iss":")") + kServiceAccountEmail +
                                    R"(","scope":")" + kTokenScope + R"(","aud":")" + TokenUrl() +
                                    R"(","exp":)" + std::to_string(iat + 3600) + R"(,"iat":)" +
                                    std::to_string(iat) + "}");
    EXPECT_TRUE(TestKeys::Get().VerifyRs256(assertion.signedPart, assertion.signature));
  }
  EXPECT_TRUE(ExpectNoErrors());
  ExpectNoSecretsLogged();
}

TEST_F(GoogleJWTAuthenticationTest, EveryAssertionExpiresAnHourAfterItIsMadeHowEverLateItIs) {
  // Fixing the expiry once at first use would make every assertion made an hour later invalid.
  Base::ClockOverride clock(Base::DateTime(2026, 12, 30, 9, 0, 0, Base::DateTimeKind::Utc));
  GoogleJWTAuthentication auth = Auth();
  ASSERT_TRUE(auth.LoadCredentials(Write(Document(TestKeys::Get().rsaPkcs8))));
  std::vector<std::int64_t> issued;
  for (const int minutes : {0, 59, 61, 24 * 60}) {
    clock.Set(Base::DateTime(2026, 12, 30, 9, 0, 0, Base::DateTimeKind::Utc)
                  .Add(Base::TimeSpan::FromMinutes(minutes)));
    const nlohmann::json claims = nlohmann::json::parse(SplitAssertion(auth.CreateJwt()).claims);
    EXPECT_EQ(claims["exp"].get<std::int64_t>() - claims["iat"].get<std::int64_t>(), 3600)
        << minutes;
    issued.push_back(claims["iat"].get<std::int64_t>());
  }
  EXPECT_EQ(issued.back() - issued.front(), 24 * 3600);
}

TEST_F(GoogleJWTAuthenticationTest, UnreadableCredentialsAreLoggedAndGiveNoToken) {
  const TestKeys& keys = TestKeys::Get();
  nlohmann::json noEmail = nlohmann::json::parse(Document(keys.rsaPkcs8));
  noEmail.erase("client_email");
  nlohmann::json numericKey = nlohmann::json::parse(Document(keys.rsaPkcs8));
  numericKey["private_key"] = 12;
  const std::string cut = Document(keys.rsaPkcs8).substr(0, 700);
  const struct {
    const char* name;
    std::optional<std::string> document;  // none: no file
    const char* reason;
  } cases[] = {
      {"no file", std::nullopt, "cannot be read"},
      {"cut short in the key", cut, "not a JSON object"},
      {"an array", "[1]", "not a JSON object"},
      {"no e-mail", noEmail.dump(), "\"client_email\""},
      {"key not text", numericKey.dump(), "\"private_key\""},
      {"encrypted key", Document(keys.rsaEncryptedPkcs8), "neither a PKCS#1 nor a PKCS#8"},
      {"elliptic-curve key", Document(keys.ecPkcs8), "not an RSA key"},
  };
  ScriptTokenAnswer(ScriptedReply::Answer(200, R"({"access_token":"x"})"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClearLog();
    GoogleJWTAuthentication auth = Auth();
    ASSERT_TRUE(auth.LoadCredentials(Write(Document(keys.rsaPkcs1))));
    const std::filesystem::path file =
        c.document ? Write(*c.document) : TempFolder() / "missing.json";

    EXPECT_FALSE(auth.LoadCredentials(file));
    EXPECT_FALSE(auth.HasCredentials()) << "the earlier credentials are dropped";
    EXPECT_EQ(CountLog("Error reading credentials: ", Platform::LogType::Error), 1);
    EXPECT_TRUE(ExpectLog(c.reason, Platform::LogType::Error));

    const Base::Future<std::optional<std::string>> token = auth.GetAccessToken();
    ASSERT_TRUE(token.IsCompletedSuccessfully());
    EXPECT_EQ(token.Result(), std::nullopt);
    EXPECT_TRUE(ExpectLog("Credentials not loaded. Call LoadCredentials() before GetAccessToken().",
                          Platform::LogType::Error));
    EXPECT_THROW(auth.CreateJwt(), Base::InvalidOperationException);
    ExpectNoSecretsLogged();
  }
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(GoogleJWTAuthenticationTest, AFailedExchangeIsLoggedWithoutSecretsAndGivesNoToken) {
  const struct {
    const char* name;
    std::optional<ScriptedReply> reply;  // none: no endpoint set
    const char* reason;
  } cases[] = {
      {"refused", ScriptedReply::Answer(400, R"({"error":"invalid_grant","hint":"tok-5ecret"})"),
       "answered with status 400"},
      {"not JSON", ScriptedReply::Answer(200, "access_token=tok-5ecret-access"),
       "not a JSON object"},
      {"JSON cut short", ScriptedReply::Answer(200, R"({"access_token":"tok-5ecret-acc)"),
       "not a JSON object"},
      {"no token", ScriptedReply::Answer(200, R"({"token_type":"Bearer"})"), "no access token"},
      {"empty token", ScriptedReply::Answer(200, R"({"access_token":""})"), "no access token"},
      {"token not text", ScriptedReply::Answer(200, R"({"access_token":5})"), "no access token"},
      {"connection dropped", ScriptedReply::Broken(ScriptedReply::Fault::Drop),
       "The token request failed: Error (BadReply)"},
      {"no endpoint", std::nullopt, "No token endpoint is set."},
  };
  const std::filesystem::path credentials = Write(Document(TestKeys::Get().rsaPkcs8));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClearLog();
    if (c.reply) ScriptTokenAnswer(*c.reply);
    GoogleJWTAuthentication auth =
        c.reply ? Auth() : GoogleJWTAuthentication({std::string(), kTokenScope});
    ASSERT_TRUE(auth.LoadCredentials(credentials));

    const Base::Future<std::string> exchange = auth.ExchangeJwtForAccessToken(auth.CreateJwt());
    EXPECT_EQ(Await(exchange), std::nullopt);
    EXPECT_TRUE(exchange.IsFaulted());

    EXPECT_EQ(AwaitToken(auth), std::nullopt);
    EXPECT_EQ(CountLog("Failed to obtain access token. ", Platform::LogType::Error), 1);
    EXPECT_TRUE(ExpectLog(c.reason, Platform::LogType::Error));
    ExpectNoSecretsLogged();
  }
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
