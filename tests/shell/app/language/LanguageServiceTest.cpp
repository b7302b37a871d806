// The language service over the "config" bundle's localisation configuration, the remote
// switches, the language list's order and the debug menu's language buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "framework/core/services/IService.h"
#include "framework/storage/localization/LanguageInfo.h"
#include "framework/storage/localization/Localizator.h"
#include "shell/app/debug/DebugControlGroup.h"
#include "shell/app/debug/DebugMenuController.h"
#include "shell/app/entry/PermanentServicesCreator.h"
#include "shell/app/language/DebugLanguageSelector.h"
#include "shell/app/language/FunvaleLanguageService.h"
#include "shell/app/language/LanguageSelectController.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/account/ServerSettings.h"
#include "tests/shell/content/bundles/BundlesFixture.h"

namespace Velmoor::App::Testing {
namespace {

using Brisola::Funvale::AssetBundles::Testing::BundlesTest;
using nlohmann::json;
using Quarn::Engine::Localization::LanguageInfo;
using Quarn::Engine::Localization::Localizator;
using Quarn::Service::IService;
using Strings = std::vector<std::string>;

// Tests which languages the service offers when a bundled configuration, the build's main
// languages and remote switches disagree. Start() writes the first two to disk with the same JSON
// helper, fills the localiser, registers the service and starts everything; a test then changes an
// input and reads the outcome from the localiser, the account's stored language and a count of
// update events. The localiser's static state is reset on both sides of each test.
json Localizations(const std::vector<std::pair<std::string, bool>>& entries) {
  json list = json::array();
  // The code is the name's first two letters: "French" with false becomes code "Fr", not enabled.
  for (const auto& [language, enabled] : entries)
    list.push_back({{"Language", language}, {"Code", language.substr(0, 2)}, {"Enabled", enabled}});
  return json{{"type", "Velmoor.App.LocalizationConfig"}, {"fields", {{"Localizations", list}}}};
}

class LanguageServiceTest : public BundlesTest {
 protected:
  void SetUp() override {
    BundlesTest::SetUp();
    Localizator::Reset();
  }
  void TearDown() override {
    Localizator::Reset();
    BundlesTest::TearDown();
  }
  // The bundle's configuration, the build's main languages, the localiser's languages (the
  // first current) and the services.
  void Start(const std::vector<std::pair<std::string, bool>>& bundle, const Strings& main,
             const Strings& known, bool headersLoaded = true) {
    Pack({{"main", {{"Main/Badge.txt", "b"}}, {}, true},
          {"config",
           {{"Config/LocalizationConfig.asset.json", Localizations(bundle).dump()}},
           {},
           true}});
    std::vector<std::pair<std::string, bool>> build;
    for (const std::string& name : main) build.emplace_back(name, true);
    std::filesystem::create_directories(resources / "Configs");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // services start.
    std::ofstream(resources / "Configs" / "BuildLocalization.asset.json")
        << Localizations(build).dump();
    std::ofstream(resources / "Configs" / "Config.asset.json")
        << json{{"type", "Velmoor.App.Config"},
                {"fields", {{"_localizationConfig", {{"asset", "Configs/BuildLocalization"}}}}}}
               .dump();
    auto languages = std::make_shared<Localizator::LanguageList>();
    for (const std::string& name : known)
      languages->push_back(std::make_shared<LanguageInfo>(name, false, name.substr(0, 2)));
    Localizator::SetLanguagesList(languages);
    // Needs at least one name in `known`, since front() of an empty list is undefined.
    Localizator::SetCurrentLanguage(languages->front());
    service = std::make_shared<FunvaleLanguageService>();
    // Registered under the base type and before StartServices(), so that the start includes it.
    PermanentServicesCreator::Add<Brisola::Lib::Localization::LanguageService>(service);
    StartServices();
    if (headersLoaded) Localizator::LoadLanguageHeaders(false);
    // Zeroed and subscribed after the optional header load, so an update from that load is not
    // counted; a test that wants it passes false and loads the headers itself.
    updates = 0;
    counted = service->OnLanguagesUpdate().Subscribe([this] { ++updates; });
  }
  Strings Available() const {
    Strings names;
    for (const auto& language : Localizator::AvailableLanguages())
      names.push_back(language->Name());
    return names;
  }

  std::shared_ptr<FunvaleLanguageService> service;
  int updates = 0;
  // Keeps the subscription handle for the fixture's life; declared after the service and the
  // counter, it is destroyed before them.
  Base::Subscription counted;
};

TEST_F(LanguageServiceTest, TheBundlesConfigurationDecidesOnceTheHeadersAreLoaded) {
  // French is current as the first known language, and the configuration turns it off, so the
  // choice has to move to English.
  Start({{"English", true}, {"French", false}, {"Empty", true}}, {}, {"French", "English"}, false);
  Localizator::LoadLanguageHeaders(false);
  EXPECT_EQ(Available(), (Strings{"English"}));
  EXPECT_EQ(Account()->GameLanguage().Value(), "English") << "French is no longer offered";
  EXPECT_EQ(updates, 1);
  Localizator::LoadLanguageHeaders(false);
  EXPECT_EQ(updates, 1) << "only the first headers count";
  EXPECT_EQ(service->GetAvailableLanguages(), (Strings{"English"})) << "never \"Empty\"";
  // English, the disabled French and "Empty" make three: the supported list counts each configured
  // entry, the available one leaves out the last two.
  EXPECT_EQ(service->GetSupportedLanguages().size(), 3u);
  EXPECT_EQ(service->GetLanguageInfo("French").Name, "French");
  EXPECT_EQ(service->GetLanguageInfo("Klingon").Name, "");
}

TEST_F(LanguageServiceTest, ARemoteSwitchTurnsOffTheCurrentLanguageAndFallsBackToEnglish) {
  Start({{"English", true}, {"French", true}}, {"English"}, {"French", "English"});
  // French is current but not a main language, so the switch may turn it off.
  service->UpdateLanguages({{"French", false}});
  EXPECT_FALSE(Localizator::GetLanguage("French")->IsAvailable());
  EXPECT_EQ(Account()->GameLanguage().Value(), "English");
  EXPECT_TRUE(ExpectLog("by ServerSettings config!"));
}

TEST_F(LanguageServiceTest, AMainLanguageCannotBeSwitchedOffAndAnUnknownOneIsLogged) {
  Start({{"English", true}, {"French", true}}, {"English", "French"}, {"French", "English"});
  // Both switches go in one call, so the refusal of French must not stop the handling of Klingon.
  service->UpdateLanguages({{"French", false}, {"Klingon", true}});
  EXPECT_TRUE(ExpectLog("Can not disable MAIN language with name:French"));
  EXPECT_TRUE(ExpectLog("Can not disable language with name:Klingon"));
  EXPECT_TRUE(Localizator::GetLanguage("French")->IsAvailable());
  // The stored language may be unset here, so the check rules out the fallback to English and no
  // more.
  EXPECT_NE(Account()->GameLanguage().Value(), std::optional<std::string>("English"));
}

TEST_F(LanguageServiceTest, ServerSettingsSwitchLanguagesWithOneEventPerChange) {
  Start({{"English", true}, {"German", true}}, {"English"}, {"English", "German"});
  auto settings = std::make_shared<ServerSettings>();
  settings->LocalizationSettings = std::make_shared<LocalizationSettings>();
  settings->LocalizationSettings->EnabledLanguages = {{"German", false}};
  // Setting the value is enough: the service follows the setting, and the test does not call it
  // before the checks.
  Account()->ServerSettingsSetting().SetValue(settings);
  EXPECT_FALSE(Localizator::GetLanguage("German")->IsAvailable());
  EXPECT_EQ(updates, 1);
  service->UpdateFromServerSettings(false);
  EXPECT_EQ(updates, 1) << "asked without the event";
}

// ---- the language list's order -----------------------------------------------------------

TEST_F(LanguageServiceTest, TheListPutsEmptyFirstAndGivesATwiceNamedLanguageOneEntry) {
  Start({{"English", true}}, {}, {"English", "German", "French"});
  // Four names go in and three come out. The configuration names English alone, yet German and
  // French stay, so the sort does not filter by what is configured.
  const Strings sorted =
      LanguageSelectController::SortedLanguages({"German", "Empty", "French", "German"});
  ASSERT_EQ(sorted.size(), 3u);
  EXPECT_EQ(sorted.front(), "Empty");
  EXPECT_EQ(std::count(sorted.begin(), sorted.end(), "German"), 1);
}

}  // namespace
}  // namespace Velmoor::App::Testing
