/*
 * Sends the user's state to the backend in two ways and feeds the reply of the first into the
 * account. The user update leaves its body to the inherited LoginRequest, and its ProcessCommand
 * stores the returned record before the steps that build on it. The properties update composes its
 * own body from the account, the device and the command's parameters.
 */
#include "shell/backend/commands/RemoteCommandUserUpdate.h"

#include "base/Json.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/engine/Application.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/account/StoreBuild.h"
#include "shell/backend/remote/BackendAnalytics.h"
#include "shell/backend/remote/RemoteCommandUtils.h"

namespace Velmoor::App {

using Quarn::Service::IService;
using Rarerar::Remote::RemoteCommandUtils;

std::optional<Platform::Net::HttpRequest> RemoteCommandUserUpdate::CreateRequest() {
  return LoginRequest(RequestUrl(ServicePrefix() + "/userservice/v3/user/"), true);
}

void RemoteCommandUserUpdate::ProcessCommand() {
  // Runs before the user record is read, so it takes place even when ReadUser yields none and the
  // rest is skipped.
  ReadAccessToken();
  std::optional<std::shared_ptr<UserServerData>> user = ReadUser();
  if (!user) return;
  const std::shared_ptr<FunvaleAccount> account = Account();
  account->UserServerData().SetValue(*user);
  // A selection already on the account wins over the one in the reply. The reply's ids go into a
  // newly made list, separate from the user record.
  if (!account->ABTestSelectedOptions().Value() && (*user)->SelectedABTestOptionIds)
    account->ABTestSelectedOptions().SetValue(
        std::make_shared<Rarerar::Account::ABTestOptionList>(*(*user)->SelectedABTestOptionIds));
  ReadChildAgeUserProperties(**user);
  CheckAbTestOptions();
  // Analytics and push messaging are optional here: a service that is not registered is passed
  // over.
  if (auto analytics = IService::GetOrNull<Rarerar::Remote::IBackendAnalytics>())
    analytics->TrackInstallDetailsAndIsp();
  if (auto push = IService::GetOrNull<Rarerar::Remote::IPushMessaging>())
    push->InitPushNotifications();
}

std::optional<Platform::Net::HttpRequest> RemoteCommandUserPropertiesUpdate::CreateRequest() {
  const std::string url = RequestUrl(ServicePrefix() + "/userservice/v3/user/");
  if (url.empty() || !AccountOfUser()) return std::nullopt;
  Platform::Net::HttpRequest request = CreateHttpRequest(url, "POST", true, true);
  const std::string userId = std::to_string(AccountOfUser()->UserId());
  request.headers.Add("ApplicationUserId", userId);
  // Made an object explicitly because a default JSON value is null; without parameters the body
  // then carries an empty object.
  nlohmann::json properties = nlohmann::json::object();
  for (const auto& [name, value] : Parameters()) properties[name] = Base::Json::ToJson(value);
  request.body = SerializeJson({{"deviceId", RemoteCommandUtils::Encrypt(AuthInfo()->DeviceId())},
                                {"userId", userId},
                                {"store", Rarerar::Account::StoreBuild::StoreName()},
                                {"appVersion", Platform::Application::Version()},
                                {"language", AccountOfUser()->Language()},
                                {"userProperties", properties}});
  Quarn::LogUtil::Log(*this, RemoteCommandUtils::DumpRequest(request));
  return request;
}

}  // namespace Velmoor::App
