#pragma once
// Tokens for the install: the guest sign-up (POST "auth/v3/guestSignUp" with "install_id", and in
// the first two sessions "os_family", "os_version" and "model") and its variant, the refresh (GET
// "/auth/v3/refreshTokens?refresh_token=..."). A reply's tokens are stored; an "email" in a guest
// sign-up reply binds the install to that e-mail account. A refresh refused with 400 or 401
// signs the account out, without a retry.

#include <optional>

#include "shell/backend/commands/TokenResponse.h"
#include "shell/backend/remote/RemoteCommandV2Base.h"

namespace Velmoor::Rarerar::Remote {

class GuestSignUpRemoteCommandV3 : public RemoteCommandV2Base {
 public:
  GuestSignUpRemoteCommandV3() = default;

 protected:
  std::optional<Platform::Net::HttpRequest> CreateRequest() override;
  void ProcessCommand() override;
  // The reply's tokens, stored; none (with ParsingError and nothing stored) when it cannot be
  // read.
  std::optional<TokenResponse> StoreTokenReply();
};

class RefreshTokenRemoteCommand : public GuestSignUpRemoteCommandV3 {
 public:
  RefreshTokenRemoteCommand() = default;

 protected:
  std::optional<Platform::Net::HttpRequest> CreateRequest() override;
  void ProcessCommand() override;
  void TryEndWithError(const Platform::Net::HttpResponse* reply) override;
};

}  // namespace Velmoor::Rarerar::Remote
