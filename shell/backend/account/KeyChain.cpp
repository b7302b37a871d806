/*
 * Keeps a text in a file inside a package's data folder; the name given to KeyChain is joined to
 * PackagePrefix to form the package name. Reads and writes both take their path from
 * GetSharedFilePath, which checks the names before asking the package manager for the folder. When
 * it yields no path, a read gives an empty text and a write gives false.
 */
#include "shell/backend/account/KeyChain.h"

#include <exception>
#include <system_error>

#include "base/File.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/storage/AtomicFile.h"
#include "platform/device/PackageManager.h"

namespace Velmoor::Rarerar::Account {

using Quarn::LogUtil;

std::string KeyChain::GetSharedString(const std::string& name) {
  LogUtil::Log("GetSharedString " + name);
  return AndroidSharedDataAccessor::GetSharedString(std::string(PackagePrefix) + name, FileName);
}

bool KeyChain::SetSharedString(const std::string& name, const std::string& value) {
  // The value stays out of the log: it identifies the device.
  LogUtil::Log("SetSharedString " + name + " " + (value.empty() ? "(empty)" : "(set)"));
  return AndroidSharedDataAccessor::SetSharedString(std::string(PackagePrefix) + name, value);
}

std::optional<std::filesystem::path> AndroidSharedDataAccessor::GetSharedFilePath(
    std::string_view packageName, std::string_view fileName) {
  if (!Platform::Device::IsValidPackageId(packageName)) {
    LogUtil::LogError("[AndroidSharedDataAccessor] refused the malformed package name '" +
                      std::string(packageName) + "'");
    return std::nullopt;
  }
  // The name must be a single path component: an empty one or "." would give the folder itself,
  // and ".." or a '/' could lead out of it.
  if (fileName.empty() || fileName.find('/') != std::string_view::npos || fileName == "." ||
      fileName == "..") {
    LogUtil::LogError("[AndroidSharedDataAccessor] refused the file name '" +
                      std::string(fileName) + "'");
    return std::nullopt;
  }
  try {
    const std::optional<std::filesystem::path> folder =
        Platform::Device::PackageManager().GetApplicationDataFolder(packageName);
    if (!folder) return std::nullopt;  // not installed
    // Only the path is built here; neither the "files" folder nor the file has to exist.
    return *folder / "files" / std::string(fileName);
  } catch (const std::exception& e) {
    LogUtil::LogError("[AndroidSharedDataAccessor] " + std::string(packageName) + ": " + e.what());
    return std::nullopt;
  }
}

std::string AndroidSharedDataAccessor::GetSharedString(std::string_view packageName,
                                                       std::string_view fileName) {
  const std::optional<std::filesystem::path> path = GetSharedFilePath(packageName, fileName);
  if (!path) return {};
  std::error_code error;
  // The overload with an error code does not throw, so a missing file gives an empty text without
  // a log entry. Callers cannot tell that from a file that is empty.
  if (!std::filesystem::is_regular_file(*path, error)) return {};
  const std::optional<std::string> text = Base::File::ReadAllText(*path);
  if (!text) {
    LogUtil::LogError("[AndroidSharedDataAccessor] cannot read " + path->string());
    return {};
  }
  return *text;
}

bool AndroidSharedDataAccessor::SetSharedString(std::string_view packageName,
                                                const std::string& value) {
  // The file name is the one KeyChain::GetSharedString reads, so both sides must keep using the
  // same constant.
  const std::optional<std::filesystem::path> path =
      GetSharedFilePath(packageName, KeyChain::FileName);
  if (!path) return false;
  try {
    // The folder may not exist before the first write; one that already exists is no error. A
    // failure throws and becomes false below.
    std::filesystem::create_directories(path->parent_path());
    Quarn::Storage::AtomicFile::WriteAllText(path->string(), value);
    return true;
  } catch (const std::exception& e) {
    LogUtil::LogError("[AndroidSharedDataAccessor] cannot write " + path->string() + ": " +
                      e.what());
    return false;
  }
}

}  // namespace Velmoor::Rarerar::Account
