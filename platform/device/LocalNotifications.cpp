/*
 * Keeps the scheduled notifications in a JSON file that serves as the only copy: sending reads the
 * whole list, appends one entry and writes it all back, and cancelling writes an empty list.
 * Channels and the id counter live in the object alone and do not outlast it. The test fake does
 * the same work in memory. LocalNotifications creates the file-backed object on first use unless
 * SetLocalNotifications put another in its place.
 */
#include "platform/device/LocalNotifications.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "base/File.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace Platform::Device {

namespace {

std::shared_ptr<ILocalNotifications>& InstalledLocalNotifications() {
  static std::shared_ptr<ILocalNotifications> notifications;
  return notifications;
}

// The keys must stay the same as those FromJson reads, or files already written stop loading.
nlohmann::json ToJson(const LocalNotification& notification) {
  return {{"title", notification.Title},
          {"text", notification.Text},
          {"fireTimeUnixMs", notification.FireTime.ToUnixTimeMilliseconds()},
          {"smallIcon", notification.SmallIcon},
          {"largeIcon", notification.LargeIcon},
          {"channel", notification.ChannelId}};
}

// A missing key or a value of the wrong type throws here. Scheduled catches it, so one bad entry
// sets the whole file aside, not just that entry.
LocalNotification FromJson(const nlohmann::json& json) {
  LocalNotification notification;
  notification.Title = json.at("title").get<std::string>();
  notification.Text = json.at("text").get<std::string>();
  notification.FireTime =
      Base::DateTime::FromUnixTimeMilliseconds(json.at("fireTimeUnixMs").get<std::int64_t>());
  notification.SmallIcon = json.at("smallIcon").get<std::string>();
  notification.LargeIcon = json.at("largeIcon").get<std::string>();
  notification.ChannelId = json.at("channel").get<std::string>();
  return notification;
}

}  // namespace

std::filesystem::path FileLocalNotifications::FilePath() {
  return Application::PersistentDataPath() / FileName;
}

// Registering a known Id again overwrites that channel in place, so channels_ holds one entry per
// Id.
void FileLocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  for (NotificationChannel& known : channels_)
    if (known.Id == channel.Id) {
      known = channel;
      return;
    }
  channels_.push_back(channel);
  Debug::Log("Device: notification channel \"" + channel.Id + "\" registered");
}

std::int32_t FileLocalNotifications::SendNotification(const LocalNotification& notification,
                                                      const std::string& channelId) {
  // Read afresh each time, so entries left by an earlier run of the app are kept and the new one
  // goes after them.
  std::vector<LocalNotification> scheduled = Scheduled();
  LocalNotification sent = notification;
  // The channelId argument replaces whatever ChannelId the caller's notification carried.
  sent.ChannelId = channelId;
  scheduled.push_back(std::move(sent));
  Write(scheduled);
  Debug::Log("Device: a local notification is scheduled for " +
             notification.FireTime.ToString("yyyy-MM-dd HH:mm") + " UTC on \"" + channelId + "\"");
  // The first call on an object returns 1, the next 2. The id is not stored in the file.
  return nextId_++;
}

void FileLocalNotifications::CancelAllNotifications() {
  // Leaves a file holding an empty array; the file is not deleted.
  Write({});
  Debug::Log("Device: every local notification of the app was cancelled");
}

std::vector<LocalNotification> FileLocalNotifications::Scheduled() const {
  const std::filesystem::path path = FilePath();
  std::error_code error;
  // No file yet is the normal first-run state, so it gives an empty list without an error in the
  // log.
  if (!std::filesystem::exists(path, error)) return {};
  const std::optional<std::string> text = Base::File::ReadAllText(path);
  std::vector<LocalNotification> notifications;
  try {
    // Thrown only to reach the handler below, so an unreadable file, broken JSON, a value that is
    // no array and a bad entry all end the same way.
    if (!text) throw std::runtime_error("the file cannot be read");
    const nlohmann::json json = nlohmann::json::parse(*text);
    if (!json.is_array()) throw std::runtime_error("it holds no list");
    for (const nlohmann::json& item : json) notifications.push_back(FromJson(item));
  } catch (const std::exception& e) {
    // Kept aside for a look, not overwritten.
    std::filesystem::rename(path, path.string() + ".bad", error);
    Debug::LogError("Device: " + path.string() + " is no list of notifications (" + e.what() +
                    "); kept as .bad, it counts as empty");
    return {};
  }
  return notifications;
}

void FileLocalNotifications::Write(const std::vector<LocalNotification>& notifications) const {
  nlohmann::json json = nlohmann::json::array();
  for (const LocalNotification& notification : notifications) json.push_back(ToJson(notification));
  const std::filesystem::path path = FilePath();
  // Written beside and renamed, so a crash mid-write leaves the previous list whole.
  const std::filesystem::path temporary = path.string() + ".tmp";
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  {
    // The inner scope closes the stream, and so flushes its buffer, before the rename below moves
    // the file into place.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << json.dump(1);
    if (!out) {
      Debug::LogError("Device: " + temporary.string() + " cannot be written");
      return;
    }
  }
  // The error_code overload reports failure without throwing; it also overwrites what
  // create_directories left in error.
  std::filesystem::rename(temporary, path, error);
  if (error)
    Debug::LogError("Device: " + path.string() + " cannot be replaced: " + error.message());
}

void RecordingLocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  Channels.push_back(channel);
  Calls.push_back("channel " + channel.Id);
}

std::int32_t RecordingLocalNotifications::SendNotification(const LocalNotification& notification,
                                                           const std::string& channelId) {
  LocalNotification sent = notification;
  sent.ChannelId = channelId;
  Notifications.push_back(std::move(sent));
  Calls.push_back("send " + notification.Title);
  // The id is the list's size after adding: two sends give 1 and 2, and after a cancel the next
  // send gives 1 again.
  return static_cast<std::int32_t>(Notifications.size());
}

void RecordingLocalNotifications::CancelAllNotifications() {
  // Calls is left alone, so a test can still see what was sent before the cancel.
  Notifications.clear();
  Calls.emplace_back("cancel all");
}

ILocalNotifications& LocalNotifications() {
  std::shared_ptr<ILocalNotifications>& notifications = InstalledLocalNotifications();
  if (!notifications) notifications = std::make_shared<FileLocalNotifications>();
  return *notifications;
}

std::shared_ptr<ILocalNotifications> SetLocalNotifications(
    std::shared_ptr<ILocalNotifications> notifications) {
  // Moving out empties the slot, which the next statement always refills.
  std::shared_ptr<ILocalNotifications> previous = std::move(InstalledLocalNotifications());
  InstalledLocalNotifications() =
      notifications ? std::move(notifications) : std::make_shared<FileLocalNotifications>();
  return previous;
}

}  // namespace Platform::Device
