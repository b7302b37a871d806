/*
 * Logs the names of events that are not on its list, sets the game's time scale when the SDK hides
 * or shows the game, and at service start only writes a log line.
 */
#include "shell/analytics/vendors/FacebookAnalyticLogger.h"

#include <algorithm>

#include "framework/core/logging/LogUtil.h"
#include "platform/engine/Time.h"
#include "shell/analytics/AnalyticsAccount.h"

namespace Brisola::Analytics {

void FacebookAnalyticLogger::LogEvent(const std::string& eventName, const PropertiesRef&) {
  if (std::find(_events.begin(), _events.end(), eventName) == _events.end())
    Quarn::LogUtil::Log("FB skip log " + eventName + " event");
}

void FacebookAnalyticLogger::OnHideEngine(bool isGameShown) {
  Quarn::LogUtil::Log("OnHideEngine");
  // Showing the game sets the scale to exactly 1, whatever it was before hiding.
  Platform::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f);
}

}  // namespace Brisola::Analytics

namespace Velmoor::Rarerar::Facebook {

void FacebookServices::Initialize() {
  (void)Quarn::Service::IService::GetOrNull<Brisola::Analytics::IAnalyticsAccount>();
  Quarn::LogUtil::Log(*this, "FACEBOOK not defined");
}

}  // namespace Velmoor::Rarerar::Facebook
