// The notification service: tray scheduling of the records, wagon notifications, push data.
#include "shell/app/notifications/FunvaleNotificationService.h"

#include <gtest/gtest.h>

#include "base/Clock.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/storage/StoredSetting.h"
#include "platform/device/LocalNotifications.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/states/LoadingState.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Testing {
namespace {

using Base::DateTime;
using Base::DateTimeKind;
using Base::TimeSpan;

// A local time in a month without a clock change, as the record's UTC due time.
DateTime LocalDue(int day, int hour, int minute) {
  // In a zone two hours ahead of UTC, LocalDue(14, 12, 0) gives 10:00 UTC on the 14th. Building
  // due times from local hours keeps the window tests independent of the machine's time zone.
  return DateTime(2031, 6, day, hour, minute, 0, DateTimeKind::Local).ToUniversalTime();
}

// By default a record belongs to the Classroom group and is meant for the tray. The title doubles
// as its name in the recorder's calls, as in "send a".
NotificationItem Record(std::string title, DateTime due,
                        NotificationItemFlags flags = NotificationItemFlags::Push) {
  NotificationItem item;
  item.GameID = GameContentId::Classroom;
  item.Title = std::move(title);
  item.Message = "Come back!";
  item.NotifyDateTimeUtc = due;
  item.Flags = flags;
  return item;
}

class NotificationServiceTest : public ShellAppTest {
 protected:
  void SetUp() override {
    ShellAppTest::SetUp();
    // Every test runs in June 2031, before the records fall due.
    clock_.emplace(DateTime(2031, 6, 1, 8, 0, 0, DateTimeKind::Utc));
    // The recorder and the messaging probe are in place before LoadEntry brings the services up,
    // so the service never meets the real device.
    device = std::make_shared<Platform::Device::RecordingLocalNotifications>();
    Platform::Device::SetLocalNotifications(device);
    // The lambda holds `this` in a static member, so TearDown has to clear it before the fixture
    // goes away.
    FunvaleNotificationService::MessagingReady = [this] { return messagingReady; };
    LoadEntry();
    service = Quarn::Service::IService::Get<FunvaleNotificationService>();
    account = Quarn::Service::IService::Get<FunvaleAccount>();
  }
  void TearDown() override {
    FunvaleNotificationService::MessagingReady = {};
    // These options and the last action are static too and would otherwise carry over into the
    // next test.
    FunvaleNotificationService::WagonNotificationsCustomOptions.clear();
    FunvaleNotificationService::LastReceivedActionInNotification.clear();
    ShellAppTest::TearDown();
    // Taken out last, so the recorder is still there while the base class tears down.
    Platform::Device::SetLocalNotifications(nullptr);
  }
  // Default-made notification settings are enough to let passes send. Tests call this before or
  // after Ready, depending on which condition they want missing.
  void WithNotificationSettings() {
    auto settings = std::make_shared<ServerSettings>();
    settings->PlatformSettings = std::make_shared<GlobalPlatformSettings>();
    settings->PlatformSettings->NotificationSettings =
        std::make_shared<Rarerar::Account::NotificationSettings>();
    account->ServerSettingsSetting().SetValue(settings);
  }
  // Messaging comes up and the first pass runs.
  void Ready() {
    messagingReady = true;
    // Covers one round of the permission poll, which runs every second. Later passes come 5 s
    // apart, hence the steps of 5.1 s in the tests.
    StepSeconds(1.1f);
  }

  std::optional<Base::ClockOverride> clock_;
  bool messagingReady = false;
  std::shared_ptr<Platform::Device::RecordingLocalNotifications> device;
  std::shared_ptr<FunvaleNotificationService> service;
  std::shared_ptr<FunvaleAccount> account;
};

// The record's local due time, the window's first and last hour, and the day and time expected
// after the move. Each record is due on the 14th.
struct WindowCase {
  int hour, minute;
  int startHour, endHour;
  int dayAfter, hourAfter, minuteAfter;
};

class PushTimeTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(PushTimeTest, OnlyTheHoursOfTheWindowAreComparedAndMinutesAreKept) {
  const WindowCase c = GetParam();
  NotificationItem item = Record("t", LocalDue(14, c.hour, c.minute));
  item.NotifyStartLocalTime = TimeSpan(c.startHour, 0, 0);
  item.NotifyEndLocalTime = TimeSpan(c.endHour, 0, 0);
  // Turned back into local time, because the window and the expected values are local hours.
  const DateTime local = FunvaleNotificationService::PushTime(item).ToLocalTime();
  EXPECT_EQ(local.Day(), c.dayAfter);
  EXPECT_EQ(local.Hour(), c.hourAfter);
  EXPECT_EQ(local.Minute(), c.minuteAfter);
}

// The end hour still belongs to the window: with 11 to 20, 20:45 stays, while 21:10 moves to 11:10
// on the next day. A time before the window moves forward on the same day, 8:30 to 11:30. With 16
// to 21, 21:59 stays and 22:00 goes to 16:00 on the 15th.
INSTANTIATE_TEST_SUITE_P(Windows, PushTimeTest,
                         ::testing::Values(WindowCase{20, 45, 11, 20, 14, 20, 45},
                                           WindowCase{21, 10, 11, 20, 15, 11, 10},
                                           WindowCase{8, 30, 11, 20, 14, 11, 30},
                                           WindowCase{21, 59, 16, 21, 14, 21, 59},
                                           WindowCase{22, 0, 16, 21, 15, 16, 0}));

TEST_F(NotificationServiceTest, NothingIsScheduledBeforeMessagingIsReadyOrWithoutServerSettings) {
  service->AddNotification(Record("a", LocalDue(14, 12, 0)));
  StepSeconds(3.0f);
  EXPECT_FALSE(service->Initialized()) << "the permission poll goes on every second";
  Ready();
  EXPECT_TRUE(service->Initialized());
  // Even the "cancel all" is missing, so a pass without settings does not touch the tray.
  EXPECT_TRUE(device->Calls.empty()) << "no notification settings on the server yet";
  WithNotificationSettings();
  StepSeconds(5.1f);
  // The tray is emptied before anything is sent, and the channel is set up ahead of the record
  // that uses it.
  EXPECT_EQ(device->Calls, (std::vector<std::string>{"cancel all", "channel Funvale", "send a"}));
}

TEST_F(NotificationServiceTest, OnlyANewUnscheduledPushRecordMakesAPassSendThemAllAgain) {
  WithNotificationSettings();
  service->AddNotification(
      Record("menu only", LocalDue(14, 12, 0), NotificationItemFlags::MainMenu));
  Ready();
  EXPECT_TRUE(device->Calls.empty()) << "a menu record is not for the tray";
  service->AddNotification(Record("first", LocalDue(14, 12, 0)));
  StepSeconds(5.1f);
  ASSERT_EQ(device->Notifications.size(), 1u);
  // Only the call log is emptied; the service still counts "first" as handed over, which the quiet
  // pass below relies on.
  device->Calls.clear();
  StepSeconds(5.1f);
  EXPECT_TRUE(device->Calls.empty()) << "every Push record is handed over in this run";
  service->AddNotification(Record("second", LocalDue(15, 12, 0)));
  StepSeconds(5.1f);
  // The new record starts a pass that empties the tray, so "first" has to be sent again or it
  // would be lost.
  EXPECT_EQ(device->Calls, (std::vector<std::string>{"cancel all", "channel Funvale", "send first",
                                                     "channel Funvale", "send second"}));
  const auto& channel = device->Channels.back();
  EXPECT_EQ(channel.Name, "Funvale");
  EXPECT_EQ(channel.Description, "Funvale notifications");
  EXPECT_TRUE(channel.EnableLights);
  // Index 1 is "second": the pass began with "cancel all", and the list holds what was sent since
  // then.
  EXPECT_EQ(device->Notifications[1].SmallIcon, "app_icon");
  // Taken from PushTime rather than written out, so the check does not depend on a record's
  // default window.
  EXPECT_EQ(device->Notifications[1].FireTime,
            FunvaleNotificationService::PushTime(Record("", LocalDue(15, 12, 0))));
}

TEST_F(NotificationServiceTest, AnEmptyTitleShowsTheMessageAsTitleAndText) {
  WithNotificationSettings();
  service->AddNotification(Record("", LocalDue(14, 12, 0)));
  Ready();
  ASSERT_EQ(device->Notifications.size(), 1u);
  EXPECT_EQ(device->Notifications[0].Title, "Come back!");
  EXPECT_EQ(device->Notifications[0].Text, "Come back!");
}

// The late record was due 44 hours before the test's clock. A move into the window adds less than
// a day, so its push time is past as well.
TEST_F(NotificationServiceTest, ARecordWhosePushTimeHasPassedIsNotSentNorResentAndStaysStored) {
  WithNotificationSettings();
  // 06:00 local on the 1st of June is before the test's clock in every time zone's window.
  service->AddNotification(Record("late", DateTime(2031, 5, 30, 12, 0, 0, DateTimeKind::Utc)));
  service->AddNotification(Record("due", LocalDue(14, 12, 0)));
  Ready();
  EXPECT_EQ(device->Calls, (std::vector<std::string>{"cancel all", "channel Funvale", "send due"}));
  EXPECT_TRUE(ExpectLog("Push time has passed"));
  device->Calls.clear();
  // Long enough for two more passes. If the late record still counted as unsent, each would empty
  // the tray and send "due" again.
  StepSeconds(10.2f);
  EXPECT_TRUE(device->Calls.empty()) << "the passed record counts as handed over";
  EXPECT_EQ(service->NotificationItems().Value()->size(), 2u);
}

TEST_F(NotificationServiceTest, RecordsAreStoredAndClearedByTheirGroup) {
  service->AddNotification(Record("classroom", LocalDue(14, 12, 0)));
  // Differs from the first record in group and flag, so the clearing below has one record to
  // remove and one to keep.
  NotificationItem dino = Record("dino", LocalDue(14, 13, 0), NotificationItemFlags::MainMenu);
  dino.GameID = GameContentId::Dino;
  dino.MenuNotificationIcon = MenuNotificationIcon::DinoEgg;
  service->AddNotification(dino);
  using Items = FunvaleNotificationService::Items;
  // A separate setting on the same key reads what was stored, not what the service holds in
  // memory. The null default tells a list that was never stored from an empty one.
  Quarn::Engine::Settings::StoredSetting<Items> stored(
      FunvaleNotificationService::NotificationItemsKey, nullptr);
  ASSERT_TRUE(stored.Value());
  ASSERT_EQ(stored.Value()->size(), 2u);
  EXPECT_EQ(stored.Value()->at(1), dino) << "a stored record reads back whole";

  service->ClearNotificationGroup(GameContentId::Classroom);
  // The log gives the group as its number, 16 for Classroom.
  EXPECT_TRUE(ExpectLog("NotificationManager. ClearNotificationGroup 16"));
  // A fresh reader, so the count does not come from the value `stored` has already read.
  Quarn::Engine::Settings::StoredSetting<Items> after(
      FunvaleNotificationService::NotificationItemsKey, nullptr);
  ASSERT_EQ(after.Value()->size(), 1u);
  EXPECT_EQ(after.Value()->at(0).Title, "dino");
}

// No record was added, so the list starts out null; clearing has to cope with that and leave a
// list that is present but empty.
TEST_F(NotificationServiceTest, ClearingANeverStoredListStoresAnEmptyOne) {
  service->ClearNotificationGroup(GameContentId::Dino);
  ASSERT_TRUE(service->NotificationItems().Value());
  EXPECT_TRUE(service->NotificationItems().Value()->empty());
}

struct WagonCase {
  std::int32_t counter;
  std::string option;
  bool expected;
};

// The fixture already derives from the test base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class WagonNotificationsTest : public NotificationServiceTest,
                               public ::testing::WithParamInterface<WagonCase> {};

// The counter says how many wagon notifications were used. 0 to 3 leave one to show, 4 means all
// are used up, and a negative value counts as none.
TEST_P(WagonNotificationsTest, AtMostFourAndOnlyWhileTheOptionEnablesThem) {
  const WagonCase c = GetParam();
  service->CurrentNotificationWagon().SetValue(c.counter);
  FunvaleNotificationService::WagonNotificationsCustomOptions = c.option;
  EXPECT_EQ(service->HasWagonNotifications(), c.expected);
}

// The option is searched for "enabled" in any letter case, so "Wagons_ENABLED_v2" passes.
// "Disabled" fails, as it does not contain that word.
INSTANTIATE_TEST_SUITE_P(Counters, WagonNotificationsTest,
                         ::testing::Values(WagonCase{3, "Wagons_ENABLED_v2", true},
                                           WagonCase{0, "enabled", true},
                                           WagonCase{4, "enabled", false},
                                           WagonCase{-1, "enabled", false},
                                           WagonCase{0, "Disabled", false},
                                           WagonCase{0, "off", false}, WagonCase{0, "", false}));

TEST_F(NotificationServiceTest, ConsumingAndResettingMoveTheWagonCounter) {
  service->ConsumeWagonNotification(nullptr);
  service->ConsumeWagonNotification(nullptr);
  EXPECT_EQ(service->CurrentNotificationWagon().Value(), 2);
  service->ResetCurrentNotificationWagon();
  // The default of 7 differs from the expected 0, so a 0 can only come from a stored value: the
  // reset writes the counter and does not just drop it.
  EXPECT_EQ(
      Quarn::Engine::Settings::StoredSetting<std::int32_t>("CurrentNotificationWagon", 7).Value(),
      0);
}

// Splitting at "&" gives three parts. "broken" has no "=", so it is logged once as an error and
// skipped, and parsing goes on to "variant=b".
TEST_F(NotificationServiceTest, AMalformedAnalyticsPairIsLoggedAndTheOthersArePrefixed) {
  service->ParseAndSetPushAnalytics("campaign=spring&broken&variant=b");
  const auto& pairs = service->GetPushAnalytics();
  ASSERT_TRUE(pairs);
  EXPECT_EQ(*pairs, (std::map<std::string, std::string>{{"push_campaign", "spring"},
                                                        {"push_variant", "b"}}));
  EXPECT_EQ(CountLog("PushAnalytics: Unknown param pair - broken", Platform::LogType::Error), 1);
}

TEST_F(NotificationServiceTest, ActionsTappedWhileLoadingAreOnlyStoredAndLoggedWithoutAddresses) {
  AppContext::SM()->ScheduleState(std::make_shared<LoadingState>(), true);
  // The scheduled state has to take over before the data arrives, or the service would not find
  // the app loading.
  Step();
  const std::string actions = "open_mode=classroom&email=kid@example.com";
  const std::map<std::string, std::string> data{{"actions", actions}};
  service->ParseNotificationData(&data);
  // The stored string is complete, address included, for use after loading; only the log leaves
  // the address out.
  EXPECT_EQ(FunvaleNotificationService::LastReceivedActionInNotification, actions);
  EXPECT_EQ(CountLog("ParseAndReact"), 0) << "the navigation service does not run them now";
  EXPECT_TRUE(ExpectLog("LastRespondedNotification: actions "));
  EXPECT_EQ(CountLog("kid@example.com"), 0);
}

}  // namespace
}  // namespace Velmoor::App::Testing
