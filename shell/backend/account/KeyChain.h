#pragma once
// A text store shared between the maker's apps. On this platform a name's text is the file
// "shared" in the data folder of the package "com.brisola." + name, found through the package
// manager (AndroidSharedDataAccessor). Values are not logged: they may identify the device.
// Never throws: a missing package or file reads empty, a failed write gives false.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Velmoor::Rarerar::Account {

struct KeyChain {
  static constexpr std::string_view PackagePrefix = "com.brisola.";
  static constexpr std::string_view FileName = "shared";

  static std::string GetSharedString(const std::string& name);
  static bool SetSharedString(const std::string& name, const std::string& value);
};

struct AndroidSharedDataAccessor {
  // The package's data folder with "files" and the file name; none (logged unless the package
  // is simply not installed, or the id is malformed) when the package manager has no folder.
  static std::optional<std::filesystem::path> GetSharedFilePath(std::string_view packageName,
                                                                std::string_view fileName);
  // The whole file; empty when there is no path, no file, or it cannot be read (logged).
  static std::string GetSharedString(std::string_view packageName, std::string_view fileName);
  // Writes the file "shared" whole (its folder made first); false without a path or when the
  // write fails (logged).
  static bool SetSharedString(std::string_view packageName, const std::string& value);
};

}  // namespace Velmoor::Rarerar::Account
