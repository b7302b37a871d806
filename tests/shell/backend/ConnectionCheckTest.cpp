// The connection probes and the reachability watch.
#include <gtest/gtest.h>

#include "framework/core/debug/DebugFlagsUtils.h"
#include "framework/core/services/ServiceContainer.h"
#include "platform/engine/Application.h"
#include "shell/backend/connection/ConnectionCheckService.h"
#include "shell/backend/connection/ConnectionChecker.h"
#include "shell/backend/connection/InternetReachabilityCheckerService.h"
#include "tests/shell/backend/BackendTest.h"

namespace Velmoor::Rarerar::Testing {
namespace {

using Platform::Testing::ScriptedReply;

class ConnectionCheckTest : public BackendTest {
 protected:
  // The server exists only inside this function, so the returned address was real a moment ago and
  // has no listener now. Each call may give a different port.
  std::string DeadAddress() {
    Platform::Testing::LoopbackServer gone;
    return gone.BaseUrl() + "/";
  }
  // Subscribes before Initialize, so that a change announced by the very first check is recorded
  // as well.
  std::shared_ptr<Connection::ConnectionCheckService> StartChecks(std::vector<std::string> urls) {
    auto service = std::make_shared<Connection::ConnectionCheckService>(std::move(urls));
    service->AvailableChanged().Subscribe([this](bool available) { events.push_back(available); });
    service->Initialize();
    services.push_back(service);
    return service;
  }
  // Counts requests that reached the fixture's own server; attempts at a dead address do not show
  // here.
  std::size_t Probes() const { return RequestsTo("/").size(); }
  void TearDown() override {
    // The services go first, since their handlers write into this fixture's events and the base
    // class then takes down what they run on.
    for (auto& service : services) service->Dispose();
    BackendTest::TearDown();
  }

  std::vector<bool> events;
  std::vector<std::shared_ptr<Connection::ConnectionCheckService>> services;
};

TEST_F(ConnectionCheckTest, AFailedFirstAddressAndAGoodSecondWaitThirtySeconds) {
  Configure();
  server.Script("HEAD", "/", {ScriptedReply::Answer(200)});
  auto service = StartChecks({DeadAddress(), server.BaseUrl() + "/"});
  // The service counts as available until a check says otherwise, so it is true before any probe
  // has finished.
  EXPECT_TRUE(service->IsAvailable());
  ASSERT_TRUE(StepUntil([&] { return events.size() == 2; }));
  // One round gives both events: false for the dead first address, then true for the second one
  // that answers.
  EXPECT_EQ(events, (std::vector<bool>{false, true}));
  EXPECT_TRUE(service->IsAvailable());
  // The success at the second address leaves no error counted, although the first address failed
  // in the same round.
  EXPECT_EQ(service->Checker()->ErrorCounter(), 0);
  EXPECT_EQ(Probes(), 1u);
  EXPECT_EQ(server.Requests()[0].method, "HEAD");
  // Just short of the thirty seconds, so a second probe by now would mean that the shorter wait
  // for failures was used.
  StepSeconds(29.5f);
  EXPECT_EQ(Probes(), 1u);
  // The next round starts at the first address again, which is why false and true are both
  // repeated.
  ASSERT_TRUE(StepUntil([&] { return events.size() == 4; }));
  EXPECT_EQ(events, (std::vector<bool>{false, true, false, true}));
  EXPECT_EQ(Probes(), 2u);
  EXPECT_TRUE(ExpectLog("CheckConnection. Finished " + server.BaseUrl() + "/ with result 200"));
  EXPECT_TRUE(ExpectLog("CheckConnection. Finished " + DeadAddress().substr(0, 17)));
}

TEST_F(ConnectionCheckTest, AllAddressesDownReportOnceAndProbeEveryTenSeconds) {
  Configure();
  // The server does answer, but a 503 counts as a failed probe.
  server.Script("HEAD", "/", {ScriptedReply::Answer(503)});
  auto service = StartChecks({server.BaseUrl() + "/"});
  ASSERT_TRUE(StepUntil([&] { return !events.empty(); }));
  EXPECT_FALSE(service->IsAvailable());
  // One failure makes the service unavailable, while HasInternet holds out longer: still true at
  // two errors, false at three.
  EXPECT_TRUE(service->Checker()->HasInternet());
  StepSeconds(9.5f);
  EXPECT_EQ(Probes(), 1u);
  ASSERT_TRUE(StepUntil([&] { return Probes() == 2; }));
  // Waited for separately, because the server sees the request before the client has handled the
  // reply and raised its counter.
  ASSERT_TRUE(StepUntil([&] { return service->Checker()->ErrorCounter() == 2; }));
  EXPECT_TRUE(service->Checker()->HasInternet());
  ASSERT_TRUE(StepUntil([&] { return service->Checker()->ErrorCounter() == 3; }));
  EXPECT_FALSE(service->Checker()->HasInternet());
  // Three failures in a row give a single event, as only a change of availability is announced.
  EXPECT_EQ(events, (std::vector<bool>{false}));
}

TEST_F(ConnectionCheckTest, AReachabilityChangeIsAnnouncedOnceInTheNextFrame) {
  Configure();
  auto watch = Quarn::Service::IService::Get<Connection::InternetReachabilityCheckerService>();
  std::vector<Platform::NetworkReachability> changes;
  watch->InternetReachabilityChanged().Subscribe(
      [&](Platform::NetworkReachability r) { changes.push_back(r); });
  // Gives the watch a frame with the old reachability before it changes.
  Step();
  Platform::Application::SetInternetReachability(
      Platform::NetworkReachability::ReachableViaCarrierDataNetwork);
  // Setting the value calls no subscriber by itself; the news comes with a later frame.
  EXPECT_TRUE(changes.empty());
  Step();
  // Three more frames with the same value must not repeat the announcement.
  Step(3);
  EXPECT_EQ(changes, (std::vector<Platform::NetworkReachability>{
                         Platform::NetworkReachability::ReachableViaCarrierDataNetwork}));
  EXPECT_TRUE(
      ExpectLog("Internet reachability changed "
                "ReachableViaLocalAreaNetwork->ReachableViaCarrierDataNetwork"));
  // The value is static and outlives this test, so it is put back to what it was at the start.
  Platform::Application::SetInternetReachability(
      Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(ConnectionCheckTest, TheInternetModeFlagIsOfferedToTheDebugPanel) {
  using Quarn::DebugFlags::DebugFlagsUtils;
  // Stays null when no flag has the storage key, which the assertion after the loop catches before
  // the pointer is used.
  const Quarn::DebugFlags::DebugFlagAttribute* attribute = nullptr;
  for (const auto& flag : DebugFlagsUtils::GenerateFlagFieldList())
    if (DebugFlagsUtils::StorageKey(flag.A) ==
        "Velmoor.Rarerar.Connection.ConnectionCheckerDebugFlags.InternetMode")
      attribute = flag.B;
  ASSERT_TRUE(attribute);
  // The Russian text is compared byte for byte, so the encoding of this source file matters.
  EXPECT_EQ(attribute->Description(), "Возвращаемое значение на наличие интернета в редакторе");
  EXPECT_EQ(Connection::ConnectionCheckerDebugFlags::InternetMode,
            Connection::ConnectionCheckerDebugFlags::ConnectionOverride::None);
}

}  // namespace
}  // namespace Velmoor::Rarerar::Testing
