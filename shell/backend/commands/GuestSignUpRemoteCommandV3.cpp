/*
 * Gets the install's tokens, either new ones for its install id or fresh ones for a stored refresh
 * token. Both commands read and store the reply through StoreTokenReply; they differ in the
 * request, in the use of the reply's e-mail and in what a refusal does.
 */
#include "shell/backend/commands/GuestSignUpRemoteCommandV3.h"

#include <nlohmann/json.hpp>

#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "platform/engine/SystemInfo.h"
#include "platform/net/Url.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/remote/BackendAnalytics.h"
#include "shell/backend/remote/RemoteCommandUtils.h"

namespace Velmoor::Rarerar::Remote {

std::optional<Platform::Net::HttpRequest> GuestSignUpRemoteCommandV3::CreateRequest() {
  const std::string url = RequestUrl("auth/v3/guestSignUp");
  if (url.empty()) return std::nullopt;
  Platform::Net::HttpRequest request = CreateHttpRequest(url, "POST", true, false);
  auto analytics = Quarn::Service::IService::GetOrNull<IBackendAnalytics>();
  nlohmann::json body = {{"install_id", AuthInfo()->InstallId()}};
  // A missing analytics service counts as session 0. Counters 0 and 1 add the device members; from
  // 2 on the body holds the install id alone.
  if ((analytics ? analytics->SessionCounter() : 0) < 2) {
    body["os_family"] = "Android";
    body["os_version"] = Platform::SystemInfo::OperatingSystem();
    body["model"] = "Android Mobile";
  }
  request.body = SerializeJson(body);
  Quarn::LogUtil::Log(*this, RemoteCommandUtils::DumpRequest(request));
  return request;
}

// Reports a parsing failure itself, so callers only need to stop on none.
std::optional<TokenResponse> GuestSignUpRemoteCommandV3::StoreTokenReply() {
  std::string error;
  std::optional<TokenResponse> reply = ReadTokenResponse(GetJsonResult(), error);
  if (!reply) {
    FailParsing(error);
    return std::nullopt;
  }
  StoreTokens(*AuthInfo(), *reply);
  Quarn::LogUtil::Log(*this, Name() + " tokens received");
  return reply;
}

void GuestSignUpRemoteCommandV3::ProcessCommand() {
  const std::optional<TokenResponse> reply = StoreTokenReply();
  // An empty e-mail is the plain guest case: the tokens are already stored and nothing more is
  // needed.
  if (!reply || reply->email.empty()) return;
  // The server had already bound this install to an e-mail account.
  AuthInfo()->SetAccountEmail(reply->email);
  if (auto analytics = Quarn::Service::IService::GetOrNull<IBackendAnalytics>())
    analytics->TrackUserAutoLoggedAccount("web-to-app", reply->email);
}

std::optional<Platform::Net::HttpRequest> RefreshTokenRemoteCommand::CreateRequest() {
  const std::optional<std::string> token = AuthInfo()->RefreshToken();
  // With no refresh token there is nothing to exchange, so no request is made.
  if (!token) return std::nullopt;
  const std::string url =
      RequestUrl("/auth/v3/refreshTokens", "refresh_token=" + Platform::Net::Escape(*token));
  if (url.empty()) return std::nullopt;
  return CreateHttpRequest(url, "GET", true, false);
}

// The returned reply is dropped on purpose of the flow: an e-mail in a refresh reply does not
// change the account e-mail.
void RefreshTokenRemoteCommand::ProcessCommand() { StoreTokenReply(); }

void RefreshTokenRemoteCommand::TryEndWithError(const Platform::Net::HttpResponse* reply) {
  const int code = ErrorCode();
  if (code == 400 || code == 401) {
    // Runs before EndWithError, so whatever that call sets off finds the old sign-in already
    // cleared.
    AuthInfo()->ResetAccountAuthInfo();
    EndWithError(reply);
    return;
  }
  // Other failures do not reset the sign-in here, so a server error such as 500 does not sign the
  // user out.
  GuestSignUpRemoteCommandV3::TryEndWithError(reply);
}

}  // namespace Velmoor::Rarerar::Remote
