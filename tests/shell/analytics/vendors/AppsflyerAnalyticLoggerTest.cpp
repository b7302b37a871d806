// The install-attribution logger: listed events only, held back until the account id is known
// (capped), the changed-id event, and the listener's attribution data.
#include "shell/analytics/vendors/AppsflyerAnalyticLogger.h"

#include <gtest/gtest.h>

#include "framework/core/services/ServiceContainer.h"
#include "shell/analytics/BrisolaUserPropertiesLogger.h"
#include "shell/analytics/actions/ScheduledActionsService.h"
#include "shell/analytics/vendors/AppsflyerEventsListener.h"
#include "tests/shell/analytics/AnalyticsFixture.h"

namespace Brisola::Analytics::Testing {
namespace {

using Velmoor::Rarerar::ScheduledActions::NotificationAction;
using Velmoor::Rarerar::ScheduledActions::ScheduledActionsService;

// Tests set up the account first where the start depends on it, then call MakeHub, and read what
// was sent from the recording attribution SDK.
class AppsflyerAnalyticLoggerTest : public AnalyticsTest {
 protected:
  void SetUp() override {
    AnalyticsTest::SetUp();
    account = std::make_shared<FakeAccount>();
  }
  void AddServices() override {
    // The app-open test reads its result from this service, which is registered anew in each run.
    actions = Quarn::Service::ServiceContainer::PermanentServices()->Add<ScheduledActionsService>(
        std::make_shared<ScheduledActionsService>());
  }
  void MakeHub() {
    logger = Make<AppsflyerAnalyticLogger>();
    // A recognisable key, so that the log test can search for it.
    logger->_devKeyAndroid = "dev-key-secret";
    // Names outside this list are neither sent nor held back.
    logger->_events = {"Install", "SessionStart", "Playtime"};
    // The second store of user properties, next to the remote one on the account side of the
    // tests.
    store = Make<BrisolaUserPropertiesLogger>();
    MakeServices({logger, store, OwnLogger()}, AllTrackers());
  }
  // The names of the events sent, in order.
  std::vector<std::string> Sent() const {
    std::vector<std::string> names;
    for (const auto& call : attribution->CallsOf("SendEvent")) names.push_back(call["name"]);
    return names;
  }
  std::size_t CountSent(const std::string& name) const {
    std::size_t count = 0;
    for (const auto& sent : Sent()) count += sent == name;
    return count;
  }
  // The own back end's user properties named "af_client_data_…", in order.
  std::vector<std::string> OwnConversionProperties() const {
    std::vector<std::string> names;
    // The name is compared first, so at(0) is reached only for property updates, which are
    // expected to carry at least one pair.
    for (const AnalyticEvent& event : own->LoggedEvents())
      if (event->Name == "update_user_properties" &&
          event->Properties->at(0).first.starts_with("af_client_data_"))
        names.push_back(event->Properties->at(0).first);
    return names;
  }

  Platform::Ref<AppsflyerAnalyticLogger> logger;
  Platform::Ref<BrisolaUserPropertiesLogger> store;
  std::shared_ptr<ScheduledActionsService> actions;
};

// Three events are held back: the two from the start and "Playtime". "NotListed" is dropped at
// once and takes no place in the queue.
TEST_F(AppsflyerAnalyticLoggerTest, EventsWaitForTheAccountIdThenGoInOrder) {
  MakeHub();  // "Install" and "SessionStart" of the start wait
  hub->TrackEvent("Playtime", MakeProperties({{"Where", std::string("Dino")}, {"Seconds", 7}}));
  hub->TrackEvent("NotListed", nullptr);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(logger->DelayedEvents().size(), 3u);
  Advance(3.0);  // polled each second, still no id
  // The SDK is not even started while the account id is unknown.
  EXPECT_TRUE(attribution->CallsOf("StartSDK").empty());
  account->accountId = "acc-1";
  Advance(1.0);
  // "Install" goes out under the name "client_install"; the other names are unchanged.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"client_install", "SessionStart", "Playtime"}));
  const auto calls = attribution->CallsOf("SendEvent");
  // All properties are packed as one JSON text under "event_value", where the number 7 becomes the
  // string "7".
  EXPECT_EQ(calls[2]["values"],
            (nlohmann::ordered_json{{"event_value", R"({"Where":"Dino","Seconds":"7"})"}}));
  EXPECT_EQ(attribution->CallsOf("SetCustomerUserId")[0]["id"], "acc-1");
  EXPECT_EQ(account->appsFlyerId, "test-attribution-id");
  // Afterwards an event goes at once.
  hub->TrackEvent("Playtime", nullptr);
  // No time is advanced here, so the event cannot have waited for a poll.
  EXPECT_EQ(Sent().size(), 4u);
  // An event without properties has no "event_value" at all, not an empty text.
  EXPECT_TRUE(attribution->CallsOf("SendEvent")[3]["values"].empty());
  EXPECT_EQ(attribution->CallsOf("StartSDK").size(), 1u);
  EXPECT_EQ(attribution->CallsOf("SetCollectAdvertisingId")[0]["collect"], false);
}

TEST_F(AppsflyerAnalyticLoggerTest, AnEmailChangeBringsTheIdAtOnce) {
  MakeHub();
  account->accountId = "acc-1";
  // No time passes after this, so the raised event, not the one-second poll, makes the logger read
  // the id.
  auth->AccountEmailChanged().Raise("parent@example.com");
  EXPECT_EQ(Sent(), (std::vector<std::string>{"client_install", "SessionStart"}));
}

TEST_F(AppsflyerAnalyticLoggerTest, HeldBackEventsAreCappedOldestFirst) {
  MakeHub();
  // With a cap of 100, n runs from 0 to 104. Together with the two start events that makes 107, so
  // seven are dropped: both start events and n = 0 to 4.
  for (std::size_t i = 0; i < AppsflyerAnalyticLogger::MaxDelayedEvents + 5; ++i)
    hub->TrackEvent("Playtime", MakeProperties({{"n", static_cast<std::int32_t>(i)}}));
  EXPECT_EQ(logger->DelayedEvents().size(), AppsflyerAnalyticLogger::MaxDelayedEvents);
  EXPECT_GE(CountLog("events held back; the oldest is dropped", Platform::LogType::Error), 1);
  account->accountId = "acc-1";
  Advance(1.0);
  const auto calls = attribution->CallsOf("SendEvent");
  ASSERT_EQ(calls.size(), AppsflyerAnalyticLogger::MaxDelayedEvents);
  // The two start events and the first five went; the rest keep their order.
  EXPECT_EQ(calls[0]["values"]["event_value"], R"({"n":"5"})");
  // The last value is the cap plus 5 minus 1, so this literal has to change together with
  // MaxDelayedEvents.
  EXPECT_EQ(calls.back()["values"]["event_value"], R"({"n":"104"})");
}

TEST_F(AppsflyerAnalyticLoggerTest, ANewAccountIdSendsTheChangeOnce) {
  account->accountId = "acc-1";
  MakeHub();
  // A restart with the same id must not count as a change.
  Restart();
  EXPECT_EQ(CountSent("client_uid_changed"), 0u);
  account->accountId = "acc-2";
  Restart();
  // The second restart with "acc-2" would send the event again if the new id had not been
  // remembered.
  Restart();
  ASSERT_EQ(CountSent("client_uid_changed"), 1u);
  for (const auto& call : attribution->CallsOf("SendEvent")) {
    if (call["name"] == "client_uid_changed") {
      EXPECT_EQ(call["values"]["event_value"], R"({"old":"acc-1","new":"acc-2"})");
    }
  }
}

TEST_F(AppsflyerAnalyticLoggerTest, KeysAndPrivateValuesStayOutOfTheLog) {
  MakeHub();
  logger->LogInfo();
  // The event's own log line is the one that could show the address.
  logger->LogAppsFlyerEvent("Custom", MakeProperties({{"email", std::string("a@b.cd")}}));
  for (const auto& line : LogLines()) {
    EXPECT_EQ(line.message.find("dev-key-secret"), std::string::npos) << line.message;
    EXPECT_EQ(line.message.find("a@b.cd"), std::string::npos) << line.message;
  }
  // The key's line is still logged, with a note in place of the key, so the loop above did not
  // pass merely because nothing was written.
  EXPECT_TRUE(ExpectLog("Appsflyer key Android:  (developer key configured)"));
}

TEST_F(AppsflyerAnalyticLoggerTest, ConversionDataBecomeUserPropertiesOnBothStores) {
  MakeHub();
  // Properties set during the start are removed, so the comparison covers the conversion data
  // alone.
  remote->userProperties.clear();
  // The boolean becomes the text "true"; the null value and the empty name are skipped.
  attribution->Receiver().ConversionDataSuccess(
      R"({"media_source":"web","is_first_launch":true,"campaign":null,"":"x"})");
  EXPECT_EQ(remote->userProperties, (std::vector<std::pair<std::string, std::string>>{
                                        {"af_client_data_media_source", "web"},
                                        {"af_client_data_is_first_launch", "true"}}));
  EXPECT_EQ(
      OwnConversionProperties(),
      (std::vector<std::string>{"af_client_data_media_source", "af_client_data_is_first_launch"}));
  // Text that is not JSON, or is empty, adds nothing and does not disturb the two properties
  // already set.
  attribution->Receiver().ConversionDataSuccess("not json");
  attribution->Receiver().ConversionDataSuccess("");
  EXPECT_EQ(remote->userProperties.size(), 2u);
}

TEST_F(AppsflyerAnalyticLoggerTest, AnAppOpenAttributionSchedulesItsMode) {
  MakeHub();
  // Attribution data without a mode schedules nothing.
  attribution->Receiver().AppOpenAttribution(R"({"campaign":"spring"})");
  EXPECT_FALSE(actions->HasActions());
  attribution->Receiver().AppOpenAttribution(R"({"open_mode":"classroom"})");
  EXPECT_EQ(actions->GetActions(), (std::vector<NotificationAction>{{"open_mode", "classroom"}}));
  // A failure ends in a log line carrying the SDK's reason.
  attribution->Receiver().AppOpenAttributionFailure("timeout");
  EXPECT_TRUE(ExpectLog("AppsflyerEventsHandler reading deeplink attributions error: timeout"));
}

}  // namespace
}  // namespace Brisola::Analytics::Testing
