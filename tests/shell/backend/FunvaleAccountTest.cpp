// The app account: its stored keys and defaults, the child's age and difficulty sets, the menu
// order, content languages, the content-data registry, the user id and the reset.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/core/services/ServiceContainer.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/shell/backend/AppBackendTest.h"

namespace Velmoor::Rarerar::Testing {
namespace {

using App::GameContentId;
using Base::DateTime;
using Base::DateTimeKind;
using Quarn::Engine::Localization::LanguageInfo;
using Quarn::Engine::Localization::Localizator;

class FunvaleAccountTest : public AppBackendTest {
 protected:
  void SetUp() override {
    AppBackendTest::SetUp();
    Localizator::Reset();
    auto languages = std::make_shared<Localizator::LanguageList>();
    for (const char* name : {"English", "German", "French"})
      languages->push_back(std::make_shared<LanguageInfo>(name, false, name));
    Localizator::SetLanguagesList(languages);
  }
  void TearDown() override {
    Localizator::Reset();
    AppBackendTest::TearDown();
  }
  static void SpeakIn(const char* language) {
    Localizator::SetCurrentLanguage(Localizator::GetLanguage(language));
  }
  void Choose(const std::string& set, const std::string& option) {
    account->SetAbTestSelectedOptionBySetName(set, option);
  }
  void StoreUser(std::string userId) {
    auto user = std::make_shared<App::UserServerData>();
    user->UserId = std::move(userId);
    account->UserServerData().SetValue(user);
  }
};

TEST_F(FunvaleAccountTest, KeysAndDefaults) {
  Configure();
  struct Case {
    std::string key;
    std::function<bool()> isDefault;
  };
  auto& a = *account;
  const std::vector<Case> cases = {
      {"Account.GameLanguage", [&] { return !a.GameLanguage().Value(); }},
      {"Account.DynamicLink", [&] { return !a.DynamicLink().Value(); }},
      {"Account.AppsFlyerId", [&] { return !a.AppsFlyerId().Value(); }},
      {"Account.IsSoundEnabled", [&] { return a.IsSoundEnabled().Value(); }},
      {"Account.CrossPromoApps", [&] { return !a.CrossPromoApps().Value(); }},
      {"Account.CrossPromoAppsWindowNextSession",
       [&] { return a.CrossPromoAppsWindowNextSession().Value() == 0; }},
      {"Account.FirebaseMessagingToken", [&] { return !a.FirebaseMessagingToken().Value(); }},
      {"Account.PushNotificationLastSessionShowNumber",
       [&] { return a.PushNotificationLastSessionShowNumber().Value() == -1; }},
      {"Account.NextTimeToShowSurvey",
       [&] { return a.NextTimeToShowSurvey().Value() == DateTime::MinValue(); }},
      {"Account.SurveyWasAccepted", [&] { return !a.SurveyWasAccepted().Value(); }},
      {"Account.NextSessionToShowNewVersionAvailableWindow",
       [&] { return a.NextSessionToShowNewVersionAvailableWindow().Value() == 0; }},
      {"Account.ABTestSelectedOptions", [&] { return !a.ABTestSelectedOptions().Value(); }},
      {"Account.LinkSourceData", [&] { return !a.LinkSourceData().Value(); }},
      {"Account.UserServerData", [&] { return !a.UserServerData().Value(); }},
      {"Account.CustomPropertiesLastServerTime",
       [&] { return !a.CustomPropertiesLastServerTime().Value(); }},
      {"Account.LastRequestServerTime", [&] { return !a.LastRequestServerTime().Value(); }},
      {"Account.DifficultySet", [&] { return !a.DifficultySetId().Value(); }},
      {"Account.ChildAge", [&] { return !a.ChildAge().Value(); }},
      {"Account.ChildName", [&] { return !a.ChildName().Value(); }},
      {"Account.ChildAgeSetted", [&] { return !a.ChildAgeSetted().Value(); }},
      {"Account.ServerSettings_2.5.0", [&] { return !a.StoredServerSettings(); }},
      {"Account.ContentLanguages", [&] { return !a.ContentLanguagesSetting().Value(); }},
      {"Account.EMails", [&] { return !a.EMails().Value(); }},
      {"Account.CurrentRemoteBundlesPath", [&] { return !a.RemoteBundlesUri().Value(); }},
      {"Account.LastLaunchedVersion", [&] { return !a.LastLaunchedVersion().Value(); }},
      {"Account.ServerSaveHashesV2",
       [&] { return a.ServerSaves.ServerSaveHashes().Value()->empty(); }},
  };
  for (const Case& c : cases) EXPECT_TRUE(c.isDefault()) << c.key;
  // The keys as they are stored.
  a.GameLanguage().SetValue("German");
  a.ChildAgeSetted().SetValue(3.5f);
  a.ServerSettingsSetting().SetValue(std::make_shared<App::ServerSettings>());
  a.ServerSaves.ServerSaveHashes().SetValue(std::make_shared<App::AccountServerSaves::HashMap>(
      App::AccountServerSaves::HashMap{{"A", 1}}));
  EXPECT_EQ(Platform::PlayerPrefs::GetString("Account.GameLanguage", ""), "\"German\"");
  EXPECT_EQ(Platform::PlayerPrefs::GetString("Account.ChildAgeSetted", ""), "3.5");
  EXPECT_TRUE(Platform::PlayerPrefs::HasKey("Account.ServerSettings_2.5.0"));
  EXPECT_EQ(Platform::PlayerPrefs::GetString("Account.ServerSaveHashesV2", ""), R"({"A":1})");
  EXPECT_EQ(a.ApplicationVersion().Value(), "2.5.0");
}

TEST_F(FunvaleAccountTest, TheChildsAgeStepsInHalfYearsFromTheBirthMonth) {
  Configure();
  account->LastRequestServerTime().SetValue(DateTime(2024, 3, 20, DateTimeKind::Utc));
  account->ChildAge().SetValue(DateTime(2020, 7, 1, DateTimeKind::Utc));
  EXPECT_EQ(account->GetChildCurrentAge(), 3.5f);
  account->ChildAge().SetValue(std::nullopt);
  EXPECT_EQ(account->GetChildCurrentAge(), std::nullopt);

  // Setting the age: the first day of the month the age lies back from the last server time.
  account->CommandSetChildAge(3.5f, false);
  EXPECT_EQ(account->ChildAge().Value(), DateTime(2020, 9, 1, DateTimeKind::Utc));
  EXPECT_EQ(account->ChildAgeSetted().Value(), 3.5f);
  EXPECT_EQ(account->ChildsAge(), 3.5f);
  EXPECT_EQ(analytics->events.back(), "difficulty 2");
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(FunvaleAccountTest, DifficultySetsByAge) {
  Configure();
  struct Case {
    std::optional<float> age;
    std::optional<std::string> set;
    std::optional<int> forContent;
  };
  const std::vector<std::string> perSet = {"easy", "middle", "hard"};
  for (const Case& c : std::vector<Case>{{std::nullopt, "Toddler", 0},
                                         {1.5f, "Toddler", std::nullopt},
                                         {3.5f, "Toddler", 0},
                                         {5.0f, "Preschool", 1},
                                         {6.0f, "School", 2},
                                         {40.0f, "School", 2}}) {
    account->ChildAgeSetted().SetValue(c.age);
    const auto set = account->DifficultySet();
    EXPECT_EQ(set ? std::optional<std::string>(set->Name) : std::nullopt, c.set);
    const std::optional<std::string> element = account->GetDifficultySetForContent(perSet);
    EXPECT_EQ(element,
              c.forContent ? std::optional<std::string>(perSet[*c.forContent]) : std::nullopt)
        << c.age.value_or(-1);
  }
}

TEST_F(FunvaleAccountTest, MenuOrderFromTheAbTestAndTheWagonAddition) {
  Configure();
  EXPECT_EQ(account->GetGeneralOrderedList(), App::GameContentIds::All());
  EXPECT_EQ(account->GetGeneralOrderedList().back(), GameContentId::Unknown);

  Choose("MainMenuABTests", "Menu_{5,Alphabet,x}");
  EXPECT_EQ(account->GetGeneralOrderedList(),
            (std::vector<GameContentId>{GameContentId::Numbers, GameContentId::Alphabet,
                                        GameContentId::Unknown}));
  // Cached: later choices change nothing in this run.
  Choose("MainMenuABTests", "Menu_{1}");
  EXPECT_EQ(account->GetGeneralOrderedList().front(), GameContentId::Numbers);

  struct Case {
    std::string addition;
    std::vector<GameContentId> order;
    bool logged;
  };
  using enum GameContentId;
  for (const Case& c : std::vector<Case>{
           {"Numbers=1", {Alphabet, Unknown, Numbers}, false},
           {"5=0", {Alphabet, Numbers, Unknown}, false},
           {"Numbers=9", {Alphabet, Unknown, Numbers}, false},
           {"Numbers=-5", {Numbers, Alphabet, Unknown}, false},
           {"Dino=0", {Numbers, Dino, Alphabet, Unknown}, false},
           {"Numbers=x", {Numbers, Alphabet, Unknown}, true},
           {"Nothing=1", {Numbers, Alphabet, Unknown}, true},
           {"NoMove", {Numbers, Alphabet, Unknown}, false},
       }) {
    Reconfigure();
    ClearLog();
    Choose("MainMenuABTests", "Menu_{5,Alphabet,x}");
    Choose("MainMenuWagonAddition", c.addition);
    EXPECT_EQ(account->GetGeneralOrderedList(), c.order) << c.addition;
    EXPECT_EQ(CountLog("Error parsing value for MainMenuWagonAddition value = " + c.addition),
              c.logged ? 1 : 0);
  }
}

TEST_F(FunvaleAccountTest, ContentLanguagesFollowTheInterfaceLanguageAndTheBundles) {
  Configure();
  SpeakIn("English");
  catalog->languages[GameContentId::Puzzles] = {"english", "german"};
  catalog->languages[GameContentId::Alphabet] = {"english"};
  catalog->languages[GameContentId::Numbers] = {"German"};
  using Pair = App::FunvaleAccount::LanguagePair;
  EXPECT_EQ(account->GetContentLanguages(GameContentId::Puzzles),
            (Pair{std::string("English"), std::string("Empty")}));
  SpeakIn("German");
  EXPECT_EQ(account->GetContentLanguages(GameContentId::Puzzles),
            (Pair{std::string("German"), std::string("English")}));
  EXPECT_EQ(account->GetContentLanguages(GameContentId::Alphabet),
            (Pair{std::string("English"), std::nullopt}));
  EXPECT_EQ(account->GetContentLanguages(GameContentId::Numbers), (Pair{std::string("German")}));
  SpeakIn("French");
  EXPECT_EQ(account->GetContentLanguages(GameContentId::Numbers), (Pair{std::string("English")}));

  // A stored entry keeps its second language; its first follows the interface language.
  account->SetContentLanguages(GameContentId::Puzzles,
                               {std::string("French"), std::string("Spanish")});
  SpeakIn("German");
  EXPECT_EQ(account->GetContentLanguagesRaw(GameContentId::Puzzles),
            (Pair{std::string("German"), std::string("Spanish")}));
  EXPECT_EQ(account->GetContentLanguages(GameContentId::Wordvale),
            (Pair{std::string("German"), std::nullopt}));
  EXPECT_EQ(Platform::PlayerPrefs::GetString("Account.ContentLanguages", ""),
            R"({"ContentLanguageSettings":[{"ContentId":1,"MainLanguage":"French",)"
            R"("SecondLanguage":"Spanish"}]})");
}

TEST_F(FunvaleAccountTest, TheUserIdIsTheRecordsNumber) {
  Configure();
  EXPECT_EQ(account->UserId(), 0);
  for (const auto& [text, id, logged] : std::vector<std::tuple<std::string, std::int64_t, bool>>{
           {"", 0, false},
           {"9007199254740993", 9007199254740993, false},
           {"42abc", 0, true},
           {"99999999999999999999", 0, true}}) {
    ClearLog();
    StoreUser(text);
    EXPECT_EQ(account->UserId(), id) << text;
    EXPECT_EQ(account->UserId(), id) << text;
    EXPECT_EQ(CountLog("is no number"), logged ? 1 : 0) << text;
  }
}

TEST_F(FunvaleAccountTest, ResetLeavesAFreshAccount) {
  Configure();
  RecordingSave save("Puzzles");
  account->ServerSaves.RegisterRemoteSave(save);
  account->ServerSaves.SetServerSaveHash(save, 7);
  StoreUser("5");
  account->ServerSettingsSetting().SetValue(std::make_shared<App::ServerSettings>());
  account->IsSoundEnabled().SetValue(false);
  account->PushNotificationLastSessionShowNumber().SetValue(4);
  Choose("Tutorial", "Tutorial_A");
  account->ChildAgeSetted().SetValue(4.0f);
  ASSERT_TRUE(account->IsLoaded());
  int resets = 0;
  account->OnReset().Subscribe([&] { ++resets; });

  account->Reset();
  EXPECT_FALSE(account->IsLoaded());
  EXPECT_TRUE(account->ServerSaves.ServerSaveHashes().Value()->empty());
  EXPECT_EQ(account->ServerSaves.GetServerSaveHash(save), 0);
  EXPECT_TRUE(account->IsSoundEnabled().Value());
  EXPECT_EQ(account->PushNotificationLastSessionShowNumber().Value(), -1);
  EXPECT_FALSE(account->ABTestSelectedOptions().Value());
  EXPECT_FALSE(account->ChildAgeSetted().Value());
  EXPECT_FALSE(Platform::PlayerPrefs::HasKey("Account.UserServerData"));
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(*userLoads, (std::vector<std::string>{"not_prompted"}));
  EXPECT_EQ(analytics->events.back(), "reset");
}

TEST_F(FunvaleAccountTest, TheContentRegistryMakesOneControllerPerKind) {
  Configure(false, true);
  std::shared_ptr<TextSaveController> controller = Game()->Controller();
  ASSERT_TRUE(controller);
  EXPECT_EQ(Game()->Controller(), controller);
  EXPECT_EQ(std::filesystem::path(controller->FileName()).filename(), "test_game.json");
  EXPECT_FALSE(Game()->HasSavedData());
  controller->SetText("level 4");
  controller->FlushBuffers();
  EXPECT_TRUE(Game()->HasSavedData());
  // A second registration of the class keeps the first file.
  account->RegisterContentData<TextSaveController>(typeid(TestGameContent), "elsewhere.json");
  EXPECT_EQ(Game()->Controller(), controller);
  EXPECT_EQ(account->GetContentData(typeid(int)), nullptr);

  account->DeleteContentData<TestGameContent>();
  EXPECT_FALSE(std::filesystem::exists(controller->FileName()));
  EXPECT_EQ(account->GetContentData(typeid(TestGameContent)), nullptr);
  EXPECT_EQ(account->ServerSaves.TryGetRemoteSave("TestGame"), Game().Get());
}

// A descriptor class that no configuration lists.
class UnlistedContent final : public App::GameContentBase {};

TEST_F(FunvaleAccountTest, TheConfigurationFindsContentsByClassIdAndSaveName) {
  Configure(false, true);
  EXPECT_EQ(App::AppContentBase::GetAppContent<TestGameContent>(), Game());
  EXPECT_EQ(App::AppContentBase::GetAppContent<App::GameContentBase>(), Game());
  EXPECT_FALSE(App::AppContentBase::GetAppContent<UnlistedContent>());
  const Platform::Ref<App::FunvaleConfig> config = App::FunvaleConfig::Instance();
  EXPECT_EQ(config->GetContentById(App::GameContentId::Puzzles), Game());
  EXPECT_FALSE(config->GetContentById(App::GameContentId::Songs));
  EXPECT_EQ(config->GetContentBySaveName("TestGame"), Game());
  EXPECT_FALSE(config->GetContentBySaveName("Nobody"));
}

TEST_F(FunvaleAccountTest, TheGameLanguageIsTheLocalisersAndFollowsChanges) {
  Configure();
  account->SetGameLanguage("German");
  EXPECT_EQ(Localizator::CurrentLanguage()->Name(), "German");
  EXPECT_EQ(account->GameLanguage().Value(), "German");
  EXPECT_EQ(analytics->events,
            (std::vector<std::string>{"language_change German", "interface_language"}));
  account->SetGameLanguage("Klingon");
  EXPECT_EQ(Localizator::CurrentLanguage()->Name(), "German");
  EXPECT_TRUE(ExpectLog("no language named 'Klingon'"));
}

}  // namespace
}  // namespace Velmoor::Rarerar::Testing
