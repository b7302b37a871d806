/*
 * Fills the permanent service layer with analytics, push, URL scheme, onboarding and tutorial
 * services, and supplies the account object analytics reads from. AddServices makes one
 * AnalyticsAccount and shares it between the layer and the analytics hub. That object keeps no
 * copy of the user's data: its getters look up the live account or credentials when called and
 * fall back to an empty, zero or caller-given value when there is none. A few values live in
 * stored settings instead, and account changes are passed on through an event wired up in
 * Initialize. The backend, news and parents' analytics join only when the hub exists.
 */
#include "app/AnalyticsClient.h"

#include <memory>

#include "framework/core/services/ServiceContainer.h"
#include "framework/storage/StoredSetting.h"
#include "framework/storage/localization/LanguageInfo.h"
#include "framework/storage/localization/Localizator.h"
#include "onboarding/questionnaire/OnBoardingService.h"
#include "onboarding/questionnaire/OnBoardingViewFactory.h"
#include "onboarding/questionnaire/OnboardingPageInformerLanguage.h"
#include "onboarding/tutorial/TutorialService.h"
#include "shell/analytics/AnalyticService.h"
#include "shell/analytics/AnalyticsAccount.h"
#include "shell/analytics/BackendAnalyticsService.h"
#include "shell/analytics/ParentsAnalytics.h"
#include "shell/analytics/actions/ScheduledActionsService.h"
#include "shell/analytics/actions/UrlSchemeService.h"
#include "shell/analytics/news/StandardNewsAnalytics.h"
#include "shell/analytics/push/FirebaseService.h"
#include "shell/analytics/push/PushRequestABTestService.h"
#include "shell/analytics/push/TelvaneService.h"
#include "shell/app/Config.h"
#include "shell/app/entry/PermanentServicesCreator.h"
#include "shell/backend/account/AccountBase.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/account/FunvaleAccount.h"

namespace App {

namespace {

using Quarn::Engine::Settings::StoredSetting;
using Text = std::optional<std::string>;

// The account's analytics face, read from the app's account (and its credentials for the
// account id) as it stands when asked: before the user loaded it answers as a fresh account does.
class AnalyticsAccount final : public Quarn::Service::ServiceBase,
                               public Brisola::Analytics::IAnalyticsAccount {
 public:
  // The strings are storage keys: changing one cuts the app off from whatever was saved under the
  // old key.
  AnalyticsAccount()
      : gameLanguage_("Account.GameLanguage"),
        appsFlyerId_("Account.AppsFlyerId"),
        token_("Account.FirebaseMessagingToken"),
        dynamicLink_("Account.DynamicLink"),
        pushShown_("Account.PushNotificationLastSessionShowNumber", -1) {}

  // Passes the account's change event on as this object's own, so listeners receive this object
  // rather than the account's user info. The account must already be registered here: without one
  // nothing is subscribed, and a later account is not picked up. The handler captures this, which
  // is why the subscription goes to AddDisposable instead of being dropped.
  void Initialize() override {
    if (const auto account = Account())
      AddDisposable(account->UserInfoChanged().Subscribe(
          [this](const Velmoor::Rarerar::Account::IUserInfo&) { changed_.Raise(*this); }));
  }

  // ---- the user ----
  std::string UserID() const override { return std::to_string(UserId()); }
  // Gives an empty string, not a missing value, while no language is current.
  std::string Language() const override {
    const auto language = Quarn::Engine::Localization::Localizator::CurrentLanguage();
    return language ? language->Name() : std::string();
  }
  // Handed on as the account gives it: unlike the campaign id or the country, an empty text is not
  // turned into a missing one. Email does the same.
  Text Tags() const override {
    const auto account = Account();
    return account ? account->TagsText() : std::nullopt;
  }
  // An empty string in the account counts as no campaign, so a caller has one case to test for
  // instead of two.
  Text InternalCampaignId() const override {
    const auto account = Account();
    return account ? NoneWhenEmpty(account->InternalCampaignId()) : std::nullopt;
  }
  Text OnBoardingType() const override {
    const auto account = Account();
    return account ? NoneWhenEmpty(account->OnBoardingType()) : std::nullopt;
  }
  Text Country() const override {
    const auto account = Account();
    return account ? NoneWhenEmpty(account->Country()) : std::nullopt;
  }
  Text Email() const override {
    const auto account = Account();
    return account ? account->Email() : std::nullopt;
  }
  // 0 stands for no account, and UserID() then gives the text "0" rather than an empty string.
  std::int64_t UserId() const override {
    const auto account = Account();
    return account ? account->UserId() : 0;
  }
  bool IsInternalTester() const override { return Velmoor::App::Config::DebugButtonsEnabled(); }
  Base::Event<Brisola::Analytics::IUserInfo&>& UserInfoChanged() override { return changed_; }
  // Comes from the credentials provider, not from the account, so it can be present or missing
  // independently of the other user values.
  Text AccountId() override {
    const auto credentials = IService::GetOrNull<Velmoor::Rarerar::Account::AuthInfoProvider>();
    return credentials ? NoneWhenEmpty(credentials->GetAccountId()) : std::nullopt;
  }

  // ---- the server's user data ----
  std::vector<std::string> GetAnalyticTags() const override {
    const auto account = Account();
    return account ? account->GetAnalyticTags() : std::vector<std::string>();
  }
  Text CountryName() const override {
    const auto account = Account();
    return account ? NoneWhenEmpty(account->CountryName()) : std::nullopt;
  }
  // Two things may be missing, the account and its analytics record; either one leads to the empty
  // string.
  std::string PrelandId() const override {
    const auto account = Account();
    const auto analytics = account ? account->Analytics() : nullptr;
    return analytics ? analytics->GetPrelandId() : std::string();
  }
  // Flattens the account's JSON details into text pairs, in the order the container yields them.
  // Without an account, an analytics record or details the list is empty.
  std::vector<std::pair<std::string, std::string>> InstallDetails() const override {
    std::vector<std::pair<std::string, std::string>> details;
    const auto account = Account();
    const auto analytics = account ? account->Analytics() : nullptr;
    if (!analytics || !analytics->InstallDetails) return details;
    // Strings are taken as they are because dump() would wrap them in quotes. Other values become
    // their JSON text, so the number 5 gives "5" and true gives "true".
    for (const auto& [key, value] : *analytics->InstallDetails)
      details.emplace_back(key, value.is_string() ? value.get<std::string>() : value.dump());
    return details;
  }
  // The provider's name sits on the user record of FunvaleAccount, so this looks up that type
  // instead of using Account().
  std::string Isp() const override {
    const auto account = IService::GetOrNull<Velmoor::App::FunvaleAccount>();
    const auto record = account ? account->UserRecord() : nullptr;
    return record ? record->ISP : std::string();
  }
  // A result of 0 can mean no account, no difficulty set, or a set whose starting age is 0;
  // callers cannot tell these apart.
  std::int32_t DifficultySetStartingAge() const override {
    const auto account = IService::GetOrNull<Velmoor::App::FunvaleAccount>();
    if (!account) return 0;
    const auto set = account->DifficultySet();
    return set ? set->StartingAge : 0;
  }
  Text GetAbTestSelectedOptionBySetName(const std::string& set) override {
    const auto account = Account();
    return account ? account->GetAbTestSelectedOptionBySetName(set) : std::nullopt;
  }
  // The caller's fallback also covers a missing account, so the result is then exactly the value
  // passed in.
  std::int32_t GetUserPropertyIntValue(const std::string& name, std::int32_t fallback) override {
    const auto account = Account();
    return account ? account->GetUserPropertyIntValue(name, fallback) : fallback;
  }

  // ---- stored values ----
  Text GameLanguage() override { return gameLanguage_.Value(); }
  void SetAppsFlyerId(const std::string& id) override { appsFlyerId_.SetValue(id); }
  Text FirebaseMessagingToken() override { return token_.Value(); }
  void SetFirebaseMessagingToken(const std::string& token) override { token_.SetValue(token); }
  void SetDynamicLink(const std::string& link) override { dynamicLink_.SetValue(link); }
  std::int32_t PushNotificationLastSessionShowNumber() override { return pushShown_.Value(); }
  void SetPushNotificationLastSessionShowNumber(std::int32_t session) override {
    pushShown_.SetValue(session);
  }

 private:
  // Looked up again on each call instead of being cached, so a getter sees whichever account is
  // registered at that moment. The returned shared pointer keeps the account alive while the
  // getter uses it. Callers must test it for null.
  static std::shared_ptr<Velmoor::Rarerar::Account::AccountBase> Account() {
    return IService::GetOrNull<Velmoor::Rarerar::Account::AccountBase>();
  }
  // Takes values that are already optional; the overload below takes plain strings. Both make an
  // empty text a missing one, and the argument's type picks between them.
  static Text NoneWhenEmpty(Text text) {
    if (text && text->empty()) text.reset();
    return text;
  }
  static Text NoneWhenEmpty(const std::string& text) {
    return text.empty() ? Text() : Text(text);
  }

  StoredSetting<Text> gameLanguage_, appsFlyerId_, token_, dynamicLink_;
  StoredSetting<std::int32_t> pushShown_;
  // Raised by the handler set up in Initialize; listeners subscribe through UserInfoChanged().
  Base::Event<Brisola::Analytics::IUserInfo&> changed_;
};

}  // namespace

void AnalyticsClient::AddServices() {
  using namespace Velmoor::Rarerar;
  using Brisola::Analytics::AnalyticService;
  auto layer = Quarn::Service::ServiceContainer::PermanentServices();
  auto account = std::make_shared<AnalyticsAccount>();
  // Registered under the interface, so code that asks for IAnalyticsAccount need not know the
  // class, which is private to this file.
  layer->Add<Brisola::Analytics::IAnalyticsAccount>(account);

  // Has to come before the check below, which decides whether there is a hub to work with.
  AnalyticService::EnsureInstance(AnalyticService::ResourcePath);
  // Instance() is asked for only once IsInstantiated() has confirmed the hub; otherwise the
  // reference stays empty and the block below is skipped.
  const Platform::Ref<AnalyticService> hub = AnalyticService::IsInstantiated()
                                                 ? AnalyticService::Instance()
                                                 : Platform::Ref<AnalyticService>();
  if (hub) {
    // The hub gets the same object that was added to the layer, so both read one account state.
    // This happens before the hub itself joins the layer.
    hub->SetUserInfo(account);
    layer->Add<AnalyticService>(AnalyticService::AsService(hub));
    layer->Add<Remote::IBackendAnalytics>(
        std::make_shared<Brisola::Analytics::BackendAnalyticsService>());
    layer->Add<News::INewsAnalytics>(std::make_shared<News::StandardNewsAnalytics>());
    // The parents' side (gate, login, rate-us, touch points, cross-promotion) reports through it.
    layer->Add(std::make_shared<Brisola::Analytics::ParentsAnalytics>());
  }
  // From here on the services are added whether or not the hub exists.
  layer->Add<Firebase::FirebaseService>(std::make_shared<Firebase::FirebaseService>());
  layer->Add<RareRar::Code::Notification::TelvaneService>(
      std::make_shared<RareRar::Code::Notification::TelvaneService>());
  layer->Add<RareRar::Code::Notification::PushRequestABTestService>(
      std::make_shared<RareRar::Code::Notification::PushRequestABTestService>());
  layer->Add<ScheduledActions::ScheduledActionsService>(
      std::make_shared<ScheduledActions::ScheduledActionsService>());
  layer->Add<UrlSchemeService>(std::make_shared<UrlSchemeService>());
  {
    // The page ids come from the services creator and are gathered into the container type the
    // onboarding service takes, then moved into it. The extra braces end the life of the emptied
    // container right after.
    Velmoor::Onboarding::OnBoardingService::PageIds pages;
    for (const auto& [id, name] : Velmoor::App::PermanentServicesCreator::OnboardingPages())
      pages.emplace(id, name);
    layer->Add<Velmoor::Onboarding::OnBoardingService>(
        std::make_shared<Velmoor::Onboarding::OnBoardingService>(std::move(pages)));
  }
  layer->Add<Velmoor::Onboarding::OnBoardingViewFactory>(
      std::make_shared<Velmoor::Onboarding::OnBoardingViewFactory>());
  layer->Add<Velmoor::Onboarding::LocalizatorLocalizationService>(
      std::make_shared<Velmoor::Onboarding::LocalizatorLocalizationService>());
  layer->Add<Velmoor::Onboarding::TutorialService>(
      std::make_shared<Velmoor::Onboarding::TutorialService>());
}

}  // namespace App
