#pragma once
// What the backend client and the account need of analytics, onboarding, the tutorial, the push
// request test and push messaging, narrowed to the calls they make so that they stand before
// those layers do: services found in the "Permanent" layer when they are registered there.
// Without an analytics service nothing is reported and the session counter reads 0 (a first
// session); without the others nothing re-reads the user.

#include <map>
#include <optional>
#include <string>

#include "framework/core/services/IService.h"

namespace Velmoor::Rarerar::Remote {

class IBackendAnalytics : public virtual Quarn::Service::IService {
 public:
  // "AnalyticService.SessionCounter": the number of app sessions, the first counting 1.
  virtual int SessionCounter() = 0;
  // The push-CRM and the own-backend trackers' "logged into account by server" events.
  virtual void TrackUserAutoLoggedAccount(const std::string& source, const std::string& email) = 0;
  // "connection_error" with "command", "code", "message".
  virtual void TrackConnectionError(const std::string& command, const std::string& code,
                                    const std::string& message) = 0;
  // "connection_timeout" with "command".
  virtual void TrackConnectionTimeout(const std::string& command) = 0;

  // ---- the account and the user commands ----
  // The own backend's user property (the A/B choices' "abtest_..." among them).
  virtual void SetOwnUserProperty(const std::string& name,
                                  const std::optional<std::string>& value) = 0;
  // The game language changed.
  virtual void TrackLanguageChange(const std::string& language) = 0;
  // User property "DifficultySet_Oct18": the difficulty set's starting age.
  virtual void TrackDifficultyUpdate(int startingAge) = 0;
  // User properties "Language" and "LanguageUI": the current language.
  virtual void TrackInterfaceLanguageUpdate() = 0;
  // The account's install details and ISP as user properties of every logger.
  virtual void TrackInstallDetailsAndIsp() = 0;
  // The selected option of the A/B test set, when there is one, as that user property.
  virtual void TrackAbTestsDetails(const std::string& propertyName,
                                   const std::string& abTestName) = 0;
  // "Ping" with the request's duration (in the first sessions).
  virtual void TrackPing(float seconds) = 0;
  virtual void TrackLoadingStep(const std::string& name,
                                const std::map<std::string, std::string>& properties) = 0;
  // User property "ShowAccountLoginInMainMenuAbTest".
  virtual void TrackShowAccountLoginInMainMenuAbTest(const std::string& value) = 0;
  // The analytics service back to its first state (the account was reset).
  virtual void ResetAnalytics() = 0;
};

class IOnboardingStatus : public virtual Quarn::Service::IService {
 public:
  virtual void UpdateStatusAfterUserLoad(bool force) = 0;
  // The stored onboarding type's name.
  virtual std::string OnboardingTypeName() = 0;
};

class ITutorialStatus : public virtual Quarn::Service::IService {
 public:
  // Copies the user property "TutorialStatus" into the stored tutorial status.
  virtual void UpdateStatusAfterUserLoad() = 0;
};

class IPushRequestStatus : public virtual Quarn::Service::IService {
 public:
  // Re-reads the "PushRequest" A/B test after the user record changed.
  virtual void UpdateStatusAfterUserLoad() = 0;
};

class IPushMessaging : public virtual Quarn::Service::IService {
 public:
  // Subscribes to push messaging when the SDK is ready and the user was asked.
  virtual void InitPushNotifications() = 0;
  // The flag that the push-permission prompt was shown.
  virtual void SetPushNotificationPrompted(bool prompted) = 0;
};

}  // namespace Velmoor::Rarerar::Remote
