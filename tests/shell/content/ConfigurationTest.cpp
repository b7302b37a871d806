#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/content/LocalizationConfig.h"
#include "shell/content/LocalizedMusicVolumes.h"

namespace Velmoor::App::Testing {
namespace {

TEST(LocalizedMusicVolumes, TheVolumeOfALanguageOrTheDefault) {
  LocalizedMusicVolumes volumes;
  volumes._volumes = {{"English", 0.6f}, {"German", 0.8f}, {"English", 0.1f}};
  EXPECT_FLOAT_EQ(volumes.GetLocalizedVolume(std::string("English")), 0.6f);
  EXPECT_FLOAT_EQ(volumes.GetLocalizedVolume(std::string("english")), 1.0f);  // case counts
  EXPECT_FLOAT_EQ(volumes.GetLocalizedVolume(std::vector<std::string>{"English", "French"}), 0.6f);
  EXPECT_FLOAT_EQ(volumes.GetLocalizedVolume(std::vector<std::string>{}), 1.0f);
  volumes._defaultVolume = 0.5f;
  EXPECT_FLOAT_EQ(volumes.GetLocalizedVolume(std::vector<std::string>{"German"}), 0.5f);
}

TEST(LocalizationConfig, EnabledLanguagesAndTheirCodes) {
  LocalizationConfig config;
  config.Localizations = {{"English", "en", true, {}},
                          {"Empty", "xx", true, {}},
                          {"German", "de", false, {}},
                          {"French", "fr", true, {}},
                          {"German", "de", true, {}}};
  EXPECT_TRUE(config.IsLanguageEnabled("English"));
  EXPECT_FALSE(config.IsLanguageEnabled("German"));  // the first one counts
  EXPECT_FALSE(config.IsLanguageEnabled("Klingon"));
  EXPECT_EQ(config.GetIOSBuildLocalizations(), (std::vector<std::string>{"en", "fr", "de"}));
}

}  // namespace
}  // namespace Velmoor::App::Testing
