// The server settings records: what the account reads of them when blocks are absent, the update
// details' fallbacks, dates from milliseconds, per-game settings, and stored copies that read
// back equal.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "shell/backend/account/ServerSettings.h"
#include "tests/shell/backend/AppBackendTest.h"

namespace Velmoor::Rarerar::Testing {
namespace {

using App::GameContentId;
using App::ServerSettings;
using nlohmann::json;

// Decodes JSON documents into settings records and checks what the records and the account answer.
// Tests that read through the account call Configure first and then Store, which replaces the
// account's setting with a newly decoded record. The update, date and game tests decode a record
// directly and never touch the account. The version comparison at the end needs no fixture at all.
class ServerSettingsTest : public AppBackendTest {
 protected:
  void Store(const json& document) {
    account->ServerSettingsSetting().SetValue(
        std::make_shared<ServerSettings>(Base::Json::FromJson<ServerSettings>(document)));
  }
};

TEST_F(ServerSettingsTest, WithoutPlatformSettingsEveryPlatformReadIsAbsent) {
  Configure();
  // Only the update block is given, so every platform read below has to take its fallback. The key
  // must keep exactly this spelling for the flag to be read.
  Store({{"updateSettings", {{"newVersionAvaliableInAppStore", true}}}});
  EXPECT_TRUE(account->IsUpdateAvailable());
  EXPECT_EQ(account->PlatformSettings(), nullptr);
  EXPECT_EQ(account->GetNotificationSettings(), nullptr);
  // Absence has three forms here: a null pointer for record blocks, an empty optional for this
  // one, and an empty string for the addresses below.
  EXPECT_EQ(account->GetCrossPromoSettings(), std::nullopt);
  EXPECT_EQ(account->GetCrossPromoAppsWindowSettings(), nullptr);
  EXPECT_EQ(account->PrivacyPolicyUrl(), "");
  EXPECT_EQ(account->TermsOfUseUrl(), "");
  EXPECT_EQ(account->NewsServerUrl(), "");
  EXPECT_EQ(account->UpdateUrl(), "");
  // With no platform block to read, the wait is 20 days and the limit 10, so callers get usable
  // numbers without a null check.
  EXPECT_EQ(account->TimeToNextUpdate(), Base::TimeSpan::FromDays(20));
  EXPECT_EQ(account->MaxDayTillUpdateShown(), 10);
  const Account::NavigationSettings navigation = account->NavigationSettings();
  EXPECT_EQ(navigation, (Account::NavigationSettings{0, false, false, 0.3f, 0.5f}));
  EXPECT_EQ(account->WagonAutoLoadSettings().CurrentMode,
            Account::WagonAutoLoadSettings::Mode::Enabled);
}

TEST_F(ServerSettingsTest, UpdateDetailsFallBackToEnglishThenToTwoEmptyTexts) {
  App::UpdatePlatformSettings update = Base::Json::FromJson<App::UpdatePlatformSettings>(
      json{{"details",
            {{{"language", "German"}, {"upcoming", "bald"}, {"past", "neu"}},
             {{"language", "English"}, {"upcoming", "soon"}, {"past", "new"}}}}});
  EXPECT_EQ(update.GetLocalizedUpdateDetails("German"), (std::vector<std::string>{"bald", "neu"}));
  EXPECT_EQ(update.GetLocalizedUpdateDetails("French"), (std::vector<std::string>{"soon", "new"}));
  // English is the second of the two entries, so dropping the last one leaves only German. French
  // then finds neither its own entry nor the fallback, and the result still has two elements, both
  // empty.
  update.UpdateLocalizedDetails->pop_back();
  EXPECT_EQ(update.GetLocalizedUpdateDetails("French"), (std::vector<std::string>{"", ""}));
  // With no list at all even German, which had an entry, gives two empty texts, so callers may
  // read both elements in every case tested here.
  update.UpdateLocalizedDetails.reset();
  EXPECT_EQ(update.GetLocalizedUpdateDetails("German"), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(update.HideUpdateIfMoreDays, 10);
}

TEST_F(ServerSettingsTest, UpdateDatesAreMillisecondsSince1970) {
  // 86400000 is 24 * 60 * 60 * 1000, exactly one day, which gives 2 January 1970. A null date
  // reads as absent and not as the epoch.
  const auto update = Base::Json::FromJson<App::UpdatePlatformSettings>(
      json{{"nextUpdateDate", 86400000}, {"currentUpdateDate", nullptr}});
  EXPECT_EQ(update.NextUpdateDate(), Base::DateTime(1970, 1, 2, Base::DateTimeKind::Utc));
  EXPECT_EQ(update.CurrentUpdateTime(), std::nullopt);
  const auto details =
      Base::Json::FromJson<Account::LocalizationUpdateDetails>(json{{"date", 0}, {"id", "Main"}});
  // Zero is a real date, the epoch itself, unlike the null above.
  EXPECT_EQ(details.Date(), Base::DateTime::UnixEpoch());
}

TEST_F(ServerSettingsTest, GameSettingsByContentAndTheDefaultTriggerTime) {
  // The JSON key need not match the content id: "safari" holds the settings that Trekwood reads.
  const auto games = Base::Json::FromJson<App::GameContentSettings>(
      json{{"safari", {{"serverSave", {{"isDisabled", true}}}}},
           {"learningPlan", {{"serverSave", {{"triggerTime", 30}}}}},
           {"numbers", json::object()}});
  ASSERT_TRUE(games.GetSetting(GameContentId::Trekwood)->ServerSave);
  EXPECT_TRUE(games.GetSetting(GameContentId::Trekwood)->ServerSave->IsDisabled);
  // The block is present but names no trigger time, so the field keeps its default of -1.
  EXPECT_EQ(games.GetSetting(GameContentId::Trekwood)->ServerSave->TriggerTime, -1);
  EXPECT_EQ(games.GetSetting(GameContentId::LearningPlan)->ServerSave->TriggerTime, 30);
  EXPECT_EQ(games.GetSetting(GameContentId::Numbers)->ServerSave, nullptr);
  // Alphabet has no entry and gives a null setting, while Numbers, given as an empty object, has a
  // setting without a server save. Callers must check both levels.
  EXPECT_EQ(games.GetSetting(GameContentId::Alphabet), nullptr);
  // These two are missing from the document just as Alphabet is, yet they give a setting that is
  // not null.
  for (GameContentId other : {GameContentId::Cafe, GameContentId::Classroom}) {
    ASSERT_NE(games.GetSetting(other), nullptr);
    EXPECT_EQ(games.GetSetting(other)->ServerSave, nullptr);
  }
}

TEST_F(ServerSettingsTest, AStoredCopyReadsBackEqual) {
  Configure();
  std::ifstream file(std::filesystem::path(FUNVALE_CONTENT_DIR) / "Server" / "ServerSettings.json");
  const json document = json::parse(file);
  Store(document);
  const std::shared_ptr<ServerSettings> written = account->StoredServerSettings();
  ASSERT_TRUE(written->PlatformSettings);
  // The count belongs to the ServerSettings.json read above and has to follow it when test
  // settings are added or removed there.
  EXPECT_EQ(written->TestSettings.size(), 16u);
  // A fresh setting on the same key reads the stored JSON again.
  Quarn::Engine::Settings::StoredSetting<std::shared_ptr<ServerSettings>> again(
      account->ServerSettingsSetting().PlayerPrefsKey());
  ASSERT_TRUE(again.Value());
  // Compares the records and not the pointers, since the second setting decodes an object of its
  // own.
  EXPECT_EQ(*again.Value(), *written);
  EXPECT_EQ(account->ServerSettingsSetting().PlayerPrefsKey(), "Account.ServerSettings_2.5.0");
}

TEST(VersionSettings, ComparesWithTheRunningVersion) {
  const Account::VersionSettings store{2, 5, 0};
  EXPECT_EQ(store.CompareToVersion("2.5.0"), 0);
  // The first differing part decides: 5 against 4 is greater, although the last part, 0 against 9,
  // is smaller.
  EXPECT_GT(store.CompareToVersion("2.4.9"), 0);
  // The third part, 0 against 1, settles the order, so the fourth part has no say.
  EXPECT_LT(store.CompareToVersion("2.5.1.7"), 0);
  // A missing third part does not differ from 0.
  EXPECT_EQ(store.CompareToVersion("2.5"), 0);
}

}  // namespace
}  // namespace Velmoor::Rarerar::Testing
