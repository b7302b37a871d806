#include "shell/backend/commands/RemoteCommandEmailSharingV4.h"

#include <nlohmann/json.hpp>

#include "base/Format.h"
#include "framework/core/services/IService.h"
#include "platform/net/Url.h"
#include "shell/backend/account/AccountBase.h"

namespace Velmoor::Rarerar::Remote {

std::optional<Platform::Net::HttpRequest> RemoteCommandEmailSharingV4::CreateRequest() {
  const std::int64_t userId = Quarn::Service::IService::Get<Account::AccountBase>()->UserId();
  const std::string url = RequestUrl(Base::Format(
      "{0}/userservice/api/user/{1}/window/{2}/mails", Platform::Net::Escape(ServicePrefix()),
      userId, Platform::Net::Escape(TextParameter(WindowIdParameterName))));
  if (url.empty()) return std::nullopt;
  Platform::Net::HttpRequest request = CreateHttpRequest(url, "POST", true, true);
  request.body = SerializeJson(nlohmann::json::array({TextParameter(EmailParameterName)}));
  return request;
}

}  // namespace Velmoor::Rarerar::Remote
