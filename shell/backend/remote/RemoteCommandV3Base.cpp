/*
 * Adds the access and id tokens to the common request and handles some error replies before the
 * base class counts them. A 401 can clear the tokens and raise suspended_ in place of a retry; for
 * other selected codes the server's message is read first.
 */
#include "shell/backend/remote/RemoteCommandV3Base.h"

#include <exception>

#include "base/Format.h"
#include "base/Json.h"
#include "framework/core/logging/LogUtil.h"
#include "shell/backend/account/AuthInfoProvider.h"

namespace Velmoor::Rarerar::Remote {

Platform::Net::HttpRequest RemoteCommandV3Base::CreateHttpRequest(std::string uri,
                                                                  std::string method,
                                                                  bool addContentHeaders,
                                                                  bool addJwtToken) {
  Platform::Net::HttpRequest request = RemoteCommandV2Base::CreateHttpRequest(
      std::move(uri), std::move(method), addContentHeaders, addJwtToken);
  const std::optional<Account::AccessTokensCollection>& tokens = AuthInfo()->AccessTokens();
  // Without tokens both headers are still added, with empty values.
  request.headers.Add(std::string(AccessTokenHeaderName), tokens ? tokens->AccessToken : "");
  request.headers.Add(std::string(IdTokenHeaderName), tokens ? tokens->IdToken : "");
  return request;
}

void RemoteCommandV3Base::TryEndWithError(const Platform::Net::HttpResponse* reply) {
  const int code = ErrorCode();
  // Only a 401 lowers this count, because the code is tested first. From 2 it drops to 1 and
  // suspends; the next 401 makes it 0 and takes the ordinary error path. Suspending leaves tries_
  // unspent.
  if (code == 401 && --tryAfterSuspendCount_ >= 1) {
    // Cleared before the event, so a listener that restarts the command does not send the rejected
    // tokens again.
    AuthInfo()->SetAccessTokens(std::nullopt);
    suspended_.Raise(*this);
    return;
  }
  if (reply != nullptr && !reply->body.empty() &&
      (code == 400 || code == 401 || code == 405 || code == 500)) {
    const std::optional<ErrorResponseV3> message = GetServerMessageV3<ErrorResponseV3>(*reply);
    SetServerErrorMessage(message ? message->Message : "");
    Quarn::LogUtil::LogWarning(*this, Base::Format("{0} Error message received [{1}] {2}", Name(),
                                                   code, ServerErrorMessage()));
    // A 400 with a body is final at once, whatever tries are left; the other codes go on to the
    // base and may be retried.
    if (code == 400) {
      EndWithError(reply);
      return;
    }
  }
  RemoteCommandBase::TryEndWithError(reply);
}

}  // namespace Velmoor::Rarerar::Remote
