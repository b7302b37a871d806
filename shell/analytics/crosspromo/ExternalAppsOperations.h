#pragma once
// Testing whether another app is installed and starting it, through the system's package
// manager: a package without a launch entry is Error, a refused platform call NotSupported;
// nothing is thrown to the caller. Package ids come from the server, so one that is not a
// well-formed package name ("com.example.app": two or more dot-separated segments of letters,
// digits and "_", each starting with a letter) is logged and answered Error without asking the
// system.

#include <cstdint>
#include <string>
#include <string_view>

namespace Velmoor::Rarerar::CrossPromo {

struct ExternalAppConfig {
  std::string BundleId;
  // The app's URL scheme; not used on this platform.
  std::string CustomQueryScheme;

  bool operator==(const ExternalAppConfig&) const = default;
};

enum class ExternalAppOperationResult : std::int32_t { Error = 0, Ok = 1, NotSupported = 2 };

struct ExternalAppsOperations {
  // The launch entry of the package; with `launch`, also starts it.
  static ExternalAppOperationResult LaunchAppOnAndroid(const std::string& packageId, bool launch);
  static ExternalAppOperationResult IsExternalAppInstalled(const ExternalAppConfig& config);
  // Tests without launching; launches only when the test gives Ok.
  static ExternalAppOperationResult RunExternalApp(const ExternalAppConfig& config);
  // The notification permission is "allowed"; false (logged) when the query fails.
  static bool IsPushNotificationsEnabled();
  static bool IsValidPackageId(std::string_view packageId);
};

}  // namespace Velmoor::Rarerar::CrossPromo
