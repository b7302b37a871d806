#pragma once
// The system's package manager as the app reaches it: the data folder of another installed
// package (the maker's apps share a small file there). No other app is installed here, so the
// stand-in (LocalPackageManager) answers from a settings file, "device/packages.json" in the
// persistent data folder, read again at each call:
//
//   {"packages": {"com.brisola.idfv_value": {"dataFolder": "/path"}}}
//                                          (default: <data folder>/device/packages/<id>)
//
// A package missing from the file is not installed; a file that is not such an object is logged
// as an error and counts as empty. A package id that is not a well-formed package name
// (dot-separated segments of letters, digits and "_", each starting with a letter; at least two)
// is refused before anything is looked up, so no id can lead outside the packages' folders.
// Tests install a RecordingPackageManager. Main thread only.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Device {

class IPackageManager {
 public:
  virtual ~IPackageManager() = default;
  // The package's own data folder; none when it is not installed.
  virtual std::optional<std::filesystem::path> GetApplicationDataFolder(
      std::string_view packageId) = 0;
};

class LocalPackageManager final : public IPackageManager {
 public:
  static constexpr std::string_view SettingsFile = "device/packages.json";

  std::optional<std::filesystem::path> GetApplicationDataFolder(
      std::string_view packageId) override;
};

// A fake for tests: answers from Installed and records every id asked for.
class RecordingPackageManager final : public IPackageManager {
 public:
  struct Package {
    std::filesystem::path DataFolder;
  };

  std::optional<std::filesystem::path> GetApplicationDataFolder(
      std::string_view packageId) override;

  std::map<std::string, Package, std::less<>> Installed;
  std::vector<std::string> Queried;
};

// A well-formed package name.
bool IsValidPackageId(std::string_view packageId);

// The package manager the app asks: a LocalPackageManager until replaced.
IPackageManager& PackageManager();
// Installs `manager` (none installs a fresh LocalPackageManager) and returns the one it replaces.
std::shared_ptr<IPackageManager> SetPackageManager(std::shared_ptr<IPackageManager> manager);

}  // namespace Platform::Device
