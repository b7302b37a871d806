/*
 * Fetches the account's server record and hands it to AccountV3. The request gathers its
 * identifiers from AuthInfo and two account services; the reply is parsed completely before
 * anything is stored, and onboarding is told last.
 */
#include "shell/backend/commands/GetAccountV3DataRemoteCommand.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "base/Text.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "shell/backend/account/AccountBase.h"
#include "shell/backend/account/AccountV3.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/remote/BackendAnalytics.h"
#include "shell/backend/remote/RemoteCommandUtils.h"

namespace Velmoor::Rarerar::Remote {

using Quarn::Service::IService;

std::optional<Platform::Net::HttpRequest> GetAccountV3DataRemoteCommand::CreateRequest() {
  const std::string url = RequestUrl("auth/v5/account/resolve_subscriptions");
  if (url.empty()) return std::nullopt;
  Platform::Net::HttpRequest request = CreateHttpRequest(url, "POST", true, false);
  request.body = SerializeJson(
      {{"email", AuthInfo()->AccountEmail().value_or(std::string())},
       {"userId", std::to_string(IService::Get<Account::AccountBase>()->UserId())},
       {"projectKey", Base::Text::ToUpperInvariant(IService::Get<Account::AccountV3>()->AppId())},
       {"deviceId", AuthInfo()->DeviceId()}});
  Quarn::LogUtil::Log(*this, RemoteCommandUtils::DumpRequest(request));
  return request;
}

void GetAccountV3DataRemoteCommand::ProcessCommand() {
  std::shared_ptr<Account::AccountV3ServerData> data;
  try {
    data = std::make_shared<Account::AccountV3ServerData>(
        Base::Json::Deserialize<Account::AccountV3ServerData>(GetJsonResult()));
  } catch (const std::exception& e) {
    // A reply that cannot be read leaves AccountV3's previous record in place and onboarding
    // untouched.
    FailParsing(e.what());
    return;
  }
  IService::Get<Account::AccountV3>()->SetServerData(std::move(data));
  // Comes after SetServerData, so onboarding sees the new record. The service is optional; without
  // it the step is skipped.
  if (auto onboarding = IService::GetOrNull<IOnboardingStatus>())
    onboarding->UpdateStatusAfterUserLoad(false);
}

}  // namespace Velmoor::Rarerar::Remote
