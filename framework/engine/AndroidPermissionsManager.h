#pragma once
// AndroidPermissionsManager: runtime permissions, the notification permission and the system's
// API level, through the device's permission stand-in (Platform::Device::Permissions) and build
// report (Platform::Device::DeviceBuild).

#include <string>
#include <string_view>
#include <vector>

#include "base/Delegate.h"
#include "platform/device/DevicePermissions.h"

namespace Quarn::Engine::Android {

struct AndroidPermissionsManager {
  static constexpr const char* PostNotificationsPermission =
      "android.permission.POST_NOTIFICATIONS";

  static bool IsPermissionGranted(std::string_view permissionName);
  static void RequestPermission(const std::vector<std::string>& permissionNames,
                                const Platform::Device::PermissionCallbacks& callback);
  // Each handler receives the permission's name.
  static void RequestPushNotifications(Base::Action<std::string> granted,
                                       Base::Action<std::string> denied,
                                       Base::Action<std::string> deniedAndDontAskAgain);
  static int GetSDKInt();
};

}  // namespace Quarn::Engine::Android
