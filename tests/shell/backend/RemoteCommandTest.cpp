// The life of one command: statuses, retries, suspension, the server clock, bad replies, the log.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/Aes.h"
#include "base/Base64.h"
#include "base/Clock.h"
#include "base/Hash.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/net/HttpClient.h"
#include "shell/backend/commands/EmailSignUpRemoteCommandV3.h"
#include "shell/backend/commands/GetAccountV3DataRemoteCommand.h"
#include "shell/backend/commands/GuestSignUpRemoteCommandV3.h"
#include "shell/backend/remote/RemoteCommandUtils.h"
#include "tests/shell/backend/BackendTest.h"

namespace Velmoor::Rarerar::Testing {
namespace {

using Platform::Testing::ScriptedReply;
using Remote::CommandStatus;
using Remote::IRemoteCommand;
using Fault = ScriptedReply::Fault;

constexpr const char* kSignUpPath = "/auth/v3/existing_user_email_sign_up";

// The e-mail sign-up, noting when each attempt went out.
class TimedSignUp : public Remote::EmailSignUpRemoteCommandV3 {
 public:
  std::vector<float> starts;
  using Remote::EmailSignUpRemoteCommandV3::SerializeJson;

 protected:
  std::optional<Platform::Net::HttpRequest> CreateRequest() override {
    starts.push_back(Platform::Time::RealtimeSinceStartup());
    return EmailSignUpRemoteCommandV3::CreateRequest();
  }
};

class ThrowingSignUp : public Remote::EmailSignUpRemoteCommandV3 {
 protected:
  void ProcessCommand() override { throw std::runtime_error("broken handler"); }
};

class RemoteCommandTest : public BackendTest {
 protected:
  template <class T>
  std::shared_ptr<T> Start(int& completions) {
    Remote::CommandParameters parameters;
    parameters.emplace("Email", Base::Any::From(std::string("parent@example.com")));
    return remote->CreateAndStartRemoteCommand<T>(
        std::move(parameters), [&completions](IRemoteCommand&) { ++completions; });
  }
  void ScriptTokens() {
    server.Script("POST", "/auth/v3/guestSignUp", {ScriptedReply::Answer(200, TokenReply("1"))});
    server.Script("GET", "/auth/v3/refreshTokens", {ScriptedReply::Answer(200, TokenReply("2"))});
  }
};

struct StatusCase {
  const char* name;
  std::vector<ScriptedReply> replies;
  std::size_t attempts;  // requests that reach the command's path
  int code;
  std::string serverMessage;
  std::size_t tokenFetches;  // guest sign-ups and refreshes
  friend void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }
};

class CommandStatuses : public RemoteCommandTest,
                        public ::testing::WithParamInterface<StatusCase> {};

TEST_P(CommandStatuses, EndAsTheTableSays) {
  Configure();
  ScriptTokens();
  server.Script("POST", kSignUpPath, GetParam().replies);
  StartLoops();
  int completions = 0;
  auto command = Start<TimedSignUp>(completions);
  float delayedAt = -1;
  command->Delayed().Subscribe(
      [&](IRemoteCommand&) { delayedAt = Platform::Time::RealtimeSinceStartup(); });
  ASSERT_TRUE(StepUntil([&] { return completions > 0; }));
  Step(3);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(command->Status(), CommandStatus::Error);
  EXPECT_EQ(command->ErrorCode(), GetParam().code);
  EXPECT_EQ(command->ServerErrorMessage(), GetParam().serverMessage);
  EXPECT_EQ(RequestsTo(kSignUpPath).size(), GetParam().attempts);
  EXPECT_EQ(command->starts.size(), GetParam().attempts);
  EXPECT_EQ(RequestsTo("/auth/v3/guestSignUp").size() + RequestsTo("/auth/v3/refreshTokens").size(),
            GetParam().tokenFetches);
  if (delayedAt >= 0) {
    // The retry waits the service's 3 s (a frame's step either side).
    const float waited = command->starts.back() - delayedAt;
    EXPECT_GE(waited, 3.0f - 1.0f / 60.0f);
    EXPECT_LE(waited, 3.0f + 3.0f / 60.0f);
  }
  ASSERT_TRUE(remote->LastCommandErrorResult());
  EXPECT_EQ(remote->LastCommandErrorResult()->ErrorCode, GetParam().code);
  EXPECT_EQ(remote->LastCommandErrorResult()->InternalErrorMessage,
            "TimedSignUp:" + std::to_string(GetParam().code));
}

INSTANTIATE_TEST_SUITE_P(
    Replies, CommandStatuses,
    ::testing::Values(
        StatusCase{"ServerErrorWithMessageRetriesOnce",
                   {ScriptedReply::Answer(500, R"({"message":"x"})")},
                   2,
                   500,
                   "x",
                   1},
        StatusCase{"BadRequestWithBodyIsFinal",
                   {ScriptedReply::Answer(400, R"({"message":"InvalidEmail"})")},
                   1,
                   400,
                   "InvalidEmail",
                   1},
        StatusCase{"BadRequestWithoutBodyRetriesOnce", {ScriptedReply::Answer(400)}, 2, 400, "", 1},
        // Suspended once (new tokens are fetched), then retried once through the tries.
        StatusCase{"UnauthorizedIsSuspendedThenRetried",
                   {ScriptedReply::Answer(401, R"({"message":"Unauthorized"})")},
                   3,
                   401,
                   "Unauthorized",
                   2},
        StatusCase{"HtmlServerErrorRetriesOnce",
                   {ScriptedReply::Answer(500, "<html><body>Bad gateway</body></html>")},
                   2,
                   500,
                   "",
                   1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteCommandTest, ASuspendedCommandDropsTheTokensAndWaitsForNewOnes) {
  Configure();
  server.Script(
      "POST", "/auth/v3/guestSignUp",
      {ScriptedReply::Answer(200, TokenReply("2")).After(std::chrono::milliseconds(100))});
  server.Script("POST", kSignUpPath,
                {ScriptedReply::Answer(401),
                 ScriptedReply::Answer(200, R"({"email_challenge_session":"s","user_name":"u"})")});
  GiveTokens("access-1", "id-1");
  authInfo->SetRefreshToken(std::nullopt);
  StartLoops();
  int completions = 0;
  auto command = Start<Remote::EmailSignUpRemoteCommandV3>(completions);
  ASSERT_TRUE(StepUntil([&] { return !authInfo->AccessTokens(); }));
  EXPECT_EQ(completions, 0);
  ASSERT_TRUE(StepUntil([&] { return completions > 0; }));
  EXPECT_EQ(command->Status(), CommandStatus::Done);
  const auto attempts = RequestsTo(kSignUpPath);
  ASSERT_EQ(attempts.size(), 2u);
  EXPECT_EQ(attempts[0].Header("x-brisola-access-token"), "access-1");
  EXPECT_EQ(attempts[1].Header("x-brisola-access-token"), "access-2");
  EXPECT_EQ(attempts[1].Header("x-brisola-id-token"), "id-2");
}

TEST_F(RemoteCommandTest, TheServerClockComesFromTheDateHeader) {
  Configure();
  Base::ClockOverride clock(Base::DateTime(2026, 12, 27, 20, 0, 0, Base::DateTimeKind::Utc));
  server.Script(
      "POST", "/auth/v3/guestSignUp",
      {ScriptedReply::Answer(200, TokenReply()).WithHeader("date", "Sun, 27 Dec 2026 21:00:00 GMT"),
       ScriptedReply::Answer(200, TokenReply())});
  int completions = 0;
  Start<Remote::GuestSignUpRemoteCommandV3>(completions);
  ASSERT_TRUE(StepUntil([&] { return completions == 1; }));
  EXPECT_EQ(remote->DeltaTime(), Base::TimeSpan::FromHours(1));
  EXPECT_EQ(remote->UtcServerTime(),
            Base::DateTime(2026, 12, 27, 21, 0, 0, Base::DateTimeKind::Utc));
  // Without the header the device clock stands in: no offset.
  Start<Remote::GuestSignUpRemoteCommandV3>(completions);
  ASSERT_TRUE(StepUntil([&] { return completions == 2; }));
  EXPECT_EQ(remote->DeltaTime(), Base::TimeSpan::Zero());
  EXPECT_EQ(remote->UtcServerTime(), Base::DateTime::UtcNow());
}

TEST_F(RemoteCommandTest, WithoutReachabilityItCompletesInsideStart) {
  Configure();
  Platform::Application::SetInternetReachability(Platform::NetworkReachability::NotReachable);
  int completions = 0;
  auto command = Start<Remote::GuestSignUpRemoteCommandV3>(completions);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(command->Status(), CommandStatus::Error);
  EXPECT_EQ(command->ErrorCode(), 0);
  ASSERT_TRUE(remote->LastCommandErrorResult());
  EXPECT_TRUE(remote->LastCommandErrorResult()->IsNetworkError);
  EXPECT_EQ(CountLog("Starting downloading"), 0);
  Step(3);
  EXPECT_EQ(server.RequestCount(), 0u);
  Platform::Application::SetInternetReachability(
      Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(RemoteCommandTest, ALongRequestBodyIsLoggedCutAt30000Characters) {
  Configure();
  TimedSignUp command;
  // {"k": "x…"} indented: the value plus 13 characters.
  command.SerializeJson(nlohmann::json{{"k", std::string(30001 - 13, 'x')}});
  const auto lines = LogLines();
  ASSERT_FALSE(lines.empty());
  const std::string& line = lines.back().message;
  const std::string marker = "TimedSignUp RequestData: ";
  const std::size_t at = line.find(marker);
  ASSERT_NE(at, std::string::npos);
  const std::string logged = line.substr(at + marker.size());
  EXPECT_EQ(logged.size(), 30000u + 4u);
  // The last character, the closing brace, is the one cut.
  EXPECT_TRUE(logged.ends_with("x\"\n...."));
}

struct BadReplyCase {
  const char* name;
  ScriptedReply reply;
  int code;  // of the final error
  friend void PrintTo(const BadReplyCase& c, std::ostream* os) { *os << c.name; }
};

class BadReplies : public RemoteCommandTest, public ::testing::WithParamInterface<BadReplyCase> {};

TEST_P(BadReplies, RetryOnceThenFailWithAClearLineAndNothingChanged) {
  Configure();
  Platform::Net::HttpClientOptions options = Platform::Net::HttpClient::Current().Options();
  options.timeout = std::chrono::milliseconds(400);
  Platform::Net::HttpClient::Current().SetOptions(options);
  server.Script("POST", "/auth/v5/account/resolve_subscriptions", {GetParam().reply});
  GiveTokens();
  accountV3->SetServerData(std::make_shared<Account::AccountV3ServerData>(
      Account::AccountV3ServerData{{{"kept", "yes"}}}));
  StartLoops();
  int completions = 0;
  auto command = Start<Remote::GetAccountV3DataRemoteCommand>(completions);
  ASSERT_TRUE(StepUntil([&] { return completions > 0; }));
  EXPECT_EQ(command->Status(), CommandStatus::Error);
  EXPECT_EQ(command->ErrorCode(), GetParam().code);
  // No reply at all (a time-out, a dropped connection) is a network error with status 0.
  ASSERT_TRUE(remote->LastCommandErrorResult());
  EXPECT_EQ(*remote->LastCommandErrorResult(),
            (Remote::RemoteCommandErrorResult{
                GetParam().code == 0, GetParam().code,
                "GetAccountV3DataRemoteCommand:" + std::to_string(GetParam().code)}));
  EXPECT_EQ(RequestsTo("/auth/v5/account/resolve_subscriptions").size(), 2u);
  EXPECT_TRUE(ExpectLog("GetAccountV3DataRemoteCommand " + server.BaseUrl() +
                            "/auth/v5/account/resolve_subscriptions finished with error",
                        Platform::LogType::Error));
  EXPECT_EQ(authInfo->AccessTokens()->AccessToken, "access-1");
  EXPECT_EQ(accountV3->ServerData()->Parameters.at("kept"), "yes");
  EXPECT_TRUE(onboarding->calls.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Replies, BadReplies,
    ::testing::Values(
        BadReplyCase{"NotHttp", ScriptedReply::Broken(Fault::Garbage), 0},
        BadReplyCase{"Dropped", ScriptedReply::Broken(Fault::Drop), 0},
        BadReplyCase{"Silence", ScriptedReply::Broken(Fault::Silence), 0},
        BadReplyCase{"CutBody", ScriptedReply::Broken(Fault::ShortBody, R"({"param)"), 0},
        BadReplyCase{
            "Oversized",
            ScriptedReply::Answer(200, std::string(Platform::Net::kMaxBodyBytes + 10, ' ')), 0},
        BadReplyCase{"HtmlServerError", ScriptedReply::Answer(500, "<html>Oops</html>"), 500}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteCommandTest, AnUnreadableSuccessIsAParsingErrorAtOnce) {
  Configure({Api(), Api() + "second/"});
  server.Script("POST", "/auth/v5/account/resolve_subscriptions",
                {ScriptedReply::Answer(200, R"({"parameters": "not a map"})")});
  GiveTokens();
  StartLoops();
  const std::string before = remote->ServerUrl();
  int completions = 0;
  auto command = Start<Remote::GetAccountV3DataRemoteCommand>(completions);
  ASSERT_TRUE(StepUntil([&] { return completions > 0; }));
  EXPECT_EQ(command->Status(), CommandStatus::ParsingError);
  EXPECT_EQ(RequestsTo("/auth/v5/account/resolve_subscriptions").size(), 1u);
  EXPECT_FALSE(accountV3->ServerData());
  ASSERT_TRUE(remote->LastCommandErrorResult());
  EXPECT_EQ(*remote->LastCommandErrorResult(),
            (Remote::RemoteCommandErrorResult{false, 200, "GetAccountV3DataRemoteCommand:200"}));
  EXPECT_EQ(remote->ServerUrl(), before);
  EXPECT_TRUE(
      ExpectLog("GetAccountV3DataRemoteCommand cannot read the reply", Platform::LogType::Error));
}

TEST_F(RemoteCommandTest, AThrowingReplyHandlerEndsInErrorOnce) {
  Configure();
  server.Script("POST", kSignUpPath, {ScriptedReply::Answer(200, "{}")});
  GiveTokens();
  StartLoops();
  int completions = 0;
  auto command = Start<ThrowingSignUp>(completions);
  ASSERT_TRUE(StepUntil([&] { return completions > 0; }));
  Step(3);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(command->Status(), CommandStatus::Error);
  EXPECT_EQ(remote->StartedCount(), 0u);
  EXPECT_TRUE(ExpectLog("broken handler", Platform::LogType::Error));
}

TEST_F(RemoteCommandTest, TheDeviceIdCipherIsAesWithTheSharedPassPhrase) {
  const std::string phrase = "0123456789abcdef";
  const std::string cipher = Remote::RemoteCommandUtils::Encrypt("device-1", phrase);
  const std::vector<std::uint8_t> bytes = Base::Base64::Decode(cipher);
  const auto* iv = reinterpret_cast<const std::uint8_t*>(phrase.data());
  const std::vector<std::uint8_t> plain =
      Base::Aes::Decrypt(Base::Hash::Md5(phrase), std::span(iv, 16), bytes);
  EXPECT_EQ(std::string(plain.begin(), plain.end()), "device-1");
  EXPECT_EQ(bytes.size(), 16u);
  EXPECT_EQ(Remote::RemoteCommandUtils::Encrypt("device-1", "short"), "");
  EXPECT_TRUE(ExpectLog("16 ASCII characters", Platform::LogType::Error));
}

}  // namespace
}  // namespace Velmoor::Rarerar::Testing
