#pragma once
// The system's package manager as the app reaches it: the data folder of another installed
// package (the maker's apps share a small file there), the launch entry of a package and its
// start. Here no other app is installed, so the stand-in (LocalPackageManager) answers from a
// settings file, "device/packages.json" in the persistent data folder, read again at each call:
//
//   {"packages": {"com.brisola.stories": {"dataFolder": "/path",   (default: device/packages/<id>)
//                                         "launchable": true,      (default true: has an entry)
//                                         "launchFails": false}}}  (the start raises an error)
//
// A package missing from the file is not installed; a file that is not such an object is logged
// as an error and counts as empty. A package id that is not a well-formed package name
// (dot-separated segments of letters, digits and "_", each starting with a letter; at least two)
// is refused before anything is looked up, so no id can lead outside the packages' folders.
// A start is recorded and logged instead of opening anything.
// Tests install a RecordingPackageManager. Main thread only.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Device {

// What starts a package's main screen.
struct LaunchIntent {
  std::string PackageId;

  bool operator==(const LaunchIntent&) const = default;
};

// A call the system refused.
class PackageManagerError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class IPackageManager {
 public:
  virtual ~IPackageManager() = default;
  // The package's own data folder; none when it is not installed.
  virtual std::optional<std::filesystem::path> GetApplicationDataFolder(
      std::string_view packageId) = 0;
  // None when the package is not installed or has no launch entry.
  virtual std::optional<LaunchIntent> GetLaunchIntentForPackage(std::string_view packageId) = 0;
  // Throws PackageManagerError when the system refuses.
  virtual void StartActivity(const LaunchIntent& intent) = 0;
};

class LocalPackageManager final : public IPackageManager {
 public:
  static constexpr std::string_view SettingsFile = "device/packages.json";

  std::optional<std::filesystem::path> GetApplicationDataFolder(
      std::string_view packageId) override;
  std::optional<LaunchIntent> GetLaunchIntentForPackage(std::string_view packageId) override;
  void StartActivity(const LaunchIntent& intent) override;

  // Every package started, in order.
  const std::vector<std::string>& Started() const noexcept { return started_; }

 private:
  std::vector<std::string> started_;
};

// A fake for tests: answers from Installed and records what was started.
class RecordingPackageManager final : public IPackageManager {
 public:
  struct Package {
    std::filesystem::path DataFolder;
    bool Launchable = true;
    bool LaunchFails = false;
  };

  std::optional<std::filesystem::path> GetApplicationDataFolder(
      std::string_view packageId) override;
  std::optional<LaunchIntent> GetLaunchIntentForPackage(std::string_view packageId) override;
  void StartActivity(const LaunchIntent& intent) override;

  std::map<std::string, Package, std::less<>> Installed;
  std::vector<std::string> Queried;
  std::vector<std::string> Started;
};

// A well-formed package name.
bool IsValidPackageId(std::string_view packageId);

// The package manager the app asks: a LocalPackageManager until replaced.
IPackageManager& PackageManager();
// Installs `manager` (none installs a fresh LocalPackageManager) and returns the one it replaces.
std::shared_ptr<IPackageManager> SetPackageManager(std::shared_ptr<IPackageManager> manager);

}  // namespace Platform::Device
