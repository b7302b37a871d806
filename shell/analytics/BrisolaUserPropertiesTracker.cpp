/*
 * Pushes the session id and number to the user-property logger once at start and again on each
 * change of user info. Initialize finds the logger, subscribes to the account and makes the first
 * push; the callback is static, so it reads the logger from a shared static and looks the account
 * up anew.
 */
#include "shell/analytics/BrisolaUserPropertiesTracker.h"

#include "shell/analytics/AnalyticService.h"
#include "shell/analytics/AnalyticsAccount.h"
#include "shell/analytics/BrisolaUserPropertiesLogger.h"

namespace Brisola::Analytics {

namespace {
Platform::Ref<BrisolaUserPropertiesLogger>& TargetLogger() {
  static Platform::Ref<BrisolaUserPropertiesLogger> logger;
  return logger;
}
}  // namespace

void BrisolaUserPropertiesTracker::Initialize(const Platform::Ref<AnalyticService>& service) {
  AnalyticTracker::Initialize(service);
  // Has to be set before the first push below, because OnUserInfoChanged returns early without a
  // logger.
  TargetLogger() = service->GetLogger<BrisolaUserPropertiesLogger>(
      AnalyticLogger::LoggerType::BrisolaUserProperties);
  // Ends the subscription of an earlier Initialize, so that a repeated call does not leave two
  // callbacks running.
  userInfo_.Dispose();
  if (const auto account = Quarn::Service::IService::GetOrNull<IAnalyticsAccount>()) {
    userInfo_ = account->UserInfoChanged().Subscribe(
        [](IUserInfo& info) { BrisolaUserPropertiesTracker::OnUserInfoChanged(info); });
    // The subscription reports later changes only; this covers user info that is already there.
    OnUserInfoChanged(*account);
  }
}

void BrisolaUserPropertiesTracker::OnUserInfoChanged(IUserInfo&) {
  const auto account = Quarn::Service::IService::GetOrNull<IAnalyticsAccount>();
  const auto logger = TargetLogger();
  const auto hub = Service();
  // A user id of 0 means the user is not known yet; the push then waits for the next change.
  if (!account || account->UserId() == 0 || !logger || !hub) return;
  logger->SetUserPropertyUnchecked("client_session_id", hub->SessionId());
  logger->SetUserPropertyUnchecked("client_session_number",
                                   std::to_string(hub->SessionCounter().Value()));
}

}  // namespace Brisola::Analytics
