// The development backend's answers to what the client sends, and to what it should refuse.
#include "devserver/Backend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <utility>

namespace Devserver {
namespace {

using nlohmann::json;

// Runs requests through Handle directly, with no socket. Each test gets a new backend, so installs
// and accounts do not carry over between tests.
class DevBackendTest : public ::testing::Test {
 protected:
  // Takes headers before the query, while Exchange stores the query first; the call below swaps
  // them back. Most requests need neither.
  Reply Send(std::string method, std::string path, std::string body = {}, Fields headers = {},
             std::map<std::string, std::string> query = {}) {
    return backend.Handle({std::move(method), std::move(path), std::move(query), std::move(headers),
                           std::move(body)});
  }
  // Uses EXPECT because ASSERT cannot be used in a function that returns a value. A reply that is
  // not JSON makes the parse throw, which also fails the test.
  json SignUp(const std::string& install) {
    const Reply reply = Send("POST", "/auth/v3/guestSignUp", json{{"install_id", install}}.dump());
    EXPECT_EQ(reply.status, 200);
    return json::parse(reply.body);
  }
  // Turns a sign-up reply into the headers of a signed-in request. The two names differ in case
  // style, which HTTP ignores in header names.
  static Fields Tokens(const json& reply) {
    return {{"x-brisola-access-token", reply.at("access_token")},
            {"X-Brisola-Id-Token", reply.at("id_token")}};
  }

  // Tests read this as well as fill it: the e-mail code is taken from here, and the refresh token
  // must not appear in it.
  std::vector<std::string> log;
  Backend backend{{}, [this](std::string_view line) { log.emplace_back(line); }};
};

TEST_F(DevBackendTest, TheSameInstallIsTheSameUserAndRefreshTokensAreUsedOnce) {
  const json first = SignUp("install-1");
  const json again = SignUp("install-1");
  // The user id is compared through the account data. Both token sets are used after the second
  // sign-up, so signing up again must not invalidate the first set.
  const Reply data = Send("POST", "/auth/v5/account/resolve_subscriptions", "{}", Tokens(again));
  ASSERT_EQ(data.status, 200);
  const Reply firstData =
      Send("POST", "/auth/v5/account/resolve_subscriptions", "{}", Tokens(first));
  EXPECT_EQ(json::parse(data.body).at("parameters").at("userId"),
            json::parse(firstData.body).at("parameters").at("userId"));
  // The first use spends the token, so the same request then gets 401. A request that names no
  // token at all is malformed instead and gets 400.
  const std::string refresh = first.at("refresh_token");
  EXPECT_EQ(Send("GET", "/auth/v3/refreshTokens", {}, {}, {{"refresh_token", refresh}}).status,
            200);
  EXPECT_EQ(Send("GET", "/auth/v3/refreshTokens", {}, {}, {{"refresh_token", refresh}}).status,
            401);
  EXPECT_EQ(Send("GET", "/auth/v3/refreshTokens").status, 400);
  for (const std::string& line : log) EXPECT_EQ(line.find(refresh), std::string::npos) << line;
}

TEST_F(DevBackendTest, RefusesBadInput) {
  EXPECT_EQ(Send("POST", "/auth/v3/guestSignUp", "not json").status, 400);
  EXPECT_EQ(Send("POST", "/auth/v3/guestSignUp", R"({"install_id": 5})").status, 400);
  // The body is fine but no tokens are sent, hence 401. With tokens, the malformed address below
  // is what gets refused, with 400.
  EXPECT_EQ(Send("POST", "/auth/v3/email_sign_in", R"({"email":"a@b.c"})").status, 401);
  // The quote and semicolon are ordinary characters of an install id, so this sign-up has to
  // succeed like any other; SignUp itself checks for 200.
  const json tokens = SignUp("x'); DROP TABLE users; --");
  EXPECT_EQ(
      Send("POST", "/auth/v3/email_sign_in", R"({"email":"not an email"})", Tokens(tokens)).status,
      400);
  // An answer that names neither its challenge session nor its user cannot be matched to anything.
  EXPECT_EQ(Send("POST", "/auth/v3/answer_email_challenge", R"({"answer":"1"})").status, 400);
  EXPECT_EQ(Send("POST", "/nowhere", "{}").status, 404);
  EXPECT_EQ(Send("HEAD", "/").status, 200);
  // The quote above was kept as text: the same install is the same user.
  EXPECT_EQ(SignUp("x'); DROP TABLE users; --").at("email"), "");
}

TEST_F(DevBackendTest, AWrongCodeNamesANewChallengeAndTheRightOneSignsIn) {
  const json tokens = SignUp("install-2");
  const Reply started = Send("POST", "/auth/v3/existing_user_email_sign_up",
                             R"({"email":"parent@example.com"})", Tokens(tokens));
  ASSERT_EQ(started.status, 200);
  const json challenge = json::parse(started.body);
  // A wrong answer is refused with 400, yet its body carries what the next attempt needs: a new
  // session and the user name.
  const Reply wrong =
      Send("POST", "/auth/v3/answer_email_challenge",
           json{{"email_challenge_session", challenge.at("email_challenge_session")},
                {"user_name", challenge.at("user_name")},
                {"answer", "wrong"}}
               .dump());
  ASSERT_EQ(wrong.status, 400);
  const json next = json::parse(wrong.body);
  EXPECT_EQ(next.at("message"), "WrongCode");
  EXPECT_NE(next.at("email_challenge_session"), challenge.at("email_challenge_session"));
  // The loop does not stop at the first match, so the latest code wins if several were logged. The
  // code is whatever follows the last space: a line ending in " 4821" gives "4821".
  std::string code;
  for (const std::string& line : log)
    if (line.starts_with("e-mail code for ")) code = line.substr(line.rfind(' ') + 1);
  // Answers the challenge from the refusal, not the first one, whose session has been replaced.
  const Reply right = Send("POST", "/auth/v3/answer_email_challenge",
                           json{{"email_challenge_session", next.at("email_challenge_session")},
                                {"user_name", next.at("user_name")},
                                {"answer", code}}
                               .dump());
  ASSERT_EQ(right.status, 200);
  EXPECT_EQ(json::parse(right.body).at("email"), "parent@example.com");
  // Signing in ties the install to the account, so a later guest sign-up from it returns the
  // address.
  EXPECT_EQ(SignUp("install-2").at("email"), "parent@example.com");
}

TEST_F(DevBackendTest, NamingAnAddressWithoutItsCodeEntersNoOtherAccount) {
  const json owner = SignUp("install-3");
  // An address nobody holds yet is accepted without a code; the refusal further down depends on
  // this first claim.
  ASSERT_EQ(
      Send("POST", "/auth/auto_sign_up", R"({"email":"owner@example.com"})", Tokens(owner)).status,
      200);
  const json stranger = SignUp("install-4");
  const Reply taken =
      Send("POST", "/auth/auto_sign_up", R"({"email":"owner@example.com"})", Tokens(stranger));
  EXPECT_EQ(taken.status, 400);
  EXPECT_NE(taken.body.find("EmailAlreadyExistsParamError"), std::string::npos);
  EXPECT_EQ(SignUp("install-4").at("email"), "") << "the stranger's install stays its own";
  // The owner's own install may name its address again.
  EXPECT_EQ(
      Send("POST", "/auth/auto_sign_up", R"({"email":"owner@example.com"})", Tokens(owner)).status,
      200);
}

TEST_F(DevBackendTest, TheTestGatewayAnswersLaterThanTheClientWaits) {
  // Handle returns at once and only states the delay in its reply, so the test checks a wait of
  // over 30 s without sitting through it.
  const Reply reply = Send("GET", "/gate/too_long_time_response");
  EXPECT_EQ(reply.status, 200);
  // The app's HTTP client gives a whole transfer 30 s.
  EXPECT_GT(reply.delay, std::chrono::seconds(30));
  EXPECT_EQ(Send("GET", "/auth/v3/refreshTokens").delay.count(), 0) << "only that path waits";
  EXPECT_EQ(Send("HEAD", "/gate/too_long_time_response").delay.count(), 0)
      << "the probe is answered at once";
}

// A request still being handled (here: held in its log line, which the backend writes under its
// lock) must not hold back the connection probe, or the app takes itself for offline, nor speech,
// whose first recognition loads its model for seconds.
TEST(DevBackendLock, TheProbeAndSpeechAreAnsweredWhileAnotherRequestIsBeingHandled) {
  const std::pair<std::string, std::string> asked[] = {{"HEAD", "/bundles/anything"},
                                                       {"POST", "/v1/speech:recognize"}};
  for (const auto& [method, path] : asked) {
    // These are new for each request asked and declared before the backend, because its callback
    // refers to them and the other thread uses them.
    std::mutex mutex;
    std::condition_variable changed;
    bool busy = false;
    bool answered = false;
    bool answeredWhileBusy = false;
    Backend backend{{}, [&](std::string_view line) {
                      // Only the slow request is held. The second request's own log lines pass
                      // straight through; otherwise it would wait for itself.
                      if (!line.starts_with("POST /nowhere")) return;
                      std::unique_lock lock(mutex);
                      busy = true;
                      changed.notify_all();
                      // The wait releases the test's mutex but stays inside the backend's log
                      // call. It returns true once the other request was answered, or false after
                      // 10 s, so a backend that handles one request at a time fails the test
                      // instead of hanging it.
                      answeredWhileBusy = changed.wait_for(lock, std::chrono::seconds(10),
                                                           [&] { return answered; });
                    }};
    std::thread slow([&] { backend.Handle({"POST", "/nowhere", {}, {}, "{}"}); });
    {
      std::unique_lock lock(mutex);
      // The second request must not start before the first is held in its log line. The predicate
      // also covers a notification that came before this wait began.
      changed.wait(lock, [&] { return busy; });
    }
    const Reply reply = backend.Handle({method, path, {}, {}, "not json"});
    {
      std::lock_guard lock(mutex);
      answered = true;
    }
    changed.notify_all();
    // The slow thread writes answeredWhileBusy, so it is joined before the value is read.
    slow.join();
    // The status may be a refusal, as the body is not JSON; 404 alone would mean that the backend
    // does not know the path and the quick answer proved nothing.
    EXPECT_NE(reply.status, 404) << method << " " << path;
    EXPECT_TRUE(answeredWhileBusy) << method << " " << path;
  }
}

}  // namespace
}  // namespace Devserver
