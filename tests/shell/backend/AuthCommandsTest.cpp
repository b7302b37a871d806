// The sign-in commands: exact requests, stored replies, refusals, the challenge session, and the
// secrets kept out of the log.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/core/runtime/EngineMainThreadDispatcher.h"
#include "framework/core/services/ServiceContainer.h"
#include "platform/device/CredentialStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "shell/backend/commands/AnswerEmailChallengeRemoteCommandV3.h"
#include "shell/backend/commands/EmailSignUpRemoteCommandV3.h"
#include "shell/backend/commands/GetAccountV3DataRemoteCommand.h"
#include "shell/backend/commands/GuestSignUpRemoteCommandV3.h"
#include "shell/backend/commands/RemoteCommandEmailSharingV4.h"
#include "tests/shell/backend/BackendTest.h"

namespace Velmoor::Rarerar::Testing {
namespace {

using nlohmann::json;
using Platform::Testing::RecordedRequest;
using Platform::Testing::ScriptedReply;
using Remote::CommandStatus;
using Remote::IRemoteCommand;

// Run is the shared path of most tests here: it starts one command, steps frames until the
// command's callback fires and hands back the request the server recorded. The other helpers build
// parameters and check the two groups of headers.
class AuthCommandsTest : public BackendTest {
 protected:
  // Runs one command to its end and gives the request it made.
  template <class T>
  RecordedRequest Run(Remote::CommandParameters parameters = {}) {
    // Taken before the start, so that the check below counts the requests of this run alone: a
    // retry or a stray background request makes the difference 2 and fails the test.
    const std::size_t before = server.RequestCount();
    bool ended = false;
    // The callback only sets a flag. It comes while frames are stepped, which is why the wait
    // follows the start.
    remote->CreateAndStartRemoteCommand<T>(std::move(parameters),
                                           [&](IRemoteCommand&) { ended = true; });
    EXPECT_TRUE(StepUntil([&] { return ended; }));
    EXPECT_EQ(server.RequestCount(), before + 1);
    return server.Requests().back();
  }
  // Commands read their parameters by exact key, and the keys differ in case: the sign-up commands
  // take "Email", the sharing command "email".
  static Remote::CommandParameters With(const char* key, const std::string& value) {
    Remote::CommandParameters parameters;
    parameters.emplace(key, Base::Any::From(value));
    return parameters;
  }
  static void ExpectJsonHeaders(const RecordedRequest& request) {
    EXPECT_EQ(request.Header("User-Agent"), "FunvaleHttpClient/1.0 (Android)");
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
    EXPECT_EQ(request.Header("Accept"), "application/json");
  }
  // The values are the defaults of GiveTokens. A test must call GiveTokens again after a command
  // that stores new tokens, or the next check here meets "access-2" instead of "access-1".
  static void ExpectTokenHeaders(const RecordedRequest& request) {
    EXPECT_EQ(request.Header("x-brisola-access-token"), "access-1");
    EXPECT_EQ(request.Header("x-brisola-id-token"), "id-1");
  }
};

TEST_F(AuthCommandsTest, TheGuestSignUpSendsFourMembersInTheFirstSessionsOnlyTheInstallIdLater) {
  Configure();
  server.Script("POST", "/auth/v3/guestSignUp", {ScriptedReply::Answer(200, TokenReply())});
  // The limit lies between 1 and 2: sessions 0 and 1 expect the four members, 2 and 7 the install
  // id alone.
  for (int session : {0, 1, 2, 7}) {
    analytics->sessionCounter = session;
    const RecordedRequest request = Run<Remote::GuestSignUpRemoteCommandV3>();
    EXPECT_EQ(request.method, "POST");
    ExpectJsonHeaders(request);
    // From the second pass on, the first reply's tokens are stored, so this also shows that a
    // guest sign-up leaves them out when they exist.
    EXPECT_FALSE(request.Header("x-brisola-access-token"));
    const json body = json::parse(request.body);
    EXPECT_EQ(body.at("install_id"), authInfo->InstallId());
    if (session < 2) {
      // The size is checked besides the members, so that a fifth member would fail too.
      EXPECT_EQ(body.size(), 4u) << session;
      EXPECT_EQ(body.at("os_family"), "Android");
      EXPECT_TRUE(body.at("os_version").is_string());
      EXPECT_EQ(body.at("model"), "Android Mobile");
    } else {
      EXPECT_EQ(body, json({{"install_id", authInfo->InstallId()}})) << session;
    }
  }
  // The scripted reply carries "1" tokens and no e-mail: the tokens are stored, but the install
  // does not count as logged in and no sign-in event is sent.
  EXPECT_EQ(authInfo->RefreshToken(), "refresh-1");
  EXPECT_EQ(authInfo->AccessTokens()->AccessToken, "access-1");
  EXPECT_EQ(authInfo->AccessTokens()->ExpiresInSec, 3600);
  EXPECT_FALSE(authInfo->LoggedIn());
  EXPECT_TRUE(analytics->events.empty());
}

TEST_F(AuthCommandsTest, AGuestSignUpWithAnEmailSignsTheInstallIn) {
  Configure();
  server.Script("POST", "/auth/v3/guestSignUp",
                {ScriptedReply::Answer(200, TokenReply("1", "parent@example.com"))});
  std::vector<std::string> changes;
  // Subscribed before the command runs, since the change is raised while the reply is handled.
  // Comparing the whole list also proves that it is raised exactly once.
  authInfo->AccountEmailChanged().Subscribe([&](const std::string& e) { changes.push_back(e); });
  Run<Remote::GuestSignUpRemoteCommandV3>();
  EXPECT_EQ(authInfo->AccountEmail(), "parent@example.com");
  EXPECT_EQ(changes, (std::vector<std::string>{"parent@example.com"}));
  EXPECT_EQ(analytics->events,
            (std::vector<std::string>{"auto_logged web-to-app parent@example.com"}));
}

// The commands run in one sequence and build on each other: the challenge session stored by the
// sign-up is sent by the answer, and the e-mail stored by the automatic sign-up is sent by the
// account data command. Moving a block changes the bodies expected after it.
TEST_F(AuthCommandsTest, EachCommandSendsItsPathHeadersAndBody) {
  Configure();
  GiveTokens();
  // Set before all commands, so that its absence from the sign-up request below means it was left
  // out, not that there was none to send.
  authInfo->SetJwtAccessToken("jwt-1");
  // Holds characters that have a meaning in a URL, to check the escaping in the query: "/" becomes
  // %2F, "+" becomes %2B and "=" becomes %3D.
  authInfo->SetRefreshToken("refresh/+=1");
  authInfo->SetEmailChallengeSessionData("session-1", "user-1");
  authInfo->SetAccountEmail("parent@example.com");
  const std::string challenge = R"({"email_challenge_session":"s2","user_name":"u2"})";
  // The token replies carry different suffixes, 2, 3 and 4, so that the stored value tells which
  // reply it came from.
  server.Script("GET", "/auth/v3/refreshTokens", {ScriptedReply::Answer(200, TokenReply("2"))});
  server.Script("POST", "/auth/v3/existing_user_email_sign_up",
                {ScriptedReply::Answer(200, challenge)});
  server.Script("POST", "/auth/v3/email_sign_in", {ScriptedReply::Answer(200, challenge)});
  server.Script("POST", "/auth/v3/answer_email_challenge",
                {ScriptedReply::Answer(200, TokenReply("3", "parent@example.com"))});
  server.Script("POST", "/auth/auto_sign_up",
                {ScriptedReply::Answer(200, TokenReply("4", "auto@example.com"))});
  server.Script("POST", "/auth/v5/account/resolve_subscriptions",
                {ScriptedReply::Answer(200, R"({"parameters":{"plan":"free"}})")});
  server.Script("POST", "/funvale/userservice/api/user/42/window/7/mails",
                {ScriptedReply::Answer(200, "{}")});
  // Started after the replies are scripted, so that a request sent as soon as the loops run
  // already finds its answer.
  StartLoops();

  RecordedRequest refresh = Run<Remote::RefreshTokenRemoteCommand>();
  EXPECT_EQ(refresh.method, "GET");
  EXPECT_EQ(refresh.path, "/auth/v3/refreshTokens");
  EXPECT_EQ(refresh.query, "refresh_token=refresh%2F%2B%3D1");
  ExpectJsonHeaders(refresh);
  EXPECT_EQ(authInfo->RefreshToken(), "refresh-2");
  EXPECT_EQ(authInfo->AccessTokens()->AccessToken, "access-2");
  // The refresh has just stored "access-2"; this puts back the pair that ExpectTokenHeaders
  // compares with.
  GiveTokens();

  RecordedRequest signUp =
      Run<Remote::EmailSignUpRemoteCommandV3>(With("Email", "parent@example.com"));
  EXPECT_EQ(signUp.path, "/auth/v3/existing_user_email_sign_up");
  ExpectJsonHeaders(signUp);
  ExpectTokenHeaders(signUp);
  EXPECT_FALSE(signUp.Header("x-jwt-token"));
  EXPECT_EQ(json::parse(signUp.body), json({{"email", "parent@example.com"}}));
  // The reply's session has replaced "session-1", which was set at the start.
  EXPECT_EQ(authInfo->EmailChallengeSession()->EmailChallengeSession, "s2");

  RecordedRequest signIn = Run<Remote::EmailSignInRemoteCommandV3>(With("Email", "b@example.com"));
  EXPECT_EQ(signIn.path, "/auth/v3/email_sign_in");
  EXPECT_EQ(json::parse(signIn.body), json({{"email", "b@example.com"}}));

  RecordedRequest answer =
      Run<Remote::AnswerEmailChallengeRemoteCommandV3>(With("Answer", "123456"));
  EXPECT_EQ(answer.path, "/auth/v3/answer_email_challenge");
  ExpectTokenHeaders(answer);
  // Only the answer was passed in. The session and the user name come from the stored challenge,
  // here s2 and u2 from the sign-in reply before.
  EXPECT_EQ(json::parse(answer.body),
            json({{"email_challenge_session", "s2"}, {"user_name", "u2"}, {"answer", "123456"}}));
  EXPECT_EQ(authInfo->AccessTokens()->AccessToken, "access-3");
  GiveTokens();

  RecordedRequest automatic =
      Run<Remote::EmailSignInUpWithoutCodeRemoteCommandV3>(With("Email", "auto@example.com"));
  EXPECT_EQ(automatic.path, "/auth/auto_sign_up");
  EXPECT_EQ(json::parse(automatic.body), json({{"email", "auto@example.com"}}));
  EXPECT_EQ(authInfo->AccountEmail(), "auto@example.com");
  GiveTokens();

  RecordedRequest data = Run<Remote::GetAccountV3DataRemoteCommand>();
  EXPECT_EQ(data.path, "/auth/v5/account/resolve_subscriptions");
  ExpectTokenHeaders(data);
  // The e-mail is the one the automatic sign-up stored, not the parent's address set at the start
  // of the test.
  EXPECT_EQ(json::parse(data.body), json({{"email", "auto@example.com"},
                                          {"userId", "42"},
                                          {"projectKey", "FV-NEW"},
                                          {"deviceId", authInfo->DeviceId()}}));
  EXPECT_EQ(accountV3->ServerData()->Parameters.at("plan"), "free");
  // Reading the account data also reports to the onboarding status, once and with false.
  EXPECT_EQ(onboarding->calls, (std::vector<bool>{false}));

  Remote::CommandParameters sharing = With("email", "share@example.com");
  // The window id goes into the path, as the 7 in "window/7", and not into the body.
  sharing.emplace("window_id", Base::Any::From(std::string("7")));
  RecordedRequest mails = Run<Remote::RemoteCommandEmailSharingV4>(std::move(sharing));
  EXPECT_EQ(mails.path, "/funvale/userservice/api/user/42/window/7/mails");
  EXPECT_EQ(mails.Header("x-jwt-token"), "jwt-1");
  ExpectTokenHeaders(mails);
  // The body is a bare list, not an object. json::array says so explicitly, where a braced single
  // value could be read as just the string.
  EXPECT_EQ(json::parse(mails.body), json::array({"share@example.com"}));
}

// Each code gets its own set of services, so that the state left by the 400 cannot make the 401
// pass.
TEST_F(AuthCommandsTest, ARefusedRefreshSignsOutWithoutARetry) {
  for (int code : {400, 401}) {
    Configure();
    // The server outlives the services, so the requests of the code before must go for the count
    // of 1 to hold.
    server.ClearRequests();
    server.Script("GET", "/auth/v3/refreshTokens",
                  {ScriptedReply::Answer(code, R"({"message":"no"})")});
    authInfo->SetRefreshToken("refresh-1");
    authInfo->SetAccountEmail("parent@example.com");
    authInfo->SetEmailChallengeSessionData("s", "u");
    // Delayed commands are being processed during the test, so a retry put off for later would
    // really be sent and counted.
    remote->ProcessDelayedCommandsAsync();
    Run<Remote::RefreshTokenRemoteCommand>();
    // Gives such a retry four seconds of frames to show up before the requests are counted.
    StepSeconds(4.0f);
    EXPECT_EQ(server.RequestCount(), 1u) << code;
    EXPECT_FALSE(authInfo->LoggedIn()) << code;
    EXPECT_FALSE(authInfo->RefreshToken()) << code;
    EXPECT_FALSE(authInfo->EmailChallengeSession()) << code;
    // The refusal drops the account and its tokens, but the install keeps its identity.
    EXPECT_FALSE(authInfo->InstallId().empty());
    // Takes the layer down so that the Configure of the next pass can fill it anew.
    Quarn::Service::ServiceContainer::Dispose(Quarn::Service::ServiceContainer::PermanentLayerId);
  }
  // The last pass has disposed the layer, yet the fixture still counts as configured and TearDown
  // will dispose it. This gives it a layer to take down.
  Configure();
}

TEST_F(AuthCommandsTest, AWrongCodeKeepsOrReplacesTheChallengeSession) {
  Configure();
  GiveTokens();
  authInfo->SetEmailChallengeSessionData("s1", "u1");
  // Three replies for three answers, in order: a refusal without a session, a refusal that brings
  // session s2, then success.
  server.Script(
      "POST", "/auth/v3/answer_email_challenge",
      {ScriptedReply::Answer(400, R"({"message":"WrongCode"})"),
       ScriptedReply::Answer(
           400, R"({"message":"WrongCode","email_challenge_session":"s2","user_name":"u2"})"),
       ScriptedReply::Answer(200, TokenReply("2", "parent@example.com"))});
  StartLoops();
  std::vector<std::string> errors;
  // Goes through the account, not the bare command, and adds one entry to errors per answer: the
  // server's message, or an empty text on success.
  auto answer = [&](const std::string& code) {
    bool ended = false;
    accountV3->SendAnswer(code, [&](const std::string& error) {
      errors.push_back(error);
      ended = true;
    });
    EXPECT_TRUE(StepUntil([&] { return ended; }));
  };
  answer("111111");
  EXPECT_EQ(errors.back(), "WrongCode");
  // The refusal named no session, so the stored one must stay usable for another try.
  EXPECT_EQ(authInfo->EmailChallengeSession()->EmailChallengeSession, "s1");
  answer("222222");
  EXPECT_EQ(authInfo->EmailChallengeSession()->EmailChallengeSession, "s2");
  EXPECT_TRUE(ExpectLog("AnswerEmailChallengeRemoteCommandV3 Email challenge session updated"));
  answer("333333");
  EXPECT_EQ(errors.back(), "");
  EXPECT_TRUE(authInfo->LoggedIn());
  const auto answers = RequestsTo("/auth/v3/answer_email_challenge");
  ASSERT_EQ(answers.size(), 3u);
  // Index 2 is the third answer, the first one sent after the refusal that brought s2 and u2. It
  // shows that the new session is sent, not merely stored.
  EXPECT_EQ(json::parse(answers[2].body).at("email_challenge_session"), "s2");
  EXPECT_EQ(json::parse(answers[2].body).at("user_name"), "u2");
}

TEST_F(AuthCommandsTest, ARefreshTokenInThePreferencesMovesToTheCredentialStore) {
  Configure();
  // The preference holds JSON text, quotes included, while the getter and the credential store
  // give the bare old-token.
  Platform::PlayerPrefs::SetString(Account::AuthInfoProvider::RefreshTokenKey, "\"old-token\"");
  // The read itself does the move, so the checks of both stores must come after it.
  EXPECT_EQ(authInfo->RefreshToken(), "old-token");
  EXPECT_FALSE(Platform::PlayerPrefs::HasKey(Account::AuthInfoProvider::RefreshTokenKey));
  EXPECT_EQ(Platform::Device::Credentials().Get(Account::AuthInfoProvider::RefreshTokenKey),
            "old-token");
}

TEST_F(AuthCommandsTest, SecretsNeverReachTheLog) {
  Configure();
  // Lets the server's backend answer instead of scripted replies, so the whole sign-in runs with
  // values the test does not know beforehand.
  server.AttachBackend();
  StartLoops();
  ASSERT_TRUE(StepUntil([&] { return authInfo->AccessTokens().has_value(); }));
  // Kept now because the refresh and the sign-in below may replace it, and an old token must stay
  // out of the log as well.
  const std::string refresh = *authInfo->RefreshToken();
  authInfo->SetAccessTokens(std::nullopt);  // the next pass refreshes
  ASSERT_TRUE(StepUntil([&] { return authInfo->AccessTokens().has_value(); }));
  bool ended = false;
  accountV3->StartSignUp("parent@example.com", [&](const std::string&, int) { ended = true; });
  ASSERT_TRUE(StepUntil([&] { return ended; }));
  std::string code;
  // The loop has no break, so the latest code wins. The code is what follows the last space: a
  // line ending in " 123456" gives "123456".
  for (const std::string& line : server.BackendLog())
    if (line.starts_with("e-mail code for ")) code = line.substr(line.rfind(' ') + 1);
  // Also guards the search below: an empty code would be found in every log line.
  ASSERT_EQ(code.size(), 6u);
  // The flag is shared by the steps and must be cleared before each, or the next wait would end at
  // once.
  ended = false;
  accountV3->SendAnswer(code, [&](const std::string&) { ended = true; });
  ASSERT_TRUE(StepUntil([&] { return ended; }));
  ended = false;
  // GetAccountV3Data returns a coroutine, which does nothing for the test until the dispatcher
  // runs it.
  Quarn::Threads::EngineMainThreadDispatcher::Instance()->StartCoroutine(
      remote->GetAccountV3Data([&](IRemoteCommand&) { ended = true; }));
  ASSERT_TRUE(StepUntil([&] { return ended; }));
  ASSERT_TRUE(authInfo->LoggedIn());

  // Shows that requests and dumps were logged at all. Without this, the search for secrets would
  // also pass on an empty log.
  EXPECT_TRUE(ExpectLog("RequestData:"));
  EXPECT_TRUE(ExpectLog("------ Begin Dump ------"));
  // Holds the refresh token from before and the current one, and the query's name
  // "refresh_token=", so that a logged refresh address fails whatever its token.
  const std::vector<std::string> secrets = {refresh,
                                            *authInfo->RefreshToken(),
                                            authInfo->AccessTokens()->AccessToken,
                                            authInfo->AccessTokens()->IdToken,
                                            authInfo->InstallId(),
                                            authInfo->DeviceId(),
                                            "parent@example.com",
                                            code,
                                            "refresh_token="};
  for (const auto& line : LogLines())
    for (const std::string& secret : secrets)
      EXPECT_EQ(line.message.find(secret), std::string::npos) << secret << " in " << line.message;
}

}  // namespace
}  // namespace Velmoor::Rarerar::Testing
