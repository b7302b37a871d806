#pragma once
// An OAuth2 access token for the cloud speech service from a service-account credentials file:
// the assertion is built and signed here (RS256) and exchanged at the provider's token endpoint
// through the engine's HTTP client. Nothing secret is logged: not the document, the e-mail, the
// key, the assertion, the token, nor the endpoint's address.
//
//   GoogleJWTAuthentication auth({tokenUrl, scope});
//   if (auth.LoadCredentials(path))
//     auth.GetAccessToken().OnCompleted([](const auto& token) { ... token.Result() ... });
//
// Each assertion is valid for an hour from the moment it is made (DateTime::UtcNow), so a token
// can be had at any time after loading.
// For the main thread: the HTTP client's results arrive there. A transfer the engine drops on
// shutting down completes nothing.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "base/Future.h"
#include "english/speech/auth/ServiceAccountCredentials.h"

namespace Velmoor::App::Wordvale {

class GoogleJWTAuthentication {
 public:
  // Provider settings, not content.
  struct Settings {
    std::string tokenUrl;  // the OAuth2 token endpoint; also the assertion's audience
    std::string scope;     // the access scope asked for
  };
  static constexpr std::int64_t AssertionLifetimeSeconds = 3600;
  static constexpr std::string_view GrantType = "urn:ietf:params:oauth:grant-type:jwt-bearer";

  explicit GoogleJWTAuthentication(Settings settings) : settings_(std::move(settings)) {}

  // Reads the account's e-mail, key and project. On failure logs "Error reading credentials: "
  // with the reason (never the file's text), keeps no credentials and returns false.
  bool LoadCredentials(const std::filesystem::path& file);
  // Credentials read elsewhere.
  void UseCredentials(std::shared_ptr<const ServiceAccountCredentials> credentials) {
    credentials_ = std::move(credentials);
  }
  bool HasCredentials() const noexcept { return credentials_ != nullptr; }
  // The loaded document's "project_id"; empty without one.
  const std::string& ProjectId() const noexcept;

  // A token from a fresh assertion. None, with an error logged, when no credentials are loaded
  // ("Credentials not loaded. Call LoadCredentials() before GetAccessToken().") or when the
  // exchange fails ("Failed to obtain access token. " and the reason).
  Base::Future<std::optional<std::string>> GetAccessToken() const;

  // The signed assertion: "iss" the e-mail, "scope", "aud" the token endpoint, "exp" and "iat"
  // in Unix seconds, exp = iat + AssertionLifetimeSeconds. Base::InvalidOperationException
  // without credentials.
  std::string CreateJwt() const;
  // POSTs the assertion to the token endpoint as a form and gives the answer's "access_token".
  // Faults (Base::InvalidOperationException, texts without secrets) on no endpoint, a failed
  // transfer, a status other than 2xx, or an answer that is not JSON with a non-empty
  // "access_token" text.
  Base::Future<std::string> ExchangeJwtForAccessToken(const std::string& assertion) const;

 private:
  Settings settings_;
  std::shared_ptr<const ServiceAccountCredentials> credentials_;
};

}  // namespace Velmoor::App::Wordvale
