// Which notification a wagon shows: the earliest due record of its game with the asked flags,
// old records for the locomotive or no game purged first (one save), and the due test kept on
// the purge path; the app's notification service as the wagons' source.

#include <gtest/gtest.h>

#include "base/TimeSpan.h"
#include "framework/core/services/ServiceContainer.h"
#include "shell/app/notifications/FunvaleNotificationService.h"
#include "shell/menu/WagonNotifications.h"
#include "tests/shell/menu/MenuTest.h"

namespace Velmoor::App::MainMenu::Testing {
namespace {

// Checks which stored record a wagon is given, first against an in-memory store and then against
// the app's own service. Notice builds records at minute offsets from this fixed moment, which is
// also passed to FirstFor, so the table's results do not depend on the clock. FirstFor may remove
// records from the source it is given, so a store is not the same after a call. FakeNotifications
// counts the saves that result, and the last test reads the same effects from
// FunvaleNotificationService.
const Base::DateTime kNow(2026, 3, 1, 12, 0, 0, Base::DateTimeKind::Utc);

// Negative offsets lie in the past. With the defaults a record is an hour old and meant for the
// menu, so Notice(id, -5) is due: created at 11:00, to be shown from 11:55.
WagonNotice Notice(GameContentId id, double notifyMinutes, double createdMinutes = -60,
                   std::int32_t flags = WagonNotice::MainMenuFlag, std::int32_t icon = 0) {
  WagonNotice notice;
  notice.GameID = id;
  notice.NotifyDateTimeUtc = kNow.AddMinutes(notifyMinutes);
  notice.CreationDateTimeUtc = kNow.AddMinutes(createdMinutes);
  notice.Flags = flags;
  notice.MenuNotificationIcon = icon;
  return notice;
}

class FakeNotifications final : public IWagonNotifications {
 public:
  // Nothing stored at all and an empty list are different states; the optional keeps them apart.
  std::optional<std::vector<WagonNotice>> Stored;
  int Saves = 0, Consumed = 0, Resets = 0;
  // Hands out a copy, so removing from Stored cannot disturb a caller still walking the list it
  // was given.
  std::optional<std::vector<WagonNotice>> Items() override { return Stored; }
  // Counts calls and not records, so one save for several records can be told from a save for
  // each. An item takes out only the first record equal to it, and one no longer stored is passed
  // over. Stored must hold a list here.
  void RemoveItemsAndSave(const std::vector<WagonNotice>& items) override {
    ++Saves;
    for (const WagonNotice& item : items)
      if (auto it = std::find(Stored->begin(), Stored->end(), item); it != Stored->end())
        Stored->erase(it);
  }
  void ConsumeWagonNotification() override { ++Consumed; }
  void ResetCurrentNotificationWagon() override { ++Resets; }
};

TEST(WagonNotifications, TheFirstDueRecordOfTheGameWithEveryFlag) {
  using G = GameContentId;
  struct Case {
    const char* name;
    std::vector<WagonNotice> stored;
    std::optional<double> expectedNotify;  // minutes from now of the record shown
  };
  // The first case wants -30: Cafe's -90 is earlier but another game's, and Dino's -5 is stored
  // first but later. A record must be at least a minute old, so one created 0.5 minutes ago is
  // refused and one created exactly 1 minute ago passes. Flags 3 contain the menu's flag and 1
  // does not.
  const std::vector<Case> cases = {
      {"earliest of the game",
       {Notice(G::Dino, -5), Notice(G::Dino, -30), Notice(G::Cafe, -90)},
       -30},
      {"notify time in the future", {Notice(G::Dino, 1)}, std::nullopt},
      {"created less than a minute ago", {Notice(G::Dino, -5, -0.5)}, std::nullopt},
      {"created a minute ago", {Notice(G::Dino, -5, -1)}, -5},
      {"push only", {Notice(G::Dino, -5, -60, 1)}, std::nullopt},
      {"push and menu", {Notice(G::Dino, -5, -60, 3)}, -5},
      {"another game", {Notice(G::Cafe, -5)}, std::nullopt},
      // The purge path still skips a record that is not due yet.
      {"purge keeps the due test", {Notice(G::Train, -5), Notice(G::Dino, 10)}, std::nullopt},
      {"purge then the due one",
       {Notice(G::Unknown, -5), Notice(G::Dino, 10), Notice(G::Dino, -3)},
       -3},
  };
  for (const Case& c : cases) {
    // Each case has a store of its own, since a purge would otherwise carry over to the next.
    FakeNotifications source;
    source.Stored = c.stored;
    const auto shown =
        WagonNotifications::FirstFor(source, G::Dino, WagonNotice::MainMenuFlag, kNow);
    // Asserted, not just expected: past this line a shown record guarantees an expected value to
    // dereference.
    ASSERT_EQ(shown.has_value(), c.expectedNotify.has_value()) << c.name;
    if (shown) {
      EXPECT_EQ(shown->NotifyDateTimeUtc, kNow.AddMinutes(*c.expectedNotify)) << c.name;
    }
  }
}

TEST(WagonNotifications, OldRecordsArePurgedOnceAndNoListShowsNothing) {
  FakeNotifications source;
  source.Stored =
      std::vector<WagonNotice>{Notice(GameContentId::Train, -5), Notice(GameContentId::Dino, -5),
                               Notice(GameContentId::Unknown, -5)};
  // Cafe has no record here, yet the purge still runs: it does not depend on a match for the game
  // asked for.
  WagonNotifications::FirstFor(source, GameContentId::Cafe, WagonNotice::MainMenuFlag, kNow);
  // Two records go, Train's and Unknown's, but in a single call.
  EXPECT_EQ(source.Saves, 1);
  EXPECT_EQ(*source.Stored, (std::vector<WagonNotice>{Notice(GameContentId::Dino, -5)}));
  WagonNotifications::FirstFor(source, GameContentId::Cafe, WagonNotice::MainMenuFlag, kNow);
  // With nothing old left, asking again does not save.
  EXPECT_EQ(source.Saves, 1);

  source.Stored.reset();
  EXPECT_FALSE(
      WagonNotifications::FirstFor(source, GameContentId::Dino, WagonNotice::MainMenuFlag, kNow));
}

class AppWagonSourceTest : public MenuTest {};

TEST_F(AppWagonSourceTest, TheAppsServiceGivesTheWagonsItsRecordsAndCountsTheTaps) {
  EXPECT_FALSE(WagonNotifications::CurrentSource()) << "no service, no source";
  auto service = Quarn::Service::ServiceContainer::PermanentServices()->Add(
      std::make_shared<FunvaleNotificationService>());
  // The service's records are placed around the real time, and the same value is passed to
  // FirstFor, so the ten minutes hold however slowly the test runs.
  const Base::DateTime now = Base::DateTime::UtcNow();
  // The service keeps its own item type with enum fields; the source turns it into a WagonNotice
  // with plain integers, which the icon and flags below check.
  auto record = [&](GameContentId id, MenuNotificationIcon icon) {
    NotificationItem item;
    item.GameID = id;
    item.MenuNotificationIcon = icon;
    item.Flags = NotificationItemFlags::MainMenu | NotificationItemFlags::Push;
    item.NotifyDateTimeUtc = now.AddMinutes(-10);
    item.CreationDateTimeUtc = now.AddMinutes(-60);
    service->AddNotification(item);
  };
  record(GameContentId::Train, MenuNotificationIcon::Default);
  record(GameContentId::Dino, MenuNotificationIcon::DinoEgg);

  const auto source = WagonNotifications::CurrentSource();
  ASSERT_TRUE(source);
  const auto found =
      WagonNotifications::FirstFor(*source, GameContentId::Dino, WagonNotice::MainMenuFlag, now);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->MenuNotificationIcon, static_cast<std::int32_t>(MenuNotificationIcon::DinoEgg));
  EXPECT_EQ(found->Flags, 3);
  ASSERT_TRUE(service->NotificationItems().Value());
  // The purge reaches the service's own list through the source, not just a copy of it.
  ASSERT_EQ(service->NotificationItems().Value()->size(), 1u) << "the locomotive's is purged";
  EXPECT_EQ(service->NotificationItems().Value()->front().GameID, GameContentId::Dino);
  EXPECT_GE(CountLog("Removing old notification item Train"), 1);

  source->ConsumeWagonNotification();
  source->ConsumeWagonNotification();
  // Every consumed notification adds one, and the reset returns to 0 whatever the count.
  EXPECT_EQ(service->CurrentNotificationWagon().Value(), 2);
  source->ResetCurrentNotificationWagon();
  EXPECT_EQ(service->CurrentNotificationWagon().Value(), 0);

  auto fake = std::make_shared<FakeNotifications>();
  WagonNotifications::Source = fake;
  EXPECT_EQ(WagonNotifications::CurrentSource(), fake) << "a source set replaces the app's";
  // Source is static and outlives the test; left set, it would stand in for the app's service in
  // later tests.
  WagonNotifications::Source = nullptr;
}

}  // namespace
}  // namespace Velmoor::App::MainMenu::Testing
