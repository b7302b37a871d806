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

std::shared_ptr<IPackageManager>& Current() {
  static std::shared_ptr<IPackageManager> manager = std::make_shared<LocalPackageManager>();
  return manager;
}

// The settings file's packages; empty (logged) when the file is not such an object.
nlohmann::json ReadPackages(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return nlohmann::json::object();
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const nlohmann::json settings = nlohmann::json::parse(text.str(), nullptr, false);
  if (!settings.is_object() || !settings.contains("packages") ||
      !settings["packages"].is_object()) {
    Debug::LogError("[PackageManager] " + file.string() +
                    " is not an object with \"packages\"; no package counts as installed");
    return nlohmann::json::object();
  }
  return settings["packages"];
}

}  // namespace

bool IsValidPackageId(std::string_view packageId) {
  int segments = 0;
  std::size_t start = 0;
  while (start <= packageId.size()) {
    const std::size_t dot = packageId.find('.', start);
    const std::string_view segment = packageId.substr(
        start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    if (segment.empty() || !std::isalpha(static_cast<unsigned char>(segment.front()))) return false;
    for (char c : segment) {
      const auto u = static_cast<unsigned char>(c);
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
  if (!IsValidPackageId(packageId)) {
    Debug::LogError("[PackageManager] refused the malformed package id '" + std::string(packageId) +
                    "'");
    return std::nullopt;
  }
  const std::filesystem::path root = Application::PersistentDataPath();
  const nlohmann::json packages = ReadPackages(root / std::string(SettingsFile));
  const auto found = packages.find(std::string(packageId));
  if (found == packages.end() || !found->is_object()) return std::nullopt;
  if (const auto folder = found->find("dataFolder");
      folder != found->end() && folder->is_string() && !folder->get<std::string>().empty())
    return std::filesystem::path(folder->get<std::string>());
  return root / "device" / "packages" / std::string(packageId);
}

std::optional<std::filesystem::path> RecordingPackageManager::GetApplicationDataFolder(
    std::string_view packageId) {
  Queried.emplace_back(packageId);
  const auto found = Installed.find(packageId);
  if (found == Installed.end()) return std::nullopt;
  return found->second.DataFolder;
}

IPackageManager& PackageManager() { return *Current(); }

std::shared_ptr<IPackageManager> SetPackageManager(std::shared_ptr<IPackageManager> manager) {
  std::shared_ptr<IPackageManager> old = Current();
  Current() = manager ? std::move(manager) : std::make_shared<LocalPackageManager>();
  return old;
}

}  // namespace Platform::Device
