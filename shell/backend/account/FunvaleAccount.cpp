/*
 * Holds the account state of the app and answers questions about it from two records that can each
 * be absent: the user record and the stored server settings. Initialize subscribes to changes of
 * both, and getters fall back to null, none, empty text or a default while a record is missing.
 * Command methods store a change locally first, then pass it to the remote service and analytics
 * if those are registered. Content data controllers are made on first request from registered
 * entries, and the menu order and some platform settings are cached after their first reading.
 */
#include "shell/backend/account/FunvaleAccount.h"

#include <algorithm>
#include <filesystem>

#include "base/Parse.h"
#include "base/Text.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/storage/localization/Localizator.h"
#include "framework/storage/serialization/JsonSerializer.h"
#include "platform/engine/Application.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/data/IDataController.h"
#include "shell/backend/remote/BackendAnalytics.h"
#include "shell/backend/remote/FunvaleRemoteService.h"
#include "shell/content/BundleCatalog.h"
#include "shell/content/GameContentBase.h"

namespace Velmoor::App {

using Quarn::Engine::Localization::LanguageInfo;
using Quarn::Engine::Localization::Localizator;
using Quarn::Service::IService;
using Rarerar::Account::UserTags;
namespace Account = Rarerar::Account;

namespace {

// A tag value without a case of its own gives an empty string, so a new UserTags value needs a
// case here before AddUserTag can store it under its name.
std::string TagName(UserTags tag) {
  switch (tag) {
    case UserTags::internal_tester:
      return "internal_tester";
  }
  return {};
}

// Callers test the result and skip the server call when no service is registered; the local change
// they made before stays in place.
std::shared_ptr<FunvaleRemoteService> RemoteServiceOrNull() {
  return IService::GetOrNull<FunvaleRemoteService>();
}

std::shared_ptr<Rarerar::Remote::IBackendAnalytics> BackendAnalytics() {
  return IService::GetOrNull<Rarerar::Remote::IBackendAnalytics>();
}

}  // namespace

// The server settings key ends in the application version, so after an update the app does not
// read the settings stored by the previous version. Until a reply for the new version is stored,
// the settings are null and IsLoaded stays false.
FunvaleAccount::FunvaleAccount()
    : customPropertiesLastServerTime_(
          MakeSetting<std::optional<Base::DateTime>>("Account.CustomPropertiesLastServerTime")),
      lastRequestServerTime_(
          MakeSetting<std::optional<Base::DateTime>>("Account.LastRequestServerTime")),
      difficultySetId_(MakeSetting<std::optional<std::int32_t>>("Account.DifficultySet")),
      childAge_(MakeSetting<std::optional<Base::DateTime>>("Account.ChildAge")),
      childName_(MakeSetting<std::optional<std::string>>("Account.ChildName")),
      childAgeSetted_(MakeSetting<std::optional<float>>("Account.ChildAgeSetted")),
      serverSettings_(MakeSetting<std::shared_ptr<ServerSettings>>(
          "Account.ServerSettings_" + Platform::Application::Version())),
      contentLanguages_(
          MakeSetting<std::shared_ptr<App::ContentLanguages>>("Account.ContentLanguages")),
      emails_(MakeSetting<std::shared_ptr<std::vector<std::string>>>("Account.EMails")),
      remoteBundlesUri_(
          MakeSetting<std::optional<std::string>>("Account.CurrentRemoteBundlesPath")),
      lastLaunchedVersion_(MakeSetting<std::optional<std::string>>("Account.LastLaunchedVersion")) {
}

// The base class is initialized first, then content is registered, and only then do the change
// handlers start to listen. Without a config no content is registered, but the subscriptions are
// still made.
void FunvaleAccount::Initialize() {
  AccountBase::Initialize();
  UpdateApplicationVersion();
  if (Platform::Ref<FunvaleConfig> config = FunvaleConfig::Instance()) {
    for (const Platform::Ref<AppContentBase>& content : config->AppContents()) {
      content->RegisterContentData(*this);
      // Only content that is a game takes part in the server saves; other content gives a null
      // reference from the cast and is skipped.
      if (Platform::Ref<GameContentBase> game = content.As<GameContentBase>())
        ServerSaves.RegisterRemoteSave(*game);
    }
  }
  // The handler holds a plain pointer to this account, so the subscription is handed to
  // AddDisposable; one that outlived the account would call into a destroyed object.
  AddDisposable(serverSettings_->OnChanged().Subscribe(
      [this](auto&, const Quarn::ChangedEventArgument<std::shared_ptr<ServerSettings>>& change) {
        const std::shared_ptr<ServerSettings>& settings = change.NewValue;
        // An empty or missing update address leaves the catalog's current address as it is, so a
        // reply without one does not wipe an address set earlier.
        if (settings && settings->UpdateSettings && !settings->UpdateSettings->UpdateURL.empty())
          if (auto catalog = IService::GetOrNull<IBundleCatalog>())
            catalog->SetServerConfigRemoteBundlesUri(settings->UpdateSettings->UpdateURL);
        UpdateInternalTesterState();
      }));
  // The account's own update runs first, so those told by OnUserInfoChanged and the news event
  // come after it.
  AddDisposable(UserServerData().OnChanged().Subscribe([this](auto&, const auto&) {
    OnUserServerDataUpdated();
    OnUserInfoChanged(*this);
    newsSettingsChanged_.Raise();
  }));
  // Settings kept from an earlier run can already be present without any change being announced,
  // so the tester state is worked out once here as well as in the handler.
  UpdateInternalTesterState();
}

// The account's own settings, save hashes, push prompt flag and analytics are cleared before the
// base class resets. Push messaging and analytics are optional services and are skipped when not
// registered.
void FunvaleAccount::Reset() {
  ResetStoredSettings();
  ServerSaves.ResetHashes();
  if (auto push = IService::GetOrNull<Rarerar::Remote::IPushMessaging>())
    push->SetPushNotificationPrompted(false);
  if (auto analytics = BackendAnalytics()) analytics->ResetAnalytics();
  AccountBase::Reset();
}

// ---- the user record ---------------------------------------------------------------------------

std::int64_t FunvaleAccount::UserId() const {
  // The record carries the id as text while callers want a number. Without a record, with an empty
  // id or with text that does not parse, the result is 0, so 0 means that no usable id is known;
  // only the unparsable text is logged.
  const std::shared_ptr<App::UserServerData>& user = UserRecord();
  if (!user || user->UserId.empty()) return 0;
  std::int64_t id = 0;
  if (Base::TryParseInt64(user->UserId, id)) return id;
  Quarn::LogUtil::LogError(*this, "the user id '" + user->UserId + "' is no number; 0 stands in");
  return 0;
}

std::string FunvaleAccount::Country() const {
  const auto& user = UserRecord();
  return user ? user->Country : std::string();
}

std::string FunvaleAccount::CountryName() const {
  const auto& user = UserRecord();
  return user ? user->CountryName : std::string();
}

// None means there is no user record or the record has no tags; an empty list is a record whose
// tag list is present but empty.
std::optional<std::vector<std::string>> FunvaleAccount::Tags() const {
  const auto& user = UserRecord();
  return user ? user->Tags : std::nullopt;
}

std::string FunvaleAccount::FirstAppVersion() const {
  const auto& user = UserRecord();
  return user ? user->FirstAppVersion : std::string();
}

std::optional<std::string> FunvaleAccount::Email() const {
  const auto& user = UserRecord();
  return user ? user->Email() : std::nullopt;
}

std::string FunvaleAccount::Sub() const {
  const auto& user = UserRecord();
  return user ? user->Sub : std::string();
}

std::string FunvaleAccount::InternalCampaignId() const {
  const auto& user = UserRecord();
  return user ? user->GetInstallDetailsProperty("internalCampaignId") : std::string();
}

std::string FunvaleAccount::OnBoardingType() const {
  auto onboarding = IService::GetOrNull<Rarerar::Remote::IOnboardingStatus>();
  return onboarding ? onboarding->OnboardingTypeName() : std::string();
}

std::optional<std::string> FunvaleAccount::ActualCampaignId() const {
  const auto& user = UserRecord();
  return user ? user->ActualCampaignId() : std::nullopt;
}

std::optional<std::string> FunvaleAccount::AccountEmail() const {
  const auto& user = UserRecord();
  return user ? user->AccountEmail : std::nullopt;
}

std::shared_ptr<Account::UserDataAnalytics> FunvaleAccount::Analytics() const {
  const auto& user = UserRecord();
  return user ? user->Analytics : nullptr;
}

std::int32_t FunvaleAccount::GetUserPropertyIntValue(const std::string& name,
                                                     std::int32_t defaultValue) const {
  const auto& user = UserRecord();
  return user ? user->GetInt(name) : defaultValue;
}

std::optional<std::string> FunvaleAccount::GetUserPropertyStrValue(
    const std::string& name, std::optional<std::string> defaultValue) const {
  // The default is returned only when TryGetUserProperty reports no such property; a property
  // found with an empty value gives an empty string, not the default.
  std::string value;
  return TryGetUserProperty(name, value) ? std::optional<std::string>(value) : defaultValue;
}

// Tags added on the device are searched first, then those known to the base class. The two sets
// are kept apart, so a local tag such as internal_tester counts without being part of the user
// record.
bool FunvaleAccount::UserHasTag(const std::string& tag) const {
  return std::find(additionalTags_.begin(), additionalTags_.end(), tag) != additionalTags_.end() ||
         AccountBase::UserHasTag(tag);
}

// Starts from the base class's tags and appends the local ones not yet in the list, so a tag
// present in both places is reported once.
std::vector<std::string> FunvaleAccount::GetAnalyticTags() const {
  std::vector<std::string> tags = AccountBase::GetAnalyticTags();
  for (const std::string& tag : additionalTags_)
    if (std::find(tags.begin(), tags.end(), tag) == tags.end()) tags.push_back(tag);
  return tags;
}

// The check before the insertion keeps the list free of duplicates, which matters because
// UpdateInternalTesterState can run again with each change of the server settings.
void FunvaleAccount::AddUserTag(UserTags tag) {
  const std::string name = TagName(tag);
  if (std::find(additionalTags_.begin(), additionalTags_.end(), name) == additionalTags_.end())
    additionalTags_.push_back(name);
}

void FunvaleAccount::UpdateInternalTesterState() {
  const std::shared_ptr<ServerSettings>& settings = serverSettings_->Value();
  // The device counts as a tester when its device id is listed in DebugSettings. Asking for the id
  // can create and store one, which happens here only once the settings have a DebugSettings part.
  // The base class's own check runs in either case.
  if (settings && settings->DebugSettings) {
    auto authInfo = IService::GetOrNull<Account::AuthInfoProvider>();
    if (authInfo && settings->DebugSettings->contains(authInfo->DeviceId()))
      AddUserTag(UserTags::internal_tester);
  }
  AccountBase::UpdateInternalTesterState();
}

// Both records are needed: a user record without server settings, or the reverse, does not count
// as loaded.
bool FunvaleAccount::IsLoaded() { return UserRecord() != nullptr && serverSettings_->Value(); }

// ---- the child ---------------------------------------------------------------------------------

float FunvaleAccount::ChildsAge() { return childAgeSetted_->Value().value_or(0.0f); }

std::optional<std::string> FunvaleAccount::ChildsName() { return childName_->Value(); }

void FunvaleAccount::SetChildsName(std::optional<std::string> name) {
  CommandSetChildName(std::move(name));
}

// Stores two values: the age as it was entered and a birth month worked out from it. The entered
// age selects the difficulty set, while the birth month lets GetChildCurrentAge grow with time.
void FunvaleAccount::CommandSetChildAge(float age, bool sendToServer) {
  // The last server time is preferred to the device clock, so a wrongly set clock does not shift
  // the birth month once a server time is known.
  const Base::DateTime reference = lastRequestServerTime_->Value().value_or(Base::DateTime::Now());
  const Base::DateTime birth =
      reference.AddDays(-static_cast<double>(age) * 365.0).ToUniversalTime().Date();
  // The day is dropped and the first of the month kept. With age 3 on 2024-05-20, 1095 days back
  // is 2021-05-21, stored as 2021-05-01; in the same month GetChildCurrentAge then counts 36
  // months and gives 3.0 again.
  childAge_->SetValue(Base::DateTime(birth.Year(), birth.Month(), 1, Base::DateTimeKind::Utc));
  childAgeSetted_->SetValue(age);
  if (sendToServer)
    if (auto remote = RemoteServiceOrNull()) remote->UserPropertiesChildAge();
  // DifficultySet reads childAgeSetted_, so the new age must be stored before this call, or the
  // set of the previous age would be tracked. Analytics gets the starting age of the set, not the
  // age entered: 4 for a child of 5 when the sets start at 2, 4 and 6.
  if (const std::optional<DifficultySetsConfig::DifficultySet> set = DifficultySet())
    if (auto analytics = BackendAnalytics()) analytics->TrackDifficultyUpdate(set->StartingAge);
}

void FunvaleAccount::CommandSetChildName(std::optional<std::string> name) {
  // The setting keeps the difference between no name and an empty one; the server receives an
  // empty string for both.
  childName_->SetValue(name);
  if (auto remote = RemoteServiceOrNull())
    remote->UpdateUserProperties("ChildName", Base::Any::From(name.value_or(std::string())));
}

// The age is counted in whole months and rounded down to half years; none is returned until a
// birth month has been stored.
std::optional<float> FunvaleAccount::GetChildCurrentAge() {
  const std::optional<Base::DateTime>& birth = childAge_->Value();
  if (!birth) return std::nullopt;
  const Base::DateTime reference =
      lastRequestServerTime_->Value().value_or(Base::DateTime::UtcNow());
  const int months = (reference.Year() - birth->Year()) * 12 + (reference.Month() - birth->Month());
  // The integer division drops the incomplete half year before the multiplication. Birth in
  // 2021-03 and a reference in 2024-01 give 34 months, 34 / 6 is 5, and the age is 2.5.
  return static_cast<float>(months / 6) * 0.5f;
}

std::optional<std::size_t> FunvaleAccount::DifficultySetIndex(float age) {
  Platform::Ref<FunvaleConfig> config = FunvaleConfig::Instance();
  if (!config || !config->GetDifficultySetsConfig()) return std::nullopt;
  const std::vector<DifficultySetsConfig::DifficultySet>& sets =
      config->GetDifficultySetsConfig()->Sets;
  // Searches from the end and takes the first set whose starting age is not above the given age,
  // which is the closest one only while the sets are sorted by rising age. With starts 2, 4 and 6,
  // age 5 gives index 1 and age 1 gives none. The decrement inside the condition lets the unsigned
  // index stop at 0 without wrapping, and an empty list ends the loop at once.
  for (std::size_t i = sets.size(); i-- > 0;)
    if (static_cast<float>(sets[i].StartingAge) <= age) return i;
  return std::nullopt;
}

std::optional<DifficultySetsConfig::DifficultySet> FunvaleAccount::DifficultySet() {
  // An unset age and an age below 2 are both treated as 2, so the youngest children get the set
  // that fits age 2.
  const float age = std::max(childAgeSetted_->Value().value_or(2.0f), 2.0f);
  const std::optional<std::size_t> index = DifficultySetIndex(age);
  if (!index) return std::nullopt;
  // The config and its sets need no second check, because DifficultySetIndex returns an index only
  // after finding both.
  return FunvaleConfig::Instance()->GetDifficultySetsConfig()->Sets[*index];
}

// ---- languages ---------------------------------------------------------------------------------

void FunvaleAccount::SetGameLanguage(const std::string& name) {
  // An unknown name is logged and the current language stays, which also keeps null away from
  // CommandSetLanguage, where the language is dereferenced.
  const Localizator::LanguagePtr language = Localizator::GetLanguage(name);
  if (!language) {
    Quarn::LogUtil::LogError(*this, "no language named '" + name + "' to play in");
    return;
  }
  CommandSetLanguage(language);
}

// The language is switched and stored before analytics and the server hear of it. SetLanguage
// alone makes the same local change without reporting it.
void FunvaleAccount::CommandSetLanguage(const std::shared_ptr<LanguageInfo>& language) {
  SetLanguage(language);
  if (auto analytics = BackendAnalytics()) analytics->TrackInterfaceLanguageUpdate();
  if (auto remote = RemoteServiceOrNull()) remote->CustomPropertiesLanguage(*language);
}

void FunvaleAccount::SetLanguage(const std::shared_ptr<LanguageInfo>& language) {
  Localizator::SetCurrentLanguage(language);
  GameLanguage().SetValue(language->Name());
}

// False covers three cases: no catalog, no language list for this content, and a list without the
// language. The comparison ignores case, so "english" matches "English".
bool FunvaleAccount::HasAvailableLanguage(GameContentId contentId, const std::string& language) {
  auto catalog = IService::GetOrNull<IBundleCatalog>();
  if (!catalog) return false;
  const std::optional<std::vector<std::string>> available =
      catalog->GetAvailableLanguages(contentId);
  if (!available) return false;
  return std::any_of(available->begin(), available->end(), [&](const std::string& name) {
    return Base::Text::EqualsOrdinalIgnoreCase(name, language);
  });
}

// Gives the main and second language as stored, before availability is considered. Content without
// an entry gets the current language and no second one.
FunvaleAccount::LanguagePair FunvaleAccount::GetContentLanguagesRaw(GameContentId contentId) {
  const std::string current = CurrentLanguageName();
  if (const std::shared_ptr<App::ContentLanguages>& stored = contentLanguages_->Value()) {
    for (ContentLanguageSettings& entry : stored->ContentLanguageSettings) {
      if (entry.ContentId != contentId) continue;
      // The main language follows the app's current language, so an outdated entry is corrected in
      // the stored object itself; only SetContentLanguages writes to storage and informs the
      // server.
      if (entry.MainLanguage != current) entry.MainLanguage = current;
      return entry.Languages();
    }
  }
  return {current, std::nullopt};
}

// Adjusts the stored pair to the languages the catalog has for this content. Without a catalog
// nothing can be checked, so the pair is returned as it is, as it is for ids above 19.
FunvaleAccount::LanguagePair FunvaleAccount::GetContentLanguages(GameContentId contentId) {
  LanguagePair languages = GetContentLanguagesRaw(contentId);
  if (!IService::GetOrNull<IBundleCatalog>() || static_cast<std::int32_t>(contentId) > 19)
    return languages;
  const std::string current = CurrentLanguageName();
  switch (contentId) {
    case GameContentId::Numbers:
    case GameContentId::Rockband:
    case GameContentId::Artgame:
    case GameContentId::CityLife:
    case GameContentId::Space:
    case GameContentId::Classroom:
    case GameContentId::Marwen:
    case GameContentId::BedtimeStories:
      // These contents use one language, so the list has a single element and callers must check
      // its size before reading a second.
      return {HasAvailableLanguage(contentId, current) ? current : std::string("English")};
    case GameContentId::Puzzles:
      // A second language already chosen is respected and the pair returned without an
      // availability check. Otherwise the pair is made up: French gives French and English when
      // French is available, while English, or a language that is not available, gives English and
      // "Empty".
      if (languages.size() > 1 && languages[1]) return languages;
      if (!HasAvailableLanguage(contentId, current) || current == "English")
        return {std::string("English"), std::string("Empty")};
      return {current, std::string("English")};
    case GameContentId::Alphabet:
      // Only the main language is replaced when it is not available; a second language, if stored,
      // is kept.
      if (!languages.empty() && !HasAvailableLanguage(contentId, languages[0].value_or("")))
        languages[0] = "English";
      return languages;
    default:
      return languages;
  }
}

void FunvaleAccount::SetContentLanguages(GameContentId contentId, const LanguagePair& languages) {
  // The stored object is edited in place rather than copied, so anyone holding the same pointer
  // sees the change. A new object is made only when nothing has been stored yet.
  std::shared_ptr<App::ContentLanguages> stored = contentLanguages_->Value();
  if (!stored) stored = std::make_shared<App::ContentLanguages>();
  auto& entries = stored->ContentLanguageSettings;
  auto entry = std::find_if(entries.begin(), entries.end(), [&](const ContentLanguageSettings& e) {
    return e.ContentId == contentId;
  });
  if (entry == entries.end()) {
    entries.push_back({contentId, std::nullopt, std::nullopt});
    // Adding an element can move the vector's storage and invalidate the iterator, so it is taken
    // again from the end.
    entry = entries.end() - 1;
  }
  // Missing elements of the given list become none, so passing a single language clears an earlier
  // second one.
  entry->MainLanguage = languages.empty() ? std::nullopt : languages[0];
  entry->SecondLanguage = languages.size() > 1 ? languages[1] : std::nullopt;
  contentLanguages_->AssignAndSave(stored);
  if (auto remote = RemoteServiceOrNull()) remote->CustomPropertiesLanguageData(*stored);
}

// ---- server settings ---------------------------------------------------------------------------

std::shared_ptr<GlobalPlatformSettings> FunvaleAccount::PlatformSettings() {
  // The getters for platform parts build on this one: null settings or a reply without a platform
  // part end up as their own null, none or default.
  const std::shared_ptr<ServerSettings>& settings = serverSettings_->Value();
  return settings ? settings->PlatformSettings : nullptr;
}

std::shared_ptr<UpdatePlatformSettings> FunvaleAccount::PlatformUpdateSettings() {
  const std::shared_ptr<GlobalPlatformSettings> platform = PlatformSettings();
  return platform ? platform->UpdatePlatformSettings : nullptr;
}

std::optional<std::string> FunvaleAccount::GetTestOption(
    const std::string& testSetName, const std::string& countryCode, const std::string& language,
    const std::string& deviceType, const std::optional<std::string>& oldValue) {
  const std::shared_ptr<ServerSettings>& settings = serverSettings_->Value();
  if (!settings) return std::nullopt;
  auto authInfo = IService::GetOrNull<Account::AuthInfoProvider>();
  // The device id goes along with the request for an option; without the auth provider an empty
  // string takes its place.
  return settings->GetTestOption(testSetName, countryCode, language, deviceType, oldValue,
                                 authInfo ? authInfo->DeviceId() : std::string());
}

const Account::ABTestSet* FunvaleAccount::GetTestSet(const std::string& testSetName) {
  const std::shared_ptr<ServerSettings>& settings = serverSettings_->Value();
  return settings ? settings->GetTestSet(testSetName) : nullptr;
}

std::shared_ptr<Account::NotificationSettings> FunvaleAccount::GetNotificationSettings() {
  const auto platform = PlatformSettings();
  return platform ? platform->NotificationSettings : nullptr;
}

std::optional<std::vector<Account::CrossPromoSettings>> FunvaleAccount::GetCrossPromoSettings() {
  const auto platform = PlatformSettings();
  return platform ? platform->CrossPromoSettings : std::nullopt;
}

std::shared_ptr<Account::CrossPromoAppsWindowSettings>
FunvaleAccount::GetCrossPromoAppsWindowSettings() {
  const auto platform = PlatformSettings();
  return platform ? platform->CrossPromoAppsWindowSettings : nullptr;
}

std::optional<std::vector<Account::LocalizationUpdateDetails>>
FunvaleAccount::GetLocalizationUpdateDetails() {
  const std::shared_ptr<ServerSettings>& settings = serverSettings_->Value();
  if (!settings) return std::nullopt;
  return settings->LocalizationUpdateDetails;
}

std::optional<std::vector<Quarn::Engine::Localization::LocalizationUpdateDetails>>
FunvaleAccount::LocalizationUpdates() const {
  // Converts the account's update records into the localization framework's own type. None means
  // that no settings are stored, while an empty list means the settings hold no updates.
  const std::shared_ptr<ServerSettings>& settings = serverSettings_->Value();
  if (!settings) return std::nullopt;
  std::vector<Quarn::Engine::Localization::LocalizationUpdateDetails> updates;
  for (const Account::LocalizationUpdateDetails& details : settings->LocalizationUpdateDetails)
    updates.push_back({details.Id, details.Url, details.DateLong});
  return updates;
}

std::shared_ptr<Account::VersionSettings> FunvaleAccount::LastVersionAvailableInAppStore() {
  const std::shared_ptr<ServerSettings>& settings = serverSettings_->Value();
  return settings && settings->UpdateSettings
             ? settings->UpdateSettings->LastVersionAvailableInAppStore
             : nullptr;
}

std::shared_ptr<Account::WindowShowBaseSettings>
FunvaleAccount::NewVersionAvailableWindowSettings() {
  const std::shared_ptr<ServerSettings>& settings = serverSettings_->Value();
  return settings ? settings->NewVersionAvailableWindowSettings : nullptr;
}

std::string FunvaleAccount::PrivacyPolicyUrl() {
  const auto platform = PlatformSettings();
  return platform && platform->ParentalAreaSettings
             ? platform->ParentalAreaSettings->PrivacyPolicyUrl
             : std::string();
}

std::string FunvaleAccount::TermsOfUseUrl() {
  const auto platform = PlatformSettings();
  return platform && platform->ParentalAreaSettings ? platform->ParentalAreaSettings->TermsOfUseUrl
                                                    : std::string();
}

std::shared_ptr<Account::AccountViewSettings> FunvaleAccount::GetAccountViewSettings() {
  const std::shared_ptr<ServerSettings>& settings = serverSettings_->Value();
  return settings ? settings->AccountViewSettings : nullptr;
}

std::shared_ptr<Account::RateUsSettings> FunvaleAccount::GetRateUsSettings() {
  const std::shared_ptr<ServerSettings>& settings = serverSettings_->Value();
  return settings ? settings->RateUsSettings : nullptr;
}

std::shared_ptr<Account::TouchPointsSettings> FunvaleAccount::GetTouchPointsSettings() {
  const std::shared_ptr<ServerSettings>& settings = serverSettings_->Value();
  return settings ? settings->TouchPointsSettings : nullptr;
}

Account::NavigationSettings FunvaleAccount::NavigationSettings() {
  // The first answer is kept, whether it came from the settings or from the defaults. While the
  // cached value exists, later settings do not change it. WagonAutoLoadSettings works the same
  // way, with Mode::Enabled as its default.
  if (!navigationSettings_) {
    const auto platform = PlatformSettings();
    if (platform && platform->NavigationSettings) {
      navigationSettings_ = *platform->NavigationSettings;
    } else {
      navigationSettings_ = Account::NavigationSettings{0, false, false, 0.3f, 0.5f};
    }
  }
  return *navigationSettings_;
}

Account::WagonAutoLoadSettings FunvaleAccount::WagonAutoLoadSettings() {
  if (!wagonAutoLoadSettings_) {
    const auto platform = PlatformSettings();
    wagonAutoLoadSettings_ =
        platform && platform->WagonAutoLoadSettings
            ? *platform->WagonAutoLoadSettings
            : Account::WagonAutoLoadSettings{Account::WagonAutoLoadSettings::Mode::Enabled};
  }
  return *wagonAutoLoadSettings_;
}

// ---- news --------------------------------------------------------------------------------------

bool FunvaleAccount::IsUpdateAvailable() {
  const std::shared_ptr<ServerSettings>& settings = serverSettings_->Value();
  return settings && settings->UpdateSettings &&
         settings->UpdateSettings->NewVersionAvaliableInAppStore;
}

std::string FunvaleAccount::NewsServerUrl() {
  const auto update = PlatformUpdateSettings();
  return update ? update->NewsUrl : std::string();
}

std::string FunvaleAccount::UpdateUrl() {
  const auto update = PlatformUpdateSettings();
  return update ? update->AppUriInStore() : std::string();
}

Base::TimeSpan FunvaleAccount::TimeToNextUpdate() {
  const auto update = PlatformUpdateSettings();
  // A missing date counts as 20 days ahead. With a date the difference to the current UTC time is
  // returned, which is negative once that date has passed.
  const std::optional<Base::DateTime> next = update ? update->NextUpdateDate() : std::nullopt;
  if (!next) return Base::TimeSpan::FromDays(20);
  return *next - Base::DateTime::UtcNow();
}

std::int32_t FunvaleAccount::MaxDayTillUpdateShown() {
  const auto update = PlatformUpdateSettings();
  return update ? update->HideUpdateIfMoreDays : 10;
}

void FunvaleAccount::SetEmail(const std::string& email) {
  // Replaces the whole stored list with this single address; earlier ones are not kept.
  emails_->SetValue(std::make_shared<std::vector<std::string>>(std::vector<std::string>{email}));
}

// ---- menu order --------------------------------------------------------------------------------

std::vector<GameContentId> FunvaleAccount::GetGeneralOrderedList() {
  // The menu order comes from an A/B test option of the form "{a,b,c}", and a second option can
  // then move one entry. Only an order read this way is cached, so while the option is missing or
  // malformed the default order is returned and the next call tries again.
  if (cachedGeneralOrderedList_) return *cachedGeneralOrderedList_;
  const std::optional<std::string> option = GetAbTestSelectedOptionBySetName("MainMenuABTests");
  if (!option || option->empty()) return GameContentIds::All();
  const std::size_t open = option->find('{');
  const std::size_t close = option->find('}');
  // The order of the braces is checked too, because the length close - open - 1 is unsigned and
  // would wrap for text such as "}{".
  if (open == std::string::npos || close == std::string::npos || close < open) {
    // Without a "{...}" part there is no order to read: the default one, not cached.
    Quarn::LogUtil::LogError(*this, "Error parsing value for MainMenuABTests value = " + *option);
    return GameContentIds::All();
  }
  std::vector<GameContentId> order;
  // An item that does not parse stays in the list as Unknown instead of being dropped, so it still
  // counts when the added entry is placed below.
  for (const std::string& item :
       Base::Text::Split(option->substr(open + 1, close - open - 1), U','))
    order.push_back(GameContentIds::Parse(item).value_or(GameContentId::Unknown));

  const std::optional<std::string> addition =
      GetAbTestSelectedOptionBySetName("MainMenuWagonAddition");
  if (addition && addition->find('=') != std::string::npos) {
    // The addition has the form "id=position". The id is parsed only when there are at least two
    // parts, so a valid id also guarantees that parts[1] exists. A malformed addition is logged
    // and the order is used without it.
    const std::vector<std::string> parts = Base::Text::Split(*addition, U'=');
    const std::optional<GameContentId> id =
        parts.size() >= 2 ? GameContentIds::Parse(parts[0]) : std::nullopt;
    std::int32_t position = 0;
    if (!id || !Base::TryParseInt32(parts[1], position)) {
      Quarn::LogUtil::LogError(
          *this, "Error parsing value for MainMenuWagonAddition value = " + *addition);
    } else {
      // Removing the id first prevents a double entry, and the position then counts in the
      // shortened list. The entry lands after the element at that position: from A, B, C, D the
      // addition "D=0" gives A, D, B, C. The sum is made in 64 bits so that the largest 32-bit
      // position cannot overflow.
      std::erase(order, *id);
      // Past the end appends; below the start inserts first.
      const std::int64_t at = std::clamp<std::int64_t>(static_cast<std::int64_t>(position) + 1, 0,
                                                       static_cast<std::int64_t>(order.size()));
      order.insert(order.begin() + at, *id);
    }
  }
  cachedGeneralOrderedList_ = order;
  return order;
}

// ---- content data ------------------------------------------------------------------------------

std::shared_ptr<Rarerar::Data::IDataController> FunvaleAccount::Controller(
    std::map<std::type_index, DataEntry>& entries, std::type_index type) {
  // Shared by content data and level data, which differ only in the map passed in. Null means the
  // type has no entry or its entry has no factory, so callers must check the result.
  const auto found = entries.find(type);
  if (found == entries.end() || !found->second.RegisteredType) return nullptr;
  DataEntry& entry = found->second;
  // The factory runs on the first request only; later requests share the same controller, already
  // initialized with its storage file and a JSON serializer.
  if (!entry.DataController) {
    entry.DataController = entry.RegisteredType();
    entry.DataController->Initialize(entry.StorageFileName,
                                     std::make_shared<Quarn::Serialization::JsonSerializer>());
  }
  return entry.DataController;
}

std::shared_ptr<Rarerar::Data::IDataController> FunvaleAccount::GetContentData(
    std::type_index type) {
  return Controller(contentDataEntries_, type);
}

std::shared_ptr<Rarerar::Data::IDataController> FunvaleAccount::GetContentLevelData(
    std::type_index type) {
  return Controller(levelDataEntries_, type);
}

// Affects content data only; level data in the other map is left alone. An unknown type is
// ignored, and file errors go into the error code instead of being thrown, so a file that cannot
// be removed does not stop the rest.
void FunvaleAccount::DeleteContentData(std::type_index type) {
  const auto found = contentDataEntries_.find(type);
  if (found == contentDataEntries_.end()) return;
  DataEntry& entry = found->second;
  std::error_code ignored;
  if (!entry.StorageFileName.empty() && std::filesystem::exists(entry.StorageFileName, ignored))
    std::filesystem::remove(entry.StorageFileName, ignored);
  // Others may still hold the shared controller, so it is emptied before the entry lets go of it.
  if (entry.DataController) entry.DataController->Clear();
  // The empty entry has no factory or file name, so GetContentData returns null for this type
  // until it is registered again.
  entry = DataEntry{};
}

// Goes through the same config contents that Initialize registers and clears the saved data of
// each; games also clear their server data. Nothing happens without a config.
void FunvaleAccount::ResetAccountProgress() {
  Platform::Ref<FunvaleConfig> config = FunvaleConfig::Instance();
  if (!config) return;
  for (const Platform::Ref<AppContentBase>& content : config->AppContents()) {
    content->ClearSavedData(*this);
    if (Platform::Ref<GameContentBase> game = content.As<GameContentBase>())
      game->ClearServerData();
  }
}

void FunvaleAccount::UpdateApplicationVersion() {
  ApplicationVersion().SetValue(Platform::Application::Version());
}

}  // namespace Velmoor::App
