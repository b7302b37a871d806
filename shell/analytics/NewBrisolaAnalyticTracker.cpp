/*
 * Turns calls from the app into events and user properties for one logger, through a single state
 * object that the static methods share. Events end in one of the two TrackEvent overloads, which
 * put the tester flag into the map and pass it to the logger from Target(); fixed events get there
 * through Send with a fresh map. User properties take their own path, through the text form of
 * SetUserProperty. Some events need two calls: the start and end of a time measurement, or a saved
 * push request and its result. Until Initialize has stored a logger, nothing is sent.
 */
#include "shell/analytics/NewBrisolaAnalyticTracker.h"

#include <cmath>
#include <memory>

#include "base/reflection/Enum.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/text/TextUtil.h"
#include "framework/core/utilities/TimeUtil.h"
#include "framework/engine/DeviceUtil.h"
#include "framework/engine/PushNotifications.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "shell/analytics/AnalyticService.h"
#include "shell/analytics/AnalyticsAccount.h"
#include "shell/analytics/AnalyticsNeighbours.h"
#include "shell/analytics/NewBrisolaAnalyticLogger.h"
#include "shell/analytics/PlaytimeTracker.h"
#include "shell/analytics/StandardAnalyticTracker.h"
#include "shell/analytics/TelvaneAnalyticTracker.h"

namespace Brisola::Analytics {

namespace {

using Quarn::Service::IService;
using Quarn::Text::TextUtil;

// What the static methods share. Initialize renews the logger, the playtime tracker, the pending
// push request and the subscription, but leaves appPauseCloseRef alone, so a screen name set
// earlier survives a new start.
struct NewBrisolaTrackerState {
  Platform::Ref<NewBrisolaAnalyticLogger> targetLogger;
  std::unique_ptr<PlaytimeTracker> playtimeTracker;
  std::optional<std::string> appPauseCloseRef;
  PropertiesRef pushRequestData;
  Base::Subscription userInfo;
};

// Built on first use, so a call made during static initialization of another source file still
// finds a constructed state.
NewBrisolaTrackerState& NewBrisolaState() {
  static NewBrisolaTrackerState state;
  return state;
}

// The logger while its hub lives: nothing is sent before the hub started or after it ended.
Platform::Ref<NewBrisolaAnalyticLogger> Target() {
  // Asked again on each call, because the stored reference is not cleared here when the hub ends.
  // Callers get an empty reference then and must test it before use.
  return AnalyticTracker::Initialized() ? NewBrisolaState().targetLogger
                                        : Platform::Ref<NewBrisolaAnalyticLogger>();
}

// Under the default rounding mode nearbyint takes halves to the even number: 0.5 s gives 0, 1.5 s
// gives 2 and 2.5 s gives 2. The menu times depend on this, since they drop a result of 0.
std::int32_t RoundedSeconds(const Base::TimeSpan& duration) {
  return static_cast<std::int32_t>(std::nearbyint(duration.TotalSeconds()));
}

// The event name and keys are not converted on this path, so they must be written exactly as they
// should arrive; "sessionStart" keeps its capital letter. An empty list still makes a map, which
// gives the tester flag a place to go.
void Send(const std::string& eventName, std::initializer_list<AnalyticProperties::Entry> entries) {
  NewBrisolaAnalyticTracker::TrackEvent(eventName, MakeProperties(entries));
}

}  // namespace

// The order matters: the logger has to be stored before the account part, because
// OnUserInfoChanged at the end already sends through Target().
void NewBrisolaAnalyticTracker::Initialize(const Platform::Ref<AnalyticService>& service) {
  AnalyticTracker::Initialize(service);
  NewBrisolaTrackerState& s = NewBrisolaState();
  s.targetLogger =
      service->GetLogger<NewBrisolaAnalyticLogger>(AnalyticLogger::LoggerType::NewBrisola);
  // A repeated start replaces the tracker, and measurements still running in the old one are lost
  // with it.
  s.playtimeTracker = std::make_unique<PlaytimeTracker>();
  s.pushRequestData.reset();
  // Dropped before the account is looked up, so a repeated start keeps no old handler even when no
  // account service is found this time.
  s.userInfo.Dispose();
  if (const auto account = IService::GetOrNull<IAnalyticsAccount>()) {
    s.userInfo = account->UserInfoChanged().Subscribe(
        [](IUserInfo& info) { NewBrisolaAnalyticTracker::OnUserInfoChanged(info); });
    // Called once by hand, because a user who was known before the subscription would otherwise go
    // unreported until the next change.
    OnUserInfoChanged(*account);
  }
}

// Returns a reference to the live state, not a copy: a later SetAppPauseCloseRef changes what the
// caller sees.
const std::optional<std::string>& NewBrisolaAnalyticTracker::AppPauseCloseRef() {
  return NewBrisolaState().appPauseCloseRef;
}

// Setting none or an empty text switches the pause and close events off, as SendAppPauseCloseEvent
// sends nothing without a reference.
void NewBrisolaAnalyticTracker::SetAppPauseCloseRef(std::optional<std::string> reference) {
  NewBrisolaState().appPauseCloseRef = std::move(reference);
}

Platform::Ref<NewBrisolaAnalyticLogger> NewBrisolaAnalyticTracker::TargetLogger() {
  return Target();
}

// ---- core ---------------------------------------------------------------------------------------

void NewBrisolaAnalyticTracker::TrackEvent(const std::string& eventName, PropertiesRef properties) {
  // Only a missing map is replaced. A given map is used as it is, so the tester flag below is
  // written into the caller's own map.
  if (!properties) properties = MakeProperties();
  AddTesterFlag(properties);
  if (const auto logger = Target()) logger->LogEventDirectly(eventName, properties);
}

void NewBrisolaAnalyticTracker::TrackEvent(const std::string& eventName,
                                           const std::string& eventType,
                                           const PropertiesRef& properties) {
  // With no map there is nowhere to put the flag, and the event then reaches the logger without
  // one.
  AddTesterFlag(properties);
  if (const auto logger = Target()) logger->LogEventDirectly(eventName, eventType, properties);
}

void NewBrisolaAnalyticTracker::AddTesterFlag(const PropertiesRef& properties) {
  if (!properties) return;
  // Removed first, so a value set by the caller or left from an earlier send of the same map does
  // not survive, not even when there is no account to supply a new one.
  properties->Remove("is_testing");
  if (const auto account = IService::GetOrNull<IAnalyticsAccount>())
    properties->Add("is_testing", account->IsInternalTester());
}

void NewBrisolaAnalyticTracker::TrackAndConvertEvent(const std::string& eventName,
                                                     const PropertiesRef& parameters) {
  TrackAndConvertEvent(eventName, "client", parameters);
}

void NewBrisolaAnalyticTracker::TrackAndConvertEvent(const std::string& eventName,
                                                     const std::string& eventType,
                                                     const PropertiesRef& parameters) {
  PropertiesRef converted;
  if (parameters) {
    // The converted keys go into a new map, so the caller's map keeps its keys and gets no tester
    // flag. Values are carried over unchanged.
    converted = MakeProperties();
    for (const auto& [key, value] : *parameters) converted->Add(TextUtil::ToSnakeCase(key), value);
  }
  // The flag is added after the conversion, so a caller's key "IsTesting", which becomes
  // "is_testing", is replaced by the account's state.
  TrackEvent(TextUtil::ToSnakeCase(eventName), eventType, converted);
}

void NewBrisolaAnalyticTracker::SetUserProperty(const std::string& key, const std::string& value) {
  if (const auto logger = Target()) logger->UpdateUserProperty(key, value);
}

// The number goes out as text, so 7 and "7" count as the same value for a key.
void NewBrisolaAnalyticTracker::SetUserProperty(const std::string& key, std::int32_t value) {
  SetUserProperty(key, std::to_string(value));
}

// Nothing is summed: adding 3 and then 4 sends "3" and then "4", not "7".
void NewBrisolaAnalyticTracker::AddUserProperty(const std::string& key, std::int32_t value) {
  SetUserProperty(key, std::to_string(value));
}

void NewBrisolaAnalyticTracker::SetAndConvertUserProperty(const std::string& key,
                                                          const std::string& value) {
  // Only the key is converted; the value is passed on as given.
  SetUserProperty(TextUtil::ToSnakeCase(key), value);
}

void NewBrisolaAnalyticTracker::TrackStartPlay(const std::string& where) {
  // The measurement is kept under this name, and the call that ends it must use the same one.
  // TrackMainMenuSpentTime ends "main_menu", so that menu has to be started under exactly that
  // text.
  if (const auto& tracker = NewBrisolaState().playtimeTracker) tracker->StartTrackTime(where);
}

void NewBrisolaAnalyticTracker::SendAppPauseCloseEvent(const std::string& eventName) {
  const auto& reference = NewBrisolaState().appPauseCloseRef;
  // The account is not read here; it only has to exist. The event is left out, not sent with an
  // empty reference, when no screen has set one.
  if (!reference || reference->empty() || !IService::GetOrNull<IAnalyticsAccount>()) return;
  Send(eventName, {{"reference", *reference}});
}

// The argument is ignored and the account is looked up afresh, so the handler and a direct call
// report the same current data.
void NewBrisolaAnalyticTracker::OnUserInfoChanged(IUserInfo&) {
  const auto account = IService::GetOrNull<IAnalyticsAccount>();
  // An id of 0 counts as no known user, and then none of the properties below is sent, not even
  // the device language.
  if (!account || account->UserId() == 0) return;
  SetUserProperty("device_language", Base::ToString(Platform::Application::GetSystemLanguage()));
  SetUserProperty("user_id", std::to_string(account->UserId()));
  std::string tags;
  // Joins the tags in the account's order: "a" and "b" give "a, b", and no tags give an empty text
  // that is still sent. The same tags in another order make a different text, and so a new value
  // for the logger.
  for (const std::string& tag : account->GetAnalyticTags())
    tags += (tags.empty() ? "" : ", ") + tag;
  SetUserProperty("user_tags", tags);
  // A missing country is sent as empty text so that it replaces an earlier one. The preland id
  // below works the other way: while it is empty it is left out, and the value sent before stands.
  SetUserProperty("country", account->Country().value_or(""));
  SetUserProperty("country_name", account->CountryName().value_or(""));
  SetUserProperty("active_marwen", StandardAnalyticTracker::ActiveMarwen() ? "True" : "False");
  if (const std::string preland = account->PrelandId(); !preland.empty())
    SetUserProperty("prelandId", preland);
}

void NewBrisolaAnalyticTracker::UpdateAccountV3Data() {
  // Takes the same path as a change event, including the stop at user id 0.
  if (const auto account = IService::GetOrNull<IAnalyticsAccount>()) OnUserInfoChanged(*account);
}

// ---- user properties ----------------------------------------------------------------------------

void NewBrisolaAnalyticTracker::TrackSessionStartAndInstall(bool isInstalled) {
  // Sent before "sessionStart", so on a first run the install stands ahead of the session in the
  // logger's queue.
  if (isInstalled) Send("install", {});
  Send("sessionStart", {});
  SetUserProperty("device_model", Quarn::Engine::DeviceUtil::GetDeviceModel());
}

void NewBrisolaAnalyticTracker::TrackOnBoardingABTests(const std::string& variant,
                                                       const std::string& welcomeVariant) {
  SetUserProperty("on_boarding_variant", variant);
  SetUserProperty("on_boarding_welcome_voice_over", welcomeVariant);
}

void NewBrisolaAnalyticTracker::TrackLoginABTests(const std::string& variant) {
  // An empty variant is reported as "Standard", so the property has a readable value for users
  // without a variant.
  SetUserProperty("login_variant", variant.empty() ? std::string("Standard") : variant);
}

void NewBrisolaAnalyticTracker::TrackAbTestsDetails(const std::string& propertyName,
                                                    const std::string& abTestSetName) {
  const auto account = IService::GetOrNull<IAnalyticsAccount>();
  if (!account) return;
  const std::optional<std::string> option =
      account->GetAbTestSelectedOptionBySetName(abTestSetName);
  // Without an account or a selected option the property is not sent at all, so a value reported
  // earlier is not overwritten with an empty one.
  if (option && !option->empty()) SetUserProperty(propertyName, *option);
}

void NewBrisolaAnalyticTracker::TrackPushInfoUpdate(bool allowed) {
  SetUserProperty("push_status", allowed ? "allow" : "denied");
}

// ---- session and app ----------------------------------------------------------------------------

void NewBrisolaAnalyticTracker::TrackLowMemory() {
  // The time since the app started, in whole seconds with halves going to the even number: 12.5
  // gives 12.
  Send("low_memory",
       {{"elapsed_seconds",
         static_cast<std::int32_t>(std::nearbyint(Platform::Time::RealtimeSinceStartup()))}});
}

void NewBrisolaAnalyticTracker::TrackPing(float seconds) {
  const auto hub = Service();
  // Pings are sent only while the session counter is at most 3; from 4 on the call does nothing.
  if (!hub || hub->SessionCounter().Value() > 3) return;
  Send("ping",
       {{"request_duration", std::to_string(static_cast<std::int32_t>(seconds * 1000.0f))}});
}

void NewBrisolaAnalyticTracker::TrackBundleDownloaded(const std::string& bundleName,
                                                      std::int64_t bytes, float seconds) {
  // The limit is 10 × 1024 × 1024 bytes, and a bundle of exactly that size is still reported.
  if (bytes < 10485760) return;
  // Very long durations are dropped, not capped, so they cannot distort the average download time.
  if (Quarn::TimeUtil::SecondsToHours(static_cast<std::int32_t>(seconds)) > 24) return;
  Send("bundle_downloaded",
       {{"name", bundleName}, {"kbites", bytes / 1024}, {"duration_in_seconds", seconds}});
}

void NewBrisolaAnalyticTracker::TrackLoadingStageCompleted(const std::string& stage,
                                                           float seconds) {
  // The seconds go out with their fraction here, while "loading_finished" and "loading_error"
  // carry whole seconds under the same key.
  Send("loading_stage_completed", {{"stage", stage}, {"elapsed_seconds", seconds}});
}

void NewBrisolaAnalyticTracker::TrackLoadingFinished(std::int32_t seconds) {
  Send("loading_finished", {{"elapsed_seconds", seconds}});
}

void NewBrisolaAnalyticTracker::TrackLoadingError(std::int32_t seconds, const std::string& error) {
  Send("loading_error", {{"elapsed_seconds", seconds}, {"error", error}});
}

void NewBrisolaAnalyticTracker::TrackFreezeTaskDetected(const std::string& taskName,
                                                        float seconds) {
  // The task name travels under "stage", the key that "loading_stage_completed" also uses.
  Send("freeze_detected", {{"stage", taskName}, {"elapsed_seconds", seconds}});
}

// This only puts the event in the logger's queue. It does not wait for a save or an upload; the
// logger's FinishPendingSave is what forces the write.
void NewBrisolaAnalyticTracker::TrackApplicationQuit() { SendAppPauseCloseEvent("app_closed"); }
void NewBrisolaAnalyticTracker::TrackApplicationPaused() { SendAppPauseCloseEvent("app_paused"); }
void NewBrisolaAnalyticTracker::TrackMainMenuOpened() { Send("main_menu_opened", {}); }

void NewBrisolaAnalyticTracker::TrackHomeButtonClicked(const std::string& reference) {
  // This reference comes from the caller; it neither reads nor changes the one kept for the pause
  // and close events.
  Send("home_button_clicked", {{"reference", reference}});
}

void NewBrisolaAnalyticTracker::TrackConnectionError(const std::string& command,
                                                     const std::string& code,
                                                     const std::string& message) {
  Send("connection_error", {{"command", command}, {"code", code}, {"message", message}});
}

void NewBrisolaAnalyticTracker::TrackConnectionTimeout(const std::string& command) {
  Send("connection_timeout", {{"command", command}});
}

void NewBrisolaAnalyticTracker::TrackUserAutoLoggedAccount(const std::string& source,
                                                           const std::string& email) {
  Send("client_logged_into_account_by_server", {{"source", source}, {"email", email}});
}

void NewBrisolaAnalyticTracker::TrackSupportClicked() { Send("support_button_clicked", {}); }

void NewBrisolaAnalyticTracker::TrackCostDevProfileClicked() {
  Send("profile_clicked_start_user_research_survey", {});
}

void NewBrisolaAnalyticTracker::SavePushRequestTry(const std::string& place,
                                                   const std::string& abVariant) {
  Quarn::LogUtil::Log("Try to show PushRequestTest: " + place + " - " + abVariant);
  // Only one request can be pending: a second save before the result replaces the first, and
  // Initialize clears it. No event is sent until TrackPushRequestTry is called.
  NewBrisolaState().pushRequestData = MakeProperties({{"place", place}, {"abtest", abVariant}});
}

void NewBrisolaAnalyticTracker::TrackPushRequestTry() {
  // Taken out and cleared in one step, so a saved request gives at most one event and a call with
  // nothing saved ends below. The request is used up even when there is no logger to send it to.
  PropertiesRef data = std::exchange(NewBrisolaState().pushRequestData, nullptr);
  if (!data) return;
  // The permission is read at this moment, so the call has to come after the user has answered, or
  // the event reports the state from before.
  data->Set("result", Quarn::Notifications::PushNotifications::IsAllowed());
  TrackEvent("push_notification_consent_clicked", data);
}

// ---- content, menus and views -------------------------------------------------------------------

void NewBrisolaAnalyticTracker::TrackGameSectionClicked(const std::string& game) {
  Send("game_section_clicked", {{"game", game}});
}

void NewBrisolaAnalyticTracker::TrackGameSectionDownloadStarted(const std::string& game) {
  Send("game_section_download_started", {{"game", game}});
}

void NewBrisolaAnalyticTracker::TrackGameSectionDownloadEnded(const std::string& game,
                                                              std::int32_t seconds) {
  // The caller measures the seconds; the playtime tracker is not involved.
  Send("game_section_download_finished", {{"game", game}, {"duration_in_seconds", seconds}});
}

void NewBrisolaAnalyticTracker::TrackPrintoutsViewShowed(const std::string& source) {
  Send("printouts_opened", {{"source", source}});
}

void NewBrisolaAnalyticTracker::TrackPrintoutsDownloadButtonClicked(const std::string& packName,
                                                                    std::int32_t pageId) {
  Send("download_button_clicked", {{"pack_name", packName}, {"page_id", pageId}});
}

void NewBrisolaAnalyticTracker::TrackPrintoutsGalleryPermissionGranted() {
  Send("gallery_permission_granted", {});
}

void NewBrisolaAnalyticTracker::TrackPrintoutsGalleryPermissionClosed() {
  Send("gallery_permission_closed", {});
}

void NewBrisolaAnalyticTracker::TrackPrintoutDownloadSuccessful() {
  Send("download_worksheet_successful", {});
}

void NewBrisolaAnalyticTracker::TrackNestoraMenuView() { Send("nestora_menu_view", {}); }

void NewBrisolaAnalyticTracker::TrackNestoraVideoClicked(const std::string& videoId) {
  Send("nestora_video_clicked", {{"video_id", videoId}});
}

void NewBrisolaAnalyticTracker::TrackNestoraVideoPlayed(const std::string& videoId,
                                                        std::int32_t percent) {
  // Each call sends one event with the percent as given, with no range check and no filter for
  // repeats, so the caller decides which steps are reported.
  Send("nestora_video_played", {{"video_id", videoId}, {"video_percent", percent}});
}

void NewBrisolaAnalyticTracker::TrackSkillsMenuEnter() { Send("skills_menu_enter", {}); }

void NewBrisolaAnalyticTracker::TrackSkillBarTap(const std::string& skill) {
  Send("skill_bar_tap", {{"skill", skill}});
}

void NewBrisolaAnalyticTracker::TrackBannerClicked(const std::string& bannerName) {
  Send("banner_clicked", {{"banner_name", bannerName}});
}

void NewBrisolaAnalyticTracker::TrackChemistryNextClicked(const std::string& element) {
  Send("chemistry_next_button_clicked", {{"element", element}});
}

void NewBrisolaAnalyticTracker::TrackTutorial_PageShow(const std::string& pageName) {
  // The five tutorial events all carry the page name under "screen", so the steps of one page can
  // be matched by that key.
  Send("tutorial_stage_shown", {{"screen", pageName}});
}

void NewBrisolaAnalyticTracker::TrackTutorial_NextClicked(const std::string& pageName) {
  Send("tutorial_stage_continue_clicked", {{"screen", pageName}});
}

void NewBrisolaAnalyticTracker::TrackTutorial_BackClicked(const std::string& pageName) {
  Send("tutorial_stage_back_clicked", {{"screen", pageName}});
}

void NewBrisolaAnalyticTracker::TrackTutorial_SkipClicked(const std::string& pageName) {
  Send("tutorial_skip_clicked", {{"screen", pageName}});
}

void NewBrisolaAnalyticTracker::TrackTutorial_CompleteClicked(const std::string& pageName) {
  Send("tutorial_completed", {{"screen", pageName}});
}

void NewBrisolaAnalyticTracker::TrackRateUsNativeViewTryToShow() {
  Send("rate_us_try_to_show_native_view", {});
}

void NewBrisolaAnalyticTracker::TrackRateUsCustomViewClicked(const std::string& button) {
  Send("rate_us_custom_view_button_clicked", {{"button", button}});
}

void NewBrisolaAnalyticTracker::TrackTouchPointPopupShow(const std::string& placement,
                                                         const std::string& content,
                                                         const std::string& contentType,
                                                         const std::string& goal) {
  // The click event below uses the same four keys, so shows and clicks can be compared; a change
  // to a key belongs in both. All four arguments are strings, so the compiler will not notice a
  // swapped pair.
  Send("iam_placement_used", {{"iam_placement_name", placement},
                              {"iam_content", content},
                              {"iam_content_type", contentType},
                              {"iam_goal", goal}});
}

void NewBrisolaAnalyticTracker::TrackTouchPointPopupClicked(const std::string& placement,
                                                            const std::string& content,
                                                            const std::string& contentType,
                                                            const std::string& goal) {
  Send("iam_placement_clicked", {{"iam_placement_name", placement},
                                 {"iam_content", content},
                                 {"iam_content_type", contentType},
                                 {"iam_goal", goal}});
}

void NewBrisolaAnalyticTracker::TrackOnBoardingEvent(const std::string& name,
                                                     PropertiesRef options) {
  if (!options) options = MakeProperties();
  const auto onboarding = IService::GetOrNull<IOnboardingAnalytics>();
  // Written into the caller's map when one was given. Without an onboarding service the value is
  // false.
  options->Set("wasRestarted", onboarding && onboarding->WasRestarted());
  const std::optional<std::string> abTest = onboarding ? onboarding->GetAbTestName() : std::nullopt;
  // With no A/B name the key is still present and holds an empty value, so the event has the same
  // keys in both cases.
  options->Set("onboardingName", abTest ? AnalyticValue(*abTest) : AnalyticValue());
  // The conversion runs last so that it covers the two keys set above: "wasRestarted" leaves as
  // "was_restarted" and "onboardingName" as "onboarding_name".
  TrackAndConvertEvent(name, options);
}

// ---- timed
// ---------------------------------------------------------------------------------------

void NewBrisolaAnalyticTracker::TrackEndPlay(const std::string& where,
                                             const PropertiesRef& parameters) {
  NewBrisolaTrackerState& s = NewBrisolaState();
  // Without a tracker there is no duration, so the rate-us data and the first-play call at the end
  // are skipped as well.
  if (!s.playtimeTracker) return;
  const std::int32_t seconds = RoundedSeconds(s.playtimeTracker->EndTrackTime(where));
  // Done before the event is built and without regard to the logger, so the rate-us data gets the
  // seconds even when nothing can be sent.
  if (const auto rateUs = IService::GetOrNull<IRateUsAdditionalData>())
    rateUs->SetAdditionalData("play_time", seconds);
  PropertiesRef properties = MakeProperties({{"game", where}, {"duration_in_seconds", seconds}});
  if (parameters)
    for (const auto& [key, value] : *parameters) properties->Add(TextUtil::ToSnakeCase(key), value);
  // Unlike the menu times there is no lower limit: a play that rounds to 0 seconds is still
  // reported. The keys are in snake case already, so the plain TrackEvent is enough.
  TrackEvent("playtime", properties);
  TelvaneAnalyticTracker::TrackPlayOnce(where);
}

void NewBrisolaAnalyticTracker::TrackMainMenuSpentTime() {
  NewBrisolaTrackerState& s = NewBrisolaState();
  if (!s.playtimeTracker) return;
  // Ending the measurement comes before the length check, so a visit too short to report is closed
  // as well.
  const std::int32_t seconds = RoundedSeconds(s.playtimeTracker->EndTrackTime("main_menu"));
  // Visits that round to 0 are dropped: 0.5 s gives 0 and is not sent, 0.6 s gives 1 and is.
  if (seconds >= 1) Send("main_menu_spent_time", {{"duration_in_seconds", seconds}});
}

void NewBrisolaAnalyticTracker::TrackIntermediaryMenuTime(const std::string& where) {
  NewBrisolaTrackerState& s = NewBrisolaState();
  if (!s.playtimeTracker) return;
  // Uses the same tracker as play time and the main menu, so the name must match the one given to
  // TrackStartPlay and should differ from names measured at the same time.
  const std::int32_t seconds = RoundedSeconds(s.playtimeTracker->EndTrackTime(where));
  // The same lower limit as for the main menu; here the event also names the menu, since many
  // menus share it.
  if (seconds >= 1)
    Send("intermediary_menu_time", {{"menu_name", where}, {"duration_in_seconds", seconds}});
}

}  // namespace Brisola::Analytics
