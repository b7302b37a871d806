/*
 * Builds the GET request from the Email parameter: a missing or non-string value still gives a
 * request with an empty address, and only an empty URL gives none.
 */
#include "shell/parents/SendPrintoutRemoteCommand.h"

#include "platform/net/Url.h"

namespace Velmoor::App::Parents {

std::optional<Platform::Net::HttpRequest> SendPrintoutRemoteCommand::CreateRequest() {
  std::string email;
  if (const Base::Any* value = TryToGetParameter(EmailKey)) {
    if (const auto* text = value->TryGet<std::string>()) email = *text;
  }
  const std::string url =
      RequestUrl(ServicePrefix() + Path, "email=" + Platform::Net::Escape(email));
  if (url.empty()) return std::nullopt;
  return CreateHttpRequest(url, "GET", true, true);
}

}  // namespace Velmoor::App::Parents
