#pragma once
// The app's one account record: the signed-in user (the backend's UserServerData), the child's
// profile, the cached server settings, the per-game save-data registry and the bookkeeping of
// the server copies of game saves. A service of the "Permanent" layer, found as itself and as
// AccountBase. Every value is a stored setting, read at its first use:
//
//   CustomPropertiesLastServerTime, LastRequestServerTime   optional UTC date-times
//   DifficultySetId "Account.DifficultySet"                 optional integer (the safari game's)
//   ChildAge        first day of the child's birth month, UTC; ChildAgeSetted the age as chosen
//   ChildName       text
//   ServerSettings  "Account.ServerSettings_" + the app version (an update drops the cache)
//   ContentLanguages, EMails, RemoteBundlesUri ("Account.CurrentRemoteBundlesPath"),
//   LastLaunchedVersion
// (each "Account." + its name unless given). The server-save hashes live in ServerSaves.
//
// Reads through the user record or the server settings give none (false, 0) while the block
// they read is absent. Initialize registers every content descriptor's data controllers and
// every game's server save. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "base/TimeSpan.h"
#include "framework/storage/localization/LanguageInfo.h"
#include "framework/storage/localization/LocalizationUpdateDetails.h"
#include "shell/backend/account/AccountBase.h"
#include "shell/backend/account/AccountServerSaves.h"
#include "shell/backend/account/ServerSettings.h"
#include "shell/backend/account/UserServerData.h"
#include "shell/content/AppContentBase.h"
#include "shell/content/FunvaleConfig.h"
#include "shell/content/GameContentId.h"

namespace Velmoor::Rarerar::Data {
class IDataController;
}

namespace Velmoor::App {

// The languages of one content, stored with these field names.
struct ContentLanguageSettings {
  GameContentId ContentId = GameContentId::Unknown;
  std::optional<std::string> MainLanguage;
  std::optional<std::string> SecondLanguage;

  // {main, second}.
  std::vector<std::optional<std::string>> Languages() const {
    return {MainLanguage, SecondLanguage};
  }

  bool operator==(const ContentLanguageSettings&) const = default;
};

struct ContentLanguages {
  std::vector<App::ContentLanguageSettings> ContentLanguageSettings;

  bool operator==(const ContentLanguages&) const = default;
};

class FunvaleAccount : public Rarerar::Account::AccountBaseOf<UserServerData>,
                       public Quarn::Engine::Localization::ILocalizationUpdateSource {
 public:
  using LanguagePair = std::vector<std::optional<std::string>>;
  using DateSetting = Setting<std::optional<Base::DateTime>>;
  using ControllerFactory = std::function<std::shared_ptr<Rarerar::Data::IDataController>()>;

  // One registered data kind of a content descriptor class.
  struct DataEntry {
    ControllerFactory RegisteredType;
    std::string StorageFileName;
    std::shared_ptr<Rarerar::Data::IDataController> DataController;
  };

  FunvaleAccount();

  void Initialize() override;
  // Every stored value back to its default, the save hashes emptied, the push prompt flag and
  // the analytics reset, then OnReset. The caches (navigation, menu order, controllers) stay.
  void Reset() override;

  // ---- the user record -------------------------------------------------------------------
  // The record's id read as a decimal number; 0 without a record or an id, and (logged) for an
  // id that is no 64-bit number.
  std::int64_t UserId() const override;
  std::string Country() const override;
  std::string CountryName() const override;
  std::optional<std::vector<std::string>> Tags() const override;
  std::string FirstAppVersion() const override;
  std::optional<std::string> Email() const override;
  std::string Sub() const override;
  std::string InternalCampaignId() const override;
  std::string OnBoardingType() const override;
  std::optional<std::string> ActualCampaignId() const override;
  std::optional<std::string> AccountEmail() const override;
  std::shared_ptr<Rarerar::Account::UserDataAnalytics> Analytics() const override;
  std::int32_t GetUserPropertyIntValue(const std::string& name,
                                       std::int32_t defaultValue) const override;
  std::optional<std::string> GetUserPropertyStrValue(
      const std::string& name, std::optional<std::string> defaultValue) const override;
  bool UserHasTag(const std::string& tag) const override;
  using AccountBase::UserHasTag;
  std::vector<std::string> GetAnalyticTags() const override;
  void AddUserTag(Rarerar::Account::UserTags tag);
  // A DebugSettings entry for this device adds the tester tag; then the base rule.
  void UpdateInternalTesterState() override;
  void OnUserServerDataUpdated() { UpdateInternalTesterState(); }
  // Both the user record and the server settings are stored.
  bool IsLoaded();

  // ---- the child -------------------------------------------------------------------------
  float ChildsAge() override;
  void SetChildsAge(float age) override { CommandSetChildAge(age, true); }
  std::optional<std::string> ChildsName() override;
  void SetChildsName(std::optional<std::string> name) override;
  // Stores the first day of the birth month (the age back from the last server time, else now)
  // and the age; sends it when asked; reports the now applicable difficulty set.
  void CommandSetChildAge(float age, bool sendToServer);
  // Stores the name and queues the user property "ChildName".
  void CommandSetChildName(std::optional<std::string> name);
  // In half years, from the birth month to the last server time (else now); none without one.
  std::optional<float> GetChildCurrentAge();
  // The set for ChildAgeSetted (2 when unset or below 2): the last set whose starting age is at
  // most it; none when none is.
  std::optional<DifficultySetsConfig::DifficultySet> DifficultySet();
  // The element for the set of the age (2 when unset, not raised); none when no set qualifies.
  template <class T>
  std::optional<T> GetDifficultySetForContent(const std::vector<T>& sets);

  // ---- languages -------------------------------------------------------------------------
  // The localiser's language of that name, through CommandSetLanguage; an unknown name is
  // logged and changes nothing.
  void SetGameLanguage(const std::string& name) override;
  // SetLanguage, then analytics and the custom property "Language".
  void CommandSetLanguage(
      const std::shared_ptr<Quarn::Engine::Localization::LanguageInfo>& language);
  // Makes it the localiser's current language and stores its name as GameLanguage.
  void SetLanguage(const std::shared_ptr<Quarn::Engine::Localization::LanguageInfo>& language);
  bool HasAvailableLanguage(GameContentId contentId, const std::string& language);
  LanguagePair GetContentLanguagesRaw(GameContentId contentId);
  LanguagePair GetContentLanguages(GameContentId contentId);
  void SetContentLanguages(GameContentId contentId, const LanguagePair& languages);

  // ---- server settings -------------------------------------------------------------------
  std::shared_ptr<ServerSettings> StoredServerSettings() { return serverSettings_->Value(); }
  std::shared_ptr<GlobalPlatformSettings> PlatformSettings();
  std::optional<std::string> GetTestOption(const std::string& testSetName,
                                           const std::string& countryCode,
                                           const std::string& language,
                                           const std::string& deviceType,
                                           const std::optional<std::string>& oldValue) override;
  const Rarerar::Account::ABTestSet* GetTestSet(const std::string& testSetName) override;
  std::shared_ptr<Rarerar::Account::NotificationSettings> GetNotificationSettings() override;
  std::optional<std::vector<Rarerar::Account::CrossPromoSettings>> GetCrossPromoSettings() override;
  std::shared_ptr<Rarerar::Account::CrossPromoAppsWindowSettings> GetCrossPromoAppsWindowSettings()
      override;
  std::optional<std::vector<Rarerar::Account::LocalizationUpdateDetails>>
  GetLocalizationUpdateDetails() override;
  std::optional<std::vector<Quarn::Engine::Localization::LocalizationUpdateDetails>>
  LocalizationUpdates() const override;
  std::shared_ptr<Rarerar::Account::VersionSettings> LastVersionAvailableInAppStore() override;
  std::shared_ptr<Rarerar::Account::WindowShowBaseSettings> NewVersionAvailableWindowSettings()
      override;
  std::string PrivacyPolicyUrl() override;
  std::string TermsOfUseUrl() override;
  std::shared_ptr<Rarerar::Account::AccountViewSettings> GetAccountViewSettings() override;
  std::shared_ptr<Rarerar::Account::RateUsSettings> GetRateUsSettings() override;
  std::shared_ptr<Rarerar::Account::TouchPointsSettings> GetTouchPointsSettings() override;
  // The platform settings' record, cached at the first read; defaults when the server gives none.
  Rarerar::Account::NavigationSettings NavigationSettings();
  Rarerar::Account::WagonAutoLoadSettings WagonAutoLoadSettings();
  // The server settings dropped: the next start downloads them again.
  void ResetSettings() { serverSettings_->SetValue(nullptr); }

  // ---- news (the news provider's settings) ------------------------------------------------
  Base::Event<>& NewsSettingsChanged() override { return newsSettingsChanged_; }
  bool IsUpdateAvailable() override;
  std::string NewsServerUrl() override;
  std::string UpdateUrl() override;
  // Next update date − now; 20 days without one.
  Base::TimeSpan TimeToNextUpdate();
  // 10 without platform settings.
  std::int32_t MaxDayTillUpdateShown();
  void SetEmail(const std::string& email) override;

  // ---- menu order ------------------------------------------------------------------------
  std::vector<GameContentId> GetGeneralOrderedList();

  // ---- content data ----------------------------------------------------------------------
  // The first registration of a descriptor class wins.
  template <class T>
  void RegisterContentData(std::type_index type, const std::string& storageFileName) {
    Register<T>(contentDataEntries_, type, storageFileName);
  }
  template <class T>
  void RegisterContentLevelData(std::type_index type, const std::string& storageFileName) {
    Register<T>(levelDataEntries_, type, storageFileName);
  }
  // The entry's controller, made and initialised (file, a new JSON serializer) at the first
  // call; none for an unregistered class.
  std::shared_ptr<Rarerar::Data::IDataController> GetContentData(std::type_index type);
  std::shared_ptr<Rarerar::Data::IDataController> GetContentLevelData(std::type_index type);
  // The file deleted, the controller cleared, the entry emptied.
  template <class T>
  void DeleteContentData() {
    DeleteContentData(std::type_index(typeid(T)));
  }
  void DeleteContentData(std::type_index type);
  // Every content's local save cleared, and every game's server save.
  void ResetAccountProgress();

  // ---- stored values ---------------------------------------------------------------------
  DateSetting& CustomPropertiesLastServerTime() { return *customPropertiesLastServerTime_; }
  DateSetting& LastRequestServerTime() { return *lastRequestServerTime_; }
  Setting<std::optional<std::int32_t>>& DifficultySetId() { return *difficultySetId_; }
  DateSetting& ChildAge() { return *childAge_; }
  TextSetting& ChildName() { return *childName_; }
  Setting<std::optional<float>>& ChildAgeSetted() { return *childAgeSetted_; }
  Setting<std::shared_ptr<ServerSettings>>& ServerSettingsSetting() { return *serverSettings_; }
  Setting<std::shared_ptr<App::ContentLanguages>>& ContentLanguagesSetting() {
    return *contentLanguages_;
  }
  Setting<std::shared_ptr<std::vector<std::string>>>& EMails() { return *emails_; }
  TextSetting& RemoteBundlesUri() { return *remoteBundlesUri_; }
  TextSetting& LastLaunchedVersion() { return *lastLaunchedVersion_; }
  // Stores the running app version as ApplicationVersion.
  void UpdateApplicationVersion();

  AccountServerSaves ServerSaves;

 private:
  template <class T>
  void Register(std::map<std::type_index, DataEntry>& entries, std::type_index type,
                const std::string& storageFileName) {
    entries.try_emplace(type, DataEntry{[] { return std::make_shared<T>(); }, storageFileName, {}});
  }
  std::shared_ptr<Rarerar::Data::IDataController> Controller(
      std::map<std::type_index, DataEntry>& entries, std::type_index type);
  // The index of the last set whose starting age is at most `age`.
  std::optional<std::size_t> DifficultySetIndex(float age);
  std::string CurrentLanguageName() const { return Language(); }
  std::shared_ptr<UpdatePlatformSettings> PlatformUpdateSettings();

  std::shared_ptr<DateSetting> customPropertiesLastServerTime_;
  std::shared_ptr<DateSetting> lastRequestServerTime_;
  std::shared_ptr<Setting<std::optional<std::int32_t>>> difficultySetId_;
  std::shared_ptr<DateSetting> childAge_;
  std::shared_ptr<TextSetting> childName_;
  std::shared_ptr<Setting<std::optional<float>>> childAgeSetted_;
  std::shared_ptr<Setting<std::shared_ptr<ServerSettings>>> serverSettings_;
  std::shared_ptr<Setting<std::shared_ptr<App::ContentLanguages>>> contentLanguages_;
  std::shared_ptr<Setting<std::shared_ptr<std::vector<std::string>>>> emails_;
  std::shared_ptr<TextSetting> remoteBundlesUri_;
  std::shared_ptr<TextSetting> lastLaunchedVersion_;

  std::map<std::type_index, DataEntry> levelDataEntries_;
  std::map<std::type_index, DataEntry> contentDataEntries_;
  std::optional<Rarerar::Account::NavigationSettings> navigationSettings_;
  std::optional<Rarerar::Account::WagonAutoLoadSettings> wagonAutoLoadSettings_;
  std::optional<std::vector<GameContentId>> cachedGeneralOrderedList_;
  std::vector<std::string> additionalTags_;
  Base::Event<> newsSettingsChanged_;
};

template <class T>
std::optional<T> FunvaleAccount::GetDifficultySetForContent(const std::vector<T>& sets) {
  const std::optional<std::size_t> index =
      DifficultySetIndex(ChildAgeSetted().Value().value_or(2.0f));
  if (!index || *index >= sets.size()) return std::nullopt;
  return sets[*index];
}

template <class T>
void AppContentBase::RegisterContentDataInternal(FunvaleAccount& account, const std::string& path) {
  account.RegisterContentData<T>(std::type_index(typeid(*this)), path);
}

template <class T>
void AppContentBase::RegisterContentLevelDataInternal(FunvaleAccount& account,
                                                      const std::string& path) {
  account.RegisterContentLevelData<T>(std::type_index(typeid(*this)), path);
}

}  // namespace Velmoor::App
