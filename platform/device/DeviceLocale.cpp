/*
 * Resolves the locale on every call: an override from SetLocale wins, otherwise the environment is
 * read and normalized. The mutex guards the override alone.
 */
#include "platform/device/DeviceLocale.h"

#include <cstdlib>
#include <mutex>
#include <optional>

namespace Platform::Device {
namespace {

std::mutex gMutex;
std::optional<std::string> gOverride;

std::string SystemLocale() {
  // The order is the priority: LC_ALL beats LANG. A variable set to an empty string is passed over
  // like a missing one.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

}  // namespace

std::string DeviceLocale::Normalize(std::string_view locale) {
  // Cutting comes before the comparison, so "C.UTF-8" becomes "C" and gives "en".
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (locale.empty() || locale == "C" || locale == "POSIX") return "en";
  std::string identifier(locale);
  for (char& c : identifier) {
    if (c == '_') c = '-';
  }
  return identifier;
}

std::string DeviceLocale::LocaleIdentifier() {
  {
    std::lock_guard lock(gMutex);
    if (gOverride) return *gOverride;
  }
  return Normalize(SystemLocale());
}

std::string DeviceLocale::LanguageCode() {
  const std::string identifier = LocaleIdentifier();
  // Without a "-" find returns npos and the whole identifier stays: "en" gives "en".
  return identifier.substr(0, identifier.find('-'));
}

void DeviceLocale::SetLocale(std::string_view locale) {
  std::lock_guard lock(gMutex);
  if (locale.empty()) {
    gOverride.reset();
  } else {
    gOverride = Normalize(locale);
  }
}

}  // namespace Platform::Device
