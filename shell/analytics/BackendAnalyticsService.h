#pragma once
// The trackers behind what the backend client reports (Remote::IBackendAnalytics): the hub's
// session counter, the server's automatic sign-in (own backend and push-CRM), connection errors
// and time-outs. Registered by the app beside the hub.

#include <map>
#include <optional>
#include <string>

#include "framework/core/services/ServiceBase.h"
#include "shell/backend/remote/BackendAnalytics.h"

namespace Brisola::Analytics {

class BackendAnalyticsService final : public Quarn::Service::ServiceBase,
                                      public Velmoor::Rarerar::Remote::IBackendAnalytics {
 public:
  BackendAnalyticsService() = default;

  // The hub's counter; 0 while there is no hub.
  int SessionCounter() override;
  void TrackUserAutoLoggedAccount(const std::string& source, const std::string& email) override;
  void TrackConnectionError(const std::string& command, const std::string& code,
                            const std::string& message) override;
  void TrackConnectionTimeout(const std::string& command) override;

  // ---- the account and the user commands ----
  void SetOwnUserProperty(const std::string& name,
                          const std::optional<std::string>& value) override;
  void TrackLanguageChange(const std::string& language) override;
  void TrackDifficultyUpdate(int startingAge) override;
  void TrackInterfaceLanguageUpdate() override;
  void TrackInstallDetailsAndIsp() override;
  void TrackAbTestsDetails(const std::string& propertyName, const std::string& abTestName) override;
  void TrackPing(float seconds) override;
  void TrackLoadingStep(const std::string& name,
                        const std::map<std::string, std::string>& properties) override;
  void TrackShowAccountLoginInMainMenuAbTest(const std::string& value) override;
  void ResetAnalytics() override;
};

}  // namespace Brisola::Analytics
