#include "shell/analytics/StandardAnalyticTracker.h"

#include <utility>

#include "base/DateTime.h"
#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/DeviceUtil.h"
#include "framework/engine/PushNotifications.h"
#include "framework/storage/localization/ILocalizationUpdateErrorTracker.h"
#include "platform/engine/Application.h"
#include "shell/analytics/AnalyticService.h"
#include "shell/analytics/AnalyticsAccount.h"
#include "shell/analytics/NewBrisolaAnalyticTracker.h"
#include "shell/analytics/TelvaneAnalyticTracker.h"

namespace Brisola::Analytics {

namespace {

using NewTracker = NewBrisolaAnalyticTracker;

struct TrackerState {
  Platform::Ref<StandardAnalyticTracker> instance;
  std::set<std::string> onboardingSentEvents;
  bool activeMarwen = false;
};

TrackerState& State() {
  static TrackerState state;
  return state;
}

// The all-loggers event, then the own copy of the same map.
void TrackBoth(const std::string& eventName, const std::string& ownName,
               const PropertiesRef& properties) {
  AnalyticTracker::TrackEvent(eventName, properties);
  NewTracker::TrackAndConvertEvent(ownName, properties);
}

void TrackBoth(const std::string& eventName, const PropertiesRef& properties) {
  TrackBoth(eventName, eventName, properties);
}

// Adds every entry of `extra` (none: nothing); a repeated key is the caller's error.
void AddAll(AnalyticProperties& properties, const PropertiesRef& extra) {
  if (extra)
    for (const auto& [key, value] : *extra) properties.Add(key, value);
}

// First use of the guard key in this run.
bool FirstTime(const std::string& guard) {
  return State().onboardingSentEvents.insert(guard).second;
}

bool PushAllowed() { return Quarn::Notifications::PushNotifications::IsAllowed(); }

class LocalizationErrors final
    : public Quarn::Engine::Localization::ILocalizationUpdateErrorTracker {
 public:
  void TrackLocalizationUpdateError(std::string_view localizationName) override {
    StandardAnalyticTracker::TrackLocalizationUpdateError(std::string(localizationName));
  }
};

PropertiesRef CrossPromo(const std::string& where, const std::string& app,
                         const std::string& variant) {
  return MakeProperties({{"Where", where}, {"App", app}, {"Variant", variant}});
}

PropertiesRef LoginView(const std::string& reference,
                        std::initializer_list<AnalyticProperties::Entry> more = {}) {
  PropertiesRef properties = MakeProperties();
  properties->Set("Reference", reference);
  for (const auto& [key, value] : more) properties->Set(key, value);
  return properties;
}

}  // namespace

StandardAnalyticTracker::~StandardAnalyticTracker() {
  lowMemory_.Dispose();
  userInfo_.Dispose();
}

void StandardAnalyticTracker::Initialize(const Platform::Ref<AnalyticService>& service) {
  lowMemory_.Dispose();
  lowMemory_ = Platform::Application::LowMemory().Subscribe([] { Application_lowMemory(); });
  userInfo_.Dispose();
  if (const auto account = Quarn::Service::IService::GetOrNull<IAnalyticsAccount>()) {
    const Platform::Ref<StandardAnalyticTracker> self(this);
    userInfo_ = account->UserInfoChanged().Subscribe([self](IUserInfo& info) {
      if (self) self->OnUserInfoChanged(info);
    });
  }
  TrackerState& s = State();
  s.instance = Platform::Ref<StandardAnalyticTracker>(this);
  s.onboardingSentEvents.clear();
  AnalyticTracker::Initialize(service);
}

void StandardAnalyticTracker::OnUserInfoChanged(IUserInfo&) { TrackPushInfoUpdate(); }

bool StandardAnalyticTracker::IsSet() { return static_cast<bool>(State().instance); }
bool StandardAnalyticTracker::ActiveMarwen() { return State().activeMarwen; }
void StandardAnalyticTracker::SetActiveMarwen(bool active) { State().activeMarwen = active; }

std::shared_ptr<Quarn::Engine::Localization::ILocalizationUpdateErrorTracker>
StandardAnalyticTracker::LocalizationUpdateErrorTracker() {
  return std::make_shared<LocalizationErrors>();
}

// ---- session, push and loading ------------------------------------------------------------------

void StandardAnalyticTracker::TrackSessionStartAndInstall(bool isInstalled) {
  if (isInstalled) TrackEvent("Install", nullptr);
  TrackEvent("SessionStart", nullptr);
  SetUserProperty("DeviceModel", Quarn::Engine::DeviceUtil::GetDeviceModel());
  SetUserProperty("DeviceType", Quarn::Engine::DeviceUtil::GetDeviceType());
  NewTracker::TrackSessionStartAndInstall(isInstalled);
}

void StandardAnalyticTracker::TrackPushInfoUpdate() {
  const bool enabled = PushAllowed();
  SetUserProperty("TimeZone", Base::ToString(Base::DateTime::Now(), "zzz"));
  SetUserProperty("PushStatus", enabled ? "Yes" : "No");
  NewTracker::TrackPushInfoUpdate(enabled);
}

void StandardAnalyticTracker::TrackPushRequestResult(bool agreed) {
  TrackEvent("PushRequest", MakeProperties({{"Answer", agreed ? "Yes" : "No"}}));
  SetUserProperty("PushRequest", agreed ? "Agreed" : "Decline");
}

void StandardAnalyticTracker::TrackAPNSTokenUpdate(const std::string& token) {
  SetUserProperty("APNSToken", token);
}

void StandardAnalyticTracker::TrackFirebaseTokenUpdate(const std::string& token) {
  if (!token.empty()) SetUserProperty("FCMToken", token);
  TrackPushInfoUpdate();
}

void StandardAnalyticTracker::TrackPushOpened(const std::string& analyticId) {
  TrackBoth("PushOpened", MakeProperties({{"AnalyticId", analyticId}}));
}

void StandardAnalyticTracker::TrackOpenPopUpOpened(const std::string& pushType) {
  TrackBoth("open_popup", MakeProperties({{"push_type", pushType}}));
}

void StandardAnalyticTracker::TrackOpenPopUpGoToFacebook(const std::string& pushType) {
  TrackBoth("go_to_fbchat", MakeProperties({{"push_type", pushType}}));
}

void StandardAnalyticTracker::TrackLoadingStageCompleted(const std::string& stageName,
                                                         float duration) {
  if (IsSet())
    TrackEvent("LoadingStageCompleted",
               MakeProperties({{"Name", stageName}, {"ElapsedSeconds", duration}}));
  NewTracker::TrackLoadingStageCompleted(stageName, duration);
}

void StandardAnalyticTracker::TrackLoadingEnd(bool iSuccess, std::int32_t elapsedSeconds,
                                              const std::string& errorMessage) {
  Quarn::LogUtil::Log(Base::Format("LoadingFinished: {0}", elapsedSeconds));
  if (IsSet()) {
    if (iSuccess) {
      TrackEvent("LoadingFinished", MakeProperties({{"ElapsedSeconds", elapsedSeconds}}));
    } else {
      TrackEvent("LoadingError",
                 MakeProperties({{"ElapsedSeconds", elapsedSeconds}, {"Error", errorMessage}}));
    }
  }
  if (iSuccess) {
    NewTracker::TrackLoadingFinished(elapsedSeconds);
  } else {
    NewTracker::TrackLoadingError(elapsedSeconds, errorMessage);
  }
}

void StandardAnalyticTracker::TrackFreezeTaskDetected(const std::string& taskName, float duration) {
  if (IsSet())
    TrackEvent("FreezeDetected",
               MakeProperties({{"Task", taskName}, {"ElapsedSeconds", duration}}));
  NewTracker::TrackFreezeTaskDetected(taskName, duration);
}

void StandardAnalyticTracker::TrackLoadingStep(const std::string& eventName,
                                               const PropertiesRef& props) {
  if (!IsSet()) {
    Quarn::LogUtil::LogError("Cant send TrackLoadingStep " + eventName);
    return;
  }
  TrackEvent(eventName, props);
}

void StandardAnalyticTracker::TrackShowLoading(const std::string& variant) {
  TrackBoth("ShowLoading", MakeProperties({{"Variant", variant}}));
}

void StandardAnalyticTracker::TrackPing(float ping) {
  const auto hub = Service();
  if (!hub) return;
  const std::int32_t session = hub->SessionCounter().Value();
  if (session > 3) return;
  TrackEvent("Ping", MakeProperties({{"Session", session},
                                     {"RequestDuration",
                                      std::to_string(static_cast<std::int32_t>(ping * 1000.0f))}}));
  NewTracker::TrackPing(ping);
}

void StandardAnalyticTracker::Application_lowMemory() {
  TrackEvent("LowMemory", nullptr);
  NewTracker::TrackLowMemory();
}

void StandardAnalyticTracker::TrackBundleDownloaded(const std::string& bundleName,
                                                    std::int64_t downloadedBites,
                                                    float downloadTime) {
  if (downloadedBites >= 10485760)
    TrackEvent("BundleDownloaded", MakeProperties({{"BundleName", bundleName},
                                                   {"downloadedKBites", downloadedBites / 1024},
                                                   {"secondsToDownload", downloadTime}}));
  NewTracker::TrackBundleDownloaded(bundleName, downloadedBites, downloadTime);
}

void StandardAnalyticTracker::TrackLocalizationUpdateError(const std::string& localizationName) {
  TrackEvent("LocalizationUpdateError", MakeProperties({{"Name", localizationName}}));
}

void StandardAnalyticTracker::TrackVideoWatched(const std::string& miniGame, std::int32_t id,
                                                std::int32_t percent, const std::string& quality) {
  TrackEvent(
      "VideoWatched",
      MakeProperties(
          {{"MiniGame", miniGame}, {"Episode", id}, {"Stage", percent}, {"Quality", quality}}));
}

void StandardAnalyticTracker::TrackNewVersionAvailableBtnClicked() {
  TrackEvent("NewVersionAvailableBtnClicked", nullptr);
}

void StandardAnalyticTracker::TrackConnectionRetryClick() {
  TrackBoth("ConnectionRetryClick", nullptr);
}

void StandardAnalyticTracker::TrackErrorPopShowed(const std::string& error) {
  TrackEvent("ErrorPopUp", MakeProperties({{"Error", error}}));
}

void StandardAnalyticTracker::CopyLinkButtonClicked() {
  TrackEvent("CopyLinkButtonClicked", nullptr);
}

void StandardAnalyticTracker::TrackNewsWindowOpened() { TrackBoth("NewsWindowOpened", nullptr); }

void StandardAnalyticTracker::TrackPlaytime(const std::string& where,
                                            std::int32_t playtimeInSeconds,
                                            const PropertiesRef& options) {
  PropertiesRef properties =
      MakeProperties({{"PlaytimeInSeconds", playtimeInSeconds}, {"Where", where}});
  AddAll(*properties, options);
  TrackEvent("Playtime", properties);
}

void StandardAnalyticTracker::TrackLanguageChange(const std::string& language) {
  if (IsSet()) SetUserProperty("Language", language);
}

void StandardAnalyticTracker::TrackShowAccountLoginInMainMenuAbTest(const std::string& abTestName) {
  SetUserProperty("ShowAccountLoginInMainMenuAbTest", abTestName);
}

void StandardAnalyticTracker::SetAbTestValue(const std::string& abTestName,
                                             const std::string& abTestValue) {
  SetUserProperty("ABTest" + abTestName, abTestValue);
}

void StandardAnalyticTracker::TrackIdfaAvailable(bool available) {
  SetUserProperty("IdfaAvailable", available ? "YES" : "NO");
}

void StandardAnalyticTracker::TrackReceivedWeb2AppDeepLink(
    const std::optional<std::string>& source, const std::optional<std::string>& sub,
    const std::optional<std::string>& email) {
  SetUserProperty("link_source", source.value_or(""));
  SetUserProperty("link_sub", sub.value_or(""));
  PropertiesRef properties = MakeProperties();
  properties->Set("source", source ? AnalyticValue(*source) : AnalyticValue());
  properties->Set("sub", sub ? AnalyticValue(*sub) : AnalyticValue());
  if (email && !email->empty()) properties->Set("email", *email);
  NewTracker::TrackAndConvertEvent("client_link_data_received", properties);
  TelvaneAnalyticTracker::TrackEvent("client_link_data_received_telvane", properties);
}

// ---- cross-promotion ----------------------------------------------------------------------------

void StandardAnalyticTracker::TrackCrossPromoView(const std::string& where, const std::string& app,
                                                  const std::string& variant) {
  TrackBoth("CrossPromoView", CrossPromo(where, app, variant));
}

void StandardAnalyticTracker::TrackCrossPromoAppButtonClicked(const std::string& where,
                                                              const std::string& app,
                                                              const std::string& variant) {
  TrackBoth("CrossPromoApButtonClicked", "CrossPromoAppButtonClicked",
            CrossPromo(where, app, variant));
  AddUserProperty("CrossPromoAppClickedCount", 1);
}

void StandardAnalyticTracker::TrackCrossPromoAppOpened(const std::string& where,
                                                       const std::string& app,
                                                       const std::string& variant) {
  TrackBoth("CrossPromoAppOpened", CrossPromo(where, app, variant));
}

void StandardAnalyticTracker::TrackCrossPromoCloseClicked(const std::string& where,
                                                          const std::string& app,
                                                          const std::string& variant) {
  TrackBoth("CrossPromoCloseClicked", CrossPromo(where, app, variant));
}

// ---- login view and e-mail collection
// ------------------------------------------------------------

void StandardAnalyticTracker::TrackLoginViewShown(const std::string& reference) {
  TrackBoth("LoginViewShown", LoginView(reference));
}

void StandardAnalyticTracker::TrackLoginViewLoginClicked(const std::string& reference,
                                                         const std::string& actionType) {
  TrackBoth("LoginViewLoginClicked", LoginView(reference, {{"ActionType", actionType}}));
}

void StandardAnalyticTracker::TrackLoginViewRequestAnswerErrorOccurred(
    const std::string& reference, const std::string& actionType, const std::string& error) {
  TrackBoth("LoginViewRequestAnswerErrorOccurred",
            LoginView(reference, {{"ActionType", actionType}, {"Error", error}}));
}

void StandardAnalyticTracker::TrackLoginViewSendCodeClicked(const std::string& reference,
                                                            const std::string& actionType) {
  TrackBoth("LoginViewSendCodeClicked", LoginView(reference, {{"ActionType", actionType}}));
}

void StandardAnalyticTracker::TrackLoginViewSendCodeErrorOccurred(const std::string& reference,
                                                                  const std::string& actionType,
                                                                  const std::string& error) {
  TrackBoth("LoginViewSendCodeErrorOccurred",
            LoginView(reference, {{"ActionType", actionType}, {"Error", error}}));
}

void StandardAnalyticTracker::TrackLoginViewLoggedIn(const std::string& reference,
                                                     const std::string& actionType) {
  TrackBoth("LoginViewLoggedIn", LoginView(reference, {{"ActionType", actionType}}));
}

void StandardAnalyticTracker::TrackLoginViewClosed(const std::string& reference,
                                                   const std::string& reason) {
  TrackBoth("LoginViewClosed", LoginView(reference, {{"Reason", reason}}));
}

void StandardAnalyticTracker::TrackEmailCollected(const std::string& reference) {
  TrackBoth("EmailCollected", LoginView(reference));
}

// ---- parental gate
// --------------------------------------------------------------------------------

void StandardAnalyticTracker::TrackParentalGateError(const std::string& reference,
                                                     const PropertiesRef& props) {
  TrackParentalGateEvent("ParentalGateError", reference, props);
}

void StandardAnalyticTracker::TrackParentalGateClosed(const std::string& reference,
                                                      const PropertiesRef& props) {
  TrackParentalGateEvent("ParentalGateClosed", reference, props);
}

void StandardAnalyticTracker::TrackParentalGateCompleted(const std::string& reference,
                                                         const PropertiesRef& props) {
  TrackParentalGateEvent("ParentalGateCompleted", reference, props);
}

void StandardAnalyticTracker::TrackParentalGateEvent(const std::string& eventName,
                                                     const std::string& reference,
                                                     const PropertiesRef& props) {
  PropertiesRef properties = MakeProperties({{"Where", reference}});
  AddAll(*properties, props);
  TrackBoth(eventName, properties);
}

// ---- rate-us
// ----------------------------------------------------------------------------------------

void StandardAnalyticTracker::TrackRateUsOpened(const std::optional<std::string>& source) {
  NewTracker::TrackAndConvertEvent(
      "rate_us_view", source ? MakeProperties({{"Source", *source}}) : MakeProperties());
}

void StandardAnalyticTracker::TrackRateUsClosed() {
  NewTracker::TrackAndConvertEvent("rate_us_closed", MakeProperties());
}

void StandardAnalyticTracker::TrackRateUsSubmit(std::int32_t stars) {
  NewTracker::TrackAndConvertEvent("rate_us_submit", MakeProperties({{"stars", stars}}));
}

void StandardAnalyticTracker::TrackRateUsStoreShareSubmit(std::int32_t stars) {
  NewTracker::TrackAndConvertEvent("rate_us_store_share_submit",
                                   MakeProperties({{"stars", stars}}));
}

void StandardAnalyticTracker::TrackRateUsFeedbackOpened(std::int32_t stars) {
  NewTracker::TrackAndConvertEvent("rate_us_provide_feedback_view",
                                   MakeProperties({{"stars", stars}}));
}

void StandardAnalyticTracker::TrackRateUsFeedbackSubmit(std::int32_t stars,
                                                        const std::string& text) {
  NewTracker::TrackAndConvertEvent("rate_us_provide_feedback_submit",
                                   MakeProperties({{"stars", stars}, {"text", text}}));
}

// ---- onboarding
// ---------------------------------------------------------------------------------------

void StandardAnalyticTracker::TrackOnBoardingStarted(const std::string& stage) {
  if (!FirstTime("OnBoardingStarted+" + stage)) return;
  PropertiesRef properties = MakeProperties({{"Stage", stage}});
  TrackEvent("OnBoardingStarted", properties);
  NewTracker::TrackOnBoardingEvent("onboarding_started", properties);
}

void StandardAnalyticTracker::TrackOnBoardingStageShown(const std::string& stage) {
  if (!FirstTime("OnBoardingStageShown+" + stage)) return;
  PropertiesRef properties = MakeProperties({{"Stage", stage}});
  TrackEvent("OnBoardingStageShown", properties);
  NewTracker::TrackOnBoardingEvent("onboarding_stage_shown", properties);
}

void StandardAnalyticTracker::TrackOnBoardingStageCompleted(const std::string& stage,
                                                            std::int32_t secondsToComplete,
                                                            const PropertiesRef& collectedData) {
  if (!FirstTime("OnBoardingStageCompleted+" + stage)) return;
  PropertiesRef properties =
      MakeProperties({{"Stage", stage}, {"SecondsToComplete", secondsToComplete}});
  AddAll(*properties, collectedData);
  TrackEvent("OnBoardingStageCompleted", properties);
  NewTracker::TrackOnBoardingEvent("onboarding_stage_completed", properties);
}

void StandardAnalyticTracker::TrackOnBoardingStageContinueClicked(const std::string& stage,
                                                                  std::int32_t secondsToComplete,
                                                                  bool success, bool skip) {
  // A refused continue and the success that follows are two reports, each sent once: guarded
  // by the stage alone, the success after a refusal would be lost.
  if (!FirstTime("OnBoardingStageContinueClicked+" + stage + (success ? "" : "+Refused"))) return;
  PropertiesRef properties = MakeProperties({{"Stage", stage},
                                             {"SecondsToComplete", secondsToComplete},
                                             {"Success", success},
                                             {"Skip", skip}});
  TrackEvent("OnBoardingStageContinueClicked", properties);
  NewTracker::TrackOnBoardingEvent("onboarding_stage_continue_clicked", properties);
}

void StandardAnalyticTracker::TrackOnBoardingStageBackClicked(const std::string& stage,
                                                              std::int32_t secondsToComplete) {
  if (!FirstTime("OnBoardingStageBackClicked+" + stage)) return;
  PropertiesRef properties =
      MakeProperties({{"Stage", stage}, {"SecondsToComplete", secondsToComplete}});
  TrackEvent("OnBoardingStageBackClicked", properties);
  NewTracker::TrackOnBoardingEvent("onboarding_stage_back_clicked", properties);
}

void StandardAnalyticTracker::TrackOnBoardingCloseClicked() {
  if (!FirstTime("OnBoardingCloseClicked")) return;
  PropertiesRef properties = MakeProperties();
  TrackEvent("OnBoardingCloseClicked", properties);
  NewTracker::TrackOnBoardingEvent("onboarding_close_clicked", properties);
}

void StandardAnalyticTracker::TrackOnBoardingSkipClicked() {
  if (!FirstTime("OnboardingVideoSkip")) return;
  NewTracker::TrackOnBoardingEvent("onboarding_video_skip", MakeProperties());
}

void StandardAnalyticTracker::TrackOnBoardingLoginClicked(const std::string& stage,
                                                          std::int32_t state) {
  NewTracker::TrackOnBoardingEvent("onboarding_login_clicked",
                                   MakeProperties({{"Stage", stage}, {"State", state}}));
}

void StandardAnalyticTracker::TrackOnBoardingQuestionAnswered(const std::string& stage,
                                                              const std::string& question,
                                                              bool answer) {
  NewTracker::TrackOnBoardingEvent(
      "onboarding_question_answered",
      MakeProperties(
          {{"Stage", stage}, {"question", question}, {"answer", answer ? "Yes" : "No"}}));
}

void StandardAnalyticTracker::TrackOnBoardingStatus(const std::string& status) {
  if (!IsSet()) {
    Quarn::LogUtil::LogError("Analytic no initialized");
    return;
  }
  SetUserProperty("OnBoardingType", status);
}

void StandardAnalyticTracker::TrackOnBoardingABTests(const std::string& abtest,
                                                     const std::string& welcomeAbTest) {
  SetUserProperty("OnBoardingVariant", abtest);
  SetUserProperty("OnBoardingWelcomeVoiceOver", welcomeAbTest);
  NewTracker::TrackOnBoardingABTests(abtest, welcomeAbTest);
}

}  // namespace Brisola::Analytics
