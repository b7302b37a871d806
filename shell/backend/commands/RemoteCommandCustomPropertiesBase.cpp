/*
 * Builds the requests for the user's properties; loading and updating share one address and differ
 * in the HTTP method and the body.
 */
#include "shell/backend/commands/RemoteCommandCustomPropertiesBase.h"

#include "base/Format.h"
#include "base/Json.h"
#include "shell/backend/account/FunvaleAccount.h"

namespace Velmoor::App {

std::optional<Platform::Net::HttpRequest> RemoteCommandCustomPropertiesBase::PropertiesRequest(
    const std::string& method) {
  // With a prefix "abc" and user 7 the path is "abc/userservice/api/user/7/properties".
  const std::string url = RequestUrl(Base::Format("{0}/userservice/api/user/{1}/properties",
                                                  ServicePrefix(), Account()->UserId()));
  if (url.empty()) return std::nullopt;
  return CreateHttpRequest(url, method, true, true);
}

std::optional<Platform::Net::HttpRequest> RemoteCommandCustomPropertiesUpdate::CreateRequest() {
  std::optional<Platform::Net::HttpRequest> request = PropertiesRequest("POST");
  if (!request) return std::nullopt;
  // Started as an object, so a command without parameters sends {} and not null.
  nlohmann::json body = nlohmann::json::object();
  for (const auto& [name, value] : Parameters()) body[name] = Base::Json::ToJson(value);
  request->body = SerializeJson(body);
  return request;
}

}  // namespace Velmoor::App
