/*
 * Answers questions about other packages from a JSON settings file in the data folder, and records
 * launches instead of performing them. Every lookup goes through ReadPackage, which checks the id
 * and reads the file again, so an edit to the file counts from the next call on. The test fake
 * answers from its Installed map with the same rules for launching. PackageManager and
 * SetPackageManager manage the shared instance.
 */
#include "platform/device/PackageManager.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace Platform::Device {

namespace {

std::shared_ptr<IPackageManager>& InstalledPackageManager() {
  static std::shared_ptr<IPackageManager> manager;
  return manager;
}

std::filesystem::path SettingsPath() {
  return Application::PersistentDataPath() / LocalPackageManager::SettingsFile;
}

// The package's entry of the settings file; none when the package is not listed.
std::optional<nlohmann::json> ReadPackage(std::string_view packageId) {
  // Checked first because GetApplicationDataFolder uses the id as a folder name; an id with a
  // slash or an empty segment such as ".." is refused before that.
  if (!IsValidPackageId(packageId)) {
    Debug::LogError("[PackageManager] refused the malformed package id '" + std::string(packageId) +
                    "'");
    return std::nullopt;
  }
  const std::filesystem::path path = SettingsPath();
  std::error_code error;
  // Without a settings file no package is installed; this is not logged as an error.
  if (!std::filesystem::exists(path, error)) return std::nullopt;
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions turned off, broken JSON gives a discarded value. That is no object, so the
  // check below reports it too.
  const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
  if (!json.is_object() || (json.contains("packages") && !json["packages"].is_object())) {
    Debug::LogError("[PackageManager] " + path.string() +
                    " is not an object with \"packages\"; no package counts as installed");
    return std::nullopt;
  }
  // An object without "packages" is accepted and simply lists nothing.
  if (!json.contains("packages")) return std::nullopt;
  const auto found = json["packages"].find(std::string(packageId));
  if (found == json["packages"].end()) return std::nullopt;
  if (!found->is_object()) {
    Debug::LogError("Device: the entry of " + std::string(packageId) + " in " + path.string() +
                    " is not an object; the package counts as not installed");
    return std::nullopt;
  }
  return *found;
}

// A value that is not a JSON boolean counts as missing: "launchable": "false", written as a
// string, gives the fallback true.
bool Flag(const nlohmann::json& entry, const char* name, bool fallback) {
  const auto found = entry.find(name);
  return found != entry.end() && found->is_boolean() ? found->get<bool>() : fallback;
}

}  // namespace

// Needs two or more segments joined by dots, each starting with a letter and then made of ASCII
// letters, digits or "_". "com.example_1" passes; "com" has one segment and "com.1app" starts one
// with a digit, so both fail.
bool IsValidPackageId(std::string_view packageId) {
  int segments = 0;
  std::size_t start = 0;
  // The "<=" lets an empty last segment be seen: for "com.app." start reaches 8, the size, and the
  // empty segment is refused. An empty id fails the same way.
  while (start <= packageId.size()) {
    const std::size_t dot = packageId.find('.', start);
    const std::string_view segment = packageId.substr(
        start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    if (segment.empty() || !std::isalpha(static_cast<unsigned char>(segment.front()))) return false;
    for (char c : segment) {
      const auto u = static_cast<unsigned char>(c);
      // The unsigned cast keeps the argument in the range the ctype functions accept, and the 0x80
      // test shuts out letters that a locale might add.
      if (u >= 0x80 || (!std::isalnum(u) && c != '_')) return false;
    }
    ++segments;
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return segments >= 2;
}

std::optional<std::filesystem::path> LocalPackageManager::GetApplicationDataFolder(
    std::string_view packageId) {
  const std::optional<nlohmann::json> entry = ReadPackage(packageId);
  if (!entry) return std::nullopt;
  const auto folder = entry->find("dataFolder");
  // A "dataFolder" that is not a string is ignored and the default folder is used, for example
  // device/packages/com.example.app under the data folder. Whether the folder exists is not
  // checked.
  if (folder != entry->end() && folder->is_string())
    return std::filesystem::path(folder->get<std::string>());
  return Application::PersistentDataPath() / "device" / "packages" / std::string(packageId);
}

std::optional<LaunchIntent> LocalPackageManager::GetLaunchIntentForPackage(
    std::string_view packageId) {
  const std::optional<nlohmann::json> entry = ReadPackage(packageId);
  // A listed package is launchable unless its entry says false.
  if (!entry || !Flag(*entry, "launchable", true)) return std::nullopt;
  return LaunchIntent{std::string(packageId)};
}

void LocalPackageManager::StartActivity(const LaunchIntent& intent) {
  const std::optional<nlohmann::json> entry = ReadPackage(intent.PackageId);
  // Only a listed package can fail to start; an unlisted one is recorded as started. The throw
  // comes before the recording, so started_ holds no failed launches.
  if (entry && Flag(*entry, "launchFails", false))
    throw PackageManagerError("Unable to start " + intent.PackageId);
  started_.push_back(intent.PackageId);
  Debug::Log("Device: " + intent.PackageId + " was started; this platform opens no other app");
}

std::optional<std::filesystem::path> RecordingPackageManager::GetApplicationDataFolder(
    std::string_view packageId) {
  // Recorded before the lookup, so questions about packages that are not installed are kept as
  // well.
  Queried.emplace_back(packageId);
  const auto found = Installed.find(packageId);
  if (found == Installed.end()) return std::nullopt;
  return found->second.DataFolder;
}

std::optional<LaunchIntent> RecordingPackageManager::GetLaunchIntentForPackage(
    std::string_view packageId) {
  Queried.emplace_back(packageId);
  const auto found = Installed.find(packageId);
  if (found == Installed.end() || !found->second.Launchable) return std::nullopt;
  return LaunchIntent{std::string(packageId)};
}

void RecordingPackageManager::StartActivity(const LaunchIntent& intent) {
  const auto found = Installed.find(intent.PackageId);
  // As in LocalPackageManager, a failing start throws before it reaches Started.
  if (found != Installed.end() && found->second.LaunchFails)
    throw PackageManagerError("Unable to start " + intent.PackageId);
  Started.push_back(intent.PackageId);
}

IPackageManager& PackageManager() {
  std::shared_ptr<IPackageManager>& manager = InstalledPackageManager();
  if (!manager) manager = std::make_shared<LocalPackageManager>();
  return *manager;
}

std::shared_ptr<IPackageManager> SetPackageManager(std::shared_ptr<IPackageManager> manager) {
  // Null if no manager was created yet; giving that null back to SetPackageManager installs a new
  // LocalPackageManager.
  std::shared_ptr<IPackageManager> previous = std::move(InstalledPackageManager());
  InstalledPackageManager() =
      manager ? std::move(manager) : std::make_shared<LocalPackageManager>();
  return previous;
}

}  // namespace Platform::Device
