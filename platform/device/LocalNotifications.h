#pragma once
// The device's local notifications: channels, notifications sent to fire at a time, and the
// cancelling of every notification of the app. This platform has no notification tray, so the
// stand-in (FileLocalNotifications) keeps what is scheduled in "local_notifications.json" in the
// data folder (a JSON array of the notifications, in sending order) and logs every call; a
// restart of the app finds them there. Tests install a RecordingLocalNotifications. Main thread
// only.
//
// A file that cannot be read as such a list is logged as an error, kept aside as ".bad" and
// counts as empty. Writes go to a temporary file that replaces the list whole.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/DateTime.h"

namespace Platform::Device {

enum class NotificationImportance : std::int32_t { None = 0, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
  std::string Id;
  std::string Name;
  std::string Description;
  NotificationImportance Importance = NotificationImportance::Default;
  bool EnableLights = false;
  bool EnableVibration = false;
  bool CanShowBadge = false;
  bool CanBypassDnd = false;

  bool operator==(const NotificationChannel&) const = default;
};

struct LocalNotification {
  std::string Title;
  std::string Text;
  // When the device shows it, UTC.
  Base::DateTime FireTime;
  std::string SmallIcon;
  std::string LargeIcon;
  std::string ChannelId;

  bool operator==(const LocalNotification&) const = default;
};

class ILocalNotifications {
 public:
  virtual ~ILocalNotifications() = default;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Returns the notification's id on the device.
  virtual std::int32_t SendNotification(const LocalNotification& notification,
                                        const std::string& channelId) = 0;
  virtual void CancelAllNotifications() = 0;
  // What is scheduled now, in sending order.
  virtual std::vector<LocalNotification> Scheduled() const = 0;
};

class FileLocalNotifications final : public ILocalNotifications {
 public:
  static constexpr const char* FileName = "local_notifications.json";

  void RegisterChannel(const NotificationChannel& channel) override;
  std::int32_t SendNotification(const LocalNotification& notification,
                                const std::string& channelId) override;
  void CancelAllNotifications() override;
  std::vector<LocalNotification> Scheduled() const override;

  // The file in the current data folder.
  static std::filesystem::path FilePath();

 private:
  void Write(const std::vector<LocalNotification>& notifications) const;

  std::vector<NotificationChannel> channels_;
  std::int32_t nextId_ = 1;
};

// A fake for tests: keeps the channels and notifications in memory and records the calls
// ("channel Funvale", "send <title>", "cancel all").
class RecordingLocalNotifications final : public ILocalNotifications {
 public:
  void RegisterChannel(const NotificationChannel& channel) override;
  std::int32_t SendNotification(const LocalNotification& notification,
                                const std::string& channelId) override;
  void CancelAllNotifications() override;
  std::vector<LocalNotification> Scheduled() const override { return Notifications; }

  std::vector<NotificationChannel> Channels;
  std::vector<LocalNotification> Notifications;
  std::vector<std::string> Calls;
};

// The facility the app uses: a FileLocalNotifications until replaced.
ILocalNotifications& LocalNotifications();
// Installs `notifications` (none: a fresh FileLocalNotifications) and returns the one it replaces.
std::shared_ptr<ILocalNotifications> SetLocalNotifications(
    std::shared_ptr<ILocalNotifications> notifications);

}  // namespace Platform::Device
