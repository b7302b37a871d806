#pragma once
// Everything the backend client needs to identify the install and the signed-in account: the
// install id, the device id, the refresh token, the short-lived access and id tokens, the account
// e-mail and the pending e-mail challenge. The refresh token is a credential: it lives in the
// platform's credential store under "Account.RefreshToken", never in the preferences; one found
// there (from an older install) is moved over and removed. No value here is ever logged.
//
// Stored settings: "Account.DeviceId", "Account.Email", "Account.LastCodeRequestEmail" (the
// challenge session), "Account.LastEmailChallengeSessionEmail", and the install id under
// ApplicationId + "_install_token". Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Event.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/storage/StoredSetting.h"

namespace Velmoor::Rarerar::Account {

class AccountBase;

struct AccessTokensCollection {
  std::string AccessToken;
  std::string IdToken;
  std::int32_t ExpiresInSec = 0;

  bool operator==(const AccessTokensCollection&) const = default;
};

struct EmailChallengeSessionData {
  std::string EmailChallengeSession;
  std::string UserName;

  bool operator==(const EmailChallengeSessionData&) const = default;
};

class AuthInfoProvider : public Quarn::Service::ServiceBase {
 public:
  static constexpr const char* RefreshTokenKey = "Account.RefreshToken";
  static constexpr const char* EmptyId = "00000000-0000-0000-0000-000000000000";

  // Makes the stored settings (the storage service must be registered).
  AuthInfoProvider();

  // Takes the account and follows its reset.
  void Initialize() override;

  // The stored install id, or one made from the device's ids while none is stored.
  std::string InstallId();
  std::optional<std::string> RefreshToken();
  void SetRefreshToken(std::optional<std::string> token);
  const std::optional<AccessTokensCollection>& AccessTokens() const noexcept {
    return accessTokens_;
  }
  void SetAccessTokens(std::optional<AccessTokensCollection> tokens) {
    accessTokens_ = std::move(tokens);
  }
  const std::string& JwtAccessToken() const noexcept { return jwtAccessToken_; }
  void SetJwtAccessToken(std::string token) { jwtAccessToken_ = std::move(token); }

  std::optional<std::string> AccountEmail();
  // Saves; raises AccountEmailChanged when the value differs.
  void SetAccountEmail(std::optional<std::string> email);
  bool LoggedIn();
  Base::Event<const std::string&>& AccountEmailChanged() { return accountEmailChanged_; }

  // The stored device id, made and stored first when it is empty or all zeros.
  std::string DeviceId();

  std::shared_ptr<EmailChallengeSessionData> EmailChallengeSession();
  void SetEmailChallengeSessionData(std::string session, std::string userName);
  float LastEmailChallengeRequestTime() const noexcept { return lastEmailChallengeRequestTime_; }
  bool EmailChallengedThisSession() const noexcept { return lastEmailChallengeRequestTime_ > 0; }
  // The e-mail a code was last requested for (the login window writes and reads it).
  std::optional<std::string> LastEmailChallengeSessionEmail();
  void SetLastEmailChallengeSessionEmail(std::optional<std::string> email);

  // The id token's "sub" claim (its signature and expiry are not checked: the backend does);
  // the account's Sub without an id token; none, logged without the token, when the token
  // cannot be read.
  std::optional<std::string> GetAccountId();

  // Sign-out: refresh token, access tokens, account e-mail, challenge session and its e-mail
  // cleared; install id, device id and the JWT stay.
  void ResetAccountAuthInfo();

  std::optional<std::string> LogName() const override;

 private:
  using TextSetting = Quarn::Engine::Settings::StoredSetting<std::optional<std::string>>;
  static std::string GenerateInstallId();
  // The account's reset: sign-out plus the JWT, and a newly made install id.
  void OnAccountReset();

  std::shared_ptr<TextSetting> deviceId_;
  std::shared_ptr<TextSetting> email_;
  std::shared_ptr<TextSetting> lastChallengeEmail_;
  std::shared_ptr<TextSetting> installId_;
  std::shared_ptr<
      Quarn::Engine::Settings::StoredSetting<std::shared_ptr<EmailChallengeSessionData>>>
      challengeSession_;
  std::optional<AccessTokensCollection> accessTokens_;
  std::string jwtAccessToken_;
  float lastEmailChallengeRequestTime_ = 0;
  std::string lastDecodedIdToken_;
  std::optional<std::string> lastAccountId_;
  bool refreshTokenMoved_ = false;
  Base::Event<const std::string&> accountEmailChanged_;
  std::shared_ptr<AccountBase> account_;
};

}  // namespace Velmoor::Rarerar::Account
