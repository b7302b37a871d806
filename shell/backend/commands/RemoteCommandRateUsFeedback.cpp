#include "shell/backend/commands/RemoteCommandRateUsFeedback.h"

#include <nlohmann/json.hpp>

#include "base/Json.h"

namespace Velmoor::Rarerar::Remote {

std::optional<Platform::Net::HttpRequest> RemoteCommandRateUsFeedback::CreateRequest() {
  const std::string url = RequestUrl(ServicePrefix() + "/stat/v1/comment");
  if (url.empty()) return std::nullopt;
  Platform::Net::HttpRequest request = CreateHttpRequest(url, "POST", true, true);
  nlohmann::json body = nlohmann::json::object();
  for (const auto& [name, value] : Parameters()) body[name] = Base::Json::ToJson(value);
  request.body = SerializeJson(body);
  return request;
}

}  // namespace Velmoor::Rarerar::Remote
