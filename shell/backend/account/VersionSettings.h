#pragma once
// Records of the server settings about the app's versions and prompt windows.

#include <cstdint>
#include <string>

namespace Velmoor::Rarerar::Account {

// The newest app version in the store.
struct VersionSettings {
  std::int32_t Major = 0;  // "major"
  std::int32_t Minor = 0;  // "minor"
  std::int32_t Patch = 0;  // "patch"

  // Negative, 0 or positive as this version is older than, equal to or newer than `version`
  // (two to four numbers separated by dots; missing or unreadable parts count as 0).
  int CompareToVersion(const std::string& version) const;

  bool operator==(const VersionSettings&) const = default;
};

// Whether a prompt window may be shown and how many sessions lie between two showings.
struct WindowShowBaseSettings {
  bool Enabled = false;                  // "enabled"
  std::int32_t SessionsBetweenShow = 0;  // "sessionsBetweenShow"

  bool operator==(const WindowShowBaseSettings&) const = default;
};

struct LoginProposalShowSettings : WindowShowBaseSettings {
  std::string OldUserVersion;       // "oldUserVersion"
  std::string OldUserVersionLogic;  // "oldUserVersionLogic": "HideWindow" or "ShowClose"

  bool operator==(const LoginProposalShowSettings&) const = default;
};

}  // namespace Velmoor::Rarerar::Account
