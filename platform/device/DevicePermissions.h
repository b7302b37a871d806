#pragma once
// Runtime permissions and notification settings, behind an interface: a phone asks its user and
// remembers the answers. This platform has no such system, so the stand-in
// (LocalDevicePermissions) answers from its settings and records every request:
//   FUNVALE_DEVICE_PERMISSIONS    the granted permissions, comma-separated ("*": all; missing:
//                                 all, as a desktop asks nobody); a request for another one is
//                                 denied
//   FUNVALE_DEVICE_NOTIFICATIONS  "allowed" (missing), "denied" or "not-determined"
// A request for the app's notification settings has nothing to open here: it is recorded and
// logged. Tests install a RecordingDevicePermissions. Main thread only.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/Delegate.h"

namespace Platform::Device {

enum class PermissionAnswer { Granted, Denied, DeniedAndDontAskAgain };
enum class NotificationPermission { NotDetermined, Denied, Allowed };

// What a permission request reports, per permission, each with the permission's name.
struct PermissionCallbacks {
  Base::Action<std::string> PermissionGranted;
  Base::Action<std::string> PermissionDenied;
  Base::Action<std::string> PermissionDeniedAndDontAskAgain;
};

class IDevicePermissions {
 public:
  virtual ~IDevicePermissions() = default;
  virtual bool IsPermissionGranted(std::string_view permission) = 0;
  // Answers each permission through the callbacks (at once or later, on the main thread).
  virtual void RequestPermissions(const std::vector<std::string>& permissions,
                                  const PermissionCallbacks& callbacks) = 0;
  virtual NotificationPermission NotificationPermissionState() = 0;
  // Opens the system's notification settings of the app `packageName`.
  virtual void OpenAppNotificationSettings(std::string_view packageName) = 0;
};

class LocalDevicePermissions final : public IDevicePermissions {
 public:
  static constexpr const char* PermissionsSettingName = "FUNVALE_DEVICE_PERMISSIONS";
  static constexpr const char* NotificationsSettingName = "FUNVALE_DEVICE_NOTIFICATIONS";

  // From the settings.
  LocalDevicePermissions();
  LocalDevicePermissions(std::set<std::string> granted, bool grantAll,
                         NotificationPermission notifications);

  bool IsPermissionGranted(std::string_view permission) override;
  void RequestPermissions(const std::vector<std::string>& permissions,
                          const PermissionCallbacks& callbacks) override;
  NotificationPermission NotificationPermissionState() override { return notifications_; }
  void OpenAppNotificationSettings(std::string_view packageName) override;

  // Every permission asked for, in order.
  const std::vector<std::string>& Requests() const noexcept { return requests_; }
  int SettingsRequests() const noexcept { return settingsRequests_; }

  // A setting's text as its answer; bad text logs an error and gives the default.
  static NotificationPermission ParseNotifications(const char* text);

 private:
  std::set<std::string> granted_;
  bool grantAll_ = true;
  NotificationPermission notifications_ = NotificationPermission::Allowed;
  std::vector<std::string> requests_;
  int settingsRequests_ = 0;
};

// A fake for tests: answers from its fields and records what it was asked.
class RecordingDevicePermissions final : public IDevicePermissions {
 public:
  bool IsPermissionGranted(std::string_view permission) override {
    return Granted.contains(std::string(permission));
  }
  void RequestPermissions(const std::vector<std::string>& permissions,
                          const PermissionCallbacks& callbacks) override;
  NotificationPermission NotificationPermissionState() override { return Notifications; }
  void OpenAppNotificationSettings(std::string_view packageName) override {
    SettingsRequests.emplace_back(packageName);
  }

  std::set<std::string> Granted;
  // The answer to a request for a permission not granted.
  PermissionAnswer AnswerOtherwise = PermissionAnswer::Denied;
  NotificationPermission Notifications = NotificationPermission::Allowed;
  std::vector<std::string> Requests;
  std::vector<std::string> SettingsRequests;
};

// The device the app asks: a LocalDevicePermissions until replaced.
IDevicePermissions& Permissions();
// Installs `permissions` (none installs a fresh LocalDevicePermissions) and returns the one it
// replaces.
std::shared_ptr<IDevicePermissions> SetPermissions(std::shared_ptr<IDevicePermissions> permissions);

}  // namespace Platform::Device
