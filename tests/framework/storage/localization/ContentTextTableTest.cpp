/*
 * Loads the app's real localization content from the source tree and checks that one known text
 * resolves in the languages of its table. The fixture points the resource system at the content
 * folder, and the test then loads the language headers, switches languages and looks the text up.
 * Without the environment variable that gives the source folder, the test is skipped.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "framework/storage/localization/LanguageInfo.h"
#include "framework/storage/localization/Localizator.h"
#include "framework/storage/localization/LocalizatorConfig.h"
#include "platform/assets/Resources.h"
#include "tests/framework/storage/localization/LocalizationTestSupport.h"

namespace Quarn::Engine::Localization {
namespace {

// The app's own configuration and text table, as the sampler scene reads them.
class ContentTextTableTest : public Testing::LocalizationTest {
 protected:
  void SetUp() override {
    LocalizationTest::SetUp();
    const char* source = std::getenv("FUNVALE_SOURCE_DIR");
    // Skipping leaves `SetUp` at once and the test body does not run, so the null path is not used
    // below.
    if (source == nullptr) GTEST_SKIP() << "FUNVALE_SOURCE_DIR is not set";
    Platform::Resources::SetRoot(std::filesystem::path(source) / "content" / "Resources");
    Localizator::SetConfig({});
  }
};

TEST_F(ContentTextTableTest, TheSamplerGreetingResolvesInEveryLanguageOfTheTable) {
  // These checks are assertions because the lines after them dereference the configuration.
  ASSERT_TRUE(LocalizatorConfig::Instance());
  // The app's table and the English game's robot voice ("RoboEnglish").
  ASSERT_EQ(LocalizatorConfig::Instance()->LocalizatorTextsProviders().size(), 2u);
  Localizator::LoadLanguageHeaders(false);
  EXPECT_TRUE(ExpectNoErrors());
  ASSERT_EQ(Localizator::LanguageNames(),
            (std::vector<std::string>{"English", "Russian", "Arabic", "RoboEnglish"}));
  EXPECT_TRUE(Localizator::GetLanguage("Arabic")->IsRightToLeft());
  for (const auto& [language, text] : {std::pair{"English", "Hello from the text table"},
                                       std::pair{"Russian", "Привет из таблицы текстов"},
                                       std::pair{"Arabic", "مرحبا من جدول النصوص"}}) {
    // No text is loaded explicitly here; after the headers, switching the language has to be
    // enough for the lookup.
    Localizator::SetCurrentLanguage(std::string_view(language));
    EXPECT_EQ(Localizator::GetString("Sampler.Greeting"), text) << language;
  }
}

}  // namespace
}  // namespace Quarn::Engine::Localization
