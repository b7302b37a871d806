#pragma once
// NewBrisolaAnalyticTracker: the app's calls to its own analytics back end, past the other
// loggers. Each event goes to the own upload logger with type "client" (unless given another)
// and the tester flag ("is_testing" = the account's internal-tester state); names and keys are
// converted to snake case where asked (Quarn::Text::TextUtil::ToSnakeCase: "DailyQuestsEntered"
// → daily_quests_entered). User properties go out once per run for each value. Play time and
// menu time are measured net of the time without focus (PlaytimeTracker). Whenever the account's
// user info changes and the user is known, the identity properties are brought up to date.
//
// Everything is class-level and set by Initialize (the hub's start); before it, every operation
// does nothing. Main thread only.

#include <cstdint>
#include <optional>
#include <string>

#include "shell/analytics/AnalyticTracker.h"

namespace Brisola::Analytics {

class IUserInfo;
class NewBrisolaAnalyticLogger;

class NewBrisolaAnalyticTracker final : public AnalyticTracker {
 public:
  NewBrisolaAnalyticTracker() = default;

  void Initialize(const Platform::Ref<AnalyticService>& service) override;

  // Where the user is, set by screens as they open ("main_menu"); none at start.
  static const std::optional<std::string>& AppPauseCloseRef();
  static void SetAppPauseCloseRef(std::optional<std::string> reference);
  static Platform::Ref<NewBrisolaAnalyticLogger> TargetLogger();

  // ---- core ----
  // None becomes an empty map; type "client".
  static void TrackEvent(const std::string& eventName, PropertiesRef properties);
  // The map as given (none stays none and gets no tester flag).
  static void TrackEvent(const std::string& eventName, const std::string& eventType,
                         const PropertiesRef& properties);
  static void AddTesterFlag(const PropertiesRef& properties);
  // Event name and keys in snake case (a new map; none stays none).
  static void TrackAndConvertEvent(const std::string& eventName, const PropertiesRef& parameters);
  static void TrackAndConvertEvent(const std::string& eventName, const std::string& eventType,
                                   const PropertiesRef& parameters);
  static void SetUserProperty(const std::string& key, const std::string& value);
  static void SetUserProperty(const std::string& key, std::int32_t value);
  static void AddUserProperty(const std::string& key, std::int32_t value);
  static void SetAndConvertUserProperty(const std::string& key, const std::string& value);
  static void TrackStartPlay(const std::string& where);
  static void SendAppPauseCloseEvent(const std::string& eventName);
  static void OnUserInfoChanged(IUserInfo& info);
  // The account's identity properties again, as on a change of its user info: a sign-out
  // changes what the account reports without raising that change.
  static void UpdateAccountV3Data();

  // ---- user properties ----
  static void TrackSessionStartAndInstall(bool isInstalled);
  static void TrackOnBoardingABTests(const std::string& variant, const std::string& welcomeVariant);
  static void TrackLoginABTests(const std::string& variant);
  static void TrackAbTestsDetails(const std::string& propertyName,
                                  const std::string& abTestSetName);
  static void TrackPushInfoUpdate(bool allowed);

  // ---- session and app ----
  static void TrackLowMemory();
  static void TrackPing(float seconds);
  static void TrackBundleDownloaded(const std::string& bundleName, std::int64_t bytes,
                                    float seconds);
  static void TrackLoadingStageCompleted(const std::string& stage, float seconds);
  static void TrackLoadingFinished(std::int32_t seconds);
  static void TrackLoadingError(std::int32_t seconds, const std::string& error);
  static void TrackFreezeTaskDetected(const std::string& taskName, float seconds);
  static void TrackApplicationQuit();
  static void TrackApplicationPaused();
  static void TrackMainMenuOpened();
  static void TrackHomeButtonClicked(const std::string& reference);
  static void TrackConnectionError(const std::string& command, const std::string& code,
                                   const std::string& message);
  static void TrackConnectionTimeout(const std::string& command);
  static void TrackUserAutoLoggedAccount(const std::string& source, const std::string& email);
  static void TrackSupportClicked();
  static void TrackCostDevProfileClicked();
  static void SavePushRequestTry(const std::string& place, const std::string& abVariant);
  static void TrackPushRequestTry();

  // ---- content, menus and views ----
  static void TrackGameSectionClicked(const std::string& game);
  static void TrackGameSectionDownloadStarted(const std::string& game);
  static void TrackGameSectionDownloadEnded(const std::string& game, std::int32_t seconds);
  static void TrackPrintoutsViewShowed(const std::string& source);
  static void TrackPrintoutsDownloadButtonClicked(const std::string& packName, std::int32_t pageId);
  static void TrackPrintoutsGalleryPermissionGranted();
  static void TrackPrintoutsGalleryPermissionClosed();
  static void TrackPrintoutDownloadSuccessful();
  static void TrackNestoraMenuView();
  static void TrackNestoraVideoClicked(const std::string& videoId);
  static void TrackNestoraVideoPlayed(const std::string& videoId, std::int32_t percent);
  static void TrackSkillsMenuEnter();
  static void TrackSkillBarTap(const std::string& skill);
  static void TrackBannerClicked(const std::string& bannerName);
  static void TrackChemistryNextClicked(const std::string& element);
  static void TrackTutorial_PageShow(const std::string& pageName);
  static void TrackTutorial_NextClicked(const std::string& pageName);
  static void TrackTutorial_BackClicked(const std::string& pageName);
  static void TrackTutorial_SkipClicked(const std::string& pageName);
  static void TrackTutorial_CompleteClicked(const std::string& pageName);
  static void TrackRateUsNativeViewTryToShow();
  static void TrackRateUsCustomViewClicked(const std::string& button);
  static void TrackTouchPointPopupShow(const std::string& placement, const std::string& content,
                                       const std::string& contentType, const std::string& goal);
  static void TrackTouchPointPopupClicked(const std::string& placement, const std::string& content,
                                          const std::string& contentType, const std::string& goal);
  // The name in snake case; the options (a new map when none) get "wasRestarted" and
  // "onboardingName" (the onboarding's A/B name) before every key is converted.
  static void TrackOnBoardingEvent(const std::string& name, PropertiesRef options);

  // ---- timed (net of the time without focus; seconds rounded to even) ----
  // "playtime" with "game", "duration_in_seconds" and the parameters (keys in snake case); the
  // seconds also go to the rate-us prompt as "play_time"; then the first play of `where` to the
  // push-CRM tracker. `parameters` must not be none.
  static void TrackEndPlay(const std::string& where, const PropertiesRef& parameters);
  static void TrackMainMenuSpentTime();
  static void TrackIntermediaryMenuTime(const std::string& where);
};

}  // namespace Brisola::Analytics
