#pragma once
// The app's notification service, its push side: the data of a tapped push message. "actions"
// are stored as LastReceivedActionInNotification (run by the navigation service at once, or by
// the loading state at its hand-over while the app is still loading); "es_interaction_id" goes to
// the push service, "vq_analytics" becomes the push analytics pairs ("push_" + key → value),
// "update_url" opens only as an allowed address after the parental gate, "analytic_id" is
// reported as "PushOpened". The keys are handled independently, in that order.

#include <map>
#include <optional>
#include <string>

#include "framework/core/services/ServiceBase.h"

namespace Velmoor::App {

class FunvaleNotificationService final : public Quarn::Service::ServiceBase {
 public:
  FunvaleNotificationService() = default;

  // The actions of the last tapped push, not yet run; cleared by its consumer.
  static inline std::string LastReceivedActionInNotification;

  void ParseNotificationData(const std::map<std::string, std::string>* data);
  void SetLastReceivedActionInNotification(const std::string& message) {
    LastReceivedActionInNotification = message;
  }
  const std::optional<std::map<std::string, std::string>>& GetPushAnalytics() const noexcept {
    return _pushAnalytics;
  }
  void ParseAndSetPushAnalytics(const std::string& value);

  std::optional<std::string> LogName() const override { return "FunvaleNotificationService"; }
  std::optional<Platform::Color> LogColor() const override {
    return Platform::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f);
  }

 private:
  std::optional<std::map<std::string, std::string>> _pushAnalytics;
};

}  // namespace Velmoor::App
