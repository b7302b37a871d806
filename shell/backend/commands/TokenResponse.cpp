/*
 * Turns a sign-in reply into a token record, refusing incomplete ones, and hands its tokens to the
 * AuthInfoProvider.
 */
#include "shell/backend/commands/TokenResponse.h"

#include <exception>

#include "base/Json.h"
#include "shell/backend/account/AuthInfoProvider.h"

namespace Velmoor::Rarerar::Remote {

std::optional<TokenResponse> ReadTokenResponse(const std::string& body, std::string& error) {
  try {
    TokenResponse reply = Base::Json::Deserialize<TokenResponse>(body);
    // An empty string counts as a missing token. The other fields are not checked, so a reply with
    // expires_in 0 and no e-mail still passes.
    if (reply.refresh_token.empty() || reply.access_token.empty() || reply.id_token.empty()) {
      error = "the reply lacks a token";
      return std::nullopt;
    }
    return reply;
  } catch (const std::exception& e) {
    error = e.what();
    return std::nullopt;
  }
}

void StoreTokens(Account::AuthInfoProvider& authInfo, const TokenResponse& reply) {
  authInfo.SetRefreshToken(reply.refresh_token);
  authInfo.SetAccessTokens(
      Account::AccessTokensCollection{reply.access_token, reply.id_token, reply.expires_in});
}

}  // namespace Velmoor::Rarerar::Remote
