/*
 * Trades a service account's key for an access token. LoadCredentials or UseCredentials supplies
 * the account, CreateJwt signs an assertion with its key, and ExchangeJwtForAccessToken posts that
 * to the token endpoint. GetAccessToken chains the last two and turns their failures into an empty
 * result with a log entry. No token is cached, so each successful call costs a signature and a
 * request. The endpoint comes from settings_ alone; the credentials' own tokenUri is not consulted
 * here.
 */
#include "english/speech/auth/GoogleJWTAuthentication.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "base/DateTime.h"
#include "base/Errors.h"
#include "base/Format.h"
#include "english/speech/auth/JwtRs256.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Url.h"

namespace Velmoor::App::Wordvale {

namespace {

// The reason a token answer is refused; it names the status or the fault, never the body or
// the transfer's own error text (which may name the host).
std::optional<std::string> RefusalOfTokenAnswer(const Platform::Net::HttpResponse& reply,
                                                std::string& token) {
  // The checks go from transfer to status to body, because a status or body means something only
  // once the transfer has finished.
  if (!reply.Finished()) {
    return Base::Format("The token request failed: {0} ({1}).",
                        std::string(Platform::Net::ToString(reply.state)), reply.errorKind);
  }
  if (!reply.IsSuccess())
    return Base::Format("The token endpoint answered with status {0}.", reply.status);
  // Without exceptions: the parser's own messages quote the text, the token among it.
  const nlohmann::json answer = nlohmann::json::parse(reply.body, nullptr, false);
  if (answer.is_discarded() || !answer.is_object())
    return std::string("The token endpoint's answer is not a JSON object.");
  const auto member = answer.find("access_token");
  // The type test must stay ahead of get_ref, which throws when the value is not a string.
  if (member == answer.end() || !member->is_string() ||
      member->get_ref<const std::string&>().empty())
    return std::string("The token endpoint's answer has no access token.");
  // The output is written only on success, so callers may use it only when no refusal is returned.
  token = member->get<std::string>();
  return std::nullopt;
}

}  // namespace

bool GoogleJWTAuthentication::LoadCredentials(const std::filesystem::path& file) {
  // Dropped before the read, so that a failed reload does not leave the previous account in use.
  credentials_.reset();
  try {
    credentials_ =
        std::make_shared<const ServiceAccountCredentials>(ServiceAccountCredentials::Read(file));
    return true;
  } catch (const std::exception& error) {
    Quarn::LogUtil::LogError("Error reading credentials: " +
                             Quarn::LogUtil::ToFullErrorMessage(error));
    return false;
  }
}

const std::string& GoogleJWTAuthentication::ProjectId() const noexcept {
  // Static because a reference is returned. The other branch refers into the credentials, so
  // callers should copy the text before loading others.
  static const std::string none;
  return credentials_ ? credentials_->projectId : none;
}

Base::Future<std::optional<std::string>> GoogleJWTAuthentication::GetAccessToken() const {
  using Token = std::optional<std::string>;
  if (!credentials_) {
    Quarn::LogUtil::LogError(
        "Credentials not loaded. Call LoadCredentials() before GetAccessToken().");
    return Base::Future<Token>::FromResult(Token{});
  }
  Base::Future<std::string> exchange;
  // CreateJwt throws directly, while the exchange reports through its future. Turning a throw into
  // a faulted future lets the one completion handler below log both kinds.
  try {
    exchange = ExchangeJwtForAccessToken(CreateJwt());
  } catch (...) {
    exchange = Base::Future<std::string>::FromException(std::current_exception());
  }
  Base::Promise<Token> promise;
  // Captures the promise and not this, so the handler does not depend on the authenticator still
  // existing when the answer arrives.
  exchange.OnCompleted([promise](const Base::Future<std::string>& done) mutable {
    if (done.IsCompletedSuccessfully()) {
      promise.SetResult(Token{done.Result()});
      return;
    }
    // A future that did not succeed and carries no error is reported as cancelled.
    const std::exception_ptr error = done.Error();
    Quarn::LogUtil::LogError(
        "Failed to obtain access token. " +
        (error ? Quarn::LogUtil::ToFullErrorMessage(error) : std::string("It was cancelled.")));
    // Failure also completes the promise, with no token, so a waiting caller is released and needs
    // no error handling of its own.
    promise.SetResult(Token{});
  });
  return promise.GetFuture();
}

std::string GoogleJWTAuthentication::CreateJwt() const {
  if (!credentials_) throw Base::InvalidOperationException("No credentials are loaded.");
  // The clock is read once for both times, so "exp" minus "iat" is exactly 3600; two readings
  // could straddle a second.
  const std::int64_t now = Base::DateTime::UtcNow().ToUnixTimeSeconds();
  // Written in this order.
  nlohmann::ordered_json claims;
  claims["iss"] = credentials_->clientEmail;
  claims["scope"] = settings_.scope;
  // The same setting is the address the assertion is posted to, so audience and endpoint cannot
  // drift apart.
  claims["aud"] = settings_.tokenUrl;
  claims["exp"] = now + AssertionLifetimeSeconds;
  claims["iat"] = now;
  return JwtRs256::Sign(claims, credentials_->privateKey);
}

Base::Future<std::string> GoogleJWTAuthentication::ExchangeJwtForAccessToken(
    const std::string& assertion) const {
  // Returned as a faulted future and not thrown, so callers meet this error in the same way as a
  // failed transfer.
  if (settings_.tokenUrl.empty()) {
    return Base::Future<std::string>::FromException(
        std::make_exception_ptr(Base::InvalidOperationException("No token endpoint is set.")));
  }
  Platform::Net::HttpRequest request;
  request.method = "POST";
  request.url = settings_.tokenUrl;
  request.headers.Add("Content-Type", "application/x-www-form-urlencoded");
  // Both values are escaped because "&" and "=" separate the form's fields, and the grant type
  // contains colons.
  request.body = "grant_type=" + Platform::Net::Escape(GrantType) +
                 "&assertion=" + Platform::Net::Escape(assertion);
  Base::Promise<std::string> promise;
  try {
    Platform::Net::HttpClient::Current().Send(
        std::move(request), [promise](Platform::Net::HttpResponse reply) mutable {
          std::string token;
          if (const auto refusal = RefusalOfTokenAnswer(reply, token)) {
            promise.SetException(
                std::make_exception_ptr(Base::InvalidOperationException(*refusal)));
          } else {
            promise.SetResult(std::move(token));
          }
        });
  } catch (...) {
    // The Try form is used because the callback shares this promise and may already have completed
    // it.
    promise.TrySetException(std::current_exception());
  }
  return promise.GetFuture();
}

}  // namespace Velmoor::App::Wordvale
