// A/B tests: the choice of an option from the server settings, the stored choices and their
// user property, and the readers of option texts.
#include <gtest/gtest.h>

#include <map>

#include "base/Json.h"
#include "platform/engine/Random.h"
#include "platform/prefs/PlayerPrefs.h"
#include "shell/backend/account/AbTestResetHelper.h"
#include "shell/backend/account/AbTestsHelper.h"
#include "tests/shell/backend/AppBackendTest.h"

namespace Velmoor::Rarerar::Testing {
namespace {

using Account::AbTestsHelper;
using Account::OnBoardingStyle;
using Account::SessionBasedParameters;
using nlohmann::json;

class AccountAbTestTest : public AppBackendTest {};

App::ServerSettings Settings(const json& document) {
  return Base::Json::FromJson<App::ServerSettings>(document);
}

class GetTestOptionTest : public AppBackendTest {};

// The cases follow the order of precedence. An option forced for the device wins, even for a set
// that is not configured. After that the set's tests are tried in turn, and the one that fits
// decides by override, replacement, the old option or a new draw.
TEST_F(GetTestOptionTest, ChoosesByTheRulesInTheirOrder) {
  // One set "Menu" with a Debug test, a German-only test and a default test; the device "dev-1"
  // has a forced option for "Menu" and for "Gone", a set the settings lack.
  const App::ServerSettings settings =
      Settings({{"debugSettings",
                 {{"dev-1",
                   {{"Name", "tester"},
                    {"ABTestSettings", {{"Menu", "Menu_Forced"}, {"Gone", "Gone_X"}}}}}}},
                {"testSettings",
                 {{{"testSetName", "Menu"},
                   {"tests",
                    {{{"countryCodes", {"Debug"}}, {"testOptions", {"Menu_Debug"}}},
                     {{"languages", {"German"}}, {"overrideTestOption", "Menu_Override"}},
                     {{"countryCodes", {"US", "GB"}},
                      {"selectiveReplaceTestOptions",
                       {{{"sourceTestOption", "Menu_Old"}, {"targetTestOption", "Menu_New"}}}},
                      {"testOptions", {"Menu_A"}}}}}},
                  {{"testSetName", "Empty"}, {"tests", {{{"testOptions", json::array()}}}}}}}});
  // Here old is the option chosen earlier, with none standing for a player who has no choice yet,
  // and expected is none where no option can be given.
  struct Case {
    const char* name;
    std::string set, country, language, device;
    std::optional<std::string> old;
    std::string deviceId;
    std::optional<std::string> expected;
  };
  const std::optional<std::string> none;
  // The Debug test applies only to a player who already holds its option, so Menu_Debug is kept
  // although the German override would fit too. With Menu_A the same player gets the override.
  // Menu_Kept stays although no test lists it, and Menu_Old becomes Menu_New although that is not
  // in the test's options either. The new draw has Menu_A as its sole option, so its result is
  // certain without a seed.
  for (const Case& c : std::vector<Case>{
           {"forced option", "Menu", "US", "English", "Mobile", none, "dev-1", "Menu_Forced"},
           {"forced without the set", "Gone", "US", "English", "Mobile", none, "dev-1", "Gone_X"},
           {"no set", "Gone", "US", "English", "Mobile", none, "dev-2", none},
           {"a Debug test keeps its old option", "Menu", "FR", "German", "Mobile", "Menu_Debug",
            "dev-2", "Menu_Debug"},
           {"override", "Menu", "FR", "German", "Mobile", "Menu_A", "dev-2", "Menu_Override"},
           {"selective replacement", "Menu", "US", "English", "Tablet", "Menu_Old", "dev-2",
            "Menu_New"},
           {"the old option stays", "Menu", "GB", "English", "Mobile", "Menu_Kept", "dev-2",
            "Menu_Kept"},
           {"a new draw", "Menu", "US", "English", "Mobile", none, "dev-2", "Menu_A"},
           {"no suitable test", "Menu", "FR", "English", "Mobile", none, "dev-2", none},
           {"a test without options", "Empty", "US", "English", "Mobile", none, "dev-2", none},
       }) {
    EXPECT_EQ(settings.GetTestOption(c.set, c.country, c.language, c.device, c.old, c.deviceId),
              c.expected)
        << c.name;
  }
}

TEST_F(GetTestOptionTest, TheDefaultOptionChance) {
  // The fixed seed makes the 200 draws below the same on every run.
  Platform::Random::InitState(7);
  for (const auto& [chance, always, never] :
       std::vector<std::tuple<int, bool, bool>>{{100, true, false}, {0, false, true}}) {
    const App::ServerSettings settings =
        Settings({{"testSettings",
                   {{{"testSetName", "Push"},
                     {"tests",
                      {{{"defaultOption", "Push_Default"},
                        {"defaultOptionChance", chance},
                        {"testOptions", {"Push_A", "Push_B"}}}}}}}}});
    std::map<std::string, int> seen;
    // No old option is passed, because an old one would be kept and there would be no draw to
    // count.
    for (int i = 0; i < 200; ++i)
      ++seen[settings.GetTestOption("Push", "US", "English", "Mobile", std::nullopt, "d")
                 .value_or("")];
    // This comes before the lookups with [], which insert a missing key into the map.
    EXPECT_EQ(seen.contains("Push_Default"), !never) << chance;
    if (always) {
      EXPECT_EQ(seen["Push_Default"], 200);
    }
    if (never) {
      EXPECT_TRUE(seen["Push_A"] > 0 && seen["Push_B"] > 0);
    }
  }
}

// The return value says whether the stored choice changed: true for the first check, false for the
// second, which finds Menu_B again. The user property is sent both times, so the same event
// appears twice.
TEST_F(AccountAbTestTest, ACheckStoresAChangeAndSetsThePropertyEveryTime) {
  Configure();
  account->ServerSettingsSetting().SetValue(std::make_shared<App::ServerSettings>(
      Settings(SettingsWithTests({{"MainMenuABTests", {"Menu_B"}}}))));
  EXPECT_TRUE(account->CheckAbTestOption("MainMenuABTests"));
  EXPECT_EQ(account->GetAbTestSelectedOptionBySetName("MainMenuABTests"), "Menu_B");
  EXPECT_FALSE(account->CheckAbTestOption("MainMenuABTests"));
  // A set the server does not configure: nothing stored, the property still set (to none).
  EXPECT_FALSE(account->CheckAbTestOption("ShowAccountLoginInMainMenu"));
  EXPECT_EQ(account->GetAbTestSelectedOptionBySetName("ShowAccountLoginInMainMenu"), std::nullopt);
  // Property names are the set's name in snake case behind "abtest_". A run of capitals stays
  // together up to the next word, so MainMenuABTests becomes main_menu_ab_tests.
  EXPECT_EQ(analytics->events,
            (std::vector<std::string>{"property abtest_main_menu_ab_tests=Menu_B",
                                      "property abtest_main_menu_ab_tests=Menu_B",
                                      "property abtest_show_account_login_in_main_menu=<none>"}));
  EXPECT_EQ(account->ABTestSelectedOptions().Value()->size(), 1u);
}

TEST_F(AccountAbTestTest, StoredChoices) {
  Configure();
  // UpdateAbTest replaces an existing choice and never adds one. With nothing stored it does not
  // even create the list; once Tutorial_A is there, it becomes Tutorial_B.
  account->UpdateAbTest("Tutorial", "Tutorial_B");
  EXPECT_FALSE(account->ABTestSelectedOptions().Value());
  account->SetAbTestSelectedOptionBySetName("Tutorial", "Tutorial_A");
  account->UpdateAbTest("Tutorial", "Tutorial_B");
  EXPECT_EQ(account->GetAbTestSelectedOptionBySetName("Tutorial"), "Tutorial_B");
  struct Case {
    std::string option;
    std::optional<std::string> id;
  };
  // The id is the part before the underscore, and only an option of exactly two parts has one:
  // "Menu" has one part and "Onboarding_Tidemark_B" three, so both give none. Every case
  // overwrites the same entry, and the last one is what the check of the stored list expects to
  // find.
  for (const Case& c : std::vector<Case>{{"Menu_B", "Menu"},
                                         {"Menu", std::nullopt},
                                         {"Onboarding_Tidemark_B", std::nullopt},
                                         {"Popup_{1;2}", "Popup"}}) {
    account->SetAbTestSelectedOptionBySetName("Set", c.option);
    EXPECT_EQ(account->GetAbTestId("Set"), c.id) << c.option;
  }
  EXPECT_EQ(account->GetAbTestId("Never"), std::nullopt);
  account->RemoveAbTest("Tutorial");
  EXPECT_EQ(account->GetAbTestSelectedOptionBySetName("Tutorial"), std::nullopt);
  // Read directly from the preferences, to show that the removal and the last choice were saved
  // and not just changed in memory.
  EXPECT_EQ(Base::Json::Deserialize<Account::ABTestOptionList>(
                Platform::PlayerPrefs::GetString("Account.ABTestSelectedOptions", "")),
            (Account::ABTestOptionList{{"Set", "Popup_{1;2}"}}));
}

TEST_F(AccountAbTestTest, TheFirstTimeFormTakesTheOverrideOnlyWithoutAnOldOption) {
  Configure();
  account->ServerSettingsSetting().SetValue(std::make_shared<App::ServerSettings>(
      Settings(SettingsWithTests({{"Onboarding", {"Onboarding_A"}}}))));
  std::optional<std::string> value;
  // Nothing is stored yet, so the override is taken, although the server offers only Onboarding_A.
  EXPECT_TRUE(account->CheckAbTestOption(value, "Onboarding", false, "Onboarding_Forced"));
  EXPECT_EQ(value, "Onboarding_Forced");
  // An old option other than the override: the server's rule decides (here it keeps the old one).
  EXPECT_FALSE(account->CheckAbTestOption(value, "Onboarding", false, "Onboarding_Other"));
  EXPECT_EQ(value, "Onboarding_Forced");
  account->RemoveAbTest("Onboarding");
  // With the choice removed and the flag now true, the override is passed in again, but the
  // server's option is the one that gets stored.
  EXPECT_TRUE(account->CheckAbTestOption(value, "Onboarding", true, "Onboarding_Forced"));
  EXPECT_EQ(account->GetAbTestSelectedOptionBySetName("Onboarding"), "Onboarding_A");
  // Unlike the form that takes only a set name, this one sends no user property.
  EXPECT_TRUE(analytics->events.empty());
}

TEST_F(AccountAbTestTest, TheResetHelperClearsOrForcesChoicesAndTheBackendHearsOfIt) {
  StartAsUser("77");
  const std::string path = "/funvale/userservice/v3/user/";
  // The reply has to be scripted before the first change, since each change made through the
  // helper's server forms posts the user to this path.
  server.Script("POST", path, {Platform::Testing::ScriptedReply::Answer(200, User("77").dump())});
  account->ServerSettingsSetting().SetValue(std::make_shared<App::ServerSettings>(
      Settings(SettingsWithTests({{"Tutorial", {"Tutorial_C"}}}))));
  account->SetAbTestSelectedOptionBySetName("Tutorial", "Tutorial_A");
  account->SetAbTestSelectedOptionBySetName("Onboarding", "Onboarding_A");

  // The forced option is stored and sent in a single request. The reply arrives some frames later,
  // so the test steps until the log shows the new value.
  Account::AbTestResetHelper::Set("Tutorial", "Tutorial_B");
  ASSERT_TRUE(StepUntil([&] { return CountLog("[ABTest] Tutorial new value 'Tutorial_B'") == 1; }));
  EXPECT_EQ(RequestsTo(path).size(), 1u);

  // Removed, then chosen again when the update's reply checks the sets (the server's rule gives
  // Tutorial_C).
  Account::AbTestResetHelper::Reset({"Tutorial"});
  ASSERT_TRUE(StepUntil([&] { return CountLog("[ABTest] Tutorial new value 'Tutorial_C'") == 1; }));
  EXPECT_EQ(RequestsTo(path).size(), 2u);

  account->SetAbTestSelectedOptionBySetName("Tutorial", "Tutorial_A");
  // This form removes the old choice and picks the new one within the call, without a request, so
  // the count stays at 2.
  Account::AbTestResetHelper::ResetWithoutServer("Tutorial");
  EXPECT_EQ(account->GetAbTestSelectedOptionBySetName("Tutorial"), "Tutorial_C");
  EXPECT_EQ(RequestsTo(path).size(), 2u);

  // A set the server does not configure stays empty.
  Account::AbTestResetHelper::ResetAllAbTest();
  // Onboarding was only ever stored by hand and the server has no rule for it. Once cleared, there
  // is nothing to choose from, and the logged value is empty.
  ASSERT_TRUE(StepUntil([&] { return CountLog("[ABTest] Onboarding new value ''") == 1; }));
  EXPECT_EQ(account->GetAbTestSelectedOptionBySetName("Onboarding"), std::nullopt);
}

// Dots in a name become underscores, so "child.name" is stored as "child_name". A setter returns
// true only when it changes the value, which is why the second "Ada" gives false. Values are kept
// as text, and a text that is no number reads as the integer 0.
TEST(UserProperties, NamesWithDotsAndTypedValues) {
  Account::UserProperties properties;
  EXPECT_EQ(properties.GetString("a.b"), "");
  EXPECT_TRUE(properties.SetString("child.name", "Ada"));
  EXPECT_FALSE(properties.SetString("child.name", "Ada"));
  EXPECT_EQ(properties.Data->count("child_name"), 1u);
  EXPECT_TRUE(properties.SetInt("stars", 7));
  EXPECT_TRUE(properties.SetLong("since", 1700000000000));
  EXPECT_TRUE(properties.SetBool("music.on", true));
  EXPECT_EQ(properties.Data->at("music_on"), "True");
  // Only the word itself counts as true, with or without a capital T. Other common forms such as
  // "yes" and "1" read as false.
  for (const auto& [text, value] : std::vector<std::pair<std::string, bool>>{
           {"True", true}, {"true", true}, {"FALSE", false}, {"yes", false}, {"1", false}}) {
    properties.SetString("flag", text);
    EXPECT_EQ(properties.GetBool("flag"), value) << text;
  }
  EXPECT_EQ(properties.GetInt("stars"), 7);
  EXPECT_EQ(properties.GetInt("child.name"), 0);
  EXPECT_EQ(properties.GetString("since"), "1700000000000");
}

TEST(AbTestsHelper, ReadsOptionTexts) {
  // The name ends at the first underscore, or takes the whole text when there is none.
  EXPECT_EQ(AbTestsHelper::GetAbTestName("Onboarding_Tidemark_B"), "Onboarding");
  EXPECT_EQ(AbTestsHelper::GetAbTestName("Menu"), "Menu");
  EXPECT_EQ(AbTestsHelper::GetAbTestName(""), std::nullopt);
  // Settings are the text between the braces, split at semicolons only, so "1,3" stays one entry
  // with its comma.
  EXPECT_EQ(AbTestsHelper::GetAbTestSettings("Popup_{1,3;7}"),
            (std::vector<std::string>{"1,3", "7"}));
  EXPECT_EQ(AbTestsHelper::GetAbTestSettings("Popup"), std::nullopt);
  // The style word is found in the middle, at the start or at the end of the option, and in any of
  // the spellings used here, capitals included. No option at all means the standard style.
  EXPECT_EQ(AbTestsHelper::GetOnBoardingStyle("Onboarding_Tidemark_B"), OnBoardingStyle::Tidemark);
  EXPECT_EQ(AbTestsHelper::GetOnBoardingStyle("PERSONALIZATION_tutorial"),
            OnBoardingStyle::Personalization);
  EXPECT_EQ(AbTestsHelper::GetOnBoardingStyle("Onb_Tutorial"), OnBoardingStyle::Tutorial);
  EXPECT_EQ(AbTestsHelper::GetOnBoardingStyle(std::nullopt), OnBoardingStyle::Standard);
}

class SessionBasedParametersTest : public AppBackendTest {};

TEST_F(SessionBasedParametersTest, FiresInTheListedSessionsThenEveryInterval) {
  SessionBasedParameters parameters;
  // The listed sessions come first, then the interval counts on from the last of them: 1, 3, 5,
  // then 5 + 4 = 9 and 9 + 4 = 13.
  ASSERT_TRUE(SessionBasedParameters::TryParse("Popup_{1,3,5;4}", parameters));
  std::vector<int> fired;
  for (int session = 0; session <= 14; ++session)
    if (parameters.Check(session, true)) fired.push_back(session);
  EXPECT_EQ(fired, (std::vector<int>{1, 3, 5, 9, 13}));

  // An interval of 0 means no repetition, so only session 2 fires. The flag is false this time,
  // which shows that a single list and interval serve both values of it.
  ASSERT_TRUE(SessionBasedParameters::TryParse("Popup_{2;0}", parameters));
  for (int session = 0; session <= 6; ++session)
    EXPECT_EQ(parameters.Check(session, false), session == 2) << session;

  // Four fields hold a list and an interval for each value of the flag. True uses {1;2}, and 1 + 2
  // = 3 fires; false uses {4,6;0}, where 3 does not fire and the listed 6 does.
  ASSERT_TRUE(SessionBasedParameters::TryParse("Popup_{1;2;4,6;0}", parameters));
  EXPECT_TRUE(parameters.Check(3, true));
  EXPECT_FALSE(parameters.Check(3, false));
  EXPECT_TRUE(parameters.Check(6, false));

  // Three fields are neither one pair nor two, so parsing fails and the text is logged.
  EXPECT_FALSE(SessionBasedParameters::TryParse("Popup_{1;2;3}", parameters));
  EXPECT_TRUE(ExpectLog("Invalid format Popup_{1;2;3}"));
  // Parsing also fails without braces, and when a listed session or the interval is not a number.
  for (const char* bad : {"", "Popup", "Popup_{1,x;2}", "Popup_{1;y}"})
    EXPECT_FALSE(SessionBasedParameters::TryParse(bad, parameters)) << bad;
  EXPECT_FALSE(SessionBasedParameters::TryParse(std::nullopt, parameters));
}

}  // namespace
}  // namespace Velmoor::Rarerar::Testing
