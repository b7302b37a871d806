/*
 * Replaces the classroom's pending reminders with a new series for one section.
 * SchedulePushForSection clears first and then turns each configured push into a notification
 * record, so repeated calls do not pile up reminders. The notification service is looked up at
 * each use and may be absent.
 */
#include "classroom/core/ClassroomNotificationManager.h"

#include <memory>

#include "base/DateTime.h"
#include "base/Format.h"
#include "base/TimeSpan.h"
#include "classroom/core/ClassroomDescriptors.h"
#include "classroom/core/ClassroomService.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "framework/storage/localization/Localizator.h"
#include "shell/app/notifications/FunvaleNotificationService.h"
#include "shell/content/GameContentId.h"

namespace Velmoor::App::Classroom {

using Quarn::LogUtil;
using Quarn::Engine::Localization::Localizator;

namespace {

// Null when no such service is registered; both callers test for it.
std::shared_ptr<FunvaleNotificationService> NotificationService() {
  return Quarn::Service::IService::GetOrNull<FunvaleNotificationService>();
}

}  // namespace

// Works on the classroom's whole notification group, so reminders set for another section go too.
void ClassroomNotificationManager::ClearNotifications() {
  const auto notifications = NotificationService();
  if (!notifications) {
    LogUtil::LogError(*_service, "ClassroomNotification: no notification service");
    return;
  }
  notifications->ClearNotificationGroup(GameContentId::Classroom);
}

void ClassroomNotificationManager::SchedulePushForSection(const std::string& sectionId) {
  // Comes before the configuration is checked, so switching notifications off also removes the
  // reminders that were already pending.
  ClearNotifications();
  const ClassroomConfig* config = _service->Config().Get();
  if (config == nullptr || config->DisableNotifications || config->Pushs.empty()) return;
  const auto notifications = NotificationService();
  // No log here, because ClearNotifications has already reported the missing service.
  if (!notifications) return;

  for (const ClassroomConfig::Push& push : config->Pushs) {
    const std::string title = Localizator::GetString(push.TitleTid);
    const std::string message = Localizator::GetString(push.MessageTid);
    // A reminder without words would reach the tray blank; the rest of the series still goes.
    if (title.empty() || message.empty()) {
      LogUtil::LogError(*_service,
                        Base::Format("ClassroomNotification: no text for \"{0}\", push skipped",
                                     title.empty() ? push.TitleTid : push.MessageTid));
      continue;
    }
    NotificationItem item;
    item.GameID = GameContentId::Classroom;
    item.Title = title;
    item.Message = message;
    // Counted from now in UTC: a push with Days of 3 made on Monday is due on Thursday at the same
    // UTC time. The start and end hours below are local times and bound the hour of delivery
    // separately.
    item.NotifyDateTimeUtc = Base::DateTime::UtcNow().AddDays(push.Days);
    item.NotifyStartLocalTime = Base::TimeSpan(NotifyStartHour, 0, 0);
    item.NotifyEndLocalTime = Base::TimeSpan(NotifyEndHour, 0, 0);
    // The section id is appended as it is, so "Math" gives "open_island=Math".
    item.Actions = OpenIslandAction + sectionId;
    item.MenuNotificationIcon = MenuNotificationIcon::Default;
    item.Priority = Priority;
    item.Flags = NotificationItemFlags::Push;
    LogUtil::Log(Base::Format("ClassroomNotification: Create notification {0} : {1}",
                              item.NotifyDateTimeUtc, item.Message));
    notifications->AddNotification(item);
  }
}

}  // namespace Velmoor::App::Classroom
