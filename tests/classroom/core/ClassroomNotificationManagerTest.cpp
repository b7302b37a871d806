// The classroom's section reminders through the app's notification service and preferences
// store: what each configured push becomes, what a new map visit clears, and the pushes left out.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Clock.h"
#include "base/DateTime.h"
#include "base/Format.h"
#include "base/TimeSpan.h"
#include "classroom/core/ClassroomNotificationManager.h"
#include "framework/storage/StoredSetting.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "shell/app/notifications/FunvaleNotificationService.h"
#include "tests/classroom/core/ClassroomCoreFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

using Base::DateTime;
using Base::DateTimeKind;
using Quarn::Engine::Localization::Localizator;
using Push = ClassroomConfig::Push;

// The clock stands at 08:00 UTC on 1 June 2031, so expected times are exact: a push of 3 days is
// due on 4 June at 08:00 UTC.
const DateTime kNow(2031, 6, 1, 8, 0, 0, DateTimeKind::Utc);

class ClassroomNotificationManagerTest : public ClassroomCoreTest {
 protected:
  // Builds a real service layer around a fixed clock and loaded English texts. Clock, messaging
  // hook and language are set before any service exists, so none of them can start with the real
  // time or without texts.
  void SetUp() override {
    ClassroomCoreTest::SetUp();
    clock_.emplace(kNow);
    // No tray passes in between: the records are what is looked at.
    FunvaleNotificationService::MessagingReady = [] { return false; };
    Localizator::Reset();
    Localizator::Initialize("English");
    Localizator::LoadLanguage(Localizator::CurrentLanguage());
    auto layer = Quarn::Service::ServiceContainer::PermanentServices();
    layer->Add<Quarn::Storage::StorageService>(std::make_shared<Quarn::Storage::StorageService>());
    account = layer->Add<FunvaleAccount>(std::make_shared<FunvaleAccount>());
    notifications =
        layer->Add<FunvaleNotificationService>(std::make_shared<FunvaleNotificationService>());
    service = layer->Add<ClassroomService>(std::make_shared<ClassroomService>());
    // Runs once the storage, account, notification and classroom services have all been added, so
    // they are initialized as one layer.
    layer->Initialize();
  }
  // The fixture's own pointer goes first so that it does not keep the notification service alive
  // past the base teardown. The messaging hook and the localizer are static state, and leaving
  // them set would carry over into other tests.
  void TearDown() override {
    notifications.reset();
    ClassroomCoreTest::TearDown();
    FunvaleNotificationService::MessagingReady = {};
    Localizator::Reset();
    clock_.reset();
  }
  // Replaces the whole configuration, so a test that calls it again does not add to the pushes set
  // before.
  void Configure(std::vector<Push> pushs, bool disabled = false) {
    auto config = Platform::ScriptableObject::CreateInstance<ClassroomConfig>();
    config->DisableNotifications = disabled;
    config->Pushs = std::move(pushs);
    service->SetConfig(config);
  }
  // A record of another game and a reminder of an earlier map visit.
  void StoreEarlierRecords() {
    // Each call adds two records, one of another game and one of the classroom. Calling it again
    // without emptying the store adds a second Dino record.
    NotificationItem dino;
    dino.GameID = GameContentId::Dino;
    dino.Message = "The egg hatched";
    dino.Flags = NotificationItemFlags::Push | NotificationItemFlags::MainMenu;
    notifications->AddNotification(dino);
    NotificationItem earlier;
    earlier.GameID = GameContentId::Classroom;
    earlier.Message = "An earlier reminder";
    // Points at "Logic" while the tests schedule "Math", so a reminder that wrongly survives can
    // be told from a new one.
    earlier.Actions = "open_island=Logic";
    notifications->AddNotification(earlier);
  }
  std::vector<NotificationItem> Records() {
    // The stored list can be null, as when a test empties it; that reads as no records.
    const auto& items = notifications->NotificationItems().Value();
    return items ? *items : std::vector<NotificationItem>{};
  }
  std::vector<NotificationItem> ClassroomRecords() {
    std::vector<NotificationItem> found;
    for (const NotificationItem& item : Records())
      if (item.GameID == GameContentId::Classroom) found.push_back(item);
    return found;
  }
  int OtherRecords() {
    int count = 0;
    // The comparison counts as 1 or 0, so the sum is the number of records that belong to other
    // games.
    for (const NotificationItem& item : Records()) count += item.GameID != GameContentId::Classroom;
    return count;
  }
  ClassroomNotificationManager& Reminders() { return *service->Notifications(); }

  static Push Make(int days, std::string title, std::string message) {
    return Push{days, std::move(title), std::move(message)};
  }

  // Optional so that the override starts in SetUp and ends at a chosen point in TearDown, after
  // the services are gone.
  std::optional<Base::ClockOverride> clock_;
  std::shared_ptr<FunvaleNotificationService> notifications;
};

TEST_F(ClassroomNotificationManagerTest, EachPushBecomesAReminderThatOpensTheSectionsIsland) {
  Configure({Make(1, "Classroom_Push_Title", "Classroom_Push_Message1"),
             Make(3, "Classroom_Push_Title", "Classroom_Push_Message3")});
  // Forgets what the setup logged, so the log lines checked below come from the scheduling call.
  ClearLog();
  Reminders().SchedulePushForSection("Math");

  const std::vector<NotificationItem> records = ClassroomRecords();
  ASSERT_EQ(records.size(), 2u);
  const char* messages[] = {"The monkey is waiting for its bananas!",
                            "New lessons wait in the classroom."};
  const int days[] = {1, 3};
  for (std::size_t i = 0; i < records.size(); ++i) {
    const NotificationItem& record = records[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(record.Title, "The classroom");
    EXPECT_EQ(record.Message, messages[i]);
    // The due date keeps the time of the visit, 08:00 UTC, and is not moved into the evening
    // window. The window of 16:00 to 21:00 local time is stored beside it in two fields of its
    // own.
    EXPECT_EQ(record.NotifyDateTimeUtc, kNow.AddDays(days[i]));
    EXPECT_EQ(record.NotifyStartLocalTime, Base::TimeSpan(16, 0, 0));
    EXPECT_EQ(record.NotifyEndLocalTime, Base::TimeSpan(21, 0, 0));
    EXPECT_EQ(record.Actions, "open_island=Math");
    EXPECT_EQ(record.MenuNotificationIcon, MenuNotificationIcon::Default);
    EXPECT_EQ(record.Priority, 101);
    // Push alone: unlike the Dino record above, a classroom reminder does not carry the main menu
    // flag.
    EXPECT_EQ(record.Flags, NotificationItemFlags::Push);
    EXPECT_TRUE(ExpectLog(Base::Format("ClassroomNotification: Create notification {0} : {1}",
                                       kNow.AddDays(days[i]), messages[i])));
  }
  EXPECT_TRUE(ExpectNoErrors());

  // The store holds them for the next run of the app.
  EXPECT_NE(Platform::PlayerPrefs::GetString(FunvaleNotificationService::NotificationItemsKey, "")
                .find("open_island=Math"),
            std::string::npos);
  // A second setting over the same key reads the preferences store itself, not the service's list
  // in memory. Its default is null, so a missing entry stops the test at the next assertion.
  Quarn::Engine::Settings::StoredSetting<FunvaleNotificationService::Items> stored(
      FunvaleNotificationService::NotificationItemsKey, nullptr);
  ASSERT_TRUE(stored.Value());
  EXPECT_EQ(*stored.Value(), records);
}

// Clearing and arming are separate steps: with notifications disabled or no pushes configured the
// earlier reminder still goes, and nothing takes its place. A push is left out if either of its
// two keys has no text, and the other push is still armed.
TEST_F(ClassroomNotificationManagerTest, EveryVisitClearsTheClassroomsRemindersAndArmsWhatIsDue) {
  struct Case {
    const char* name;
    std::vector<Push> pushs;
    bool disabled;
    std::vector<int> days;
  };
  const Push day1 = Make(1, "Classroom_Push_Title", "Classroom_Push_Message1");
  const Push day3 = Make(3, "Classroom_Push_Title", "Classroom_Push_Message3");
  const std::vector<Case> cases = {
      {"two pushes", {day1, day3}, false, {1, 3}},
      {"notifications disabled", {day1, day3}, true, {}},
      {"no pushes", {}, false, {}},
      {"a message key without text", {Make(1, "Classroom_Push_Title", "Classroom_Push_Nope"), day3},
       false, {3}},
      {"a title key without text", {day1, Make(3, "Classroom_Push_Nope", "Classroom_Push_Message3")},
       false, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Empties the list between cases; otherwise the Dino records would add up and the count of 1
    // below would fail from the second case on.
    notifications->NotificationItems().SetValue(nullptr);
    StoreEarlierRecords();
    Configure(c.pushs, c.disabled);
    Reminders().SchedulePushForSection("Math");
    std::vector<int> days;
    for (const NotificationItem& record : ClassroomRecords()) {
      EXPECT_EQ(record.Actions, "open_island=Math") << "the earlier reminder is gone";
      // The clock does not move in this test, so the distance from kNow gives back the configured
      // number of days.
      days.push_back(static_cast<int>((record.NotifyDateTimeUtc - kNow).TotalDays()));
    }
    EXPECT_EQ(days, c.days);
    EXPECT_EQ(OtherRecords(), 1) << "another game's record stays";
  }
}

TEST_F(ClassroomNotificationManagerTest, APushWithoutTextIsLoggedAndTheSeriesGoesOn) {
  // The push without text comes first on purpose: the one for day 3 is armed only if the failure
  // does not end the loop over the series.
  Configure({Make(1, "Classroom_Push_Title", "Classroom_Push_Nope"),
             Make(3, "Classroom_Push_Title", "Classroom_Push_Message3")});
  ClearLog();
  Reminders().SchedulePushForSection("Math");
  EXPECT_EQ(CountLog("Classroom_Push_Nope", Platform::LogType::Error), 1);
  EXPECT_EQ(CountLog("ClassroomNotification: Create notification"), 1);
  ASSERT_EQ(ClassroomRecords().size(), 1u);
  EXPECT_EQ(ClassroomRecords()[0].Message, "New lessons wait in the classroom.");
}

TEST_F(ClassroomNotificationManagerTest, AVisitAfterTheFirstReArmsTheSeriesFromItsOwnTime) {
  Configure({Make(1, "Classroom_Push_Title", "Classroom_Push_Message1")});
  Reminders().SchedulePushForSection("Math");
  // Two days pass, then a push of one day is armed, so it is due at kNow plus 3 days. Counting
  // from the first visit would give kNow plus 1.
  clock_->Advance(Base::TimeSpan(2, 0, 0, 0));
  // The second visit is to another section, and still the "Math" reminder goes: the classroom
  // keeps one series in all, for the section visited last.
  Reminders().SchedulePushForSection("Logic");
  const std::vector<NotificationItem> records = ClassroomRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].Actions, "open_island=Logic");
  EXPECT_EQ(records[0].NotifyDateTimeUtc, kNow.AddDays(3));
}

TEST_F(ClassroomNotificationManagerTest, ClearingAloneOrWithoutAConfigurationLeavesOtherGamesBe) {
  StoreEarlierRecords();
  Reminders().ClearNotifications();
  EXPECT_TRUE(ClassroomRecords().empty());
  EXPECT_EQ(OtherRecords(), 1);

  // The first Dino record is still there, so this makes two, which is why the last check expects
  // 2.
  StoreEarlierRecords();
  // With no configuration at all, scheduling still clears the old reminders and then arms none.
  service->SetConfig(nullptr);
  Reminders().SchedulePushForSection("Math");
  EXPECT_TRUE(ClassroomRecords().empty());
  EXPECT_EQ(OtherRecords(), 2);
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing
