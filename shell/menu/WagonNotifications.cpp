/*
 * Chooses the notification a wagon shows and adapts the app's notification service to the narrow
 * interface used for that choice. FirstFor takes a snapshot of the records from a source, has
 * unwanted ones removed, reads again and then filters and sorts a copy. The service's adapter
 * turns stored records into notices and finds the records to erase by comparing such notices. A
 * missing service is treated like a missing list.
 */
#include "shell/menu/WagonNotifications.h"

#include <algorithm>

#include "base/TimeSpan.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "shell/app/notifications/FunvaleNotificationService.h"

namespace Velmoor::App::MainMenu {

std::string WagonNotice::ToString() const {
  return std::string(GameContentIds::Name(GameID)) + " " + NotifyDateTimeUtc.ToString("o");
}

std::string WagonNotice::IconName(std::int32_t icon) {
  static constexpr const char* kDino[] = {"DinoBall",    "DinoEgg",   "DinoHarp", "DinoMeat",
                                          "DinoMudBath", "DinoPlant", "DinoPot",  "DinoWaterfall"};
  constexpr std::int32_t kFirstDino = 257;  // the menu's own icons follow the games' ids
  if (icon == DefaultIcon) return "Default";
  // 257 gives "DinoBall", 264 gives "DinoWaterfall" and 265 falls through to the plain number. The
  // 8 must match the length of kDino.
  if (icon >= kFirstDino && icon < kFirstDino + 8) return kDino[icon - kFirstDino];
  return std::to_string(icon);
}

namespace {

std::vector<WagonNotice> Candidates(const std::vector<WagonNotice>& stored, std::int32_t flags,
                                    const Base::DateTime& nowUtc) {
  std::vector<WagonNotice> result;
  // A record created at 12:00:30 is held back at 12:01:00, when the limit is 12:00:00, and passes
  // from 12:01:30 on.
  const Base::DateTime createdBefore = nowUtc - Base::TimeSpan::FromMinutes(1);
  for (const WagonNotice& item : stored)
    if ((item.Flags & flags) == flags && item.NotifyDateTimeUtc <= nowUtc &&
        item.CreationDateTimeUtc <= createdBefore)
      result.push_back(item);
  // The stable sort keeps the stored order for equal notify times, so the record stored first wins
  // a tie.
  std::stable_sort(result.begin(), result.end(), [](const WagonNotice& a, const WagonNotice& b) {
    return a.NotifyDateTimeUtc < b.NotifyDateTimeUtc;
  });
  return result;
}

// Removal compares records through this conversion, so two records that agree in these five fields
// count as the same one.
WagonNotice NoticeOf(const NotificationItem& item) {
  WagonNotice notice;
  notice.GameID = item.GameID;
  notice.MenuNotificationIcon = static_cast<std::int32_t>(item.MenuNotificationIcon);
  notice.NotifyDateTimeUtc = item.NotifyDateTimeUtc;
  notice.CreationDateTimeUtc = item.CreationDateTimeUtc;
  notice.Flags = static_cast<std::int32_t>(item.Flags);
  return notice;
}

std::shared_ptr<FunvaleNotificationService> AppService() {
  return Quarn::Service::IService::GetOrNull<FunvaleNotificationService>();
}

}  // namespace

std::optional<std::vector<WagonNotice>> NotificationServiceWagonSource::Items() {
  const auto service = AppService();
  if (!service) return std::nullopt;
  const FunvaleNotificationService::Items& stored = service->NotificationItems().Value();
  // No list gives nullopt, while an existing list without records gives an empty vector.
  if (!stored) return std::nullopt;
  std::vector<WagonNotice> notices;
  notices.reserve(stored->size());
  for (const NotificationItem& item : *stored) notices.push_back(NoticeOf(item));
  return notices;
}

void NotificationServiceWagonSource::RemoveItemsAndSave(const std::vector<WagonNotice>& items) {
  const auto service = AppService();
  if (!service) return;
  auto& setting = service->NotificationItems();
  const FunvaleNotificationService::Items& stored = setting.Value();
  if (!stored) return;
  // Each notice erases at most one record, so two equal records go only when the notice is passed
  // twice, as FirstFor does. The erasing changes the setting's own list in place, and the save
  // after the loop writes the result once.
  for (const WagonNotice& notice : items) {
    const auto found = std::find_if(stored->begin(), stored->end(),
                                    [&](const auto& item) { return NoticeOf(item) == notice; });
    if (found != stored->end()) stored->erase(found);
  }
  setting.Save(false);
}

void NotificationServiceWagonSource::ConsumeWagonNotification() {
  if (const auto service = AppService()) service->ConsumeWagonNotification(nullptr);
}

void NotificationServiceWagonSource::ResetCurrentNotificationWagon() {
  if (const auto service = AppService()) service->ResetCurrentNotificationWagon();
}

std::shared_ptr<IWagonNotifications> WagonNotifications::CurrentSource() {
  if (Source) return Source;
  if (!AppService()) return nullptr;
  // The adapter has no state, so one instance serves every caller. The service is still checked on
  // each call before it is handed out.
  static const auto app = std::make_shared<NotificationServiceWagonSource>();
  return app;
}

std::optional<WagonNotice> WagonNotifications::FirstFor(IWagonNotifications& source,
                                                        GameContentId id, std::int32_t flags,
                                                        const Base::DateTime& nowUtc) {
  std::optional<std::vector<WagonNotice>> stored = source.Items();
  if (!stored) return std::nullopt;
  std::vector<WagonNotice> old;
  // Collects these records whatever the asked id, flags or time, so a call for one game cleans the
  // list for all.
  for (const WagonNotice& item : *stored)
    if (item.GameID == GameContentId::Train || item.GameID == GameContentId::Unknown)
      old.push_back(item);
  if (!old.empty()) {
    source.RemoveItemsAndSave(old);
    std::string joined;
    for (const WagonNotice& item : old) joined += (joined.empty() ? "" : ", ") + item.ToString();
    Quarn::LogUtil::Log("Removing old notification item " + joined);
    // The first snapshot is a copy that still holds the purged records, so the list is read again.
    stored = source.Items();
    if (!stored) return std::nullopt;
  }
  // The candidates are in order of notify time, so the first match is the earliest for this game.
  for (const WagonNotice& item : Candidates(*stored, flags, nowUtc))
    if (item.GameID == id) return item;
  return std::nullopt;
}

}  // namespace Velmoor::App::MainMenu
