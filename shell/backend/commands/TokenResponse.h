#pragma once
// The JSON records of the sign-in replies, and storing a token reply: refresh token (credential
// store), access and id tokens (memory).

#include <cstdint>
#include <optional>
#include <string>

namespace Velmoor::Rarerar::Account {
class AuthInfoProvider;
}

namespace Velmoor::Rarerar::Remote {

// Guest sign-up, refresh and challenge-answer replies.
struct TokenResponse {
  std::string refresh_token;
  std::string access_token;
  std::string id_token;
  std::int32_t expires_in = 0;
  std::string email_challenge_session;
  std::string user_name;
  std::string email;
};

// E-mail sign-up and sign-in replies.
struct EmailChallengeResponse {
  std::string email_challenge_session;
  std::string user_name;
};

// A refused challenge answer: the message, and a new challenge when the backend issued one.
struct ChallengeErrorResponse {
  std::string message;
  std::optional<std::string> email_challenge_session;
  std::optional<std::string> user_name;
};

// The reply read as a token record with its three tokens present; none with `error` set
// otherwise.
std::optional<TokenResponse> ReadTokenResponse(const std::string& body, std::string& error);
void StoreTokens(Account::AuthInfoProvider& authInfo, const TokenResponse& reply);

}  // namespace Velmoor::Rarerar::Remote
