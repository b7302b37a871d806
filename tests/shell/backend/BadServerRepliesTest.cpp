// Replies that are not what the app's commands expect: nothing stored is lost, the command ends
// as an error record, and the loading step retries or goes on as its context says.
#include <gtest/gtest.h>

#include "base/Json.h"
#include "tests/shell/backend/AppBackendTest.h"

namespace Velmoor::Rarerar::Testing {
namespace {

using nlohmann::json;
using Platform::Testing::ScriptedReply;

constexpr const char* kStartup = "/gate/v7/startup";
// The 11 in the path is the user that Prepare stores.
constexpr const char* kProperties = "/funvale/userservice/api/user/11/properties";

// One case: the name becomes part of the test's name, and status and body are sent as they stand.
struct BadReply {
  const char* name;
  int status;
  std::string body;
};

// A reply that would be readable but for its size. The padding goes in after the dump: every
// run of the program builds these cases, and dumping 9 MB through the JSON writer made each
// start of it take seconds under the sanitizers.
std::string Oversized() {
  // The user here is 99 while Prepare stores 11, so a reply taken over by mistake would show in
  // the user id.
  std::string reply = json{
      {"settings", {{"deviceSettings", json::object()}}},
      {"user", {{"userId", "99"}}},
      {"lastUpdateTime", "t"},
      {"data", json::object()},
      {"padding", ""}}.dump();
  // Must match the dump to the letter. dump() without an indent writes no spaces, so the empty
  // member reads exactly like this.
  const std::string empty = R"("padding":"")";
  // 9u << 20 is 9,437,184 characters. The replacement opens the string, adds the padding and
  // closes the quote again, so the result is still valid JSON and only its size is wrong.
  reply.replace(reply.find(empty), empty.size(),
                R"("padding":")" + std::string(9u << 20, 'x') + '"');
  return reply;
}

// Prepare stores a known state, the test lets a bad reply come in, and ExpectNothingChanged
// compares the state with the one before. Prepare must run first, since it also takes the copy
// used for comparison.
class BadServerReplies : public AppBackendTest {
 protected:
  // User 11 and settings with one A/B set are stored; tokens are there.
  void Prepare() {
    Configure();
    account->UserServerData().SetValue(std::make_shared<App::UserServerData>(
        Base::Json::FromJson<App::UserServerData>(User("11"))));
    account->ServerSettingsSetting().SetValue(
        std::make_shared<App::ServerSettings>(Base::Json::FromJson<App::ServerSettings>(
            SettingsWithTests({{"Tutorial", {"Tutorial_A"}}}))));
    // Kept as text, since the stored object is shared and a pointer to it would change along with
    // it.
    before_ = Base::Json::Serialize(*account->StoredServerSettings());
    GiveTokens();
  }
  void ExpectNothingChanged() {
    EXPECT_EQ(account->UserId(), 11);
    // ASSERT leaves only this helper, which is enough to keep the next line from following a null
    // pointer.
    ASSERT_TRUE(account->StoredServerSettings());
    EXPECT_EQ(Base::Json::Serialize(*account->StoredServerSettings()), before_);
    // The stored settings offer a test set, but no option has been chosen from it. A start-up
    // wrongly taken as successful could have chosen one.
    EXPECT_FALSE(account->ABTestSelectedOptions().Value());
  }

 private:
  std::string before_;
};

class BadStartupReplies : public BadServerReplies,
                          public ::testing::WithParamInterface<BadReply> {};
class BadPropertiesReplies : public BadServerReplies,
                             public ::testing::WithParamInterface<BadReply> {};

// The start-up must end by itself here: its context allows a failure to be passed over, unlike the
// one in the retry test below.
TEST_P(BadStartupReplies, TheStartUpEndsAsAnErrorAndStoresNothing) {
  const BadReply& bad = GetParam();
  Prepare();
  server.Script("POST", kStartup, {ScriptedReply::Answer(bad.status, bad.body)});
  auto context = Context(true);
  ASSERT_TRUE(Run(remote->DoStartup(context)));
  ExpectNothingChanged();
  ASSERT_TRUE(context->CommandErrorResult);
  // The error keeps the HTTP status even when the body was at fault, so an unreadable 200 is
  // recorded as 200 and "RemoteCommandStartup:200".
  EXPECT_EQ(context->CommandErrorResult->ErrorCode, bad.status);
  EXPECT_FALSE(context->CommandErrorResult->IsNetworkError);
  EXPECT_EQ(context->CommandErrorResult->InternalErrorMessage,
            "RemoteCommandStartup:" + std::to_string(bad.status));
  // An unreadable 200 is not asked for again, while a 500 is sent a second time before the command
  // gives up.
  EXPECT_EQ(RequestsTo(kStartup).size(), bad.status == 200 ? 1u : 2u);
}

TEST_P(BadPropertiesReplies, TheCustomPropertiesReadStoresNothing) {
  const BadReply& bad = GetParam();
  Prepare();
  RecordingSave puzzles("Puzzles");
  // Registered so that data let through from a bad reply would have a receiver and be seen in
  // received.
  account->ServerSaves.RegisterRemoteSave(puzzles);
  server.Script("GET", kProperties, {ScriptedReply::Answer(bad.status, bad.body)});
  // Both kinds of processing are started before the load, so that the command and a delayed retry
  // of it can run.
  remote->ProcessCommandQueueV3Async();
  remote->ProcessDelayedCommandsAsync();
  // Stays empty until the callback comes, so it serves as the end flag as well as the result.
  std::optional<Remote::CommandStatus> status;
  remote->CustomPropertiesLoad([&](Remote::IRemoteCommand& c) { status = c.Status(); });
  ASSERT_TRUE(StepUntil([&] { return status.has_value(); }));
  // A 200 that cannot be read ends as ParsingError, a refused request as Error.
  EXPECT_EQ(*status,
            bad.status == 200 ? Remote::CommandStatus::ParsingError : Remote::CommandStatus::Error);
  EXPECT_TRUE(puzzles.received.empty());
  ExpectNothingChanged();
}

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique
// within a suite, which a new case must respect.
const auto kName = [](const ::testing::TestParamInfo<BadReply>& info) {
  return std::string(info.param.name);
};

// The cases run from text that is no JSON, through valid JSON of the wrong shape, to a good reply
// that is too large. The last one says 502 in its text but has status 500, and the status is what
// the test expects.
INSTANTIATE_TEST_SUITE_P(
    Replies, BadStartupReplies,
    ::testing::Values(
        BadReply{"Html", 200, "<html><body>Welcome to the proxy</body></html>"},
        BadReply{"CutShort", 200, R"({"settings":{"deviceSettings":{"testSet)"},
        BadReply{"Empty", 200, ""}, BadReply{"Null", 200, "null"},
        BadReply{"AnArray", 200, R"([{"user":{"userId":"99"}}])"},
        BadReply{"NoUser", 200, R"({"settings":{}})"},
        BadReply{"UserIsAText", 200, R"({"settings":{},"user":"99"})"},
        BadReply{"SettingsIsAList", 200, R"({"settings":[],"user":{"userId":"99"}})"},
        BadReply{"AMemberOfTheWrongType", 200,
                 R"({"settings":{"deviceSettings":{"testSettings":5}},"user":{"userId":"99"}})"},
        BadReply{"TooLarge", 200, Oversized()},
        BadReply{"HtmlServerError", 500, "<html><body>502 Bad Gateway</body></html>"}),
    kName);

// The wrong shapes here concern "data", the member that holds the saves.
INSTANTIATE_TEST_SUITE_P(
    Replies, BadPropertiesReplies,
    ::testing::Values(BadReply{"Html", 200, "<html><body>Welcome</body></html>"},
                      BadReply{"CutShort", 200, R"({"lastUpdateTime":"t","data":{"Save_P)"},
                      BadReply{"Empty", 200, ""}, BadReply{"AnArray", 200, R"([{"data":{}}])"},
                      BadReply{"DataIsANumber", 200, R"({"lastUpdateTime":"t","data":5})"},
                      BadReply{"DataIsAText", 200, R"({"lastUpdateTime":"t","data":"Save_P"})"},
                      BadReply{"TooLarge", 200, Oversized()},
                      BadReply{"HtmlServerError", 500, "<html><body>502</body></html>"}),
    kName);

class StartupRetryTest : public AppBackendTest {};

TEST_F(StartupRetryTest, AFailureThatMayNotBePassedOverRepeatsEverySecond) {
  Configure();
  // No tokens are given in this test, so the guest sign-up needs an answer too.
  server.Script("POST", "/auth/v3/guestSignUp", {ScriptedReply::Answer(200, TokenReply())});
  // The first reply is unreadable and the second is good, so the start-up can end only by asking
  // again.
  server.Script("POST", kStartup,
                {ScriptedReply::Answer(200, "<html></html>"),
                 ScriptedReply::Answer(200, LoginReply(User("99")))});
  std::vector<int> shown;
  auto context = Context(false);
  context->ConnectionError = [&](int code) { shown.push_back(code); };
  ASSERT_TRUE(Run(remote->DoStartup(context)));
  EXPECT_EQ(RequestsTo(kStartup).size(), 2u);
  // The failure is shown once, with the status of the unreadable reply, and the success after it
  // leaves no error in the context.
  EXPECT_EQ(shown, (std::vector<int>{200}));
  EXPECT_FALSE(context->CommandErrorResult);
  EXPECT_EQ(account->UserId(), 99);
}

}  // namespace
}  // namespace Velmoor::Rarerar::Testing
