#include "platform/device/DeviceBuild.h"

#include <charconv>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Debug.h"

namespace Platform::Device::DeviceBuild {

namespace {

std::optional<int>& Level() {
  static std::optional<int> level;
  return level;
}

int FromSetting() {
  const char* text = std::getenv(ApiLevelSettingName);
  if (text == nullptr) return DefaultApiLevel;
  const std::string_view value(text);
  int level = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), level);
  if (error != std::errc() || end != value.data() + value.size() || level < 1) {
    Debug::LogError(std::string(ApiLevelSettingName) +
                    " is not an API level (a whole number, at least 1); the device answers " +
                    std::to_string(DefaultApiLevel));
    return DefaultApiLevel;
  }
  return level;
}

}  // namespace

int ApiLevel() {
  std::optional<int>& level = Level();
  if (!level) level = FromSetting();
  return *level;
}

void SetApiLevel(int level) {
  if (level < 1) {
    Debug::LogError("An API level is at least 1; kept " + std::to_string(ApiLevel()));
    return;
  }
  Level() = level;
}

void ResetApiLevel() { Level().reset(); }

}  // namespace Platform::Device::DeviceBuild
