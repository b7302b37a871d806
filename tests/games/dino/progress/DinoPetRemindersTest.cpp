/*
 * Pins how a pet's next wish becomes a stored notification. Wishes built by hand go through
 * DinoPetReminders::RegisterNotificationOnDisable into the app's notification service, and the
 * tests read the resulting records back out of that service by game id. The fixture stops the
 * clock before a pass runs, so due times compare exactly, and loads the English texts the titles
 * are compared with. Two plain tests at the start need none of that: they check the icon mapping
 * and the list of text keys as pure functions.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/Clock.h"
#include "base/DateTime.h"
#include "base/TimeSpan.h"
#include "framework/core/services/IService.h"
#include "framework/storage/localization/Localizator.h"
#include "games/dino/DinoConfigEnums.h"
#include "games/dino/pets/DinoController.h"
#include "games/dino/progress/DinoPetReminders.h"
#include "platform/assets/Resources.h"
#include "shell/app/notifications/FunvaleNotificationService.h"
#include "shell/content/AppContentBase.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Dino::RemindersTesting {
namespace {

using Base::DateTime;
using Base::DateTimeKind;
using Quarn::Engine::Localization::Localizator;

// The instant from which expected due times are counted. While the override holds it, a pass and
// its check see the same now, so equality needs no tolerance.
const DateTime kNow(2031, 6, 1, 8, 0, 0, DateTimeKind::Utc);

// Builds the status a pet would report. The seconds are pet time, before the slowdown factor is
// applied; hasTarget false stands for a pet whose plan has ended.
NextActivityStatus Wish(float seconds, GrowthTargetType target, bool hasTarget = true) {
  NextActivityStatus status;
  status.Time = seconds;
  status.GrowthTarget = target;
  status.HasTarget = hasTarget;
  return status;
}

// The app's notification service over the real preferences store, the app's English texts,
// the shipped pet game descriptor, a stopped clock.
class DinoPetRemindersTest : public Velmoor::App::Testing::ShellAppTest {
 protected:
  // The clock is stopped before the service is fetched. The localizator is reset first, so texts
  // left by an earlier test cannot answer for this one. A failed ASSERT here makes gtest skip the
  // test body, but TearDown still runs.
  void SetUp() override {
    ShellAppTest::SetUp();
    clock_.emplace(kNow);
    // No tray passes in between: the records are what is looked at.
    FunvaleNotificationService::MessagingReady = [] { return false; };
    LoadEntry();
    Localizator::Reset();
    Localizator::Initialize("English");
    Localizator::LoadLanguage(Localizator::CurrentLanguage());
    service = Quarn::Service::IService::Get<FunvaleNotificationService>();
    content = Platform::Resources::Load<AppContentBase>("Configs/Contents/Dino");
    ASSERT_TRUE(content);
  }
  // Puts the static hook and the localizator back, since both outlive the fixture and would leak
  // into later tests. The clock is released last, so the base teardown still runs under the
  // stopped time.
  void TearDown() override {
    FunvaleNotificationService::MessagingReady = {};
    Localizator::Reset();
    ShellAppTest::TearDown();
    clock_.reset();
  }
  // Copies one game's records in the order the service holds them. A list that was never set
  // counts as no records.
  std::vector<NotificationItem> Stored(GameContentId id) const {
    std::vector<NotificationItem> found;
    if (!service->NotificationItems().Value()) return found;
    for (const NotificationItem& item : *service->NotificationItems().Value())
      if (item.GameID == id) found.push_back(item);
    return found;
  }

  std::optional<Base::ClockOverride> clock_;
  std::shared_ptr<FunvaleNotificationService> service;
  Platform::Ref<AppContentBase> content;
};

TEST(DinoPetRemindersIcons, EachWishHasItsMenuIcon) {
  using G = GrowthTargetType;
  using I = MenuNotificationIcon;
  // Wishes without a picture of their own fall back to Default, and so does a number cast straight
  // to the enum, so the conversion must not assume a named value.
  const std::vector<std::pair<G, I>> cases = {
      {G::ToEat, I::DinoMeat},
      {G::ToPlayWithBall, I::DinoBall},
      {G::ToSleep, I::Default},
      {G::ChangeBody, I::Default},
      {G::ToPlayWithPlant, I::DinoPlant},
      {G::ToPlayWithHarp, I::DinoHarp},
      {G::ToPlayWithWaterFall, I::DinoWaterfall},
      {G::ToPlayWithDirtyPool, I::DinoMudBath},
      {G::ToPlayWithWaterPool, I::Default},
      {G::Unknown, I::Default},
      {static_cast<G>(42), I::Default},
  };
  for (const auto& [target, icon] : cases)
    EXPECT_EQ(DinoPetReminders::ConvertGrowthTargetToNotificationIcon(target), icon)
        << static_cast<int>(target);
  // Pins the number as well as the name: inserting an enumerator ahead of DinoMeat would leave the
  // table above passing but fail here.
  EXPECT_EQ(static_cast<int>(I::DinoMeat), 260);
}

TEST(DinoPetRemindersIcons, TheLocalisationCheckGetsTheFourKeysInOrder) {
  EXPECT_EQ(DinoPetReminders::GetTidsForLocalizatorDetective(),
            (std::vector<std::string>{"Push_Dino_Pet_Hungry_Title", "Push_Dino_Pet_Hungry_Msg",
                                      "Push_Dino_Pet_Bored_Title", "Push_Dino_Pet_Bored_Msg"}));
}

// The last argument, 250, is how many real seconds one pet second takes: a wish 10 pet seconds
// away is due 10 * 250 = 2500 s after kNow, one 3 away after 750 s, and one at 0 right now.
// Records keep the order of the wishes, which the index loop relies on.
TEST_F(DinoPetRemindersTest, OneMainMenuRecordPerDinosaurDueAfterItsPetTimeSlowedDown) {
  DinoPetReminders::RegisterNotificationOnDisable(
      *service, *content,
      {Wish(10, GrowthTargetType::ToEat), Wish(0, GrowthTargetType::ToSleep),
       Wish(3, GrowthTargetType::ToPlayWithBall)},
      250);
  const std::vector<NotificationItem> stored = Stored(GameContentId::Dino);
  ASSERT_EQ(stored.size(), 3u);
  struct Expected {
    double seconds;
    MenuNotificationIcon icon;
    const char* title;
    const char* message;
  };
  const char* hungry = "Your dinosaur is hungry!";
  const char* cook = "Come and cook something tasty for your pet.";
  const char* bored = "Your dinosaur is bored!";
  const char* play = "Come and play with your pet.";
  // Only the eating wish gets the hungry texts here. Sleep and ball share the bored ones, so sleep
  // differs from ball by its icon and time alone.
  const std::vector<Expected> expected = {
      {2500, MenuNotificationIcon::DinoMeat, hungry, cook},
      {0, MenuNotificationIcon::Default, bored, play},
      {750, MenuNotificationIcon::DinoBall, bored, play},
  };
  for (std::size_t i = 0; i < stored.size(); ++i) {
    const NotificationItem& item = stored[i];
    EXPECT_EQ(item.NotifyDateTimeUtc, kNow.AddSeconds(expected[i].seconds)) << i;
    EXPECT_EQ(item.MenuNotificationIcon, expected[i].icon) << i;
    EXPECT_EQ(item.Title, expected[i].title) << i;
    EXPECT_EQ(item.Message, expected[i].message) << i;
    EXPECT_EQ(item.Priority, 100);
    EXPECT_EQ(item.Actions, "open_wagon=Dino");
    EXPECT_EQ(item.Flags, NotificationItemFlags::MainMenu) << "never the device's tray";
    EXPECT_EQ(item.NotifyStartLocalTime, Base::TimeSpan(11, 0, 0));
    EXPECT_EQ(item.NotifyEndLocalTime, Base::TimeSpan(20, 0, 0));
  }
}

// Two equal passes must leave two records, not four, so a pass first drops what the game stored
// before. The empty pass shows that the dropping happens even when there is nothing to add, and
// the Classroom record shows that it goes by game id.
TEST_F(DinoPetRemindersTest, EachPassReplacesTheGamesRecordsAndLeavesTheOthers) {
  NotificationItem classroom;
  classroom.GameID = GameContentId::Classroom;
  classroom.Title = "Lesson";
  service->AddNotification(classroom);
  const std::vector<NextActivityStatus> two = {Wish(10, GrowthTargetType::ToEat),
                                               Wish(20, GrowthTargetType::ToPlayWithHarp)};
  DinoPetReminders::RegisterNotificationOnDisable(*service, *content, two, 250);
  DinoPetReminders::RegisterNotificationOnDisable(*service, *content, two, 250);
  EXPECT_EQ(Stored(GameContentId::Dino).size(), 2u);
  DinoPetReminders::RegisterNotificationOnDisable(*service, *content,
                                                  std::vector<NextActivityStatus>{}, 250);
  EXPECT_TRUE(Stored(GameContentId::Dino).empty()) << "a child without dinosaurs has none";
  EXPECT_EQ(Stored(GameContentId::Classroom).size(), 1u);
}

// The wish without a target is skipped although its time is 0, which would otherwise mean due now.
// The other wait, 3.0e38 * 250, is beyond even the range of a float, so the due time has to be
// capped at the calendar's last tick instead of being added.
TEST_F(DinoPetRemindersTest, AnEndedPlanGivesNoReminderAndAHugeWaitStaysInTheCalendar) {
  DinoPetReminders::RegisterNotificationOnDisable(
      *service, *content,
      {Wish(0, GrowthTargetType::Unknown, false), Wish(3.0e38f, GrowthTargetType::ToEat)}, 250);
  const std::vector<NotificationItem> stored = Stored(GameContentId::Dino);
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].NotifyDateTimeUtc.Ticks(), DateTime::MaxValue().Ticks());
}

}  // namespace
}  // namespace Velmoor::App::Dino::RemindersTesting
