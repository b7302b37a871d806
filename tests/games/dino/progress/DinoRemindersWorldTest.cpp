// The pets' reminders as the running world rebuilds them through its controller, on the pet
// world's fixture with the app's notification service over its storage.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "base/Clock.h"
#include "base/DateTime.h"
#include "framework/core/services/IService.h"
#include "games/dino/flow/DinoGameController.h"
#include "shell/app/notifications/FunvaleNotificationService.h"
#include "tests/games/dino/flow/DinoWorldFixture.h"

namespace Velmoor::App::Dino::RemindersWorldTesting {
namespace {

using Base::DateTime;
using Base::DateTimeKind;

const DateTime kRemindersNow(2031, 6, 1, 8, 0, 0, DateTimeKind::Utc);

// The world's kinds wish to eat 10 pet seconds after hatching; the app's notification service
// stores the records (no tray passes).
class DinoRemindersWorldTest : public Testing::DinoWorldTest {
 protected:
  void SetUp() override {
    clock_.emplace(kRemindersNow);
    DinoWorldTest::SetUp();
    FunvaleNotificationService::MessagingReady = [] { return false; };
  }
  void Rebuild() { Controller()->RegisterNotificationOnDisable(*notifications); }
  void TearDown() override {
    DinoWorldTest::TearDown();
    FunvaleNotificationService::MessagingReady = {};
    clock_.reset();
  }
  std::vector<NotificationItem> DinoRecords() const {
    std::vector<NotificationItem> found;
    if (!notifications->NotificationItems().Value()) return found;
    for (const NotificationItem& item : *notifications->NotificationItems().Value())
      if (item.GameID == GameContentId::Dino) found.push_back(item);
    return found;
  }

  std::optional<Base::ClockOverride> clock_;
  std::shared_ptr<FunvaleNotificationService> notifications;
};

TEST_F(DinoRemindersWorldTest, EachPassRebuildsOneReminderPerPetFromItsWish) {
  Prepare();
  notifications = std::make_shared<FunvaleNotificationService>();
  Start();
  Rebuild();
  EXPECT_TRUE(DinoRecords().empty()) << "no pet, no reminder";

  Controller()->BornDino();
  Rebuild();
  Rebuild();
  std::vector<NotificationItem> records = DinoRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].NotifyDateTimeUtc, kRemindersNow.AddSeconds(2500));
  EXPECT_EQ(records[0].Actions, "open_wagon=Dino");
  EXPECT_EQ(records[0].MenuNotificationIcon, MenuNotificationIcon::DinoMeat);
  EXPECT_EQ(records[0].Flags, NotificationItemFlags::MainMenu);

  // Four pet seconds later the wish is six away: 1500 s after the pass.
  StepSeconds(4.0f);
  clock_->Advance(Base::TimeSpan::FromSeconds(60));
  Rebuild();
  records = DinoRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_NEAR((records[0].NotifyDateTimeUtc - kRemindersNow).TotalSeconds(), 60 + 1500, 10);
}

}  // namespace
}  // namespace Velmoor::App::Dino::RemindersWorldTesting
