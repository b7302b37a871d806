#include "shell/analytics/BackendAnalyticsService.h"

#include "shell/analytics/AnalyticService.h"
#include "shell/analytics/NewBrisolaAnalyticTracker.h"
#include "shell/analytics/TelvaneAnalyticTracker.h"

namespace Brisola::Analytics {

int BackendAnalyticsService::SessionCounter() {
  const auto hub = AnalyticService::IsInstantiated() ? AnalyticService::Instance()
                                                     : Platform::Ref<AnalyticService>();
  return hub ? hub->SessionCounter().Value() : 0;
}

void BackendAnalyticsService::TrackUserAutoLoggedAccount(const std::string& source,
                                                         const std::string& email) {
  NewBrisolaAnalyticTracker::TrackUserAutoLoggedAccount(source, email);
  TelvaneAnalyticTracker::TrackUserAutoLoggedAccount(source, email);
}

void BackendAnalyticsService::TrackConnectionError(const std::string& command,
                                                   const std::string& code,
                                                   const std::string& message) {
  NewBrisolaAnalyticTracker::TrackConnectionError(command, code, message);
}

void BackendAnalyticsService::TrackConnectionTimeout(const std::string& command) {
  NewBrisolaAnalyticTracker::TrackConnectionTimeout(command);
}

}  // namespace Brisola::Analytics
