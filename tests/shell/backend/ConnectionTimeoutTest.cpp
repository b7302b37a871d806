// The debug menu's slow-reply command against the development backend's test gateway (the
// funvale-devserver executable), which answers later than the client waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>

#include "platform/net/HttpClient.h"
#include "shell/backend/remote/RemoteCommandConnectionTimeout.h"
#include "tests/shell/backend/BackendTest.h"
#include "tests/shell/backend/DevServerProcess.h"

namespace Velmoor::Rarerar::Testing {
namespace {

using Remote::CommandStatus;
using Remote::RemoteCommandConnectionTimeout;

class ConnectionTimeoutTest : public BackendTest {
 protected:
  // The client gives up on a transfer after this long.
  void WaitAtMost(std::chrono::milliseconds limit) {
    // Starts from the current options, so that only the time limit changes and the rest stays as
    // configured.
    Platform::Net::HttpClientOptions options = Platform::Net::HttpClient::Current().Options();
    options.timeout = limit;
    Platform::Net::HttpClient::Current().SetOptions(options);
  }
  std::shared_ptr<RemoteCommandConnectionTimeout> StartCommand(int& completions) {
    // The command is already started when it is returned, so the handler is attached afterwards.
    // It keeps a reference to the caller's counter, which therefore has to outlive the command.
    auto command = RemoteCommandConnectionTimeout::StartAtTestGateway(*remote);
    command->Completed().Subscribe([&completions](Remote::IRemoteCommand&) { ++completions; });
    return command;
  }
};

TEST_F(ConnectionTimeoutTest, TheGatewaysSlowReplyTimesOutTwiceAndIsReportedAsATimeOut) {
  std::random_device device;
  // The random suffix keeps the data folder of one run apart from that of another.
  DevServerProcess gateway(TempFolder() / ("gateway-" + std::to_string(device())));
  const std::string url = gateway.Url();
  // Url gives an empty string when the server's first line does not come, so a gateway that failed
  // to start ends the test here.
  ASSERT_TRUE(url.starts_with("http://127.0.0.1:")) << url;
  // Set before Configure is called; the test without a gateway leaves it alone.
  testGateway = url + "/";
  Configure();
  // Far shorter than the gateway's delay, so the client gives up first and the test stays quick
  // even with two attempts.
  WaitAtMost(std::chrono::milliseconds(300));
  StartLoops();
  int completions = 0;
  const auto command = StartCommand(completions);
  // Read when this command ends: the token loop's own requests, answered later, overwrite it.
  std::optional<Remote::RemoteCommandErrorResult> errorResult;
  command->Completed().Subscribe(
      [&](Remote::IRemoteCommand&) { errorResult = remote->LastCommandErrorResult(); });
  ASSERT_TRUE(StepUntil([&] { return completions > 0; }));

  EXPECT_EQ(command->Status(), CommandStatus::Error);
  EXPECT_EQ(command->ErrorCode(), 0);
  // The command tries twice, but the caller hears of it once, after the last attempt.
  EXPECT_EQ(completions, 1);
  const std::string address = url + "/gate/too_long_time_response";
  EXPECT_EQ(command->Request().url, address);
  EXPECT_EQ(command->Request().method, "GET");
  EXPECT_EQ(command->Request().headers.Get("User-Agent"), Remote::RemoteCommandV2Base::UserAgent());
  // The request carries the user agent but neither tokens nor content headers.
  for (const char* header :
       {"Content-Type", "Accept", "x-jwt-token", "x-brisola-access-token", "x-brisola-id-token"})
    EXPECT_FALSE(command->Request().headers.Get(header)) << header;
  // Both attempts reached the gateway, none the end point.
  EXPECT_TRUE(StepUntil([&] { return gateway.Logged("GET /gate/too_long_time_response"); }));
  // This asks the fixture's own server, which plays the normal end point and must not have seen
  // the path.
  EXPECT_TRUE(RequestsTo("/gate/too_long_time_response").empty());
  // A time-out of either kind: on connecting or on the whole transfer.
  const std::string line = "RemoteCommandConnectionTimeout " + address + " finished with error=";
  // Adding the two counts accepts either kind of time-out and still demands a single error line
  // for both attempts.
  EXPECT_EQ(CountLog(line + "TimedOut", Platform::LogType::Error) +
                CountLog(line + "ConnectionTimedOut", Platform::LogType::Error),
            1);
  // Counts exact entries instead of comparing the whole list, since the running loops may record
  // events of their own.
  EXPECT_EQ(std::count(analytics->events.begin(), analytics->events.end(),
                       "connection_timeout RemoteCommandConnectionTimeout"),
            1);
  ASSERT_TRUE(errorResult);
  EXPECT_EQ(*errorResult,
            (Remote::RemoteCommandErrorResult{true, 0, "RemoteCommandConnectionTimeout:0"}));
  EXPECT_EQ(remote->ServerUrl(), Api()) << "a command sent to its own address moves no end point";
}

TEST_F(ConnectionTimeoutTest, WithoutAGatewayNothingIsSentAndTheLogSaysSo) {
  Configure();
  int completions = 0;
  const auto command = StartCommand(completions);
  // The status is final as soon as the command is returned, with no step in between.
  EXPECT_EQ(command->Status(), CommandStatus::Canceled);
  EXPECT_TRUE(
      ExpectLog("RemoteCommandConnectionTimeout Request not created!", Platform::LogType::Error));
  // Gives a wrongly queued request a frame in which to go out. The loops were not started, so no
  // token request can blur the count of zero.
  Step();
  EXPECT_EQ(server.RequestCount(), 0u);
}

}  // namespace
}  // namespace Velmoor::Rarerar::Testing
