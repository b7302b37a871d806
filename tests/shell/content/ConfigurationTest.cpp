/*
 * Checks the content configuration in two ways: small hand-filled objects pin down the lookup and
 * validation rules, and the shipped configuration is read from the content directory. The volume
 * and language tests need nothing but the object itself, while the difficulty test runs on the
 * engine fixture because its levels are created as ScriptableObject instances. The shipped part
 * has to register the modules and set the resource root before it first asks for the
 * configuration.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <filesystem>

#include "app/Modules.h"
#include "base/Errors.h"
#include "base/reflection/Registry.h"
#include "platform/assets/Resources.h"
#include "platform/testing/EngineTest.h"
#include "shell/content/BundledGameContent.h"
#include "shell/content/Difficulty.h"
#include "shell/content/FunvaleConfig.h"
#include "shell/content/LocalizationConfig.h"
#include "shell/content/LocalizedMusicVolumes.h"

namespace Velmoor::App::Testing {
namespace {

TEST(LocalizedMusicVolumes, TheVolumeOfALanguageOrTheDefault) {
  LocalizedMusicVolumes volumes;
  // English appears twice and the first entry wins: 0.6, not 0.1.
  volumes._volumes = {{"English", 0.6f}, {"German", 0.8f}, {"English", 0.1f}};
  EXPECT_FLOAT_EQ(volumes.GetLocalizedVolume(std::string("English")), 0.6f);
  EXPECT_FLOAT_EQ(volumes.GetLocalizedVolume(std::string("english")), 1.0f);  // case counts
  EXPECT_FLOAT_EQ(volumes.GetLocalizedVolume(std::vector<std::string>{"English", "French"}), 0.6f);
  EXPECT_FLOAT_EQ(volumes.GetLocalizedVolume(std::vector<std::string>{}), 1.0f);
  volumes._defaultVolume = 0.5f;
  // For a list the default also holds the result down: German has 0.8, yet a default of 0.5 gives
  // 0.5. Above, English's 0.6 lay under the default of 1.0 and came through.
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
  // Enabled entries give their codes in list order, except the one named Empty. The second German
  // entry counts here, although IsLanguageEnabled stops at the first, disabled one.
  EXPECT_EQ(config.GetIOSBuildLocalizations(), (std::vector<std::string>{"en", "fr", "de"}));
}

// Offers the ID and Validate that Difficulty works with and counts the validations, so a test can
// tell whether a level was reached.
class CountedLevel final : public Platform::ScriptableObject {
 public:
  std::int32_t ID() const { return id; }
  void Validate() { ++validated; }
  std::int32_t id = 0;
  int validated = 0;
};

class DifficultyTest : public Platform::Testing::EngineTest {
 protected:
  Platform::Ref<CountedLevel> Level(std::int32_t id) {
    auto level = Platform::ScriptableObject::CreateInstance<CountedLevel>();
    level->id = id;
    return level;
  }
};

TEST_F(DifficultyTest, ADuplicatedLevelIdIsAConfigurationError) {
  auto difficulty = Platform::ScriptableObject::CreateInstance<Difficulty<CountedLevel>>();
  // The empty reference is tolerated: Validate passes over it, and Levels still counts it, giving
  // 3.
  difficulty->_levels = {Level(1), Level(2), Platform::Ref<CountedLevel>{}};
  difficulty->Validate();
  EXPECT_EQ(difficulty->_levels[0]->validated, 1);
  EXPECT_EQ(difficulty->Levels().size(), 3u);
  difficulty->_levels.push_back(Level(2));
  try {
    difficulty->Validate();
    ADD_FAILURE() << "no error";
  } catch (const Base::InvalidOperationException& e) {
    EXPECT_EQ(e.Message(), "Found level with duplicate ID: 2");
  }
  // Still 1 from the first pass: the duplicate is found before this level is validated again, even
  // though it comes first in the list.
  EXPECT_EQ(difficulty->_levels[0]->validated, 1);
}

class ShippedConfigurationTest : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The shipped contents include game modules' descriptors: every module is registered.
    ::App::RegisterModules();
    Platform::Resources::SetRoot(std::filesystem::path(FUNVALE_CONTENT_DIR) / "Resources");
  }
};

TEST_F(ShippedConfigurationTest, ZoomStepsAgeBandsAndContentsByIdAndSaveName) {
  const Platform::Ref<FunvaleConfig> config = FunvaleConfig::Instance();
  ASSERT_TRUE(config);
  const std::vector<UIZoomStep>& steps = config->UISettings().ZoomSteps;
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_FLOAT_EQ(steps[0].Duration, 0.35f);
  EXPECT_FLOAT_EQ(steps[0].Scale, 0.4f);
  EXPECT_FLOAT_EQ(steps[1].Scale, 0.0f);
  EXPECT_EQ(config->MenuScene(), "MainMenu");
  EXPECT_EQ(config->MainScene(), "Entry");
  ASSERT_TRUE(config->GetDifficultySetsConfig());
  EXPECT_EQ(config->GetDifficultySetsConfig()->Sets.size(), 3u);

  const auto alphabet = config->GetContentById(GameContentId::Alphabet).As<BundledGameContent>();
  ASSERT_TRUE(alphabet);
  EXPECT_EQ(alphabet->BundleBaseName(), "alphabet");
  // Save names are case-sensitive: Alphabet finds the content, while alphabet, which is its bundle
  // base name, does not.
  EXPECT_EQ(config->GetContentBySaveName("Alphabet"), alphabet);
  EXPECT_FALSE(config->GetContentBySaveName("alphabet"));
  EXPECT_TRUE(config->GetContentById(GameContentId::Wordvale));
  EXPECT_TRUE(config->GetContentById(GameContentId::Marwen));

  // The environment in force is the development one: a test build.
  ASSERT_TRUE(FunvaleConfig::SpecificConfig());
  EXPECT_TRUE(FunvaleConfig::IsDebug());
  EXPECT_FLOAT_EQ(FunvaleConfig::LogoDuration(), 1.5f);
  EXPECT_FALSE(FunvaleConfig::SkipToContent());
  EXPECT_FALSE(FunvaleConfig::OverrideOnLoadParams().OverrideBambooLevelEnabled);
}

}  // namespace
}  // namespace Velmoor::App::Testing
