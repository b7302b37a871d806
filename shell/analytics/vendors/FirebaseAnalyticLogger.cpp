/*
 * Forwards listed events to FirebaseService and keeps that service's user id and four properties
 * in step with the account. Initialize subscribes to account changes, and each change leads to
 * OnUserInfoChanged, which reads the account afresh. LogEvent looks the service up for itself, so
 * it does not depend on the subscription.
 */
#include "shell/analytics/vendors/FirebaseAnalyticLogger.h"

#include <algorithm>

#include "shell/analytics/AnalyticsAccount.h"
#include "shell/analytics/push/FirebaseService.h"
#include "shell/app/Config.h"

namespace Brisola::Analytics {

namespace {
using Velmoor::Rarerar::Firebase::FirebaseService;
}

void FirebaseAnalyticLogger::Initialize(AnalyticService&) {
  userInfo_.Dispose();
  const auto account = Quarn::Service::IService::GetOrNull<IAnalyticsAccount>();
  if (!account) return;
  const Platform::Ref<FirebaseAnalyticLogger> self(this);
  userInfo_ = account->UserInfoChanged().Subscribe([self](IUserInfo& info) {
    if (self) self->OnUserInfoChanged(info);
  });
  // A user known before the subscription is handled at once, without waiting for a change; id 0
  // means no user yet.
  if (account->UserId() != 0) OnUserInfoChanged(*account);
}

void FirebaseAnalyticLogger::LogEvent(const std::string& eventName,
                                      const PropertiesRef& properties) {
  // The list is tested before the renaming, so it must hold "Install" rather than "install".
  if (std::find(_events.begin(), _events.end(), eventName) == _events.end()) return;
  if (const auto service = Quarn::Service::IService::GetOrNull<FirebaseService>())
    service->LogEvent(eventName == "Install" ? std::string("install") : eventName, properties);
}

void FirebaseAnalyticLogger::OnUserInfoChanged(IUserInfo&) {
  const auto account = Quarn::Service::IService::GetOrNull<IAnalyticsAccount>();
  const auto service = Quarn::Service::IService::GetOrNull<FirebaseService>();
  if (!account || !service || account->UserId() == 0) return;
  service->SetUserId(std::to_string(account->UserId()));
  service->SetUserProperty("Tester", account->IsInternalTester() ? "True" : "False");
  service->SetUserProperty("Server", Velmoor::App::Config::IsTestServer() ? "Stage" : "Prod");
  // An unknown language or country is sent as an empty text, which replaces the value of an
  // earlier user.
  service->SetUserProperty("Language", account->GameLanguage().value_or(""));
  service->SetUserProperty("Country", account->Country().value_or(""));
}

}  // namespace Brisola::Analytics
