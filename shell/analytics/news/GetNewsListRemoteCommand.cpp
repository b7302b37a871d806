/*
 * Builds the request for one page of news and parses its reply, leaving the sending to the base
 * class.
 */
#include "shell/analytics/news/GetNewsListRemoteCommand.h"

#include <exception>

#include "base/Json.h"
#include "framework/engine/EngineUtil.h"
#include "platform/net/Url.h"

namespace Velmoor::Rarerar::News {

std::optional<Platform::Net::HttpRequest> GetNewsListRemoteCommand::CreateRequest() {
  const std::string platform =
      platformNameOverride_.value_or(Quarn::Engine::EngineUtil::PlatformName());
  std::string query = "platform=" + Platform::Net::Escape(platform) +
                      "&game=" + Platform::Net::Escape(TextParameter(AppIdParameter));
  const std::string lastNewsId = TextParameter(LastNewsIdParameter);
  // Decided by whether the parameter is present, not by its text: a key that is set but empty
  // still sends "&last_key=" and does not count as the first page.
  firstRequest_ = TryToGetParameter(LastNewsIdParameter) == nullptr;
  if (!firstRequest_) query += "&last_key=" + Platform::Net::Escape(lastNewsId);
  const std::string url = RequestUrl("/news/get", query);
  // Without a usable address there is no request to send.
  if (url.empty()) return std::nullopt;
  return CreateHttpRequest(url, "GET", true, false);
}

void GetNewsListRemoteCommand::ProcessCommand() {
  try {
    // Parsing throws before the assignment, so after a failure Result keeps its earlier value and
    // the error goes to FailParsing.
    result_ = Base::Json::Deserialize<GetNewsListRemoteCommandResponse>(GetJsonResult());
  } catch (const std::exception& e) {
    FailParsing(e.what());
  }
}

}  // namespace Velmoor::Rarerar::News
