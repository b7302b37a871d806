#pragma once
// StandardAnalyticTracker: the app-wide vocabulary of session, push, loading, cross-promotion,
// login-view, parental-gate, rate-us and onboarding events. An event goes to every logger (the
// hub's fan-out) and, where the vocabulary says so, also as an own copy to the app's backend
// (NewBrisolaAnalyticTracker::TrackAndConvertEvent: name and keys in snake case), built from the
// same map. Operations marked "when set" send their all-loggers part only once the tracker was
// initialised by the hub; the others need only the shared hub. Onboarding events guarded by a
// key go out once per run of the app. Values keep their type where the vocabulary gives one;
// the rest are texts. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "base/Event.h"
#include "shell/analytics/AnalyticTracker.h"

namespace Quarn::Engine::Localization {
class ILocalizationUpdateErrorTracker;
}

namespace Brisola::Analytics {

class IUserInfo;

class StandardAnalyticTracker final : public AnalyticTracker {
 public:
  StandardAnalyticTracker() = default;
  ~StandardAnalyticTracker() override;

  // Follows the low-memory signal and the account's user-info changes (each refreshes the push
  // information), then keeps the hub.
  void Initialize(const Platform::Ref<AnalyticService>& service) override;
  static bool IsSet();

  // Whether the partner edition is active for the user; the account copies it here.
  static bool ActiveMarwen();
  static void SetActiveMarwen(bool active);
  // The text tables' update-error report ("LocalizationUpdateError") for the localisation
  // service.
  static std::shared_ptr<Quarn::Engine::Localization::ILocalizationUpdateErrorTracker>
  LocalizationUpdateErrorTracker();

  // ---- session, push and loading ----
  static void TrackSessionStartAndInstall(bool isInstalled);
  static void TrackPushInfoUpdate();
  static void TrackPushRequestResult(bool agreed);
  static void TrackAPNSTokenUpdate(const std::string& token);
  static void TrackFirebaseTokenUpdate(const std::string& token);
  static void TrackPushOpened(const std::string& analyticId);
  static void TrackOpenPopUpOpened(const std::string& pushType);
  static void TrackOpenPopUpGoToFacebook(const std::string& pushType);
  static void TrackLoadingStageCompleted(const std::string& stageName, float duration);
  static void TrackLoadingEnd(bool iSuccess, std::int32_t elapsedSeconds,
                              const std::string& errorMessage);
  static void TrackFreezeTaskDetected(const std::string& taskName, float duration);
  static void TrackLoadingStep(const std::string& eventName, const PropertiesRef& props);
  static void TrackShowLoading(const std::string& variant);
  static void TrackPing(float ping);
  static void Application_lowMemory();
  static void TrackBundleDownloaded(const std::string& bundleName, std::int64_t downloadedBites,
                                    float downloadTime);
  static void TrackLocalizationUpdateError(const std::string& localizationName);
  static void TrackVideoWatched(const std::string& miniGame, std::int32_t id, std::int32_t percent,
                                const std::string& quality);
  static void TrackNewVersionAvailableBtnClicked();
  static void TrackConnectionRetryClick();
  // "ErrorPopUp" with "Error".
  static void TrackErrorPopShowed(const std::string& error);
  static void CopyLinkButtonClicked();
  static void TrackNewsWindowOpened();
  static void TrackPlaytime(const std::string& where, std::int32_t playtimeInSeconds,
                            const PropertiesRef& options);
  static void TrackLanguageChange(const std::string& language);
  static void TrackShowAccountLoginInMainMenuAbTest(const std::string& abTestName);
  static void SetAbTestValue(const std::string& abTestName, const std::string& abTestValue);
  static void TrackIdfaAvailable(bool available);
  // The account's link source (Source, Sub, Email).
  static void TrackReceivedWeb2AppDeepLink(const std::optional<std::string>& source,
                                           const std::optional<std::string>& sub,
                                           const std::optional<std::string>& email);

  // ---- cross-promotion ----
  static void TrackCrossPromoView(const std::string& where, const std::string& app,
                                  const std::string& variant);
  static void TrackCrossPromoAppButtonClicked(const std::string& where, const std::string& app,
                                              const std::string& variant);
  static void TrackCrossPromoAppOpened(const std::string& where, const std::string& app,
                                       const std::string& variant);
  static void TrackCrossPromoCloseClicked(const std::string& where, const std::string& app,
                                          const std::string& variant);

  // ---- login view and e-mail collection ----
  static void TrackLoginViewShown(const std::string& reference);
  static void TrackLoginViewLoginClicked(const std::string& reference,
                                         const std::string& actionType);
  static void TrackLoginViewRequestAnswerErrorOccurred(const std::string& reference,
                                                       const std::string& actionType,
                                                       const std::string& error);
  static void TrackLoginViewSendCodeClicked(const std::string& reference,
                                            const std::string& actionType);
  static void TrackLoginViewSendCodeErrorOccurred(const std::string& reference,
                                                  const std::string& actionType,
                                                  const std::string& error);
  static void TrackLoginViewLoggedIn(const std::string& reference, const std::string& actionType);
  static void TrackLoginViewClosed(const std::string& reference, const std::string& reason);
  static void TrackEmailCollected(const std::string& reference);

  // ---- parental gate (`reference`: the name of the place that opened it, "Settings") ----
  static void TrackParentalGateError(const std::string& reference, const PropertiesRef& props);
  static void TrackParentalGateClosed(const std::string& reference, const PropertiesRef& props);
  static void TrackParentalGateCompleted(const std::string& reference, const PropertiesRef& props);
  static void TrackParentalGateEvent(const std::string& eventName, const std::string& reference,
                                     const PropertiesRef& props);

  // ---- rate-us (own backend only) ----
  static void TrackRateUsOpened(const std::optional<std::string>& source);
  static void TrackRateUsClosed();
  static void TrackRateUsSubmit(std::int32_t stars);
  static void TrackRateUsStoreShareSubmit(std::int32_t stars);
  static void TrackRateUsFeedbackOpened(std::int32_t stars);
  static void TrackRateUsFeedbackSubmit(std::int32_t stars, const std::string& text);

  // ---- onboarding ----
  static void TrackOnBoardingStarted(const std::string& stage);
  static void TrackOnBoardingStageShown(const std::string& stage);
  static void TrackOnBoardingStageCompleted(const std::string& stage,
                                            std::int32_t secondsToComplete,
                                            const PropertiesRef& collectedData);
  // Once per stage and run for a refused continue and once for a successful one.
  static void TrackOnBoardingStageContinueClicked(const std::string& stage,
                                                  std::int32_t secondsToComplete, bool success,
                                                  bool skip);
  static void TrackOnBoardingStageBackClicked(const std::string& stage,
                                              std::int32_t secondsToComplete);
  static void TrackOnBoardingCloseClicked();
  static void TrackOnBoardingSkipClicked();
  static void TrackOnBoardingLoginClicked(const std::string& stage, std::int32_t state);
  static void TrackOnBoardingQuestionAnswered(const std::string& stage, const std::string& question,
                                              bool answer);
  static void TrackOnBoardingStatus(const std::string& status);
  static void TrackOnBoardingABTests(const std::string& abtest, const std::string& welcomeAbTest);

 private:
  void OnUserInfoChanged(IUserInfo& info);

  Base::Subscription lowMemory_;
  Base::Subscription userInfo_;
};

}  // namespace Brisola::Analytics
