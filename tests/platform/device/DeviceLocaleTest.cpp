/*
 * Checks how system locale names become identifiers, and that a locale set by hand overrides the
 * system's.
 */
#include "platform/device/DeviceLocale.h"

#include <gtest/gtest.h>

namespace Platform::Device {
namespace {

TEST(DeviceLocale, SystemLocaleNamesBecomeIdentifiersWithARegion) {
  struct Case {
    const char* locale;
    const char* identifier;
  };
  // The parts after the dot and the at sign are dropped and the underscore becomes a hyphen, so
  // pt_BR.UTF-8 gives pt-BR.
  const Case cases[] = {
      {"pt_BR.UTF-8", "pt-BR"},
      {"de_DE@euro", "de-DE"},
      {"pt-BR", "pt-BR"},
      {"ar", "ar"},
      {"C", "en"},
      {"POSIX", "en"},
      {"", "en"},
      {"C.UTF-8", "en"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DeviceLocale::Normalize(c.locale), c.identifier) << c.locale;
}

TEST(DeviceLocale, ASetLocaleStandsInForTheSystemsUntilCleared) {
  DeviceLocale::SetLocale("zh_TW.UTF-8");
  EXPECT_EQ(DeviceLocale::LocaleIdentifier(), "zh-TW");
  EXPECT_EQ(DeviceLocale::LanguageCode(), "zh");
  DeviceLocale::SetLocale("");
  // The system's locale differs between machines, so the two answers are compared with each other.
  EXPECT_EQ(DeviceLocale::LanguageCode(),
            DeviceLocale::LocaleIdentifier().substr(0, DeviceLocale::LocaleIdentifier().find('-')));
}

}  // namespace
}  // namespace Platform::Device
