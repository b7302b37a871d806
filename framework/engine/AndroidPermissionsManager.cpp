/*
 * Forwards permission checks and requests to the device's permission object and reads the API
 * level from its build report, keeping no state of its own.
 */
#include "framework/engine/AndroidPermissionsManager.h"

#include "platform/device/DeviceBuild.h"

namespace Quarn::Engine::Android {

bool AndroidPermissionsManager::IsPermissionGranted(std::string_view permissionName) {
  return Platform::Device::Permissions().IsPermissionGranted(permissionName);
}

void AndroidPermissionsManager::RequestPermission(
    const std::vector<std::string>& permissionNames,
    const Platform::Device::PermissionCallbacks& callback) {
  Platform::Device::Permissions().RequestPermissions(permissionNames, callback);
}

void AndroidPermissionsManager::RequestPushNotifications(
    Base::Action<std::string> granted, Base::Action<std::string> denied,
    Base::Action<std::string> deniedAndDontAskAgain) {
  // All three handlers have the same type, so swapping two of them here would still compile and
  // report the wrong outcome.
  RequestPermission({PostNotificationsPermission},
                    {std::move(granted), std::move(denied), std::move(deniedAndDontAskAgain)});
}

int AndroidPermissionsManager::GetSDKInt() { return Platform::Device::DeviceBuild::ApiLevel(); }

}  // namespace Quarn::Engine::Android
