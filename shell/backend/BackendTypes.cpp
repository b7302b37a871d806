/*
 * Describes the backend's records, settings, services and debug switches to the reflection builder
 * under names given as strings. RegisterBackendTypes is the entry: it installs the converter for
 * raw JSON values, then hands one builder to a helper for each group of types. A registration ties
 * a dotted type name to a C++ type, and field names to pointers to its members; the compiler
 * checks the pointers but not the strings. The helpers keep no state of their own, and a base
 * registered here comes before the types that derive from it.
 */
#include "shell/backend/BackendTypes.h"

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "base/reflection/Builder.h"
#include "framework/core/debug/DebugFlagAttribute.h"
#include "framework/core/services/ServiceBase.h"
#include "shell/backend/account/AbTestsHelper.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/account/ResetProgressService.h"
#include "shell/backend/commands/LoginReply.h"
#include "shell/backend/connection/ConnectionChecker.h"
#include "shell/backend/data/LevelDataController.h"
#include "shell/backend/data/LeveledDataController.h"
#include "shell/backend/remote/BackendAnalytics.h"
#include "shell/backend/remote/FunvaleRemoteService.h"
#include "shell/content/BundleCatalog.h"

namespace Velmoor::Rarerar {

namespace {

// Members that hold any JSON value keep it as it came.
void RegisterJsonValues() {
  // The first function is the writing direction and the second the reading one. nlohmann::json
  // keeps object keys sorted while ordered_json keeps insertion order, so an object read with keys
  // b, a is written as a, b; the values and the order of arrays are unchanged. The converter goes
  // to Base::Json and not to a module builder, which is why this helper takes no argument.
  Base::Json::RegisterConverter<nlohmann::json>(
      [](const nlohmann::json& value) { return nlohmann::ordered_json(value); },
      [](const nlohmann::json& json) { return json; });
}

// The string given to Field is separate from the member's name: in this helper the two differ only
// in the first letter, as in sourceTestOption and SourceTestOption. Renaming a member without
// touching its string leaves the registered name alone; a changed string still compiles but
// registers another name.
void RegisterAbTests(Base::Reflection::ModuleBuilder& m) {
  using namespace Account;
  m.Struct<ABTestSelectiveReplaceOption>("Velmoor.Rarerar.Account.ABTestSelectiveReplaceOption")
      .DefaultConstructor()
      .Field("sourceTestOption", &ABTestSelectiveReplaceOption::SourceTestOption)
      .Field("targetTestOption", &ABTestSelectiveReplaceOption::TargetTestOption);
  m.Struct<ABTest>("Velmoor.Rarerar.Account.ABTest")
      .DefaultConstructor()
      .Field("languages", &ABTest::Languages)
      .Field("countryCodes", &ABTest::CountryCodes)
      .Field("deviceTypes", &ABTest::DeviceTypes)
      .Field("overrideTestOption", &ABTest::OverrideTestOption)
      .Field("selectiveReplaceTestOptions", &ABTest::SelectiveReplaceTestOptions)
      .Field("testOptions", &ABTest::TestOptions)
      .Field("defaultOptionChance", &ABTest::DefaultOptionChance)
      .Field("defaultOption", &ABTest::DefaultOption);
  m.Struct<ABTestSet>("Velmoor.Rarerar.Account.ABTestSet")
      .DefaultConstructor()
      .Field("testSetName", &ABTestSet::TestSetName)
      .Field("tests", &ABTestSet::Tests);
  m.Struct<ABTestOptionId>("Velmoor.Rarerar.Account.ABTestOptionId")
      .DefaultConstructor()
      .Field("testSetName", &ABTestOptionId::TestSetName)
      .Field("selectedOption", &ABTestOptionId::SelectedOption);
}

void RegisterUserRecords(Base::Reflection::ModuleBuilder& m) {
  using namespace Account;
  // InstallDetails_InternalCampaignId keeps the member's spelling, capitals and underscore
  // included, and is an entry of its own beside installDetails, not a path into it.
  m.Class<UserDataAnalytics>("Velmoor.Rarerar.Account.UserDataAnalytics")
      .DefaultConstructor()
      .Field("installDetails", &UserDataAnalytics::InstallDetails)
      .Field("extraMetaData", &UserDataAnalytics::ExtraMetaData)
      .Field("facebook", &UserDataAnalytics::Facebook)
      .Field("InstallDetails_InternalCampaignId",
             &UserDataAnalytics::InstallDetails_InternalCampaignId);
  // Two names here don't follow their members: abTests stands for SelectedABTestOptionIds and
  // email for AccountEmail. Searching the code for the registered name alone will therefore miss
  // the member's uses.
  m.Class<UserDataBase>("Velmoor.Rarerar.Account.UserDataBase")
      .DefaultConstructor()
      .Field("country", &UserDataBase::Country)
      .Field("countryName", &UserDataBase::CountryName)
      .Field("tags", &UserDataBase::Tags)
      .Field("abTests", &UserDataBase::SelectedABTestOptionIds)
      .Field("userProperties", &UserDataBase::UserProperties)
      .Field("analytics", &UserDataBase::Analytics)
      .Field("email", &UserDataBase::AccountEmail);
  // SUB is in capitals here, while UserServerData below registers sub in small letters. The two
  // strings are distinct, so one can't stand for the other where names are compared with case.
  m.Class<LinkSourceData>("Velmoor.Rarerar.Account.LinkSourceData")
      .DefaultConstructor()
      .Field("source", &LinkSourceData::Source)
      .Field("SUB", &LinkSourceData::Sub)
      .Field("email", &LinkSourceData::Email);
  m.Class<UserProperties>("Velmoor.Rarerar.Account.UserProperties")
      .DefaultConstructor()
      .Field("userLongId", &UserProperties::userLongId)
      .Field("lastModifiedDate", &UserProperties::LastModifiedDate)
      .Field("data", &UserProperties::Data);
  // Lists only what the class adds to UserDataBase; country, tags, analytics and the other shared
  // fields are described once, on the base. The type lives in the App namespace, so its registered
  // name starts with Velmoor.App although the base's starts with Velmoor.Rarerar.Account.
  m.Class<App::UserServerData>("Velmoor.App.UserServerData")
      .Base<UserDataBase>()
      .DefaultConstructor()
      .Field("userId", &App::UserServerData::UserId)
      .Field("isp", &App::UserServerData::ISP)
      .Field("firstAppVersion", &App::UserServerData::FirstAppVersion)
      .Field("sub", &App::UserServerData::Sub);
  // Has userId alone and names no Base, so UserDataBase's fields are not part of this description.
  m.Class<App::ShortUserData>("Velmoor.App.ShortUserData")
      .DefaultConstructor()
      .Field("userId", &App::ShortUserData::UserId);
}

void RegisterAccountSettings(Base::Reflection::ModuleBuilder& m) {
  using namespace Account;
  m.Class<VersionSettings>("Velmoor.Rarerar.Account.VersionSettings")
      .DefaultConstructor()
      .Field("major", &VersionSettings::Major)
      .Field("minor", &VersionSettings::Minor)
      .Field("patch", &VersionSettings::Patch);
  m.Class<WindowShowBaseSettings>("Velmoor.Rarerar.Account.WindowShowBaseSettings")
      .DefaultConstructor()
      .Field("enabled", &WindowShowBaseSettings::Enabled)
      .Field("sessionsBetweenShow", &WindowShowBaseSettings::SessionsBetweenShow);
  // enabled and sessionsBetweenShow belong to the base registered just above and aren't repeated;
  // with the two fields here the type has four in all.
  m.Class<LoginProposalShowSettings>("Velmoor.Rarerar.Account.LoginProposalShowSettings")
      .Base<WindowShowBaseSettings>()
      .DefaultConstructor()
      .Field("oldUserVersion", &LoginProposalShowSettings::OldUserVersion)
      .Field("oldUserVersionLogic", &LoginProposalShowSettings::OldUserVersionLogic);
  m.Class<NavigationSettings>("Velmoor.Rarerar.Account.NavigationSettings")
      .DefaultConstructor()
      .Field("returnOnLoadingRadius", &NavigationSettings::ReturnOnLoadingRadius)
      .Field("loadingOnNextPrevious", &NavigationSettings::LoadingOnNextPrevious)
      .Field("loadingOnClick", &NavigationSettings::LoadingOnClick)
      .Field("fadeInOutTime", &NavigationSettings::FadeInOutTime)
      .Field("minLoadingScreenTime", &NavigationSettings::MinLoadingScreenTime);
  // The plus sign marks a type nested in a class, as in .NET type names: Mode is declared inside
  // WagonAutoLoadSettings. The values are Disabled and Enabled, with a final d, whereas RateUsMode
  // below has Disable; the texts aren't interchangeable.
  m.Enum<WagonAutoLoadSettings::Mode>("Velmoor.Rarerar.Account.WagonAutoLoadSettings+Mode")
      .Value(WagonAutoLoadSettings::Mode::Disabled, "Disabled")
      .Value(WagonAutoLoadSettings::Mode::Enabled, "Enabled");
  m.Class<WagonAutoLoadSettings>("Velmoor.Rarerar.Account.WagonAutoLoadSettings")
      .DefaultConstructor()
      .Field("mode", &WagonAutoLoadSettings::CurrentMode);
  m.Class<NotificationSettings>("Velmoor.Rarerar.Account.NotificationSettings")
      .DefaultConstructor()
      .Field("sendNotificationAfterOfflineMin",
             &NotificationSettings::SendNotificationAfterOfflineMin);
  // Names here follow no single pattern: appID stands for AppId, iosurlScheme for IOSUrlScheme,
  // and IconPath, CoverPath and IconSquarePath begin with a capital as their members do. Where a
  // name has to be written out elsewhere, copy it from here rather than deriving it from the
  // member.
  m.Class<CrossPromoApp>("Velmoor.Rarerar.Account.CrossPromoApp")
      .DefaultConstructor()
      .Field("appID", &CrossPromoApp::AppId)
      .Field("bundleId", &CrossPromoApp::BundleId)
      .Field("appIcon", &CrossPromoApp::AppIcon)
      .Field("appURLInAppleStore", &CrossPromoApp::AppURLInAppleStore)
      .Field("appURLInPlayMarket", &CrossPromoApp::AppURLInPlayMarket)
      .Field("appURLInAmazonStore", &CrossPromoApp::AppURLInAmazonStore)
      .Field("coverImage", &CrossPromoApp::CoverImage)
      .Field("name", &CrossPromoApp::Name)
      .Field("description", &CrossPromoApp::Description)
      .Field("button", &CrossPromoApp::Button)
      .Field("iosurlScheme", &CrossPromoApp::IOSUrlScheme)
      .Field("appIconSquare", &CrossPromoApp::AppIconSquare)
      .Field("topBarTid", &CrossPromoApp::TopBarTid)
      .Field("topBarButtonTid", &CrossPromoApp::TopBarButtonTid)
      .Field("IconPath", &CrossPromoApp::IconPath)
      .Field("CoverPath", &CrossPromoApp::CoverPath)
      .Field("IconSquarePath", &CrossPromoApp::IconSquarePath);
  m.Class<CrossPromoSettings>("Velmoor.Rarerar.Account.CrossPromoSettings")
      .DefaultConstructor()
      .Field("countryCodes", &CrossPromoSettings::CountryCodes)
      .Field("appIDs", &CrossPromoSettings::AppIDs);
  // Both this class and CrossPromoSettings have a member AppIDs, but it is registered as apps here
  // and as appIDs there. The switch is enable, too, not the enabled of WindowShowBaseSettings.
  m.Class<CrossPromoAppsWindowSettings>("Velmoor.Rarerar.Account.CrossPromoAppsWindowSettings")
      .DefaultConstructor()
      .Field("enable", &CrossPromoAppsWindowSettings::Enable)
      .Field("sessionsCountToShow", &CrossPromoAppsWindowSettings::SessionsCountToShow)
      .Field("startShowFromSession", &CrossPromoAppsWindowSettings::StartShowFromSession)
      .Field("timeToChangeApp", &CrossPromoAppsWindowSettings::TimeToChangeApp)
      .Field("apps", &CrossPromoAppsWindowSettings::AppIDs);
  m.Class<TouchPointPlace>("Velmoor.Rarerar.Account.TouchPointPlace")
      .DefaultConstructor()
      .Field("popups", &TouchPointPlace::Popups)
      .Field("settings", &TouchPointPlace::Settings);
  m.Class<TouchPointsSettings>("Velmoor.Rarerar.Account.TouchPointsSettings")
      .DefaultConstructor()
      .Field("places", &TouchPointsSettings::Places)
      .Field("popups", &TouchPointsSettings::Popups)
      .Field("settings", &TouchPointsSettings::Settings);
  m.Enum<RateUsMode>("Velmoor.Rarerar.Account.RateUsMode")
      .Value(RateUsMode::Disable, "Disable")
      .Value(RateUsMode::Native, "Native")
      .Value(RateUsMode::Custom, "Custom");
  m.Class<RateUsSettings>("Velmoor.Rarerar.Account.RateUsSettings")
      .DefaultConstructor()
      .Field("mode", &RateUsSettings::Mode)
      .Field("modeSettings", &RateUsSettings::ModeSettings);
  m.Class<AccountTabShowItemSettings>("Velmoor.Rarerar.Account.AccountTabShowItemSettings")
      .DefaultConstructor()
      .Field("enabled", &AccountTabShowItemSettings::Enabled)
      .Field("enabledAbTest", &AccountTabShowItemSettings::EnabledAbTest);
  // bundleName is bound to BundleId, and the scheme is called customUrlSchema, while CrossPromoApp
  // uses bundleId and iosurlScheme. An entry written with the names of one type therefore doesn't
  // fit the other.
  m.Class<AccountViewApplicationData>("Velmoor.Rarerar.Account.AccountViewApplicationData")
      .DefaultConstructor()
      .Field("id", &AccountViewApplicationData::Id)
      .Field("isThisApplication", &AccountViewApplicationData::IsThisApplication)
      .Field("bundleName", &AccountViewApplicationData::BundleId)
      .Field("customUrlSchema", &AccountViewApplicationData::CustomUrlSchema)
      .Field("icon", &AccountViewApplicationData::Icon)
      .Field("title", &AccountViewApplicationData::Title)
      .Field("message", &AccountViewApplicationData::Message)
      .Field("storeUrl", &AccountViewApplicationData::StoreUrl);
  // The first link is appUriInAppStore here but appUriInAppleStore in UpdatePlatformSettings and
  // appURLInAppleStore in CrossPromoApp. The Play Market and Amazon names are the same here and in
  // UpdatePlatformSettings.
  m.Class<ShareAppLinksSettings>("Velmoor.Rarerar.Account.ShareAppLinksSettings")
      .DefaultConstructor()
      .Field("appUriInAppStore", &ShareAppLinksSettings::AppUriInAppStore)
      .Field("appUriInPlayMarket", &ShareAppLinksSettings::AppUriInPlayMarket)
      .Field("appUriInAmazonStore", &ShareAppLinksSettings::AppUriInAmazonStore);
  m.Class<AccountViewSettings>("Velmoor.Rarerar.Account.AccountViewSettings")
      .DefaultConstructor()
      .Field("canShowApplicationList", &AccountViewSettings::CanShowApplicationList)
      .Field("applications", &AccountViewSettings::Applications)
      .Field("tabsShowSettings", &AccountViewSettings::TabsShowSettings)
      .Field("loginProposal", &AccountViewSettings::LoginProposal)
      .Field("shareAppLinks", &AccountViewSettings::ShareAppLinks)
      .Field("supportUrl", &AccountViewSettings::SupportUrl);
  m.Class<UpdateDetails>("Velmoor.Rarerar.Account.UpdateDetails")
      .DefaultConstructor()
      .Field("language", &UpdateDetails::Lang)
      .Field("upcoming", &UpdateDetails::Upcoming)
      .Field("past", &UpdateDetails::Past);
  m.Class<LocalizationUpdateDetails>("Velmoor.Rarerar.Account.LocalizationUpdateDetails")
      .DefaultConstructor()
      .Field("id", &LocalizationUpdateDetails::Id)
      .Field("url", &LocalizationUpdateDetails::Url)
      .Field("date", &LocalizationUpdateDetails::DateLong);
  // Name and ABTestSettings keep their capitals, unlike the fields of the settings just above, so
  // a name with a small first letter would be a different string.
  m.Class<DebugSettings>("Velmoor.Rarerar.Account.DebugSettings")
      .DefaultConstructor()
      .Field("Name", &DebugSettings::Name)
      .Field("ABTestSettings", &DebugSettings::ABTestSettings);
  // No field is listed: ServerSettings names this type as its base, and the fields are listed
  // there.
  m.Class<ServerSettingsBase>("Velmoor.Rarerar.Account.ServerSettingsBase").DefaultConstructor();
}

// Small settings come first, then GlobalPlatformSettings, which gathers many of them, and towards
// the end ServerSettings and the login response. The using directive lets App types be written
// without their namespace, while the base from the other namespace is written out as
// Account::ServerSettingsBase.
void RegisterServerSettings(Base::Reflection::ModuleBuilder& m) {
  using namespace App;
  // currentUpdateDate and nextUpdateDate are bound to CurrentUpdateDateMs and NextUpdateTimeMs, so
  // the Ms suffix is seen only in C++. details stands for UpdateLocalizedDetails.
  m.Class<UpdatePlatformSettings>("Velmoor.App.UpdatePlatformSettings")
      .DefaultConstructor()
      .Field("newsUrl", &UpdatePlatformSettings::NewsUrl)
      .Field("updateRequiredForBuildLessThan",
             &UpdatePlatformSettings::UpdateRequiredForBuildLessThan)
      .Field("hideUpdateIfMoreDays", &UpdatePlatformSettings::HideUpdateIfMoreDays)
      .Field("currentUpdateDate", &UpdatePlatformSettings::CurrentUpdateDateMs)
      .Field("nextUpdateDate", &UpdatePlatformSettings::NextUpdateTimeMs)
      .Field("details", &UpdatePlatformSettings::UpdateLocalizedDetails)
      .Field("appUriInAppleStore", &UpdatePlatformSettings::AppUriInAppleStore)
      .Field("appUriInPlayMarket", &UpdatePlatformSettings::AppUriInPlayMarket)
      .Field("appUriInAmazonStore", &UpdatePlatformSettings::AppUriInAmazonStore);
  m.Class<CallParentsSettings>("Velmoor.App.CallParentsSettings")
      .DefaultConstructor()
      .Field("repeatDuration", &CallParentsSettings::RepeatDuration)
      .Field("settingsWaitDuration", &CallParentsSettings::SettingsWaitDuration);
  m.Class<TabsSettings>("Velmoor.App.TabsSettings")
      .DefaultConstructor()
      .Field("showAppsTab", &TabsSettings::ShowAppsTab)
      .Field("showLibraryTab", &TabsSettings::ShowLibraryTab);
  m.Class<ParentalAreaSettings>("Velmoor.App.ParentalAreaSettings")
      .DefaultConstructor()
      .Field("privacyPolicyUrl", &ParentalAreaSettings::PrivacyPolicyUrl)
      .Field("termsOfUseUrl", &ParentalAreaSettings::TermsOfUseUrl)
      .Field("facebookUrl", &ParentalAreaSettings::FacebookUrl)
      .Field("youtubeUrl", &ParentalAreaSettings::YoutubeUrl)
      .Field("instagramUrl", &ParentalAreaSettings::InstagramUrl)
      .Field("siteUrl", &ParentalAreaSettings::SiteUrl)
      .Field("helpUrl", &ParentalAreaSettings::HelpUrl)
      .Field("shareAppLinks", &ParentalAreaSettings::ShareAppLinks)
      .Field("tabsSettings", &ParentalAreaSettings::Tabs)
      .Field("crossPromoAppIDs", &ParentalAreaSettings::CrossPromoAppIDs);
  m.Class<ServerSaveAppContentSetting>("Velmoor.App.ServerSaveAppContentSetting")
      .DefaultConstructor()
      .Field("isDisabled", &ServerSaveAppContentSetting::IsDisabled)
      .Field("triggerTime", &ServerSaveAppContentSetting::TriggerTime);
  m.Class<GameAppContentSetting>("Velmoor.App.GameAppContentSetting")
      .DefaultConstructor()
      .Field("serverSave", &GameAppContentSetting::ServerSave);
  // Adds no field: serverSave comes from GameAppContentSetting, and a type name of its own is all
  // that sets this one apart here.
  m.Class<LearningPlanContentSetting>("Velmoor.App.LearningPlanContentSetting")
      .Base<GameAppContentSetting>()
      .DefaultConstructor();
  // The first ten names are in small letters throughout, so CityLife is citylife, while
  // learningPlan keeps its inner capital. A new entry needs both a member and a line here; with
  // the member alone, this description has no field for it.
  m.Class<GameContentSettings>("Velmoor.App.GameContentSettings")
      .DefaultConstructor()
      .Field("alphabet", &GameContentSettings::Alphabet)
      .Field("artgame", &GameContentSettings::Artgame)
      .Field("chemistry", &GameContentSettings::Chemistry)
      .Field("citylife", &GameContentSettings::CityLife)
      .Field("dino", &GameContentSettings::Dino)
      .Field("puzzles", &GameContentSettings::Puzzles)
      .Field("bamboo", &GameContentSettings::Bamboo)
      .Field("numbers", &GameContentSettings::Numbers)
      .Field("rockband", &GameContentSettings::Rockband)
      .Field("safari", &GameContentSettings::Safari)
      .Field("learningPlan", &GameContentSettings::LearningPlan);
  // Several members carry the name of a class registered in this file. Qualified by the outer
  // class, as in &GlobalPlatformSettings::UpdatePlatformSettings, the name means the member and
  // not the class, so the expression is a pointer to member.
  m.Class<GlobalPlatformSettings>("Velmoor.App.GlobalPlatformSettings")
      .DefaultConstructor()
      .Field("crossPromoAppsWindowSettings", &GlobalPlatformSettings::CrossPromoAppsWindowSettings)
      .Field("updatePlatformSettings", &GlobalPlatformSettings::UpdatePlatformSettings)
      .Field("parentalAreaSettings", &GlobalPlatformSettings::ParentalAreaSettings)
      .Field("notificationSettings", &GlobalPlatformSettings::NotificationSettings)
      .Field("crossPromoSettings", &GlobalPlatformSettings::CrossPromoSettings)
      .Field("callParentsSettings", &GlobalPlatformSettings::CallParentsSettings)
      .Field("gameContentSettings", &GlobalPlatformSettings::GameContentSettings)
      .Field("bundleSettings", &GlobalPlatformSettings::BundleSettings)
      .Field("navigationSettings", &GlobalPlatformSettings::NavigationSettings)
      .Field("wagonAutoLoadSettings", &GlobalPlatformSettings::WagonAutoLoadSettings);
  m.Class<UpdateSettings>("Velmoor.App.UpdateSettings")
      .DefaultConstructor()
      .Field("updateURL", &UpdateSettings::UpdateURL)
      .Field("newVersionAvaliableInAppStore", &UpdateSettings::NewVersionAvaliableInAppStore)
      .Field("dontWaitForNewSettings", &UpdateSettings::DontWaitForNewSettings)
      .Field("lastVersionAvailableInAppStore", &UpdateSettings::LastVersionAvailableInAppStore);
  m.Class<OnboardingSettings>("Velmoor.App.OnboardingSettings")
      .DefaultConstructor()
      .Field("wagonsSorting", &OnboardingSettings::WagonsSorting);
  m.Class<LocalizationSettings>("Velmoor.App.LocalizationSettings")
      .DefaultConstructor()
      .Field("EnabledLanguages", &LocalizationSettings::EnabledLanguages);
  m.Class<WordvaleSettings>("Velmoor.App.WordvaleSettings")
      .DefaultConstructor()
      .Field("comingSoonMinigames", &WordvaleSettings::ComingSoonMinigames)
      .Field("disabledMinigames", &WordvaleSettings::DisabledMinigames);
  m.Class<MarwenSettings>("Velmoor.App.MarwenSettings")
      .DefaultConstructor()
      .Field("videoUrl", &MarwenSettings::VideoUrl);
  m.Class<VideoItemSettings>("Velmoor.App.VideoItemSettings")
      .DefaultConstructor()
      .Field("isNew", &VideoItemSettings::IsNew)
      .Field("comingSoon", &VideoItemSettings::ComingSoon);
  m.Class<VideoSettings>("Velmoor.App.VideoSettings")
      .DefaultConstructor()
      .Field("serverUrl", &VideoSettings::ServerUrl)
      .Field("videos", &VideoSettings::Videos)
      .Field("minStartSeconds", &VideoSettings::MinStartSeconds)
      .Field("minEndSeconds", &VideoSettings::MinEndSeconds);
  // globalPlatformSettings is bound to PlatformSettings; the other names are their members' with a
  // small first letter. The empty ServerSettingsBase adds nothing, so a member that has no Field
  // line here is not part of the description at all.
  m.Class<ServerSettings>("Velmoor.App.ServerSettings")
      .Base<Account::ServerSettingsBase>()
      .DefaultConstructor()
      .Field("accountViewSettings", &ServerSettings::AccountViewSettings)
      .Field("onboardingSettings", &ServerSettings::OnboardingSettings)
      .Field("cartoonsSettings", &ServerSettings::CartoonsSettings)
      .Field("songsSettings", &ServerSettings::SongsSettings)
      .Field("updateSettings", &ServerSettings::UpdateSettings)
      .Field("testSettings", &ServerSettings::TestSettings)
      .Field("localizationUpdateDetails", &ServerSettings::LocalizationUpdateDetails)
      .Field("newVersionAvailableWindowSettings",
             &ServerSettings::NewVersionAvailableWindowSettings)
      .Field("marwenSettings", &ServerSettings::MarwenSettings)
      .Field("globalPlatformSettings", &ServerSettings::PlatformSettings)
      .Field("rateUsSettings", &ServerSettings::RateUsSettings)
      .Field("wordvaleSettings", &ServerSettings::WordvaleSettings)
      .Field("debugSettings", &ServerSettings::DebugSettings)
      .Field("touchPointsSettings", &ServerSettings::TouchPointsSettings)
      .Field("localizationSettings", &ServerSettings::LocalizationSettings);
  m.Class<SettingsData>("Velmoor.App.SettingsData")
      .DefaultConstructor()
      .Field("platform", &SettingsData::platform)
      .Field("version", &SettingsData::version)
      .Field("test", &SettingsData::test)
      .Field("deviceSettings", &SettingsData::deviceSettings)
      .Field("crossPromoApps", &SettingsData::crossPromoApps);
  m.Class<GetSettingsAndLoginResponseData>("Velmoor.App.GetSettingsAndLoginResponseData")
      .DefaultConstructor()
      .Field("settings", &GetSettingsAndLoginResponseData::settings)
      .Field("user", &GetSettingsAndLoginResponseData::user);
}

void RegisterServices(Base::Reflection::ModuleBuilder& m) {
  using namespace App;
  // Only the type name is registered; unlike for the other enums in this file, no Value pairs a
  // constant with a text.
  m.Enum<GameContentId>("Velmoor.App.GameContentId");
  m.Struct<ContentLanguageSettings>("Velmoor.App.ContentLanguageSettings")
      .DefaultConstructor()
      .Field("ContentId", &ContentLanguageSettings::ContentId)
      .Field("MainLanguage", &ContentLanguageSettings::MainLanguage)
      .Field("SecondLanguage", &ContentLanguageSettings::SecondLanguage);
  // ContentLanguageSettings is both the struct above and a member of this class; the
  // App::ContentLanguages qualifier picks the member. Field names in these two types keep their
  // capitals.
  m.Class<App::ContentLanguages>("Velmoor.App.ContentLanguages")
      .DefaultConstructor()
      .Field("ContentLanguageSettings", &App::ContentLanguages::ContentLanguageSettings);
  // One instantiation, for UserServerData, stands under the generic name, where `1 means one type
  // parameter. It is abstract and so gets no constructor; FunvaleAccount below names exactly this
  // instantiation as its base, so changing the type argument in one place needs the same change in
  // the other.
  m.Class<Account::AccountBaseOf<UserServerData>>("Velmoor.Rarerar.Account.AccountBase`1")
      .Base<Account::AccountBase>()
      .Abstract();
  m.Class<FunvaleAccount>("Velmoor.App.FunvaleAccount")
      .Base<Account::AccountBaseOf<UserServerData>>()
      .DefaultConstructor();
  m.Class<FunvaleRemoteService>("Velmoor.App.FunvaleRemoteService")
      .Base<Remote::RemoteService>()
      .DefaultConstructor();
  // This and the three interfaces below extend IService; they list neither fields nor a
  // constructor, so these entries give only the name and that relation.
  m.Interface<Remote::ITutorialStatus>("Velmoor.Rarerar.Remote.ITutorialStatus")
      .Interface<Quarn::Service::IService>();
  m.Interface<Remote::IPushRequestStatus>("Velmoor.Rarerar.Remote.IPushRequestStatus")
      .Interface<Quarn::Service::IService>();
  m.Interface<Remote::IPushMessaging>("Velmoor.Rarerar.Remote.IPushMessaging")
      .Interface<Quarn::Service::IService>();
  m.Interface<App::IBundleCatalog>("Velmoor.App.IBundleCatalog")
      .Interface<Quarn::Service::IService>();
}

// The save records' generic definitions; each level kind registers its instantiations
// (LevelDataTypes.h).
void RegisterSaveRecords(Base::Reflection::ModuleBuilder& m) {
  using namespace Data;
  // The number after the backtick is the count of type parameters and must agree with the list: `1
  // goes with T, `2 with LD and LI. The templates are passed without arguments, so these entries
  // describe no concrete level type by themselves.
  m.GenericStruct<LevelDataRecord>("Velmoor.Rarerar.Data.LevelDataRecord`1", {"T"});
  m.GenericClass<LevelDataContainer>("Velmoor.Rarerar.Data.LevelDataContainer`1", {"T"});
  m.GenericStruct<LevelIndexedData>("Velmoor.Rarerar.Data.LevelIndexedData`2", {"LD", "LI"});
  m.GenericClass<LevelListDataContainer>("Velmoor.Rarerar.Data.LevelListDataContainer`2",
                                         {"LD", "LI"});
}

void RegisterDebugFlags(Base::Reflection::ModuleBuilder& m) {
  using namespace Account;
  using Quarn::DebugFlags::DebugFlagAttribute;
  // Makes attributes that differ only in their group. The first argument is an optional text, left
  // out here, and the group comes third; InternetMode below has a text, so its attribute is built
  // directly instead.
  const auto flag = [](const char* group) {
    return DebugFlagAttribute(std::nullopt, 0, std::string(group));
  };
  m.Enum<AbTestsHelperDebugFlags::OnBoardingVariantKind>(
       "Velmoor.Rarerar.Account.AbTestsHelperDebugFlags+OnBoardingVariantKind")
      .Value(AbTestsHelperDebugFlags::OnBoardingVariantKind::FromAbTest, "FromAbTest")
      .Value(AbTestsHelperDebugFlags::OnBoardingVariantKind::TidemarkDefault, "TidemarkDefault")
      .Value(AbTestsHelperDebugFlags::OnBoardingVariantKind::Custom, "Custom");
  // An Attr belongs to the item named just before it: the first one marks the class, and one
  // follows each of the four static fields, the last included. A StaticField line must be moved
  // together with the Attr after it. The members are static, so the pointers are plain addresses
  // and no object or constructor is needed.
  m.Class<AbTestsHelperDebugFlags>("Velmoor.Rarerar.Account.AbTestsHelperDebugFlags")
      .Attr<DebugFlagAttribute>(flag("AbTest"))
      .StaticField("OnBoardingVariant", &AbTestsHelperDebugFlags::OnBoardingVariant)
      .Attr<DebugFlagAttribute>(flag("AbTest"))
      .StaticField("OnBoardingVariantCustom", &AbTestsHelperDebugFlags::OnBoardingVariantCustom)
      .Attr<DebugFlagAttribute>(flag("AbTest"))
      .StaticField("LearningPlanVariantCustom", &AbTestsHelperDebugFlags::LearningPlanVariantCustom)
      .Attr<DebugFlagAttribute>(flag("AbTest"))
      .StaticField("ShowTutorial", &AbTestsHelperDebugFlags::ShowTutorial)
      .Attr<DebugFlagAttribute>(flag("AbTest"));
  m.Enum<UserDebugFlags::Store>("Velmoor.Rarerar.Account.UserDebugFlags+Store")
      .Value(UserDebugFlags::Store::Editor, "Editor")
      .Value(UserDebugFlags::Store::AppleAppStore, "AppleAppStore")
      .Value(UserDebugFlags::Store::AmazonApps, "AmazonApps")
      .Value(UserDebugFlags::Store::GooglePlay, "GooglePlay")
      .Value(UserDebugFlags::Store::WebGL, "WebGL")
      .Value(UserDebugFlags::Store::Standalone, "Standalone");
  m.Class<UserDebugFlags>("Velmoor.Rarerar.Account.UserDebugFlags")
      .Attr<DebugFlagAttribute>(flag("User"))
      .StaticField("UseCustomUser", &UserDebugFlags::UseCustomUser)
      .Attr<DebugFlagAttribute>(flag("User"))
      .StaticField("CustomUserDeviceId", &UserDebugFlags::CustomUserDeviceId)
      .Attr<DebugFlagAttribute>(flag("User"))
      .StaticField("CustomUserStore", &UserDebugFlags::CustomUserStore)
      .Attr<DebugFlagAttribute>(flag("User"));
  using Connection::ConnectionCheckerDebugFlags;
  m.Enum<ConnectionCheckerDebugFlags::ConnectionOverride>(
       "Velmoor.Rarerar.Connection.ConnectionCheckerDebugFlags+ConnectionOverride")
      .Value(ConnectionCheckerDebugFlags::ConnectionOverride::None, "None")
      .Value(ConnectionCheckerDebugFlags::ConnectionOverride::NoInternet, "NoInternet")
      .Value(ConnectionCheckerDebugFlags::ConnectionOverride::HaveInternet, "HaveInternet");
  // InternetMode's attribute carries a text, in Russian, saying that this is the value returned
  // for the presence of internet in the editor; the zero and the group are what flag("Connection")
  // would give.
  m.Class<ConnectionCheckerDebugFlags>("Velmoor.Rarerar.Connection.ConnectionCheckerDebugFlags")
      .Attr<DebugFlagAttribute>(flag("Connection"))
      .StaticField("InternetMode", &ConnectionCheckerDebugFlags::InternetMode)
      .Attr<DebugFlagAttribute>(
          std::string("Возвращаемое значение на наличие интернета в редакторе"), 0,
          std::string("Connection"));
  // Carries no DebugFlagAttribute, unlike the flag classes above; it is abstract, so it names its
  // base, ServiceBase, but no constructor.
  m.Class<ResetProgressService>("Velmoor.Rarerar.Account.ResetProgressService")
      .Base<Quarn::Service::ServiceBase>()
      .Abstract();
}

}  // namespace

// RegisterUserRecords comes before RegisterServices, whose account base is instantiated with
// UserServerData, and RegisterAccountSettings before RegisterServerSettings, where ServerSettings
// names ServerSettingsBase as its base. To keep that order, put a new helper after those that
// register the bases it names.
void RegisterBackendTypes(Base::Reflection::ModuleBuilder& m) {
  RegisterJsonValues();
  RegisterAbTests(m);
  RegisterUserRecords(m);
  RegisterAccountSettings(m);
  RegisterServerSettings(m);
  RegisterServices(m);
  RegisterSaveRecords(m);
  RegisterDebugFlags(m);
}

}  // namespace Velmoor::Rarerar
