/*
 * Answers whether a package can be launched and starts it, turning exceptions from the package
 * manager into result codes. The test and the launch share LaunchAppOnAndroid, whose flag decides
 * whether it stops after finding the launch entry. Each id is checked for its form before the
 * package manager is asked.
 */
#include "shell/analytics/crosspromo/ExternalAppsOperations.h"

#include <exception>

#include "framework/core/logging/LogUtil.h"
#include "platform/device/DevicePermissions.h"
#include "platform/device/PackageManager.h"

namespace Velmoor::Rarerar::CrossPromo {

namespace {

// Plain ASCII ranges, so the answer does not depend on the locale as isalpha would.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Counts a segment at its first letter. "com.app" reaches 2 and passes; "com" has only 1; "a..b"
// fails because the second dot stands where a letter must; "com." ends still waiting for a
// segment, and so does an empty id.
bool ExternalAppsOperations::IsValidPackageId(std::string_view packageId) {
  int segments = 0;
  bool atSegmentStart = true;
  for (char c : packageId) {
    if (atSegmentStart) {
      if (!IsLetter(c)) return false;
      atSegmentStart = false;
      ++segments;
    } else if (c == '.') {
      atSegmentStart = true;
    } else if (!IsLetter(c) && !IsDigit(c) && c != '_') {
      return false;
    }
  }
  return !atSegmentStart && segments >= 2;
}

ExternalAppOperationResult ExternalAppsOperations::LaunchAppOnAndroid(const std::string& packageId,
                                                                      bool launch) {
  if (!IsValidPackageId(packageId)) {
    Quarn::LogUtil::LogError("ExternalAppsOperations: not a package id: \"" + packageId + "\"");
    return ExternalAppOperationResult::Error;
  }
  Platform::Device::IPackageManager& manager = Platform::Device::PackageManager();
  std::optional<Platform::Device::LaunchIntent> intent;
  // A failed query gives the same Error as a missing launch entry, so callers cannot tell the two
  // apart.
  try {
    intent = manager.GetLaunchIntentForPackage(packageId);
  } catch (const std::exception&) {
    return ExternalAppOperationResult::Error;
  }
  if (!intent) return ExternalAppOperationResult::Error;
  if (!launch) return ExternalAppOperationResult::Ok;
  try {
    // The package can disappear or refuse to start after the lookup, so a throw here becomes
    // NotSupported, distinct from Error for no launch entry.
    manager.StartActivity(*intent);
  } catch (const std::exception& error) {
    Quarn::LogUtil::LogError(std::string("ExternalAppsOperations: ") + error.what());
    return ExternalAppOperationResult::NotSupported;
  }
  return ExternalAppOperationResult::Ok;
}

ExternalAppOperationResult ExternalAppsOperations::IsExternalAppInstalled(
    const ExternalAppConfig& config) {
  return LaunchAppOnAndroid(config.BundleId, false);
}

// The launch looks the entry up again, so its own result is returned rather than the Ok of the
// test.
ExternalAppOperationResult ExternalAppsOperations::RunExternalApp(const ExternalAppConfig& config) {
  const ExternalAppOperationResult installed = IsExternalAppInstalled(config);
  if (installed != ExternalAppOperationResult::Ok) return installed;
  return LaunchAppOnAndroid(config.BundleId, true);
}

bool ExternalAppsOperations::IsPushNotificationsEnabled() {
  try {
    return Platform::Device::Permissions().NotificationPermissionState() ==
           Platform::Device::NotificationPermission::Allowed;
  } catch (const std::exception& error) {
    Quarn::LogUtil::LogError(std::string("IsPushNotificationsEnabled: ") + error.what());
    return false;
  }
}

}  // namespace Velmoor::Rarerar::CrossPromo
