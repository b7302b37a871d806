#pragma once
// Records of the platform settings read by the level navigation, the wagon auto-loader and the
// local notifications.

#include <cstdint>
#include <vector>

namespace Velmoor::Rarerar::Account {

struct NavigationSettings {
  std::int32_t ReturnOnLoadingRadius = 0;  // "returnOnLoadingRadius"
  bool LoadingOnNextPrevious = false;      // "loadingOnNextPrevious"
  bool LoadingOnClick = false;             // "loadingOnClick"
  float FadeInOutTime = 0;                 // "fadeInOutTime", seconds
  float MinLoadingScreenTime = 0;          // "minLoadingScreenTime", seconds

  bool operator==(const NavigationSettings&) const = default;
};

struct WagonAutoLoadSettings {
  enum class Mode : std::int32_t { Disabled = 0, Enabled = 1 };
  Mode CurrentMode = Mode::Disabled;  // "mode"

  bool operator==(const WagonAutoLoadSettings&) const = default;
};

struct NotificationSettings {
  std::vector<std::int32_t> SendNotificationAfterOfflineMin;  // "sendNotificationAfterOfflineMin"

  bool operator==(const NotificationSettings&) const = default;
};

}  // namespace Velmoor::Rarerar::Account
