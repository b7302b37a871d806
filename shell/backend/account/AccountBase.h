#pragma once
// The app's local user record, a service of the "Permanent" layer and the analytics' user
// information (the app's account, FunvaleAccount, derives from AccountBaseOf<UserServerData>).
// It owns the account-wide stored settings below, decides and stores the option of every A/B
// test set, and raises the reset and user-info events that the credentials and analytics follow.
//
//   GameLanguage "Account.GameLanguage" (none)       ApplicationVersion
//   "Account.ApplicationVersion" DynamicLink "Account.DynamicLink"                 AppsFlyerId
//   "Account.AppsFlyerId" IsSoundEnabled "Account.IsSoundEnabled" (true)   CrossPromoApps
//   "Account.CrossPromoApps" CrossPromoAppsWindowNextSession (0) FirebaseMessagingToken
//   PushNotificationLastSessionShowNumber (-1)        NextTimeToShowSurvey (the smallest date)
//   SurveyWasAccepted (false)                         NextSessionToShowNewVersionAvailableWindow
//   (0) ABTestSelectedOptions (none until the first write) LinkSourceData
// (each "Account." + its name unless given). Stored settings load at their first use.
//
// A/B choice: CheckAbTestOption asks GetTestOption (the concrete account answers from the server
// settings) with the country, the current language, the device type ("Tablet" when the screen's
// long side is less than 151/90 of its short side, else "Mobile") and the stored option; a new
// answer is stored; either way the own backend's user property "abtest_" + the set name in snake
// case gets the answer. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "base/Event.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/storage/StoredSetting.h"
#include "shell/backend/account/ABTest.h"
#include "shell/backend/account/AccountViewSettings.h"
#include "shell/backend/account/CrossPromoApp.h"
#include "shell/backend/account/NavigationSettings.h"
#include "shell/backend/account/TouchPointsSettings.h"
#include "shell/backend/account/UpdateDetails.h"
#include "shell/backend/account/UserDataBase.h"
#include "shell/backend/account/VersionSettings.h"

namespace Velmoor::Rarerar::Account {

class AccountV3;

// What the analytics read of the user.
class IUserInfo {
 public:
  virtual ~IUserInfo() = default;
  virtual std::string UserID() const = 0;
  virtual std::string Language() const = 0;
  // The tags joined with ", "; none without tags.
  virtual std::optional<std::string> TagsText() const = 0;
};

enum class UserTags : std::int32_t { internal_tester = 0 };

// The parts of the account's data the backend sends; the app's own is Funvale.
enum class ProductSection : std::int32_t { Funvale = 0 };

class AccountBase : public Quarn::Service::ServiceBase, public IUserInfo {
 public:
  template <class T>
  using Setting = Quarn::Engine::Settings::StoredSetting<T>;
  using TextSetting = Setting<std::optional<std::string>>;

  ~AccountBase() override;

  // ---- user information ----------------------------------------------------------------------
  std::string UserID() const override { return std::to_string(UserId()); }
  std::string Language() const override;
  std::optional<std::string> TagsText() const override;

  // ---- supplied by the concrete account ------------------------------------------------------
  // 0 until the server assigned one.
  virtual std::int64_t UserId() const = 0;
  virtual std::string Country() const = 0;
  virtual std::string CountryName() const = 0;
  virtual std::optional<std::vector<std::string>> Tags() const = 0;
  virtual std::string FirstAppVersion() const = 0;
  virtual float ChildsAge() = 0;
  virtual void SetChildsAge(float age) = 0;
  virtual std::optional<std::string> ChildsName() = 0;
  virtual void SetChildsName(std::optional<std::string> name) = 0;
  virtual std::optional<std::string> Email() const = 0;
  virtual std::string Sub() const = 0;
  virtual std::string InternalCampaignId() const = 0;
  virtual std::string OnBoardingType() const = 0;
  virtual std::optional<std::string> ActualCampaignId() const = 0;
  virtual std::optional<std::string> AccountEmail() const = 0;
  virtual std::shared_ptr<UserDataAnalytics> Analytics() const = 0;
  virtual std::shared_ptr<NotificationSettings> GetNotificationSettings() = 0;
  virtual std::optional<std::vector<CrossPromoSettings>> GetCrossPromoSettings() = 0;
  virtual std::shared_ptr<CrossPromoAppsWindowSettings> GetCrossPromoAppsWindowSettings() = 0;
  virtual std::optional<std::vector<LocalizationUpdateDetails>> GetLocalizationUpdateDetails() = 0;
  virtual std::shared_ptr<VersionSettings> LastVersionAvailableInAppStore() = 0;
  virtual std::shared_ptr<WindowShowBaseSettings> NewVersionAvailableWindowSettings() = 0;
  virtual std::string PrivacyPolicyUrl() = 0;
  virtual std::string TermsOfUseUrl() = 0;
  virtual std::shared_ptr<AccountViewSettings> GetAccountViewSettings() = 0;
  // None on this platform.
  virtual std::optional<std::string> GetAppleAdAttributions() { return std::nullopt; }
  virtual void SetEmail(const std::string& email) = 0;
  virtual Base::Event<>& NewsSettingsChanged() = 0;
  virtual bool IsUpdateAvailable() = 0;
  virtual std::string NewsServerUrl() = 0;
  virtual std::string UpdateUrl() = 0;
  virtual std::shared_ptr<RateUsSettings> GetRateUsSettings() = 0;
  virtual std::shared_ptr<TouchPointsSettings> GetTouchPointsSettings() = 0;
  virtual std::optional<std::string> GetTestOption(const std::string& testSetName,
                                                   const std::string& countryCode,
                                                   const std::string& language,
                                                   const std::string& deviceType,
                                                   const std::optional<std::string>& oldValue) = 0;
  virtual const ABTestSet* GetTestSet(const std::string& testSetName) = 0;
  virtual std::int32_t GetUserPropertyIntValue(const std::string& name,
                                               std::int32_t defaultValue) const = 0;
  virtual std::optional<std::string> GetUserPropertyStrValue(
      const std::string& name, std::optional<std::string> defaultValue) const = 0;

  // ---- life --------------------------------------------------------------------------------
  // Takes the e-mail account and follows changes of GameLanguage (the localiser's current
  // language follows, analytics hear of it).
  void Initialize() override;
  // Raises OnReset (the user's data was wiped); the concrete account resets its values first.
  virtual void Reset();
  Base::Event<>& OnReset() { return onReset_; }
  virtual void OnUserInfoChanged(const IUserInfo& info) { userInfoChanged_.Raise(info); }
  Base::Event<const IUserInfo&>& UserInfoChanged() { return userInfoChanged_; }
  // Raised once the data of the section has been received (for Funvale: the user record, with
  // its A/B choices). One event for the app's one account.
  static Base::Event<ProductSection>& ProductSectionReceived();

  // ---- tags and tester state -----------------------------------------------------------------
  virtual bool UserHasTag(const std::string& tag) const;
  bool UserHasTag(UserTags tag) const;
  virtual std::vector<std::string> GetAnalyticTags() const;
  // IsInternalTester becomes true when the configuration enables the debug buttons or the user
  // has the tag "internal_tester"; it never goes back to false.
  virtual void UpdateInternalTesterState();
  bool IsInternalTester() const noexcept { return isInternalTester_; }
  virtual void SetGameLanguage(const std::string& language);

  // ---- A/B tests ---------------------------------------------------------------------------
  // The option of the first stored choice of the set; none without one.
  std::optional<std::string> GetAbTestSelectedOptionBySetName(std::string_view setName) const;
  // The text before the "_" of a stored option made of exactly two "_"-separated parts.
  std::optional<std::string> GetAbTestId(std::string_view setName) const;
  // Whether the stored option changed.
  bool CheckAbTestOption(const std::string& setName);
  // For a first-time user with a forced option: sets no user property.
  bool CheckAbTestOption(std::optional<std::string>& testValue, const std::string& setName,
                         bool isNewUser, const std::optional<std::string>& overrideValue);
  void SetAbTestSelectedOptionBySetName(const std::string& setName,
                                        const std::optional<std::string>& value);
  // Only a stored choice changes; nothing is appended.
  void UpdateAbTest(const std::string& setName, const std::optional<std::string>& value);
  void RemoveAbTest(const std::string& setName);

  // ---- stored settings ---------------------------------------------------------------------
  TextSetting& GameLanguage() { return *gameLanguage_; }
  TextSetting& ApplicationVersion() { return *applicationVersion_; }
  TextSetting& DynamicLink() { return *dynamicLink_; }
  TextSetting& AppsFlyerId() { return *appsFlyerId_; }
  Setting<bool>& IsSoundEnabled() { return *isSoundEnabled_; }
  Setting<std::shared_ptr<std::vector<CrossPromoApp>>>& CrossPromoApps() {
    return *crossPromoApps_;
  }
  Setting<std::int32_t>& CrossPromoAppsWindowNextSession() { return *crossPromoWindowNext_; }
  TextSetting& FirebaseMessagingToken() { return *messagingToken_; }
  Setting<std::int32_t>& PushNotificationLastSessionShowNumber() { return *pushShowNumber_; }
  Setting<Base::DateTime>& NextTimeToShowSurvey() { return *nextSurvey_; }
  Setting<bool>& SurveyWasAccepted() { return *surveyAccepted_; }
  Setting<std::int32_t>& NextSessionToShowNewVersionAvailableWindow() { return *newVersionNext_; }
  Setting<std::shared_ptr<ABTestOptionList>>& ABTestSelectedOptions() { return *abTests_; }
  Setting<std::shared_ptr<Account::LinkSourceData>>& LinkSourceData() { return *linkSource_; }

  std::shared_ptr<AccountV3> AccountV3Service() const { return accountV3_.lock(); }

  std::optional<std::string> LogName() const override;
  std::optional<Platform::Color> LogColor() const override {
    return Platform::Color(0.0f, 0.0f, 1.0f, 1.0f);
  }

  // "Tablet" or "Mobile", by the screen's proportions.
  static std::string DeviceType();

 protected:
  AccountBase();

  // Makes a stored setting that Reset sets back to its default.
  template <class T, class... Args>
  std::shared_ptr<Setting<T>> MakeSetting(std::string key, Args&&... args) {
    auto setting = std::make_shared<Setting<T>>(std::move(key), std::forward<Args>(args)...);
    settings_.push_back(setting);
    return setting;
  }
  // Every stored setting back to its default.
  void ResetStoredSettings();
  void MarkInternalTester() noexcept { isInternalTester_ = true; }

 private:
  void StoreAbTestOption(const std::string& setName, const std::optional<std::string>& value);

  std::vector<std::shared_ptr<Quarn::Engine::Settings::IStoredSetting>> settings_;
  std::shared_ptr<TextSetting> gameLanguage_;
  std::shared_ptr<TextSetting> applicationVersion_;
  std::shared_ptr<TextSetting> dynamicLink_;
  std::shared_ptr<TextSetting> appsFlyerId_;
  std::shared_ptr<Setting<bool>> isSoundEnabled_;
  std::shared_ptr<Setting<std::shared_ptr<std::vector<CrossPromoApp>>>> crossPromoApps_;
  std::shared_ptr<Setting<std::int32_t>> crossPromoWindowNext_;
  std::shared_ptr<TextSetting> messagingToken_;
  std::shared_ptr<Setting<std::int32_t>> pushShowNumber_;
  std::shared_ptr<Setting<Base::DateTime>> nextSurvey_;
  std::shared_ptr<Setting<bool>> surveyAccepted_;
  std::shared_ptr<Setting<std::int32_t>> newVersionNext_;
  std::shared_ptr<Setting<std::shared_ptr<ABTestOptionList>>> abTests_;
  std::shared_ptr<Setting<std::shared_ptr<Account::LinkSourceData>>> linkSource_;

  bool isInternalTester_ = false;
  // A peer service of the same layer, which reaches the account through the remote service.
  std::weak_ptr<AccountV3> accountV3_;
  Base::Event<> onReset_;
  Base::Event<const IUserInfo&> userInfoChanged_;
};

// The account with the backend's user record of type TUserData, stored as
// "Account.UserServerData" (none by default).
template <class TUserData>
class AccountBaseOf : public AccountBase {
 public:
  Setting<std::shared_ptr<TUserData>>& UserServerData() { return *userServerData_; }
  const std::shared_ptr<TUserData>& UserRecord() const { return userServerData_->Value(); }

  // The user record's property; false without one.
  bool TryGetUserProperty(const std::string& name, std::string& value) const {
    const std::shared_ptr<TUserData>& user = UserRecord();
    return user && user->TryGetUserProperty(name, value);
  }

 protected:
  AccountBaseOf()
      : userServerData_(MakeSetting<std::shared_ptr<TUserData>>("Account.UserServerData")) {}

 private:
  std::shared_ptr<Setting<std::shared_ptr<TUserData>>> userServerData_;
};

}  // namespace Velmoor::Rarerar::Account
