/*
 * Asks for an e-mail challenge and leaves it in AuthInfo, where the command that answers it finds
 * it.
 */
#include "shell/backend/commands/EmailSignUpRemoteCommandV3.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/commands/TokenResponse.h"

namespace Velmoor::Rarerar::Remote {

std::optional<Platform::Net::HttpRequest> EmailSignUpRemoteCommandV3::CreateRequest() {
  // MethodName is virtual, so this gives "/auth/v3/existing_user_email_sign_up" for the sign-up
  // and "/auth/v3/email_sign_in" for the sign-in.
  const std::string url = RequestUrl("/auth/v3/" + MethodName());
  if (url.empty()) return std::nullopt;
  Platform::Net::HttpRequest request = CreateHttpRequest(url, "POST", true, false);
  request.body = SerializeJson({{"email", TextParameter(EmailParameter)}});
  return request;
}

void EmailSignUpRemoteCommandV3::ProcessCommand() {
  EmailChallengeResponse reply;
  try {
    reply = Base::Json::Deserialize<EmailChallengeResponse>(GetJsonResult());
  } catch (const std::exception& e) {
    FailParsing(e.what());
    return;
  }
  // The answer needs both values. If either is empty the command fails and a challenge stored
  // earlier stays in place.
  if (reply.email_challenge_session.empty() || reply.user_name.empty()) {
    FailParsing("the reply lacks the challenge session");
    return;
  }
  AuthInfo()->SetEmailChallengeSessionData(reply.email_challenge_session, reply.user_name);
}

}  // namespace Velmoor::Rarerar::Remote
