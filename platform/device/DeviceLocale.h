#pragma once
// The device's locale as the system reports it: the full identifier, language and region joined
// by "-" ("pt-BR"), and the language code ("pt"). Read from LC_ALL, LC_MESSAGES or LANG
// ("pt_BR.UTF-8" gives "pt-BR"; "C", "POSIX" or nothing set give "en"). Tests set it instead.

#include <string>
#include <string_view>

namespace Platform::Device {

struct DeviceLocale {
  static std::string LocaleIdentifier();
  static std::string LanguageCode();
  // A locale name in either form ("pt_BR.UTF-8", "pt-BR"); empty goes back to the system's.
  static void SetLocale(std::string_view locale);
  // "pt_BR.UTF-8@euro" as "pt-BR"; "en" for an empty, "C" or "POSIX" name.
  static std::string Normalize(std::string_view locale);
};

}  // namespace Platform::Device
