// The remote service: the token queue, the five running commands, suspension, end points, the
// cancelled queue after a failed sign-up, offline mode, the loading step and the upload loop.
#include <gtest/gtest.h>

#include "framework/core/runtime/EngineMainThreadDispatcher.h"
#include "platform/engine/Time.h"
#include "shell/backend/commands/EmailSignUpRemoteCommandV3.h"
#include "shell/backend/commands/GuestSignUpRemoteCommandV3.h"
#include "tests/shell/backend/BackendTest.h"

namespace Velmoor::Rarerar::Testing {
namespace {

using Platform::Testing::ScriptedReply;
using Remote::CommandStatus;
using Remote::IRemoteCommand;

// Used both to script the reply and to look up what arrived, so it has to equal the path the
// e-mail sign-up command posts to. With a mismatch, the lookups by RequestsTo would come back
// empty.
constexpr const char* kServiceSignUpPath = "/auth/v3/existing_user_email_sign_up";
// A body the sign-up command accepts: with status 200 it ends as Done.
constexpr const char* kChallenge = R"({"email_challenge_session":"s","user_name":"u"})";

class RemoteServiceTest : public BackendTest {
 protected:
  // The callback notes a raw pointer as each command ends, so the list keeps the order of ending
  // and can be compared with the returned commands. Hold the returned pointer for as long as the
  // list is read, and let the list outlive the command, since it is captured by reference.
  std::shared_ptr<Remote::EmailSignUpRemoteCommandV3> SignUp(std::vector<IRemoteCommand*>& ended) {
    Remote::CommandParameters parameters;
    parameters.emplace("Email", Base::Any::From(std::string("a@example.com")));
    return remote->CreateAndStartRemoteCommand<Remote::EmailSignUpRemoteCommandV3>(
        std::move(parameters), [&ended](IRemoteCommand& c) { ended.push_back(&c); });
  }
};

TEST_F(RemoteServiceTest, TokenCommandsWaitForTokens) {
  Configure();
  // The 150 ms delay opens a window in which the sign-up has been created but no tokens exist. An
  // instant answer would leave almost no time to see a command sent too early.
  server.Script("POST", "/auth/v3/guestSignUp",
                {ScriptedReply::Answer(200, TokenReply()).After(std::chrono::milliseconds(150))});
  server.Script("POST", kServiceSignUpPath, {ScriptedReply::Answer(200, kChallenge)});
  StartLoops();
  std::vector<IRemoteCommand*> ended;
  auto command = SignUp(ended);
  EXPECT_EQ(remote->QueuedCount(), 1u);
  EXPECT_EQ(command->Status(), CommandStatus::Unknown);
  // Stepping on until a first request has come in makes sure the loops are really at work before
  // the watch for an early send begins.
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount() >= 1; }));
  // The command may go out in the very frame the tokens arrive, so only what reached the server
  // before that frame tells whether it waited.
  bool sentBeforeTokens = false;
  // Tokens are tested first and end the wait at once, so a sign-up that arrives in that same frame
  // is not counted as early.
  ASSERT_TRUE(StepUntil([&] {
    if (authInfo->AccessTokens().has_value()) return true;
    sentBeforeTokens = sentBeforeTokens || !RequestsTo(kServiceSignUpPath).empty();
    return false;
  }));
  EXPECT_FALSE(sentBeforeTokens);
  EXPECT_TRUE(ended.empty());
  ASSERT_TRUE(StepUntil([&] { return !ended.empty(); }));
  EXPECT_EQ(command->Status(), CommandStatus::Done);
  // The header ties the request to the tokens just received: a command sent without waiting could
  // not have carried access-1.
  EXPECT_EQ(RequestsTo(kServiceSignUpPath).at(0).Header("x-brisola-access-token"), "access-1");
}

TEST_F(RemoteServiceTest, FiveTokenCommandsRunAtOnceAndTheSixthWhenOneEnds) {
  Configure();
  // The 100 ms delay keeps the first five commands running past the single frame stepped below, so
  // the counts of five started and one queued can be seen.
  server.Script("POST", kServiceSignUpPath,
                {ScriptedReply::Answer(200, kChallenge).After(std::chrono::milliseconds(100))});
  GiveTokens();
  StartLoops();
  std::vector<IRemoteCommand*> ended;
  std::vector<std::shared_ptr<Remote::EmailSignUpRemoteCommandV3>> commands;
  for (int i = 0; i < 6; ++i) commands.push_back(SignUp(ended));
  // Creating a command only queues it, even with tokens at hand. All six are still waiting until a
  // frame is stepped.
  EXPECT_EQ(remote->QueuedCount(), 6u);
  Step();
  EXPECT_EQ(remote->StartedCount(), 5u);
  EXPECT_EQ(remote->QueuedCount(), 1u);
  EXPECT_EQ(commands[5]->Status(), CommandStatus::Unknown);
  // Samples the running count while waiting, so a sixth command started beside the five would show
  // up as a maximum of 6.
  std::size_t mostRunning = 0;
  ASSERT_TRUE(StepUntil([&] {
    mostRunning = std::max(mostRunning, remote->StartedCount());
    return remote->QueuedCount() == 0;
  }));
  // The sixth has left the queue by now, which needs a free place, so at least one of the first
  // five must have ended.
  EXPECT_GE(ended.size(), 1u);
  EXPECT_LE(mostRunning, 5u);
  ASSERT_TRUE(StepUntil([&] { return ended.size() == 6; }));
  // All replies take equally long and the sixth started last, so it is also the last to end.
  EXPECT_EQ(ended.back(), commands[5].get());
}

TEST_F(RemoteServiceTest, AConnectionErrorMovesToTheNextEndPointAndWraps) {
  // A real server takes a port and gives it back at the end of the inner scope. Connecting there
  // then fails outright, which is a connection error and not an HTTP status.
  int closedPort = 0;
  {
    Platform::Testing::LoopbackServer gone;
    closedPort = gone.Port();
  }
  const std::string dead = "http://127.0.0.1:" + std::to_string(closedPort) + "/api/";
  Configure({dead, Api()});
  StartLoops();
  EXPECT_EQ(remote->ServerUrl(), dead);
  // The token loop's guest sign-up fails at the dead end point (twice), and the next goes on.
  server.Script("POST", "/auth/v3/guestSignUp", {ScriptedReply::Answer(500)});
  ASSERT_TRUE(StepUntil([&] { return remote->ServerUrl() == Api(); }));
  EXPECT_TRUE(ExpectLog("Switch to " + Api()));
  // The live end point is the last in the list, so moving on from it leads back to the first. The
  // 500 scripted above is what makes the sign-up fail there.
  ASSERT_TRUE(StepUntil([&] { return remote->ServerUrl() == dead; }));
  EXPECT_GE(RequestsTo("/auth/v3/guestSignUp").size(), 2u);
}

TEST_F(RemoteServiceTest, ACommandWithItsOwnAddressNeverMovesTheEndPoint) {
  // Two end points are needed: with one, a move would wrap round to the same address and go
  // unnoticed.
  Configure({Api(), Api() + "second/"});
  // Only this loop is started. StartLoops would also bring in the token loop, whose own guest
  // sign-ups would upset the exact request count below.
  remote->ProcessDelayedCommandsAsync();
  std::vector<IRemoteCommand*> ended;
  auto command = remote->CreateAndStartRemoteCommand<Remote::GuestSignUpRemoteCommandV3>(
      {}, [&](IRemoteCommand& c) { ended.push_back(&c); }, server.BaseUrl() + "/other/");
  ASSERT_TRUE(StepUntil([&] { return !ended.empty(); }));
  EXPECT_TRUE(command->IsError());
  // One command, two requests: a failed attempt is repeated once before the command ends with its
  // error.
  EXPECT_EQ(RequestsTo("/auth/v3/guestSignUp").size(), 2u);
  EXPECT_EQ(remote->ServerUrl(), Api());
}

TEST_F(RemoteServiceTest, AFailedGuestSignUpCancelsTheQueue) {
  Configure();
  server.Script("POST", "/auth/v3/guestSignUp", {ScriptedReply::Answer(500)});
  StartLoops();
  std::vector<IRemoteCommand*> ended;
  auto first = SignUp(ended);
  auto second = SignUp(ended);
  ASSERT_TRUE(StepUntil([&] { return ended.size() == 2; }));
  EXPECT_EQ(first->Status(), CommandStatus::Canceled);
  EXPECT_EQ(second->Status(), CommandStatus::Canceled);
  EXPECT_EQ(remote->QueuedCount(), 0u);
  EXPECT_TRUE(RequestsTo(kServiceSignUpPath).empty());
  ASSERT_TRUE(remote->LastCommandErrorResult());
  // The last error belongs to a cancelled e-mail sign-up and has code 0, not the guest sign-up's
  // 500, so the cancellations are recorded after the failure that caused them.
  EXPECT_EQ(*remote->LastCommandErrorResult(),
            (Remote::RemoteCommandErrorResult{true, 0, "EmailSignUpRemoteCommandV3:Canceled"}));
  EXPECT_TRUE(ExpectLog(
      "GuestSignUpRemoteCommandV3 Completed with error GuestSignUpRemoteCommandV3:500 clean up "
      "commands queue",
      Platform::LogType::Warning));
  // The next sign-up waits a second after that one ended.
  const std::size_t before = RequestsTo("/auth/v3/guestSignUp").size();
  // 0.9 seconds stays just inside the one-second pause, so the count must not have moved yet.
  StepSeconds(0.9f);
  EXPECT_EQ(RequestsTo("/auth/v3/guestSignUp").size(), before);
  ASSERT_TRUE(StepUntil([&] { return RequestsTo("/auth/v3/guestSignUp").size() > before; }));
}

TEST_F(RemoteServiceTest, OfflineNoLoopRuns) {
  Configure({}, {}, true);
  StartLoops();
  remote->ProcessUploadToServerUserDataAsync();
  remote->ScheduleUserUpdate();
  std::vector<IRemoteCommand*> ended;
  auto command = SignUp(ended);
  // Tokens would normally release the queued command. Giving them here shows that it is being
  // offline, and not a lack of tokens, that holds it back.
  GiveTokens();
  // Five seconds spans more than two rounds of the two-second upload loop and several of the
  // one-second sign-up pause.
  StepSeconds(5.0f);
  EXPECT_EQ(server.RequestCount(), 0u);
  // The command is left waiting, not cancelled, which is why its callback has not run either.
  EXPECT_EQ(remote->QueuedCount(), 1u);
  EXPECT_TRUE(ended.empty());
  EXPECT_EQ(remote->forcedUserUpdates, 0);
}

TEST_F(RemoteServiceTest, StartAndWaitRepeatsEverySecondWhileItMayNotGoOn) {
  Configure();
  // One command uses up both 503 replies, as it tries twice before failing. That gives a single
  // reported error, and the next round's command gets the 200: three requests in all.
  server.Script("POST", "/auth/v3/guestSignUp",
                {ScriptedReply::Answer(503), ScriptedReply::Answer(503),
                 ScriptedReply::Answer(200, TokenReply())});
  auto context = std::make_shared<Remote::LoadingRemoteDataContext>();
  std::vector<int> errors;
  std::vector<float> errorTimes;
  int hidden = 0;
  context->ConnectionError = [&](int code) {
    errors.push_back(code);
    errorTimes.push_back(Platform::Time::RealtimeSinceStartup());
  };
  context->HideConnectionError = [&] { ++hidden; };
  remote->ProcessDelayedCommandsAsync();
  bool finished = false;
  // The captures live in the closure and not in the coroutine's frame, so step has to stay alive
  // until the routine has finished. Starting a temporary lambda here would leave the routine
  // reading destroyed captures.
  auto step = [this, context, &finished]() -> Platform::Routine {
    // The step is handed a function that makes the command, so each round can run a new one.
    co_await remote->StartAndWait(context, [this] {
      return remote->CreateStartAndWaitRemoteCommand<Remote::GuestSignUpRemoteCommandV3>();
    });
    finished = true;
  };
  Quarn::Threads::EngineMainThreadDispatcher::Instance()->StartCoroutine(step());
  ASSERT_TRUE(StepUntil([&] { return finished; }));
  EXPECT_EQ(errors, (std::vector<int>{503}));
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(context->HasConnectionError());
  EXPECT_EQ(RequestsTo("/auth/v3/guestSignUp").size(), 3u);
  // The step began again a second after the error was shown.
  EXPECT_GE(Platform::Time::RealtimeSinceStartup() - errorTimes.at(0), 1.0f);
}

TEST_F(RemoteServiceTest, AParsingErrorIsPassedOverOnlyWhenAllowed) {
  Configure();
  // Replies are used in order. Were the unreadable one retried inside the same command, that
  // command would get the good reply and no error would be reported, so the count of 1 below also
  // shows that there is no such retry.
  server.Script("POST", "/auth/v3/guestSignUp",
                {ScriptedReply::Answer(200, "not json"), ScriptedReply::Answer(200, TokenReply())});
  auto context = std::make_shared<Remote::LoadingRemoteDataContext>();
  int errors = 0;
  // The code is the HTTP status, and that is 200 here: the exchange worked and only the body could
  // not be read.
  context->ConnectionError = [&](int code) {
    EXPECT_EQ(code, 200);
    ++errors;
  };
  bool finished = false;
  auto run = [&]() -> Platform::Routine {
    co_await remote->StartAndWait(context, [this] {
      return remote->CreateStartAndWaitRemoteCommand<Remote::GuestSignUpRemoteCommandV3>();
    });
    finished = true;
  };
  Quarn::Threads::EngineMainThreadDispatcher::Instance()->StartCoroutine(run());
  ASSERT_TRUE(StepUntil([&] { return finished; }));
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(authInfo->AccessTokens());

  // Allowed to go on: the step ends with its error recorded.
  server.Script("POST", "/auth/v3/guestSignUp", {ScriptedReply::Answer(200, "[]")});
  // Clears the result so that the one checked at the end can only come from the second run.
  context->CommandErrorResult.reset();
  context->AllowContinueAfterError = [] { return true; };
  // Without this reset the next wait would be over before the second run had done anything.
  finished = false;
  Quarn::Threads::EngineMainThreadDispatcher::Instance()->StartCoroutine(run());
  ASSERT_TRUE(StepUntil([&] { return finished; }));
  // Still 1: when going on is allowed, the error is recorded in the context but ConnectionError is
  // not called.
  EXPECT_EQ(errors, 1);
  ASSERT_TRUE(context->HasConnectionError());
  EXPECT_FALSE(context->CommandErrorResult->IsNetworkError);
}

TEST_F(RemoteServiceTest, TheUploadLoopSendsWhatWasScheduledEveryTwoSeconds) {
  Configure();
  GiveTokens();
  remote->ProcessUploadToServerUserDataAsync();
  Step();
  remote->ScheduleUserUpdate();
  remote->ScheduleUserPropertiesUpdate();
  // 1.9 and then 0.2 seconds put the two checks on either side of the two-second mark.
  StepSeconds(1.9f);
  EXPECT_EQ(remote->forcedUserUpdates, 0);
  StepSeconds(0.2f);
  EXPECT_EQ(remote->forcedUserUpdates, 1);
  EXPECT_EQ(remote->userPropertiesUpdates, 1);
  // Two more rounds pass without another update, so sending one also clears the request for it.
  StepSeconds(4.0f);
  EXPECT_EQ(remote->forcedUserUpdates, 1);
}

}  // namespace
}  // namespace Velmoor::Rarerar::Testing
