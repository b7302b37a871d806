/*
 * Exchanges the answer to an e-mail challenge for account tokens. The request is built from the
 * challenge session kept in AuthInfo, and a good reply puts the tokens and then the account e-mail
 * back there. A refused answer may put a newer challenge there, which the next request then uses.
 */
#include "shell/backend/commands/AnswerEmailChallengeRemoteCommandV3.h"

#include <nlohmann/json.hpp>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/commands/TokenResponse.h"

namespace Velmoor::Rarerar::Remote {

std::optional<Platform::Net::HttpRequest> AnswerEmailChallengeRemoteCommandV3::CreateRequest() {
  const std::shared_ptr<Account::EmailChallengeSessionData> session =
      AuthInfo()->EmailChallengeSession();
  const std::string url = RequestUrl("/auth/v3/answer_email_challenge");
  // Without a stored challenge there is nothing to answer, so no request is made.
  if (!session || url.empty()) return std::nullopt;
  Platform::Net::HttpRequest request = CreateHttpRequest(url, "POST", true, false);
  request.body = SerializeJson({{"email_challenge_session", session->EmailChallengeSession},
                                {"user_name", session->UserName},
                                {"answer", TextParameter(AnswerParameter)}},
                               true);
  return request;
}

void AnswerEmailChallengeRemoteCommandV3::ProcessCommand() {
  std::string error;
  const std::optional<TokenResponse> reply = ReadTokenResponse(GetJsonResult(), error);
  // Checked before StoreTokens, so a reply without an e-mail leaves the stored tokens as they
  // were.
  if (!reply || reply->email.empty()) {
    FailParsing(reply ? "the reply lacks the e-mail" : error);
    return;
  }
  StoreTokens(*AuthInfo(), *reply);
  Quarn::LogUtil::Log(*this, Name() + " tokens received");
  AuthInfo()->SetAccountEmail(reply->email);
}

void AnswerEmailChallengeRemoteCommandV3::TryEndWithError(
    const Platform::Net::HttpResponse* reply) {
  // Other codes, and a 400 without a body, take the base class's error handling.
  if (ErrorCode() != 400 || reply == nullptr || reply->body.empty()) {
    RemoteCommandV3Base::TryEndWithError(reply);
    return;
  }
  const std::optional<ChallengeErrorResponse> message =
      GetServerMessageV3<ChallengeErrorResponse>(*reply);
  SetServerErrorMessage(message ? message->message : "");
  // Session and user name are sent together, so they are replaced only as a pair: a reply with a
  // session but an empty user name keeps the old pair.
  if (message && message->email_challenge_session && message->user_name &&
      !message->email_challenge_session->empty() && !message->user_name->empty()) {
    AuthInfo()->SetEmailChallengeSessionData(*message->email_challenge_session,
                                             *message->user_name);
    Quarn::LogUtil::Log(*this, Name() + " Email challenge session updated");
  }
  Quarn::LogUtil::Log(*this, Base::Format("{0} Error message received [{1}] {2}", Name(),
                                          ErrorCode(), ServerErrorMessage()));
  EndWithError(reply);
}

// Needs no stored challenge. Reply and error handling are inherited, so a 400 here can store a
// challenge too.
std::optional<Platform::Net::HttpRequest> EmailSignInUpWithoutCodeRemoteCommandV3::CreateRequest() {
  const std::string url = RequestUrl("/auth/auto_sign_up");
  if (url.empty()) return std::nullopt;
  Platform::Net::HttpRequest request = CreateHttpRequest(url, "POST", true, false);
  request.body = SerializeJson({{"email", TextParameter(EmailParameter)}});
  return request;
}

}  // namespace Velmoor::Rarerar::Remote
