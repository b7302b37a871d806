#pragma once
// Which stored notification a wagon of the train shows. WagonNotifications::FirstFor picks, for
// one game, the earliest due record that carries every asked flag: due means its notify time has
// come and it was created at least a minute ago. Records for the locomotive (Train) or for no
// game (Unknown) are purged from the stored list first (one save, logged); the choice after a
// purge still applies the due test, so a purge never shows a record before its time.
//
// The records live with the app's notification service; the menu reads them through
// IWagonNotifications, a narrow view of that service (the records' menu fields, the purge, and
// the counter of consumed wagon notifications), so the menu is tested with a recording fake;
// NotificationServiceWagonSource is that view of the app's FunvaleNotificationService.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "shell/content/GameContentId.h"

namespace Velmoor::App::MainMenu {

// What the menu reads of a stored notification record.
struct WagonNotice {
  static constexpr std::int32_t DefaultIcon = 0;  // the game's own icon
  static constexpr std::int32_t MainMenuFlag = 2;

  GameContentId GameID = GameContentId::Unknown;
  // The record's menu icon: DefaultIcon, or one of the menu's own icons.
  std::int32_t MenuNotificationIcon = DefaultIcon;
  Base::DateTime NotifyDateTimeUtc;
  Base::DateTime CreationDateTimeUtc;
  std::int32_t Flags = 0;

  bool operator==(const WagonNotice&) const = default;
  std::string ToString() const;
  // "Default", "DinoBall" … "DinoWaterfall", else the number.
  static std::string IconName(std::int32_t icon);
};

class IWagonNotifications {
 public:
  virtual ~IWagonNotifications() = default;
  // The stored records; none when the list does not exist.
  virtual std::optional<std::vector<WagonNotice>> Items() = 0;
  // Removes each of these records from the stored list; one save.
  virtual void RemoveItemsAndSave(const std::vector<WagonNotice>& items) = 0;
  // A shown wagon notification was tapped.
  virtual void ConsumeWagonNotification() = 0;
  virtual void ResetCurrentNotificationWagon() = 0;
};

// The app's notification service seen as the menu's source. The service is looked up at each
// call, so the source outlives a service layer that is disposed and made anew; without the
// service there is no list.
class NotificationServiceWagonSource final : public IWagonNotifications {
 public:
  std::optional<std::vector<WagonNotice>> Items() override;
  // Removes, per item, the first stored record with the same menu fields.
  void RemoveItemsAndSave(const std::vector<WagonNotice>& items) override;
  void ConsumeWagonNotification() override;
  void ResetCurrentNotificationWagon() override;
};

struct WagonNotifications {
  static std::optional<WagonNotice> FirstFor(IWagonNotifications& source, GameContentId id,
                                             std::int32_t flags, const Base::DateTime& nowUtc);
  // A source set here (tests give a fake) replaces the app's.
  static inline std::shared_ptr<IWagonNotifications> Source;
  // Source when set, else the app's notification service; none without either.
  static std::shared_ptr<IWagonNotifications> CurrentSource();
};

}  // namespace Velmoor::App::MainMenu
