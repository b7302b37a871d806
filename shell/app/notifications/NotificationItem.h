#pragma once
// A notification record that game modules register with the notification service: due at a UTC
// time, delivered in the system tray (Push) and/or shown on the record's wagon in the main menu
// (MainMenu), inside a window of local hours (11:00 to 20:59 by default: only hours are
// compared). Stored as a list under "Account.NotificationItemsV2"; Scheduled lives only for the
// run.

#include <cstdint>
#include <string>

#include "base/DateTime.h"
#include "base/TimeSpan.h"
#include "shell/content/GameContentId.h"

namespace Velmoor::App {

enum class NotificationItemFlags : std::int32_t { None = 0, Push = 1, MainMenu = 2 };

constexpr NotificationItemFlags operator|(NotificationItemFlags a, NotificationItemFlags b) {
  return static_cast<NotificationItemFlags>(static_cast<std::int32_t>(a) |
                                            static_cast<std::int32_t>(b));
}
constexpr bool HasFlag(NotificationItemFlags value, NotificationItemFlags flag) {
  return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flag)) != 0;
}

enum class MenuNotificationIcon : std::int32_t {
  Default = 0,
  DinoBall = 257,
  DinoEgg = 258,
  DinoHarp = 259,
  DinoMeat = 260,
  DinoMudBath = 261,
  DinoPlant = 262,
  DinoPot = 263,
  DinoWaterfall = 264,
};

struct NotificationItem {
  GameContentId GameID = GameContentId::Unknown;
  App::MenuNotificationIcon MenuNotificationIcon = App::MenuNotificationIcon::Default;
  std::int32_t Priority = 0;
  std::string Title;
  std::string Message;
  Base::DateTime NotifyDateTimeUtc;
  Base::DateTime CreationDateTimeUtc = Base::DateTime::UtcNow();
  // A scheduled-actions text kept with the record; the tray notification does not carry it.
  std::string Actions;
  bool Scheduled = false;
  Base::TimeSpan NotifyStartLocalTime = Base::TimeSpan(11, 0, 0);
  Base::TimeSpan NotifyEndLocalTime = Base::TimeSpan(20, 0, 0);
  NotificationItemFlags Flags = NotificationItemFlags::None;

  bool operator==(const NotificationItem&) const = default;
};

}  // namespace Velmoor::App
