/*
 * Answers permission questions from settings that are read once, when a LocalDevicePermissions is
 * built, or from the public fields of the test fake. Both implementations call the callbacks
 * synchronously, inside RequestPermissions, in the order of the given list. Permissions and
 * SetPermissions share one process-wide slot that is filled on first use.
 */
#include "platform/device/DevicePermissions.h"

#include <cstdlib>

#include "platform/engine/Debug.h"

namespace Platform::Device {

namespace {

std::shared_ptr<IDevicePermissions>& InstalledDevicePermissions() {
  static std::shared_ptr<IDevicePermissions> permissions;
  return permissions;
}

// Trims spaces around each name and drops empty ones; the set folds duplicates. " a, b,,a" gives
// {"a", "b"}.
std::set<std::string> SplitList(std::string_view text) {
  std::set<std::string> names;
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    std::string_view name = text.substr(0, comma);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    if (!name.empty()) names.emplace(name);
    // Must come before the remove_prefix below: npos + 1 wraps to 0, so nothing would be removed
    // and the last name would be read forever.
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return names;
}

// A caller may leave a callback unset; its answer is then dropped.
void Answer(const Base::Action<std::string>& callback, const std::string& permission) {
  if (callback) callback(permission);
}

}  // namespace

LocalDevicePermissions::LocalDevicePermissions()
    : notifications_(ParseNotifications(std::getenv(NotificationsSettingName))) {
  // A missing setting leaves grantAll_ at its default, true. A setting that is present but empty
  // gives an empty set and grantAll_ false, so every permission is denied.
  if (const char* text = std::getenv(PermissionsSettingName); text != nullptr) {
    granted_ = SplitList(text);
    grantAll_ = granted_.contains("*");
  }
}

LocalDevicePermissions::LocalDevicePermissions(std::set<std::string> granted, bool grantAll,
                                               NotificationPermission notifications)
    : granted_(std::move(granted)), grantAll_(grantAll), notifications_(notifications) {}

bool LocalDevicePermissions::IsPermissionGranted(std::string_view permission) {
  return grantAll_ || granted_.contains(std::string(permission));
}

void LocalDevicePermissions::RequestPermissions(const std::vector<std::string>& permissions,
                                                const PermissionCallbacks& callbacks) {
  for (const std::string& permission : permissions) {
    // Recorded before the answer, so a callback that looks at Requests() already finds this
    // permission there.
    requests_.push_back(permission);
    const bool granted = IsPermissionGranted(permission);
    Debug::Log("Device: permission " + permission + " asked for, " +
               (granted ? "granted" : "denied") + " by the " + PermissionsSettingName + " setting");
    Answer(granted ? callbacks.PermissionGranted : callbacks.PermissionDenied, permission);
  }
}

void LocalDevicePermissions::OpenAppNotificationSettings(std::string_view packageName) {
  ++settingsRequests_;
  Debug::Log("Device: the notification settings of " + std::string(packageName) +
             " were asked for; this platform has none to open");
}

NotificationPermission LocalDevicePermissions::ParseNotifications(const char* text) {
  // Only a missing setting gives the default silently. The match is exact, so "Denied" or an empty
  // text ends at the error below and still answers Allowed.
  if (text == nullptr) return NotificationPermission::Allowed;
  const std::string_view value(text);
  if (value == "allowed") return NotificationPermission::Allowed;
  if (value == "denied") return NotificationPermission::Denied;
  if (value == "not-determined") return NotificationPermission::NotDetermined;
  Debug::LogError(std::string(NotificationsSettingName) +
                  " must be \"allowed\", \"denied\" or \"not-determined\"; the device answers "
                  "\"allowed\"");
  return NotificationPermission::Allowed;
}

void RecordingDevicePermissions::RequestPermissions(const std::vector<std::string>& permissions,
                                                    const PermissionCallbacks& callbacks) {
  for (const std::string& permission : permissions) {
    Requests.push_back(permission);
    // Granted takes precedence over AnswerOtherwise. A Granted answer that comes from
    // AnswerOtherwise does not add the name to the set, so IsPermissionGranted keeps returning
    // false for it.
    if (Granted.contains(permission)) {
      Answer(callbacks.PermissionGranted, permission);
    } else if (AnswerOtherwise == PermissionAnswer::DeniedAndDontAskAgain) {
      Answer(callbacks.PermissionDeniedAndDontAskAgain, permission);
    } else {
      Answer(AnswerOtherwise == PermissionAnswer::Granted ? callbacks.PermissionGranted
                                                          : callbacks.PermissionDenied,
             permission);
    }
  }
}

IDevicePermissions& Permissions() {
  std::shared_ptr<IDevicePermissions>& permissions = InstalledDevicePermissions();
  if (!permissions) permissions = std::make_shared<LocalDevicePermissions>();
  return *permissions;
}

std::shared_ptr<IDevicePermissions> SetPermissions(
    std::shared_ptr<IDevicePermissions> permissions) {
  // Null if Permissions() was never called and nothing was installed; the caller then holds no
  // object to use.
  std::shared_ptr<IDevicePermissions> previous = std::move(InstalledDevicePermissions());
  InstalledDevicePermissions() =
      permissions ? std::move(permissions) : std::make_shared<LocalDevicePermissions>();
  return previous;
}

}  // namespace Platform::Device
