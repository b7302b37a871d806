#pragma once
// TelvaneAnalyticTracker: the events the push-CRM service reads (deliveries and clicks of pushes,
// sign-ins, first plays, shared e-mail and child name, account deletion requests). They go to the
// own backend with type "telvane", name and keys in snake case ("SUB" → sub, "userId" → user_id).
// The games whose first play was reported are kept in "TelvaneAnalyticTracker.PlayOnce" of the
// tracker's own JSON file (_storedAnalyicEventsFileName), so each is reported once per install.
// Before the hub started nothing is sent. Main thread only.

#include <cstdint>
#include <optional>
#include <string>

#include "shell/analytics/AnalyticTracker.h"

namespace Brisola::Analytics {

class TelvaneAnalyticTracker final : public AnalyticTracker {
 public:
  static constexpr const char* PlayOnceKey = "TelvaneAnalyticTracker.PlayOnce";

  TelvaneAnalyticTracker() = default;

  void Initialize(const Platform::Ref<AnalyticService>& service) override;

  static void TrackEvent(const std::string& eventName, const PropertiesRef& properties);
  // The account's link source.
  static void TrackUserLoggedAccount(const std::optional<std::string>& source,
                                     const std::optional<std::string>& sub,
                                     const std::optional<std::string>& email);
  // Once per game name and install.
  static void TrackPlayOnce(const std::string& where);
  static void TrackPushClicked(const std::string& interactionId);
  static void TrackPushDelivered(const std::string& interactionId);
  static void TrackAppPaused();
  static void TrackOnboardingEmailShared(const std::string& email);
  static void TrackUserAutoLoggedAccount(const std::string& source, const std::string& email);
  // The event without the child's name, which stays on the device.
  static void TrackOnboardingChildNameShared();
  static void TrackOnboardingChildNameShared(const std::string& name);
  static void TrackDeleteAccountRequest(const std::string& email);
  static void TrackEnteredFreeWorksheets(std::int32_t day);

  std::string _storedAnalyicEventsFileName;
};

}  // namespace Brisola::Analytics
