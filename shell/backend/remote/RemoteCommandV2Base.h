#pragma once
// Commands with the common headers: "User-Agent", and with content headers "Content-Type" and
// "Accept" (application/json), and optionally the "x-jwt-token" of the sign-in credentials.

#include <memory>
#include <string>
#include <string_view>

#include "shell/backend/remote/RemoteCommandBase.h"

namespace Velmoor::Rarerar::Account {
class AuthInfoProvider;
}

namespace Velmoor::Rarerar::Remote {

class RemoteCommandV2Base : public RemoteCommandBase {
 public:
  static constexpr std::string_view JwtTokenHeaderName = "x-jwt-token";
  // The HTTP client's product token, "/1.0 (", the platform name, ")".
  static const std::string& UserAgent();

 protected:
  // Takes the AuthInfoProvider of the "Permanent" layer (a missing one is an error).
  RemoteCommandV2Base();

  virtual Platform::Net::HttpRequest CreateHttpRequest(std::string uri, std::string method,
                                                       bool addContentHeaders, bool addJwtToken);
  // The reply's "x-jwt-token" becomes the credentials' JWT; logs an error when it is missing.
  void ReadAccessToken();

  std::shared_ptr<Account::AuthInfoProvider> AuthInfo() const { return authInfo_; }

 private:
  std::shared_ptr<Account::AuthInfoProvider> authInfo_;
};

}  // namespace Velmoor::Rarerar::Remote
