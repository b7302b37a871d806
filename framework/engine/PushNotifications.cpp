/*
 * Reduces the device's notification permission to a yes or no and forwards requests for the
 * settings page with the app's identifier. Nothing is cached here: each check asks the device
 * again.
 */
#include "framework/engine/PushNotifications.h"

#include <string>

#include "framework/core/logging/LogUtil.h"
#include "platform/device/DevicePermissions.h"
#include "platform/engine/Application.h"

namespace Quarn::Notifications {

namespace {
const char* Name(Platform::Device::NotificationPermission state) {
  switch (state) {
    case Platform::Device::NotificationPermission::Allowed:
      return "Allowed";
    case Platform::Device::NotificationPermission::Denied:
      return "Denied";
    case Platform::Device::NotificationPermission::NotDetermined:
      return "NotDetermined";
  }
  // Reached only by a value outside the three named states; the caller builds a string from the
  // result, so it must not be null.
  return "Unknown";
}
}  // namespace

bool PushNotifications::IsAllowed() {
  const Platform::Device::NotificationPermission state =
      Platform::Device::Permissions().NotificationPermissionState();
  LogUtil::LogPrefix(LogUtil::CreateLogPrefix("PushNotifications"),
                     std::string("Notification permission: ") + Name(state));
  // NotDetermined counts as not allowed, just like Denied; only the log line tells the two apart.
  return state == Platform::Device::NotificationPermission::Allowed;
}

void PushNotifications::OpenAppNotificationSettings() {
  Platform::Device::Permissions().OpenAppNotificationSettings(Platform::Application::Identifier());
}

}  // namespace Quarn::Notifications
