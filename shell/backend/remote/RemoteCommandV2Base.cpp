/*
 * Builds requests with the common headers and carries the JWT both ways: CreateHttpRequest sends
 * the one AuthInfoProvider holds, and ReadAccessToken stores the one a reply brings. The provider
 * is fetched once, at construction, and kept for the command's life. ReadAccessToken needs a
 * stored reply, as there is while ProcessCommand runs.
 */
#include "shell/backend/remote/RemoteCommandV2Base.h"

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "platform/net/Url.h"
#include "shell/backend/account/AuthInfoProvider.h"

namespace Velmoor::Rarerar::Remote {

namespace {
constexpr const char* kPlatformName = "Android";
}

const std::string& RemoteCommandV2Base::UserAgent() {
  // Built on first use and kept for the rest of the run, so the returned reference stays valid.
  static const std::string agent = std::string("FunvaleHttpClient/1.0 (") + kPlatformName + ")";
  return agent;
}

RemoteCommandV2Base::RemoteCommandV2Base()
    : authInfo_(Quarn::Service::IService::Get<Account::AuthInfoProvider>()) {}

Platform::Net::HttpRequest RemoteCommandV2Base::CreateHttpRequest(std::string uri,
                                                                  std::string method,
                                                                  bool addContentHeaders,
                                                                  bool addJwtToken) {
  Platform::Net::HttpRequest request;
  request.url = std::move(uri);
  request.method = std::move(method);
  request.headers.Add("User-Agent", UserAgent());
  if (addContentHeaders) {
    request.headers.Add("Content-Type", "application/json");
    request.headers.Add("Accept", "application/json");
  }
  if (addJwtToken)
    request.headers.Add(std::string(JwtTokenHeaderName), authInfo_->JwtAccessToken());
  return request;
}

void RemoteCommandV2Base::ReadAccessToken() {
  const Platform::Net::HttpResponse* reply = Response();
  const std::optional<std::string> token =
      reply != nullptr ? reply->headers.Get(JwtTokenHeaderName) : std::nullopt;
  // An empty header counts as missing, so it does not replace the token already held. The log line
  // names the address and the header, not a token value.
  if (token && !token->empty()) {
    authInfo_->SetJwtAccessToken(*token);
    return;
  }
  Quarn::LogUtil::LogError(
      *this, Base::Format("{0}: {1} - not found", Platform::Net::WithoutQuery(Request().url),
                          JwtTokenHeaderName));
}

}  // namespace Velmoor::Rarerar::Remote
