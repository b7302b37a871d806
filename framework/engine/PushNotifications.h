#pragma once
// PushNotifications: whether the app may post notifications, and the request to open the
// system's notification settings of the app (the device's permission stand-in).

namespace Quarn::Notifications {

struct PushNotifications {
  // Logs the permission state under "PushNotifications"; true only when it is allowed.
  static bool IsAllowed();
  static void OpenAppNotificationSettings();
};

}  // namespace Quarn::Notifications
